#include "core/settings.h"

#include <algorithm>
#include <limits>
#include <optional>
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

/// The range that a stored number must lie in to be read.
struct Range {
  qint64 low = std::numeric_limits<qint64>::min();
  qint64 high = std::numeric_limits<qint64>::max();
};

/// Marks a text that is written only when it holds something, and removed from the store when it is empty.
struct OmittedWhenEmpty {};

constexpr int kTwipsLimit = 1000000;
constexpr int kPixelLimit = 100000;

const QString kOptionsKey = QStringLiteral("Options");

/// Every stored value but the toolbar's layout, each with its section, its key and what a read accepts, listed once
/// for reading and writing alike: `S` is Settings when the values are read and const Settings when they are written.
template <typename S, typename Field>
void ForEachValue(S& s, Field&& field) {
  field(kSettings, kOptionsKey, s.options);
  field(kSettings, QStringLiteral("PrintOptions"), s.print_options);
  field(kSettings, QStringLiteral("Options2"), s.code_kind_flags);
  field(kSettings, QStringLiteral("ProgrammersName"), s.programmers_name);
  field(kSettings, QStringLiteral("ProgrammersColor"), s.programmers_color, Range{0, 0xFFFFFF});
  field(kSettings, QStringLiteral("LineNumInt"), s.line_num_int, Range{1, 10000});
  field(kSettings, QStringLiteral("CipherSet1"), s.cipher_algorithms1);
  field(kSettings, QStringLiteral("CipherKey1"), s.cipher_key1);
  field(kSettings, QStringLiteral("CipherSet2"), s.cipher_algorithms2);
  field(kSettings, QStringLiteral("CipherKey2"), s.cipher_key2);
  field(kSettings, QStringLiteral("AutoIndent"), s.auto_indent, Range{0, 100});
  field(kSettings, QStringLiteral("AutoBackup"), s.auto_backup, Range{1, 24 * 60});
  field(kSettings, QStringLiteral("UseToolbar"), s.use_toolbar);
  field(kSettings, QStringLiteral("DefaultHandler"), s.default_handler, Range{-1});
  field(kSettings, QStringLiteral("DefaultHeader"), s.default_header, Range{1});
  field(kSettings, QStringLiteral("DefaultPackage"), s.default_package, Range{1});
  field(kSettings, QStringLiteral("Width2"), s.width2, Range{0, kTwipsLimit});
  field(kSettings, QStringLiteral("Height2"), s.height2, Range{0, kTwipsLimit});
  field(kSettings, QStringLiteral("SplitLocationX2"), s.split_location_x2, Range{0, kPixelLimit});
  field(kSettings, QStringLiteral("SplitLocationX"), s.split_location_x, Range{0, kPixelLimit});
  auto& e = s.error_handler;
  field(kSettings, QStringLiteral("ErrText1"), e.text1);
  field(kSettings, QStringLiteral("ErrText2"), e.text2);
  field(kSettings, QStringLiteral("ErrMsg"), e.message);
  field(kSettings, QStringLiteral("ErrOption"), e.option, Range{0, 2});
  field(kSettings, QStringLiteral("ErrIndent"), e.indent, Range{0, 100});
  field(kSettings, QStringLiteral("ErrExitFlag"), e.exit_flag);
  field(kSettings, QStringLiteral("ErrUseTab"), e.use_tab);
  field(kSettings, QStringLiteral("DBPath"), s.db_path);
  // The password is written only when the user gave one; the default never reaches the file.
  field(kSettings, QStringLiteral("DBPassword"), s.db_password, OmittedWhenEmpty{});
  field(kSettings, QStringLiteral("EditorPath"), s.editor_path);
  field(kSettings, QStringLiteral("SyncInterval"), s.sync_interval, Range{50, 3600000});
  field(kSettings, QStringLiteral("Threshhold"), s.threshhold, Range{0, 100});
  field(kSettings, QStringLiteral("Startup"), s.startup, Range{0, 1});
  field(kSettings, QStringLiteral("Startup2"), s.startup2);
  field(kSettings, QStringLiteral("Startup3"), s.startup3);
  field(kSettings, QStringLiteral("FileExt"), s.file_ext);
  field(kSettings, QStringLiteral("FileExt2"), s.file_ext2);
  field(kSettings, QStringLiteral("ShowTips"), s.show_tips);
  field(kSettings, QStringLiteral("TipIndex"), s.tip_index, Range{0});
  field(kSettings, QStringLiteral("TaskCount"), s.task_count, Range{0});
  field(kSettings, QStringLiteral("ReportDepth"), s.report_depth, Range{0, 2});
  field(kSettings, QStringLiteral("SupportMail"), s.support_mail);
  field(kSettings, QStringLiteral("WebPage"), s.web_page);

  field(kTasks, QStringLiteral("TaskView"), s.task_view, Range{0, 3});
  for (int n = 1; n <= kTaskColumnCount; ++n) {
    field(kTasks, Numbered("Width", n), s.task_column_widths[std::size_t(n - 1)], Range{0, 100000});
    field(kTasks, Numbered("Pos", n), s.task_column_positions[std::size_t(n - 1)], Range{1, kTaskColumnCount});
  }

  for (int n = 1; n <= kEditorColorCount; ++n) {
    field(kFormat, Numbered("CustColor", n), s.editor_colors[std::size_t(n - 1)], Range{0, 0xFFFFFF});
  }
  auto& f = s.editor_font;
  field(kFormat, QStringLiteral("FontName"), f.name);
  field(kFormat, QStringLiteral("FontBold"), f.bold);
  field(kFormat, QStringLiteral("FontItalic"), f.italic);
  field(kFormat, QStringLiteral("FontSize"), f.size, Range{1, 200});
  field(kFormat, QStringLiteral("FontStrike"), f.strike);
  field(kFormat, QStringLiteral("FontUnder"), f.underline);
  field(kFormat, QStringLiteral("SFontSize"), s.s_font_size, Range{1, 200});
  field(kFormat, QStringLiteral("CFontSize"), s.c_font_size, Range{1, 200});

  for (int n = 0; n < kSavedViewCount; ++n) {
    auto& view = s.saved_views[std::size_t(n)];
    field(kViews, Numbered("ViewId", n), view.id, Range{-1});
    field(kViews, Numbered("ViewName", n), view.name);
    field(kViews, Numbered("View", n), view.view);
  }
  for (int n = 0; n < kSnipSlotCount; ++n) {
    auto& favorite = s.favorite_snips[std::size_t(n)];
    field(kFavorites, Numbered("FavId", n), favorite.id, Range{0});
    field(kFavorites, Numbered("FavTitle", n), favorite.title);
    auto& recent = s.recent_snips[std::size_t(n)];
    field(kRecent, Numbered("RecentId", n), recent.id, Range{0});
    field(kRecent, Numbered("RecentTitle", n), recent.title);
  }
}

