#pragma once
/// The 147 pictures of the main tree's nodes: each number, the key that names it and the icon that shows it. Images
/// that differ only in scope share a picture and carry a badge (a lock for Private, two people for Friend), so that
/// kinds and scopes can be told apart at a glance.

#include <QString>

namespace controls {
class ImageList;
}

namespace tree {

enum class Image : int {
  None = 0,
  Project = 1,
  Module = 2,
  UserDocument = 3,
  Form = 4,
  PropertyPage = 5,
  PublicMethod = 6,
  ResourceFile = 7,
  Reference = 8,
  Class = 9,
  BrokenReference = 10,
  Value = 11,
  Control = 12,
  UserControl = 13,
  MdiForm = 14,
  Designer = 15,
  RelatedDocument = 16,
  Event = 17,
  Property = 18,
  PublicVariable = 19,
  PrivateVariable = 20,
  PrivateConstant = 21,
  Properties = 22,
  References = 23,
  Object = 24,
  ProjectFile = 25,
  File = 26,
  LinkedWindowFrame = 27,
  CodeWindow = 28,
  DesignerWindow = 29,
  ContainedControls = 30,
  CodePanes = 31,
  CodePane = 32,
  MainWindow = 33,
  ImmediateWindow = 34,
  LocalsWindow = 35,
  ObjectBrowser = 36,
  ProjectWindow = 37,
  Toolbox = 38,
  WatchWindow = 39,
  ColorPalette = 40,
  FindWindow = 41,
  FindReplace = 42,
  PreviewWindow = 43,
  Windows = 44,
  Window = 45,
  Addins = 46,
  Addin = 47,
  ConnectedAddin = 48,
  Ide = 49,
  IdeProperty = 50,
  Information = 51,
  BinaryContents = 52,
  LocalVariables = 53,
  ClosedFolder = 54,
  OpenFolder = 55,
  WithEvent = 56,
  PublicDeclare = 57,
  PrivateMethod = 58,
  Menu = 59,
  PublicFunction = 60,
  PrivateFunction = 61,
  DeclareFunction = 62,
  PrivateEnum = 63,
  Enum = 64,
  PrivateArray = 65,
  PublicArray = 66,
  PrivateType = 67,
  MenuCommand = 68,
  EnumMember = 69,
  ObjectMembers = 70,
  FriendMethod = 71,
  FriendFunction = 72,
  FriendProperty = 73,
  PropertyGet = 74,
  PropertyLet = 75,
  PropertySet = 76,
  PrivateProperty = 77,
  Bitmap = 78,
  WordDocument = 79,
  AccessDatabase = 80,
  TextFile = 81,
  ProjectGroup = 82,
  BinaryStorage = 83,
  RemoteRegistration = 84,
  Wizard = 85,
  ResourceTemplate = 86,
  DocumentExecutable = 87,
  UnknownFile = 88,
  ComponentFolder = 89,
  Forms = 90,
  Modules = 91,
  ClassModules = 92,
  UserControls = 93,
  PropertyPages = 94,
  EventHandlers = 95,
  UserDocuments = 96,
  Designers = 97,
  RelatedDocuments = 98,
  Tasks = 99,
  ControlArray = 100,
  ObjectProcedures = 101,
  ComponentObject = 102,
  CommandButton = 103,
  MenuSeparator = 104,
  HelpString = 105,
  NestedMenu = 106,
  ComponentProcedures = 107,
  WithEventsHandler = 108,
  EnumEntry = 109,
  Structure = 110,
  PrivateDeclare = 111,
  PublicImplements = 112,
  PrivateImplements = 113,
  Interface = 114,
  Globals = 115,
  PublicConstant = 116,
  ControlProcedures = 117,
  Category = 118,
  FavoritesFolder = 119,
  Favorites = 120,
  Favorite = 121,
  Library = 122,
  LibraryClass = 123,
  LibraryModule = 124,
  LibraryEnum = 125,
  LibraryMethod = 126,
  LibraryProperty = 127,
  LibraryEvent = 128,
  LibraryConstant = 129,
  LibraryType = 130,
  LibraryInterface = 131,
  SourceControl = 132,
  CheckedOut = 133,
  CheckedIn = 134,
  CheckedOutElsewhere = 135,
  NotControlled = 136,
  PrintTag = 137,
  History = 138,
  Bookmark = 139,
  ErrorHandler = 140,
  Header = 141,
  Snippet = 142,
  Package = 143,
  SmartVariable = 144,
  TaskProject = 145,
  Task = 146,
  CompletedTask = 147,
};

inline constexpr int kImageCount = 147;

/// Where an image's picture comes from: a theme icon or one of our own SVGs, with an optional badge over it.
struct ImageSource {
  Image image;
  const char* key;    // the image's name, as the string table holds it
  const char* theme;  // a Breeze icon; empty when `svg` is given
  const char* badge;  // a Breeze emblem drawn over the lower right corner, or empty
  const char* svg;    // one of ours, under ":/tree/", without ".svg"
};

/// The source of image 1..147; an out-of-range number gives none.
const ImageSource* ImageSourceOf(int image);
/// The key of an image ("Project", "Public Method"); empty for a number out of range.
QString ImageKey(int image);

/// Empties the list and loads the 147 images as numbers 1 to 147.
void FillImageList(controls::ImageList& images);

}  // namespace tree
