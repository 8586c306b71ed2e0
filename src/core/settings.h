#pragma once
/// Every setting of the add-in as one value: the option sets, the named settings with their defaults, the saved
/// views, the favourite and recent snips and the toolbar layout. Connect owns it and lends it out; it is read from
/// the store once at start-up and written back when the options dialog applies and at disconnection. A value that
/// is missing or cannot be read takes its default.

#include <QString>
#include <array>
#include <vector>

#include "core/options.h"

namespace core {

class SettingsStore;

/// A snip by id and title; id 0 is an empty slot.
struct SnipRef {
  qint64 id = 0;
  QString title;
  friend bool operator==(const SnipRef&, const SnipRef&) = default;
};

/// A view that the user saved under a name; id -1 is an empty slot, named "ZZZZ".
struct SavedView {
  qint64 id = -1;
  QString name = QStringLiteral("ZZZZ");
  QString view;
  friend bool operator==(const SavedView&, const SavedView&) = default;
};

inline constexpr int kSavedViewCount = 10;
inline constexpr int kSnipSlotCount = 10;
inline constexpr int kEditorColorCount = 6;
inline constexpr int kCodeKindFlagCount = 8;
inline constexpr int kTaskColumnCount = 11;

/// The editor colour numbered 1 to 6 as a Windows colour value (0x00BBGGRR); 0 for any other number.
qint64 DefaultColor(int n);

/// The toolbar edge.
enum class ToolbarEdge : int { Top = 1, Bottom = 2, Left = 3, Right = 4 };

struct ToolbarSettings {
  /// The user's own layout as tool ids; empty when the stored layout is missing or invalid.
  std::vector<int> custom_items;
  /// False when "Count" was negative or an entry could not be read; the toolbar then makes the default its own.
  bool custom_valid = false;
  ToolbarEdge position = ToolbarEdge::Left;
  /// -1 the user's own layout, 0 the default, 1-9 the presets.
  int layout_number = -1;
  friend bool operator==(const ToolbarSettings&, const ToolbarSettings&) = default;
};

struct EditorFont {
  QString name = QStringLiteral("Courier New");
  bool bold = false;
  bool italic = false;
  int size = 10;
  bool strike = false;
  bool underline = false;
  friend bool operator==(const EditorFont&, const EditorFont&) = default;
};

/// The settings of the built-in error handler.
struct ErrorHandlerTemplate {
  QString text1 = QStringLiteral("Err");
  QString text2 = QStringLiteral("Exit");
  QString message = QStringLiteral(
      "MsgBox \"Error \" & Err.Number & \" (\" & Err.Description & \") in [%%PROCNAME%%] of [%%PROJNAME%%]\"");
  int option = 2;
  int indent = 1;
  bool exit_flag = true;
  bool use_tab = false;
  friend bool operator==(const ErrorHandlerTemplate&, const ErrorHandlerTemplate&) = default;
};

struct Settings {
  /// True when the store held no options, or the first-run marker: the options are then those of a first run.
  bool first_run = true;
  OptionFlags options;
  PrintOptionFlags print_options;
  /// Which code kinds the source-file parser lists (code kinds 0-7).
  std::array<bool, kCodeKindFlagCount> code_kind_flags{true, true, true, true, true, true, true, true};

  QString programmers_name = QStringLiteral(" ");
  qint64 programmers_color = 0xFF0000;
  int line_num_int = 10;
  /// 0 indents with blanks, any other value with tabs.
  int auto_indent = 1;
  int auto_backup = 15;  // minutes
  bool use_toolbar = true;
  qint64 default_handler = -1;  // -1 the built-in handler
  qint64 default_header = 1;
  qint64 default_package = 1;
  double width2 = 5145;   // twips
  double height2 = 4125;  // twips
  int split_location_x2 = 161;
  int split_location_x = 256;
  ErrorHandlerTemplate error_handler;
  /// The text cipher's two key sets, each its algorithms as hexadecimal digits and its key: 1 for a project's key, 2
  /// for encrypted lines. Code encrypted under one choice is read back only under the same one.
  QString cipher_algorithms1 = QStringLiteral("2B95C0A4");
  QString cipher_key1 = QStringLiteral("Plx4#kQ");
  QString cipher_algorithms2 = QStringLiteral("2D6A139F0C47");
  QString cipher_key2 = QStringLiteral("oRv&n3+W");
  /// The master database; empty means the default file in the user's data folder.
  QString db_path;
  /// The database password; empty means the fixed default. Never shown.
  QString db_password;
  QString editor_path = QStringLiteral("xdg-open");
  int sync_interval = 1000;  // milliseconds
  int threshhold = 10;       // percent of free resources
  /// Which windows open at start-up: the main window when `startup` is above 0.
  int startup = 1;
  bool startup2 = false;
  bool startup3 = false;
  bool file_ext = false;
  bool file_ext2 = false;
  bool show_tips = true;
  /// The tip that the tip of the day shows next.
  int tip_index = 0;
  int task_count = 0;
  /// 0 report all, 1 report main, 2 report current.
  int report_depth = 2;
  /// The address that error reports and feedback are mailed to, and the product's web page; empty until set.
  QString support_mail;
  QString web_page;

  int task_view = 2;  // section Tasks
  /// The tasks list's columns, "Width" and "Pos" with the column number: widths in twips, display positions from 1.
  std::array<int, kTaskColumnCount> task_column_widths{550, 1440, 2611, 2000, 2000, 1260, 1025, 1025, 1160, 1160, 550};
  std::array<int, kTaskColumnCount> task_column_positions{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

  std::array<qint64, kEditorColorCount> editor_colors{DefaultColor(1), DefaultColor(2), DefaultColor(3),
                                                      DefaultColor(4), DefaultColor(5), DefaultColor(6)};
  EditorFont editor_font;
  int s_font_size = 8;
  int c_font_size = 6;

  ToolbarSettings toolbar;
  std::array<SavedView, kSavedViewCount> saved_views;
  std::array<SnipRef, kSnipSlotCount> favorite_snips;
  std::array<SnipRef, kSnipSlotCount> recent_snips;

  /// The view applied last and the one before it; not stored.
  QString current_view;
  QString last_view;

  /// A copy of option 33 made when the settings are loaded.
  bool confirm_deletes = false;

  Settings();
  friend bool operator==(const Settings&, const Settings&) = default;
};

/// Reads every setting; each missing or damaged value takes its default. An option string written with fewer or
/// more options than these keeps each option it holds; the others take their defaults.
Settings LoadSettings(const SettingsStore& store);
/// Writes every setting back. vb::Error when the store refuses.
void SaveSettings(const Settings& settings, SettingsStore& store);

}  // namespace core