/// Reads each value of the table into its field; a value that is missing or does not parse leaves the field as it
/// was.
class Loader {
 public:
  explicit Loader(const SettingsStore& store) : store_(store) {}

  void operator()(const QString& section, const QString& name, QString& target, OmittedWhenEmpty = {}) const {
    if (auto text = store_.Read(section, name)) target = *text;
  }
  void operator()(const QString& section, const QString& name, int& target, Range range = {}) const {
    qint64 wide = target;
    (*this)(section, name, wide,
            Range{std::max<qint64>(range.low, std::numeric_limits<int>::min()),
                  std::min<qint64>(range.high, std::numeric_limits<int>::max())});
    target = int(wide);
  }
  void operator()(const QString& section, const QString& name, qint64& target, Range range = {}) const {
    auto text = store_.Read(section, name);
    if (!text) return;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    if (ok && value >= range.low && value <= range.high) target = value;
  }
  void operator()(const QString& section, const QString& name, double& target, Range range) const {
    auto text = store_.Read(section, name);
    if (!text) return;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (ok && value >= double(range.low) && value <= double(range.high)) target = value;
  }
  void operator()(const QString& section, const QString& name, bool& target) const {
    auto text = store_.Read(section, name);
    if (!text) return;
    const QString t = text->trimmed();
    if (t == u"1" || t == u"-1" || t.compare(u"True", Qt::CaseInsensitive) == 0) {
      target = true;
    } else if (t == u"0" || t.compare(u"False", Qt::CaseInsensitive) == 0) {
      target = false;
    }
  }
  template <typename E, int N>
  void operator()(const QString& section, const QString& name, FlagSet<E, N>& target) const {
    if (auto text = store_.Read(section, name)) target.ReadPositions(*text);
  }
  /// A digit a flag, as an option set is stored.
  template <std::size_t N>
  void operator()(const QString& section, const QString& name, std::array<bool, N>& target) const {
    FlagSet<int, int(N)> flags;
    for (std::size_t i = 0; i < N; ++i) flags.SetAt(int(i), target[i]);
    (*this)(section, name, flags);
    for (std::size_t i = 0; i < N; ++i) target[i] = flags.At(int(i));
  }

