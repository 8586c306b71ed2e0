#include "tree/node_images.h"

#include <QFile>
#include <QIcon>
#include <array>

#include "platform/controls/image_list.h"

static void InitTreeResources() { Q_INIT_RESOURCE(tree_icons); }

namespace tree {
namespace {

constexpr std::array<ImageSource, kImageCount> kImages = {{
    {Image::Project, "Project", "project-development-new-template", "", ""},
    {Image::Module, "Module", "", "", "module"},
    {Image::UserDocument, "UserDocument", "document-edit-sign", "", ""},
    {Image::Form, "Form", "window", "", ""},
    {Image::PropertyPage, "PropertyPage", "document-properties", "", ""},
    {Image::PublicMethod, "Public Method", "", "", "member-sub"},
    {Image::ResourceFile, "Resource File", "package-x-generic", "", ""},
    {Image::Reference, "Reference", "edit-link", "", ""},
    {Image::Class, "Class", "code-class", "", ""},
    {Image::BrokenReference, "Broken Reference", "edit-link", "emblem-unavailable", ""},
    {Image::Value, "Value", "format-list-unordered", "", ""},
    {Image::Control, "Control", "tool-pointer", "", ""},
    {Image::UserControl, "UserControl", "view-grid", "", ""},
    {Image::MdiForm, "MDIForm", "window-duplicate", "", ""},
    {Image::Designer, "Designer", "draw-rectangle", "", ""},
    {Image::RelatedDocument, "Related Document", "text-plain", "", ""},
    {Image::Event, "Event", "", "", "member-event"},
    {Image::Property, "Property", "", "", "member-property"},
    {Image::PublicVariable, "Public Variable", "", "", "member-variable"},
    {Image::PrivateVariable, "Private Variable", "", "emblem-locked", "member-variable"},
    {Image::PrivateConstant, "Private Constant", "", "emblem-locked", "member-constant"},
    {Image::Properties, "Properties", "configure", "", ""},
    {Image::References, "References", "folder-network", "", ""},
    {Image::Object, "Object", "code-class", "", ""},
    {Image::ProjectFile, "Project File", "application-x-executable-script", "", ""},
    {Image::File, "File", "text-x-generic", "", ""},
    {Image::LinkedWindowFrame, "Linked Window Frame", "window-pin", "", ""},
    {Image::CodeWindow, "Code Window", "format-text-code", "", ""},
    {Image::DesignerWindow, "Designer Window", "draw-rectangle", "emblem-symbolic-link", ""},
    {Image::ContainedControls, "Contained Controls", "object-group", "", ""},
    {Image::CodePanes, "CodePanes", "view-split-left-right", "", ""},
    {Image::CodePane, "Code Pane", "format-text-code", "emblem-symbolic-link", ""},
    {Image::MainWindow, "Main Window", "window-new", "", ""},
    {Image::ImmediateWindow, "Immediate Window", "dialog-messages", "", ""},
    {Image::LocalsWindow, "Locals Window", "view-list-details", "", ""},
    {Image::ObjectBrowser, "Object Browser", "code-typedef", "", ""},
    {Image::ProjectWindow, "Project Window", "view-list-tree", "", ""},
    {Image::Toolbox, "Toolbox", "tools", "", ""},
    {Image::WatchWindow, "Watch Window", "view-preview", "", ""},
    {Image::ColorPalette, "Color Palette", "color-management", "", ""},
    {Image::FindWindow, "Find Window", "edit-find", "", ""},
    {Image::FindReplace, "Find & Replace", "edit-find-replace", "", ""},
    {Image::PreviewWindow, "Preview Window", "document-print-preview", "", ""},
    {Image::Windows, "Windows", "window-duplicate", "emblem-added", ""},
    {Image::Window, "Window", "window", "", ""},
    {Image::Addins, "Add-Ins", "plugins", "", ""},
    {Image::Addin, "Add-In", "preferences-plugin", "", ""},
    {Image::ConnectedAddin, "Connected Add-In", "preferences-plugin", "emblem-checked", ""},
    {Image::Ide, "VB IDE", "applications-development", "", ""},
    {Image::IdeProperty, "IDE Property", "dialog-object-properties", "", ""},
    {Image::Information, "Information", "dialog-information", "", ""},
    {Image::BinaryContents, "Binary Contents", "application-octet-stream", "", ""},
    {Image::LocalVariables, "Local Variables", "code-variable", "", ""},
    {Image::ClosedFolder, "ClosedFolder", "folder", "", ""},
    {Image::OpenFolder, "OpenFolder", "folder-open", "", ""},
    {Image::WithEvent, "WithEvent", "", "", "member-event-code"},
    {Image::PublicDeclare, "Public Declare", "", "", "member-declare"},
    {Image::PrivateMethod, "Private Method", "", "emblem-locked", "member-sub"},
    {Image::Menu, "Menu", "application-menu", "", ""},
    {Image::PublicFunction, "Public Function", "", "", "member-function"},
    {Image::PrivateFunction, "Private Function", "", "emblem-locked", "member-function"},
    {Image::DeclareFunction, "Declare Function", "", "emblem-added", "member-declare"},
    {Image::PrivateEnum, "Private Enum", "", "emblem-locked", "member-enum"},
    {Image::Enum, "Enum", "", "", "member-enum"},
    {Image::PrivateArray, "Private Array", "", "emblem-locked", "member-array"},
    {Image::PublicArray, "Public Array", "", "", "member-array"},
    {Image::PrivateType, "Private Type", "", "emblem-locked", "member-type"},
    {Image::MenuCommand, "Menu Command", "system-run", "", ""},
    {Image::EnumMember, "Enum Member", "", "", "member-enum-member"},
    {Image::ObjectMembers, "Object Members", "code-class", "emblem-symbolic-link", ""},
    {Image::FriendMethod, "Friend Method", "", "emblem-shared", "member-sub"},
    {Image::FriendFunction, "Friend Function", "", "emblem-shared", "member-function"},
    {Image::FriendProperty, "Friend Property", "", "emblem-shared", "member-property"},
    {Image::PropertyGet, "Property Get", "", "", "member-property-get"},
    {Image::PropertyLet, "Property Let", "", "", "member-property-let"},
    {Image::PropertySet, "Property Set", "", "", "member-property-set"},
    {Image::PrivateProperty, "Private Property", "", "emblem-locked", "member-property"},
    {Image::Bitmap, "Bitmap", "image-bmp", "", ""},
    {Image::WordDocument, "Word Document", "application-msword", "", ""},
    {Image::AccessDatabase, "Access Database", "application-vnd.ms-access", "", ""},
    {Image::TextFile, "Text File", "text-plain", "", ""},
    {Image::ProjectGroup, "Project Group", "folder-development", "", ""},
    {Image::BinaryStorage, "Binary Storage", "application-octet-stream", "emblem-locked", ""},
    {Image::RemoteRegistration, "Remote Registration", "network-connect", "", ""},
    {Image::Wizard, "Wizard", "tools-wizard", "", ""},
    {Image::ResourceTemplate, "Resource Template", "text-x-script", "", ""},
    {Image::DocumentExecutable, "Document Executable", "application-x-executable", "", ""},
    {Image::UnknownFile, "Unknown File", "unknown", "", ""},
    {Image::ComponentFolder, "Component Folder", "folder-grey", "", ""},
    {Image::Forms, "Forms", "folder-blue", "", ""},
    {Image::Modules, "Modules", "folder-green", "", ""},
    {Image::ClassModules, "Class Modules", "folder-orange", "", ""},
    {Image::UserControls, "User Controls", "folder-cyan", "", ""},
    {Image::PropertyPages, "Property Pages", "folder-brown", "", ""},
    {Image::EventHandlers, "Event Handlers", "", "", "member-handler"},
    {Image::UserDocuments, "User Documents", "folder-magenta", "", ""},
    {Image::Designers, "Designers", "folder-red", "", ""},
    {Image::RelatedDocuments, "Related Documents", "folder-documents", "", ""},
    {Image::Tasks, "Tasks", "view-calendar-tasks", "", ""},
    {Image::ControlArray, "Control Array", "object-group", "emblem-added", ""},
    {Image::ObjectProcedures, "Object Procedures", "code-context", "", ""},
    {Image::ComponentObject, "Component Object", "code-block", "", ""},
    {Image::CommandButton, "CommandButton", "input-mouse", "", ""},
    {Image::MenuSeparator, "Menu Separator", "distribute-vertical", "", ""},
    {Image::HelpString, "HelpString", "", "", "member-helpstring"},
    {Image::NestedMenu, "Nested Menu", "application-menu", "emblem-added", ""},
    {Image::ComponentProcedures, "Component Procedures", "code-context", "emblem-favorite", ""},
    {Image::WithEventsHandler, "WithEvents Handler", "", "", "member-withevents"},
    {Image::EnumEntry, "Enum Entry", "", "", "member-enum-member"},
    {Image::Structure, "Structure", "", "", "member-type"},
    {Image::PrivateDeclare, "Private Declare", "", "emblem-locked", "member-declare"},
    {Image::PublicImplements, "Public Implements", "", "", "member-implements"},
    {Image::PrivateImplements, "Private Implements", "", "emblem-locked", "member-implements"},
    {Image::Interface, "Interface", "code-class", "emblem-shared", ""},
    {Image::Globals, "Globals", "", "", "member-global"},
    {Image::PublicConstant, "Public Constant", "", "", "member-constant"},
    {Image::ControlProcedures, "Control Procedures", "code-context", "emblem-important", ""},
    {Image::Category, "Category", "view-list-icons", "", ""},
    {Image::FavoritesFolder, "Favorites Folder", "folder-favorites", "", ""},
    {Image::Favorites, "Favorites", "favorites", "", ""},
    {Image::Favorite, "Favorite", "bookmarks", "", ""},
    {Image::Library, "Library", "folder-library", "", ""},
    {Image::LibraryClass, "Library Class", "code-class", "emblem-mounted", ""},
    {Image::LibraryModule, "Library Module", "", "emblem-mounted", "module"},
    {Image::LibraryEnum, "Library Enum", "", "emblem-mounted", "member-enum"},
    {Image::LibraryMethod, "Library Method", "", "emblem-mounted", "member-sub"},
    {Image::LibraryProperty, "Library Property", "", "emblem-mounted", "member-property"},
    {Image::LibraryEvent, "Library Event", "", "emblem-mounted", "member-event"},
    {Image::LibraryConstant, "Library Constant", "", "emblem-mounted", "member-constant"},
    {Image::LibraryType, "Library Type", "", "emblem-mounted", "member-type"},
    {Image::LibraryInterface, "Library Interface", "code-class", "emblem-shared", ""},
    {Image::SourceControl, "Source Control", "vcs-normal", "", ""},
    {Image::CheckedOut, "Checked Out", "vcs-locally-modified", "", ""},
    {Image::CheckedIn, "Checked In", "vcs-normal", "", ""},
    {Image::CheckedOutElsewhere, "Checked Out Elsewhere", "vcs-conflicting", "", ""},
    {Image::NotControlled, "Not Controlled", "vcs-removed", "", ""},
    {Image::PrintTag, "Print Tag", "document-print", "", ""},
    {Image::History, "History", "view-history", "", ""},
    {Image::Bookmark, "Bookmark", "bookmark-new", "", ""},
    {Image::ErrorHandler, "Error Handler", "tools-report-bug", "", ""},
    {Image::Header, "Header", "insert-text", "", ""},
    {Image::Snippet, "Snippet", "edit-paste", "", ""},
    {Image::Package, "Package", "package-x-generic", "emblem-added", ""},
    {Image::SmartVariable, "Smart Variable", "code-variable", "", ""},
    {Image::TaskProject, "Task Project", "view-calendar-tasks", "emblem-symbolic-link", ""},
    {Image::Task, "Task", "task-new", "", ""},
    {Image::CompletedTask, "Completed Task", "task-complete", "", ""},
}};

QIcon IconOf(const ImageSource& source) {
  QIcon icon = *source.svg ? QIcon(QStringLiteral(":/tree/%1.svg").arg(QLatin1String(source.svg)))
                           : QIcon::fromTheme(QLatin1String(source.theme));
  if (*source.badge) icon = controls::WithBadge(icon, QIcon::fromTheme(QLatin1String(source.badge)));
  return icon;
}

}  // namespace

const ImageSource* ImageSourceOf(int image) {
  if (image < 1 || image > kImageCount) return nullptr;
  return &kImages[std::size_t(image - 1)];
}

QString ImageKey(int image) {
  const ImageSource* source = ImageSourceOf(image);
  return source ? QString::fromLatin1(source->key) : QString();
}

void FillImageList(controls::ImageList& images) {
  InitTreeResources();
  images = controls::ImageList(images.Size());
  for (const ImageSource& source : kImages) images.Set(int(source.image), IconOf(source));
}

}  // namespace tree
