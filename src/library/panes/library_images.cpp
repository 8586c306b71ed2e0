#include "library/panes/library_images.h"

#include <array>

#include "platform/controls/image_list.h"

namespace library {
namespace {

// Theme names by number; the code kinds (8-15, 29) follow the kinds' own order in the code-kind table.
constexpr std::array<const char*, kLibraryImageCount> kNames = {
    "folder-bookmark",        // 1 libraries root
    "folder-open",            // 2 a root when open
    "folder-documents",       // 3
    "folder-blue",            // 4 library
    "folder-open",            // 5 library when open
    "folder-yellow",          // 6 category
    "folder-open",            // 7 category when open
    "code-block",             // 8 sub; expander
    "code-variable",          // 9 constant; smart variable
    "code-context",           // 10 declare
    "document-properties",    // 11 property; details
    "games-hint",             // 12 event
    "code-typedef",           // 13 type; package
    "view-list-details",      // 14 enum
    "code-function",          // 15 function
    "code-class",             // 16 class module
    "text-html",              // 17 user document
    "view-form",              // 18 form
    "text-x-script",          // 19 module
    "text-x-generic",         // 20 text
    "document-properties",    // 21 property page
    "window",                 // 22 user control
    "folder-red",             // 23 handlers root
    "folder-green",           // 24 headers root
    "folder-violet",          // 25 packages root
    "folder-blue",            // 26 variables root
    "dialog-error-symbolic",  // 27 handler
    "view-list-text",         // 28 header
    "format-text-code",       // 29 other
    "input-keyboard",         // 30 hot key
};

}  // namespace

int FillLibraryImages(controls::ImageList& images) {
  int missing = 0;
  for (int index = 1; index <= kLibraryImageCount; ++index) {
    if (!images.SetFromTheme(index, QString::fromLatin1(kNames[std::size_t(index - 1)]))) ++missing;
  }
  return missing;
}

}  // namespace library