 private:
  const SettingsStore& store_;
};

/// Writes each value of the table under its key.
class Saver {
 public:
  explicit Saver(SettingsStore& store) : store_(store) {}

  void operator()(const QString& section, const QString& name, const QString& value) const {
    store_.Write(section, name, value);
  }
  void operator()(const QString& section, const QString& name, const QString& value, OmittedWhenEmpty) const {
    if (value.isEmpty()) {
      store_.Remove(section, name);
    } else {
      store_.Write(section, name, value);
    }
  }
  void operator()(const QString& section, const QString& name, const int& value, Range = {}) const {
    store_.Write(section, name, QString::number(value));
  }
  void operator()(const QString& section, const QString& name, const qint64& value, Range = {}) const {
    store_.Write(section, name, QString::number(value));
  }
  void operator()(const QString& section, const QString& name, const double& value, Range) const {
    store_.Write(section, name, QString::number(value));
  }
  void operator()(const QString& section, const QString& name, const bool& value) const {
    store_.Write(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
  }
  template <typename E, int N>
  void operator()(const QString& section, const QString& name, const FlagSet<E, N>& value) const {
    store_.Write(section, name, value.ToString());
  }
  template <std::size_t N>
  void operator()(const QString& section, const QString& name, const std::array<bool, N>& value) const {
    QString digits;
    for (bool on : value) digits += on ? u'1' : u'0';
    store_.Write(section, name, digits);
  }

 private:
  SettingsStore& store_;
};

const QString kToolbarCount = QStringLiteral("Count");
const QString kToolbarEdge = QStringLiteral("ToolBarPos");
const QString kToolbarLayout = QStringLiteral("ToolBarNum");
constexpr const char* kToolbarItem = "Tool";

/// The toolbar's layout is stored as its last index ("Count", -1 for none) and an entry per tool.
void LoadToolbar(const Loader& in, ToolbarSettings& toolbar) {
  int count = -1;
  in(kToolbar, kToolbarCount, count, Range{-1, 10000});
  int position = static_cast<int>(toolbar.position);
  in(kToolbar, kToolbarEdge, position, Range{1, 4});
  toolbar.position = static_cast<ToolbarEdge>(position);
  in(kToolbar, kToolbarLayout, toolbar.layout_number);
  // A number that names no layout gives the default, as choosing an unknown layout would leave the band empty.
  if (toolbar.layout_number < -1 || toolbar.layout_number > 9) toolbar.layout_number = 0;
  toolbar.custom_items.clear();
  toolbar.custom_valid = count >= 0;
  for (int n = 0; n <= count && toolbar.custom_valid; ++n) {
    int item = -1;
    in(kToolbar, Numbered(kToolbarItem, n), item, Range{0, 255});
    if (item < 0) toolbar.custom_valid = false;
    toolbar.custom_items.push_back(item);
  }
  if (!toolbar.custom_valid) toolbar.custom_items.clear();
}

void SaveToolbar(const Saver& out, const ToolbarSettings& toolbar) {
  const int count = toolbar.custom_valid ? int(toolbar.custom_items.size()) - 1 : -1;
  out(kToolbar, kToolbarCount, count);
  out(kToolbar, kToolbarEdge, static_cast<int>(toolbar.position));
  out(kToolbar, kToolbarLayout, toolbar.layout_number);
  // Entries above the count that a longer layout left behind stay; they are never read.
  for (int n = 0; n <= count; ++n) out(kToolbar, Numbered(kToolbarItem, n), toolbar.custom_items[std::size_t(n)]);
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
  Settings s;
  const Loader in(store);
  ForEachValue(s, in);
  const std::optional<QString> stored_options = store.Read(kSettings, kOptionsKey);
  s.first_run = !stored_options || *stored_options == kFirstRun;
  s.confirm_deletes = s.options[Option::ConfirmLibraryDeletes];
  // Positions that are not each column once come back as they were made.
  if (std::set<int>(s.task_column_positions.begin(), s.task_column_positions.end()).size() !=
      std::size_t(kTaskColumnCount)) {
    s.task_column_positions = Settings().task_column_positions;
  }
  if (s.editor_font.name.trimmed().isEmpty()) s.editor_font.name = EditorFont{}.name;
  LoadToolbar(in, s.toolbar);
  return s;
}

void SaveSettings(const Settings& s, SettingsStore& out) {
  const Saver saver(out);
  ForEachValue(s, saver);
  SaveToolbar(saver, s.toolbar);
  out.Flush();
}

}  // namespace core
