#include "toolbar/tool_pictures.h"

#include <array>

#include "platform/controls/image_list.h"

namespace toolbar {
namespace {

// Pictures of neighbours in the fixed layouts differ; a test keeps every picture apart from every other.
constexpr std::array<ToolPicture, 105> kPictures = {{
    {0, "code-context", ""},
    {1, "window", ""},
    {2, "view-refresh", ""},
    {3, "view-choose", ""},
    {4, "configure", ""},
    {5, "code-block", ""},
    {6, "bookmark-new", ""},
    {7, "go-previous", ""},
    {8, "go-next", ""},
    {9, "application-menu", ""},
    {10, "document-properties", ""},
    {11, "insert-text", ""},
    {12, "document-save", ""},
    {13, "document-save-as", ""},
    {14, "edit-delete", ""},
    {15, "configure-toolbars", ""},
    {16, "align-vertical-top", ""},
    {17, "align-vertical-bottom", ""},
    {18, "align-horizontal-left", ""},
    {19, "align-horizontal-right", ""},
    {20, "visibility", ""},
    {21, "view-split-left-right", ""},
    {22, "project-development", "view-refresh"},
    {23, "document-revert", ""},
    {24, "document-print", ""},
    {25, "office-report", ""},
    {26, "edit-copy", ""},
    {27, "window-close", ""},
    {28, "window-minimize", ""},
    {29, "go-jump", ""},
    {30, "window-pin", ""},
    {31, "view-hidden", ""},
    {32, "window-new", ""},
    {33, "window-duplicate", ""},
    {34, "text-x-generic", ""},
    {35, "code-class", ""},
    {36, "view-grid", ""},
    {37, "page-simple", ""},
    {38, "document-edit-sign", ""},
    {39, "draw-rectangle", ""},
    {40, "document-open", ""},
    {41, "package-x-generic", ""},
    {42, "project-development-new-template", ""},
    {43, "insert-more-mark", ""},
    {44, "tools-report-bug", ""},
    {45, "insert-horizontal-rule", ""},
    {46, "document-import", ""},
    {47, "format-list-ordered", ""},
    {48, "archive-insert", ""},
    {49, "code-function", ""},
    {50, "format-list-unordered", ""},
    {51, "bookmarks", ""},
    {52, "document-open-recent", ""},
    {53, "list-add", ""},
    {54, "view-list-icons", ""},
    {55, "collapse-all", ""},
    {56, "collapse", ""},
    {57, "folder-sync", ""},
    {58, "kr_syncbrowse_on", ""},
    {59, "go-parent-folder", ""},
    {60, "expand-all", ""},
    {61, "view-list-tree", ""},
    {62, "code-variable", ""},
    {63, "tool-pointer", ""},
    {64, "code-typedef", ""},
    {65, "folder-open", ""},
    {66, "edit-undo", ""},
    {67, "edit-reset", ""},
    {68, "edit-clear-all", ""},
    {69, "bookmark-remove", ""},
    {70, "bookmarks-organize", ""},
    {71, "document-open-folder", ""},
    {72, "document-export", ""},
    {73, "help-contents", ""},
    {74, "help-hint", ""},
    {75, "love", ""},
    {76, "get-hot-new-stuff", ""},
    {77, "documentation", ""},
    {78, "help-feedback", ""},
    {79, "globe", ""},
    {80, "help-about", ""},
    {81, "folder", ""},
    {82, "folder-documents", ""},
    {83, "object-columns", ""},
    {84, "format-number-percent", ""},
    {85, "view-form", ""},
    {86, "insert-button", ""},
    {87, "plugins", ""},
    {88, "view-task", ""},
    {89, "run-build", ""},
    {90, "run-build-clean", ""},
    {91, "tag", ""},
    {92, "tag-folder", ""},
    {93, "code-class", "tag"},
    {94, "project-development", "tag"},
    {95, "format-line-spacing-normal", ""},
    {96, "delete-comment", ""},
    {97, "format-remove-node", ""},
    {98, "view-sort-ascending", ""},
    {99, "mail-task", ""},
    {100, "media-playback-start", ""},
    {101, "format-indent-more", ""},
    {102, "document-print-direct", ""},
    {103, "edit-select-all", ""},
    {105, "document-print-preview", ""},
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
