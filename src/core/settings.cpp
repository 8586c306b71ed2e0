#include "core/settings.h"

#include <limits>
#include <set>

#include "core/settings_store.h"
#include "core/views.h"

namespace core {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kTasks = QStringLiteral("Tasks");
const QString kViews = QStringLiteral("Views");
const QString kFormat = QStringLiteral("Format");
const QString kToolbar = QStringLiteral("Toolbar");
const QString kFavorites = QStringLiteral("Favorites");
const QString kRecent = QStringLiteral("Recent");

/// The marker that a stored option set holds before the first run has chosen one.
const QString kFirstRun = QStringLiteral("First");

QString Numbered(const char* base, int n) { return QString::fromLatin1(base) + QString::number(n); }

/// Reads typed values; a value that is missing or does not parse leaves the target as it was.
class Reader {
 public:
  explicit Reader(const SettingsStore& store) : store_(store) {}

  std::optional<QString> Text(const QString& section, const QString& name) const { return store_.Read(section, name); }
  void Read(const QString& section, const QString& name, QString& target) const {
    if (auto text = Text(section, name)) target = *text;
  }
  void Read(const QString& section, const QString& name, int& target, int low = std::numeric_limits<int>::min(),
            int high = std::numeric_limits<int>::max()) const {
    qint64 wide = target;
    Read(section, name, wide, low, high);
    target = int(wide);
  }
  void Read(const QString& section, const QString& name, qint64& target,
            qint64 low = std::numeric_limits<qint64>::min(), qint64 high = std::numeric_limits<qint64>::max()) const {
    auto text = Text(section, name);
    if (!text) return;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    if (ok && value >= low && value <= high) target = value;
  }
  void Read(const QString& section, const QString& name, double& target, double low, double high) const {
    auto text = Text(section, name);
    if (!text) return;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (ok && value >= low && value <= high) target = value;
  }
  void Read(const QString& section, const QString& name, bool& target) const {
    auto text = Text(section, name);
    if (!text) return;
    const QString t = text->trimmed();
    if (t == u"1" || t == u"-1" || t.compare(u"True", Qt::CaseInsensitive) == 0) {
      target = true;
    } else if (t == u"0" || t.compare(u"False", Qt::CaseInsensitive) == 0) {
      target = false;
    }
  }

