#include "branches/control_icons.h"

namespace branches {
namespace {

constexpr ControlIconEntry kIcons[] = {
    {"VB", "CheckBox", "checkbox"},
    {"VB", "ComboBox", "view-list-details"},
    {"VB", "CommandButton", "insert-button"},
    {"VB", "Data", "folder-database"},
    {"VB", "DirListBox", "folder-open"},
    {"VB", "DriveListBox", "drive-harddisk"},
    {"VB", "FileListBox", "document-open"},
    {"VB", "Frame", "draw-rectangle"},
    {"VB", "HScrollBar", "transform-move"},
    {"VB", "Image", "image-x-generic"},
    {"VB", "Label", "draw-text"},
    {"VB", "Line", "draw-line"},
    {"VB", "ListBox", "view-list-text"},
    {"VB", "OLE", "insert-link"},
    {"VB", "OptionButton", ":/tree/control-option.svg"},
    {"VB", "PictureBox", "insert-image"},
    {"VB", "Shape", "ellipse-shape"},
    {"VB", "TextBox", "insert-text"},
    {"VB", "Timer", "chronometer"},
    {"VB", "VScrollBar", "go-down"},
    {"MSComctlLib", "ImageList", "view-list-icons"},
    {"MSComctlLib", "ListView", "view-list-details"},
    {"MSComctlLib", "ProgressBar", "view-statistics"},
    {"MSComctlLib", "Slider", "zoom-fit-width"},
    {"MSComctlLib", "StatusBar", "object-rows"},
    {"MSComctlLib", "TabStrip", "tab-new"},
    {"MSComctlLib", "Toolbar", "edit-select-all"},
    {"MSComctlLib", "TreeView", "view-list-tree"},
    {"MSComCtl2", "DTPicker", "view-calendar"},
    {"MSComCtl2", "MonthView", "view-calendar"},
    {"MSComCtl2", "UpDown", "media-seek-forward"},
    {"MSFlexGridLib", "MSFlexGrid", "insert-table"},
    {"TabDlg", "SSTab", "tab-new"},
    {"MSComDlg", "CommonDialog", "document-open"},
    {"RichTextLib", "RichTextBox", "insert-text"},
};

}  // namespace

std::span<const ControlIconEntry> ControlIconTable() { return kIcons; }

std::optional<QString> ControlClassIcon(const QString& class_name, const QString& prog_id) {
  const qsizetype dot = prog_id.indexOf(u'.');
  const QString library = dot < 0 ? QString() : prog_id.left(dot);
  const QString name = dot < 0 ? class_name : prog_id.mid(dot + 1);
  for (const ControlIconEntry& entry : kIcons) {
    if (name.compare(QLatin1StringView(entry.class_name), Qt::CaseInsensitive) != 0) continue;
    if (library.isEmpty() || library.compare(QLatin1StringView(entry.library), Qt::CaseInsensitive) == 0) {
      return QString::fromLatin1(entry.icon);
    }
  }
  return std::nullopt;
}

}  // namespace branches
