#include "toolbar/tool_pictures.h"

#include <array>

#include "platform/controls/image_list.h"

namespace toolbar {
namespace {

using enum core::Tool;

// Pictures of neighbours in the fixed layouts differ; a test keeps every picture apart from every other.
constexpr std::array<ToolPicture, 105> kPictures = {{
    {IdOf(ViewCode), "code-context", ""},
    {IdOf(ViewObject), "window", ""},
    {IdOf(RefreshTreeview), "view-refresh", ""},
    {IdOf(Views), "view-choose", ""},
    {IdOf(Options), "configure", ""},
    {IdOf(CodeLibrary), "code-block", ""},
    {IdOf(AddToFavorites), "bookmark-new", ""},
    {IdOf(GoBack), "go-previous", ""},
    {IdOf(GoForward), "go-next", ""},
    {IdOf(Menus), "application-menu", ""},
    {IdOf(Properties), "document-properties", ""},
    {IdOf(Insert), "insert-text", ""},
    {IdOf(Save), "document-save", ""},
    {IdOf(SaveAs), "document-save-as", ""},
    {IdOf(Remove), "edit-delete", ""},
    {IdOf(CustomizeToolbar), "configure-toolbars", ""},
    {IdOf(AlignToolbarTop), "align-vertical-top", ""},
    {IdOf(AlignToolbarBottom), "align-vertical-bottom", ""},
    {IdOf(AlignToolbarLeft), "align-horizontal-left", ""},
    {IdOf(AlignToolbarRight), "align-horizontal-right", ""},
    {IdOf(HideToolbar), "visibility", ""},
    {IdOf(RefreshCodepanes), "view-split-left-right", ""},
    {IdOf(RefreshProject), "project-development", "view-refresh"},
    {IdOf(RefreshComponent), "document-revert", ""},
    {IdOf(PrintCode), "document-print", ""},
    {IdOf(PrintReport), "office-report", ""},
    {IdOf(CopyCode), "edit-copy", ""},
    {IdOf(CloseAllWindows), "window-close", ""},
    {IdOf(MinimizeAllWindows), "window-minimize", ""},
    {IdOf(JumpToControl), "go-jump", ""},
    {IdOf(Dockable), "window-pin", ""},
    {IdOf(Hide), "view-hidden", ""},
    {IdOf(AddForm), "window-new", ""},
    {IdOf(AddMdiForm), "window-duplicate", ""},
    {IdOf(AddModule), "text-x-generic", ""},
    {IdOf(AddClass), "code-class", ""},
    {IdOf(AddUserControl), "view-grid", ""},
    {IdOf(AddPropertyPage), "page-simple", ""},
    {IdOf(AddActiveXDocument), "document-edit-sign", ""},
    {IdOf(AddDesigner), "draw-rectangle", ""},
    {IdOf(AddFile), "document-open", ""},
    {IdOf(AddResourceFile), "package-x-generic", ""},
    {IdOf(AddProject), "project-development-new-template", ""},
    {IdOf(InsertSnippet), "insert-more-mark", ""},
    {IdOf(InsertHandler), "tools-report-bug", ""},
    {IdOf(InsertHeader), "insert-horizontal-rule", ""},
    {IdOf(InsertFromFile), "document-import", ""},
    {IdOf(InsertLineNumbers), "format-list-ordered", ""},
    {IdOf(InsertCodePackage), "archive-insert", ""},
    {IdOf(InsertProcedure), "code-function", ""},
    {IdOf(InsertSelectCase), "format-list-unordered", ""},
    {IdOf(InsertFavorites), "bookmarks", ""},
    {IdOf(InsertRecent), "document-open-recent", ""},
    {IdOf(AddNewView), "list-add", ""},
    {IdOf(FavoriteViews), "view-list-icons", ""},
    {IdOf(CollapseAll), "collapse-all", ""},
    {IdOf(CollapseBranch), "collapse", ""},
    {IdOf(SyncEvents), "folder-sync", ""},
    {IdOf(IntelliSync), "kr_syncbrowse_on", ""},
    {IdOf(CollapseParent), "go-parent-folder", ""},
    {IdOf(ExpandBranch), "expand-all", ""},
    {IdOf(ViewEverything), "view-list-tree", ""},
    {IdOf(NothingButCode), "code-variable", ""},
    {IdOf(NothingButControls), "tool-pointer", ""},
    {IdOf(NothingButVariables), "code-typedef", ""},
    {IdOf(ProjectExplorer), "folder-open", ""},
    {IdOf(RestoreLastView), "edit-undo", ""},
    {IdOf(RestoreDefaultView), "edit-reset", ""},
    {IdOf(ClearFavorites), "edit-clear-all", ""},
    {IdOf(DeleteFavorite), "bookmark-remove", ""},
    {IdOf(RefreshFavorites), "bookmarks-organize", ""},
    {IdOf(LoadFavorites), "document-open-folder", ""},
    {IdOf(SaveFavoritesAs), "document-export", ""},
    {IdOf(HelpContents), "help-contents", ""},
    {IdOf(TipOfTheDay), "help-hint", ""},
    {IdOf(Credits), "love", ""},
    {IdOf(NewFeatures), "get-hot-new-stuff", ""},
    {IdOf(Readme), "documentation", ""},
    {IdOf(SendFeedback), "help-feedback", ""},
    {IdOf(WebPage), "globe", ""},
    {IdOf(About), "help-about", ""},
    {IdOf(DisplayComponentFolders), "folder", ""},
    {IdOf(DisplayMemberFolders), "folder-documents", ""},
    {IdOf(DisplayControlArrays), "object-columns", ""},
    {IdOf(DisplayValues), "format-number-percent", ""},
    {IdOf(DisplayProperties), "view-form", ""},
    {IdOf(DisplayControls), "insert-button", ""},
    {IdOf(AddinManager), "plugins", ""},
    {IdOf(ShowTaskWindow), "view-task", ""},
    {IdOf(CompileWithLineNumbers), "run-build", ""},
    {IdOf(CompileWithoutLineNumbers), "run-build-clean", ""},
    {IdOf(TagMethod), "tag", ""},
    {IdOf(TagFolder), "tag-folder", ""},
    {IdOf(TagComponent), "code-class", "tag"},
    {IdOf(TagProject), "project-development", "tag"},
    {IdOf(RemoveBlanks), "format-line-spacing-normal", ""},
    {IdOf(RemoveComments), "delete-comment", ""},
    {IdOf(RemoveLineNumbers), "format-remove-node", ""},
    {IdOf(SortComponent), "view-sort-ascending", ""},
    {IdOf(AddToTasks), "mail-task", ""},
    {IdOf(Start), "media-playback-start", ""},
    {IdOf(AutoIndent), "format-indent-more", ""},
    {IdOf(Print), "document-print-direct", ""},
    {IdOf(MultiSelectControls), "edit-select-all", ""},
    {IdOf(PrintTaggedOnly), "document-print-preview", ""},
}};

}  // namespace

std::span<const ToolPicture> ToolPictureTable() { return kPictures; }

QIcon ToolIcon(ToolId tool) {
  for (const ToolPicture& picture : kPictures) {
    if (picture.tool != tool) continue;
    const QIcon base = QIcon::fromTheme(QLatin1String(picture.theme));
    return *picture.badge ? controls::WithBadge(base, QIcon::fromTheme(QLatin1String(picture.badge))) : base;
  }
  return {};
}

QString ToolIconName(ToolId tool) {
  for (const ToolPicture& picture : kPictures) {
    if (picture.tool == tool) return QString::fromLatin1(picture.theme);
  }
  return {};
}

QIcon SeparatorIcon() { return QIcon::fromTheme(QStringLiteral("distribute-horizontal-gaps")); }

}  // namespace toolbar