 private:
  const SettingsStore& store_;
};

QString Bool(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

constexpr int kTwipsLimit = 1000000;
constexpr int kPixelLimit = 100000;

void LoadOptions(const Reader& in, Settings& s) {
  const auto stored = in.Text(kSettings, QStringLiteral("Options"));
  s.first_run = !stored || *stored == kFirstRun;
  OptionFlags flags;
  if (!s.first_run && flags.FromString(*stored)) s.options = flags;
  PrintOptionFlags print;
  if (auto text = in.Text(kSettings, QStringLiteral("PrintOptions")); text && print.FromString(*text)) {
    s.print_options = print;
  }
  if (auto text = in.Text(kSettings, QStringLiteral("Options2"))) {
    // Eight digits, one per code kind; anything else keeps the defaults.
    FlagSet<int, kCodeKindFlagCount> kinds;
    if (kinds.FromString(*text)) {
      for (int i = 0; i < kCodeKindFlagCount; ++i) s.code_kind_flags[std::size_t(i)] = kinds.At(i);
    }
  }
  s.confirm_deletes = s.options[Option::ConfirmLibraryDeletes];
}

void LoadToolbar(const Reader& in, ToolbarSettings& toolbar) {
  int count = -1;
  in.Read(kToolbar, QStringLiteral("Count"), count, -1, 10000);
  int position = static_cast<int>(toolbar.position);
  in.Read(kToolbar, QStringLiteral("ToolBarPos"), position, 1, 4);
  toolbar.position = static_cast<ToolbarEdge>(position);
  in.Read(kToolbar, QStringLiteral("ToolBarNum"), toolbar.layout_number);
  // A number that names no layout gives the default, as choosing an unknown layout would leave the band empty.
  if (toolbar.layout_number < -1 || toolbar.layout_number > 9) toolbar.layout_number = 0;
  toolbar.custom_items.clear();
  toolbar.custom_valid = count >= 0;
  for (int n = 0; n <= count && toolbar.custom_valid; ++n) {
    int item = -1;
    in.Read(kToolbar, Numbered("Tool", n), item, 0, 255);
    if (item < 0) toolbar.custom_valid = false;
    toolbar.custom_items.push_back(item);
  }
  if (!toolbar.custom_valid) toolbar.custom_items.clear();
}

}  // namespace

qint64 DefaultColor(int n) {
  static constexpr qint64 kColors[] = {0x0, 0x800000, 0x800080, 0x8000, 0x808000, 0xFF};
  if (n < 1 || n > kEditorColorCount) return 0;
  return kColors[n - 1];
}

Settings::Settings() : options(FirstRunOptions()) {
  for (const auto& info : PrintOptionTable()) print_options.Set(info.option, true);
  print_options.Set(PrintOption::PrintTaggedOnly, false);
  print_options.Set(PrintOption::ClearTagsAfterPrinting, false);
  current_view = last_view = DefaultViewString(BuiltInView::Default);
  confirm_deletes = options[Option::ConfirmLibraryDeletes];
}

Settings LoadSettings(const SettingsStore& store) {
  const Reader in(store);
  Settings s;
  LoadOptions(in, s);

  in.Read(kSettings, QStringLiteral("ProgrammersName"), s.programmers_name);
  in.Read(kSettings, QStringLiteral("ProgrammersColor"), s.programmers_color, 0, 0xFFFFFF);
  in.Read(kSettings, QStringLiteral("LineNumInt"), s.line_num_int, 1, 10000);
  in.Read(kSettings, QStringLiteral("CipherSet1"), s.cipher_algorithms1);
  in.Read(kSettings, QStringLiteral("CipherKey1"), s.cipher_key1);
  in.Read(kSettings, QStringLiteral("CipherSet2"), s.cipher_algorithms2);
  in.Read(kSettings, QStringLiteral("CipherKey2"), s.cipher_key2);
  in.Read(kSettings, QStringLiteral("AutoIndent"), s.auto_indent, 0, 100);
  in.Read(kSettings, QStringLiteral("AutoBackup"), s.auto_backup, 1, 24 * 60);
  in.Read(kSettings, QStringLiteral("UseToolbar"), s.use_toolbar);
  in.Read(kSettings, QStringLiteral("DefaultHandler"), s.default_handler, -1);
  in.Read(kSettings, QStringLiteral("DefaultHeader"), s.default_header, 1);
  in.Read(kSettings, QStringLiteral("DefaultPackage"), s.default_package, 1);
  in.Read(kSettings, QStringLiteral("Width2"), s.width2, 0, kTwipsLimit);
  in.Read(kSettings, QStringLiteral("Height2"), s.height2, 0, kTwipsLimit);
  in.Read(kSettings, QStringLiteral("SplitLocationX2"), s.split_location_x2, 0, kPixelLimit);
  in.Read(kSettings, QStringLiteral("SplitLocationX"), s.split_location_x, 0, kPixelLimit);
  ErrorHandlerTemplate& e = s.error_handler;
  in.Read(kSettings, QStringLiteral("ErrText1"), e.text1);
  in.Read(kSettings, QStringLiteral("ErrText2"), e.text2);
  in.Read(kSettings, QStringLiteral("ErrMsg"), e.message);
  in.Read(kSettings, QStringLiteral("ErrOption"), e.option, 0, 2);
  in.Read(kSettings, QStringLiteral("ErrIndent"), e.indent, 0, 100);
  in.Read(kSettings, QStringLiteral("ErrExitFlag"), e.exit_flag);
  in.Read(kSettings, QStringLiteral("ErrUseTab"), e.use_tab);
  in.Read(kSettings, QStringLiteral("DBPath"), s.db_path);
  in.Read(kSettings, QStringLiteral("DBPassword"), s.db_password);
  in.Read(kSettings, QStringLiteral("EditorPath"), s.editor_path);
  in.Read(kSettings, QStringLiteral("SyncInterval"), s.sync_interval, 50, 3600000);
  in.Read(kSettings, QStringLiteral("Threshhold"), s.threshhold, 0, 100);
  in.Read(kSettings, QStringLiteral("Startup"), s.startup, 0, 1);
  in.Read(kSettings, QStringLiteral("Startup2"), s.startup2);
  in.Read(kSettings, QStringLiteral("Startup3"), s.startup3);
  in.Read(kSettings, QStringLiteral("FileExt"), s.file_ext);
  in.Read(kSettings, QStringLiteral("FileExt2"), s.file_ext2);
  in.Read(kSettings, QStringLiteral("ShowTips"), s.show_tips);
  in.Read(kSettings, QStringLiteral("TipIndex"), s.tip_index, 0);
  in.Read(kSettings, QStringLiteral("TaskCount"), s.task_count, 0);
  in.Read(kSettings, QStringLiteral("ReportDepth"), s.report_depth, 0, 2);
  in.Read(kSettings, QStringLiteral("SupportMail"), s.support_mail);
  in.Read(kSettings, QStringLiteral("WebPage"), s.web_page);
  in.Read(kTasks, QStringLiteral("TaskView"), s.task_view, 0, 3);
  for (int n = 1; n <= kTaskColumnCount; ++n) {
    in.Read(kTasks, Numbered("Width", n), s.task_column_widths[std::size_t(n - 1)], 0, 100000);
    in.Read(kTasks, Numbered("Pos", n), s.task_column_positions[std::size_t(n - 1)], 1, kTaskColumnCount);
  }
  // Positions that are not each column once come back as they were made.
  if (std::set<int>(s.task_column_positions.begin(), s.task_column_positions.end()).size() !=
      std::size_t(kTaskColumnCount)) {
    s.task_column_positions = Settings().task_column_positions;
  }

  for (int n = 1; n <= kEditorColorCount; ++n) {
    in.Read(kFormat, Numbered("CustColor", n), s.editor_colors[std::size_t(n - 1)], 0, 0xFFFFFF);
  }
  EditorFont& f = s.editor_font;
  in.Read(kFormat, QStringLiteral("FontName"), f.name);
  if (f.name.trimmed().isEmpty()) f.name = EditorFont{}.name;
  in.Read(kFormat, QStringLiteral("FontBold"), f.bold);
  in.Read(kFormat, QStringLiteral("FontItalic"), f.italic);
  in.Read(kFormat, QStringLiteral("FontSize"), f.size, 1, 200);
  in.Read(kFormat, QStringLiteral("FontStrike"), f.strike);
  in.Read(kFormat, QStringLiteral("FontUnder"), f.underline);
  in.Read(kFormat, QStringLiteral("SFontSize"), s.s_font_size, 1, 200);
  in.Read(kFormat, QStringLiteral("CFontSize"), s.c_font_size, 1, 200);

  LoadToolbar(in, s.toolbar);

  for (int n = 0; n < kSavedViewCount; ++n) {
    SavedView& view = s.saved_views[std::size_t(n)];
    in.Read(kViews, Numbered("ViewId", n), view.id, -1);
    in.Read(kViews, Numbered("ViewName", n), view.name);
    in.Read(kViews, Numbered("View", n), view.view);
  }
  for (int n = 0; n < kSnipSlotCount; ++n) {
    SnipRef& favorite = s.favorite_snips[std::size_t(n)];
    in.Read(kFavorites, Numbered("FavId", n), favorite.id, 0);
    in.Read(kFavorites, Numbered("FavTitle", n), favorite.title);
    SnipRef& recent = s.recent_snips[std::size_t(n)];
    in.Read(kRecent, Numbered("RecentId", n), recent.id, 0);
    in.Read(kRecent, Numbered("RecentTitle", n), recent.title);
  }
  return s;
}

void SaveSettings(const Settings& s, SettingsStore& out) {
  const auto put = [&out](const QString& section, const QString& name, const QString& value) {
    out.Write(section, name, value);
  };
  const auto num = [](qint64 value) { return QString::number(value); };

  put(kSettings, QStringLiteral("Options"), s.options.ToString());
  put(kSettings, QStringLiteral("PrintOptions"), s.print_options.ToString());
  QString kinds;
  for (bool on : s.code_kind_flags) kinds += on ? u'1' : u'0';
  put(kSettings, QStringLiteral("Options2"), kinds);
  put(kSettings, QStringLiteral("ProgrammersName"), s.programmers_name);
  put(kSettings, QStringLiteral("ProgrammersColor"), num(s.programmers_color));
  put(kSettings, QStringLiteral("LineNumInt"), num(s.line_num_int));
  put(kSettings, QStringLiteral("CipherSet1"), s.cipher_algorithms1);
  put(kSettings, QStringLiteral("CipherKey1"), s.cipher_key1);
  put(kSettings, QStringLiteral("CipherSet2"), s.cipher_algorithms2);
  put(kSettings, QStringLiteral("CipherKey2"), s.cipher_key2);
  put(kSettings, QStringLiteral("AutoIndent"), num(s.auto_indent));
  put(kSettings, QStringLiteral("AutoBackup"), num(s.auto_backup));
  put(kSettings, QStringLiteral("UseToolbar"), Bool(s.use_toolbar));
  put(kSettings, QStringLiteral("DefaultHandler"), num(s.default_handler));
  put(kSettings, QStringLiteral("DefaultHeader"), num(s.default_header));
  put(kSettings, QStringLiteral("DefaultPackage"), num(s.default_package));
  put(kSettings, QStringLiteral("Width2"), QString::number(s.width2));
  put(kSettings, QStringLiteral("Height2"), QString::number(s.height2));
  put(kSettings, QStringLiteral("SplitLocationX2"), num(s.split_location_x2));
  put(kSettings, QStringLiteral("SplitLocationX"), num(s.split_location_x));
  const ErrorHandlerTemplate& e = s.error_handler;
  put(kSettings, QStringLiteral("ErrText1"), e.text1);
  put(kSettings, QStringLiteral("ErrText2"), e.text2);
  put(kSettings, QStringLiteral("ErrMsg"), e.message);
  put(kSettings, QStringLiteral("ErrOption"), num(e.option));
  put(kSettings, QStringLiteral("ErrIndent"), num(e.indent));
  put(kSettings, QStringLiteral("ErrExitFlag"), Bool(e.exit_flag));
  put(kSettings, QStringLiteral("ErrUseTab"), Bool(e.use_tab));
  put(kSettings, QStringLiteral("DBPath"), s.db_path);
  // The password is written only when the user gave one; the default never reaches the file.
  if (s.db_password.isEmpty()) {
    out.Remove(kSettings, QStringLiteral("DBPassword"));
  } else {
    put(kSettings, QStringLiteral("DBPassword"), s.db_password);
  }
  put(kSettings, QStringLiteral("EditorPath"), s.editor_path);
  put(kSettings, QStringLiteral("SyncInterval"), num(s.sync_interval));
  put(kSettings, QStringLiteral("Threshhold"), num(s.threshhold));
  put(kSettings, QStringLiteral("Startup"), num(s.startup));
  put(kSettings, QStringLiteral("Startup2"), Bool(s.startup2));
  put(kSettings, QStringLiteral("Startup3"), Bool(s.startup3));
  put(kSettings, QStringLiteral("FileExt"), Bool(s.file_ext));
  put(kSettings, QStringLiteral("FileExt2"), Bool(s.file_ext2));
  put(kSettings, QStringLiteral("ShowTips"), Bool(s.show_tips));
  put(kSettings, QStringLiteral("TipIndex"), num(s.tip_index));
  put(kSettings, QStringLiteral("TaskCount"), num(s.task_count));
  put(kSettings, QStringLiteral("ReportDepth"), num(s.report_depth));
  put(kSettings, QStringLiteral("SupportMail"), s.support_mail);
  put(kSettings, QStringLiteral("WebPage"), s.web_page);
  put(kTasks, QStringLiteral("TaskView"), num(s.task_view));
  for (int n = 1; n <= kTaskColumnCount; ++n) {
    put(kTasks, Numbered("Width", n), num(s.task_column_widths[std::size_t(n - 1)]));
    put(kTasks, Numbered("Pos", n), num(s.task_column_positions[std::size_t(n - 1)]));
  }

  for (int n = 1; n <= kEditorColorCount; ++n) {
    put(kFormat, Numbered("CustColor", n), num(s.editor_colors[std::size_t(n - 1)]));
  }
  const EditorFont& f = s.editor_font;
  put(kFormat, QStringLiteral("FontName"), f.name);
  put(kFormat, QStringLiteral("FontBold"), Bool(f.bold));
  put(kFormat, QStringLiteral("FontItalic"), Bool(f.italic));
  put(kFormat, QStringLiteral("FontSize"), num(f.size));
  put(kFormat, QStringLiteral("FontStrike"), Bool(f.strike));
  put(kFormat, QStringLiteral("FontUnder"), Bool(f.underline));
  put(kFormat, QStringLiteral("SFontSize"), num(s.s_font_size));
  put(kFormat, QStringLiteral("CFontSize"), num(s.c_font_size));

  const ToolbarSettings& t = s.toolbar;
  const int count = t.custom_valid ? int(t.custom_items.size()) - 1 : -1;
  put(kToolbar, QStringLiteral("Count"), num(count));
  put(kToolbar, QStringLiteral("ToolBarPos"), num(static_cast<int>(t.position)));
  put(kToolbar, QStringLiteral("ToolBarNum"), num(t.layout_number));
  // Entries above the count that a longer layout left behind stay; they are never read.
  for (int n = 0; n <= count; ++n) put(kToolbar, Numbered("Tool", n), num(t.custom_items[std::size_t(n)]));

  for (int n = 0; n < kSavedViewCount; ++n) {
    const SavedView& view = s.saved_views[std::size_t(n)];
    put(kViews, Numbered("ViewId", n), num(view.id));
    put(kViews, Numbered("ViewName", n), view.name);
    put(kViews, Numbered("View", n), view.view);
  }
  for (int n = 0; n < kSnipSlotCount; ++n) {
    put(kFavorites, Numbered("FavId", n), num(s.favorite_snips[std::size_t(n)].id));
    put(kFavorites, Numbered("FavTitle", n), s.favorite_snips[std::size_t(n)].title);
    put(kRecent, Numbered("RecentId", n), num(s.recent_snips[std::size_t(n)].id));
    put(kRecent, Numbered("RecentTitle", n), s.recent_snips[std::size_t(n)].title);
  }
  out.Flush();
}

}  // namespace core
