#pragma once
/// The thirty numbered pictures of the library trees, from the desktop's icon theme by name: the numbers are the
/// ones the trees store, so that kinds of snip, roots and items can be told apart at a glance.

namespace controls {
class ImageList;
}

namespace library {

/// Numbers of the pictures that code names.
enum class LibraryImage : int {
  LibrariesRoot = 1,
  RootOpen = 2,
  Library = 4,
  LibraryOpen = 5,
  Category = 6,
  CategoryOpen = 7,
  Expander = 8,
  Variable = 9,
  Detail = 11,
  Package = 13,
  HandlersRoot = 23,
  HeadersRoot = 24,
  PackagesRoot = 25,
  VariablesRoot = 26,
  Handler = 27,
  Header = 28,
  HotKey = 30,
};
inline constexpr int kLibraryImageCount = 30;

/// Fills the list at numbers 1 to 30; returns how many numbers stayed without a picture.
int FillLibraryImages(controls::ImageList& images);

}  // namespace library
