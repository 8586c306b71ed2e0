#include "core/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <memory>

#include "core/options.h"
#include "core/settings_store.h"
#include "core/views.h"
#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace core {
namespace {

TEST(Views, BuiltInStringsHaveTheirLengthsAndEndsOfRange) {
  const struct {
    int n;
    int length;
  } cases[] = {{1, 73}, {2, 73}, {3, 73}, {4, 73}, {5, 73}, {6, 81}, {7, 84}, {8, 84}, {9, 84}, {10, 84}, {11, 84}};
  for (const auto& [n, length] : cases) EXPECT_EQ(DefaultViewString(n).size(), length) << n;
  EXPECT_EQ(DefaultViewString(0), QString());
  EXPECT_EQ(DefaultViewString(12), QString());
  EXPECT_EQ(DefaultViewString(-1), QString());
  EXPECT_EQ(DefaultViewString(BuiltInView::LargerProjects),
            "111111110111111101111111111101111111111111111111111111111111110001001000011111111001");
}

TEST(Views, ApplyTurnsOnOffAndKeeps) {
  OptionFlags flags;
  flags.SetAt(2, true);
  flags.SetAt(3, true);
  ApplyViewString(flags, QStringLiteral("10x2"));
  EXPECT_TRUE(flags.At(0));
  EXPECT_FALSE(flags.At(1));
  EXPECT_FALSE(flags.At(2)) << "a character that is no digit turns the option off";
  EXPECT_TRUE(flags.At(3)) << "2 keeps the option";
  EXPECT_FALSE(flags.At(4)) << "options beyond the string stay as they were";
}

TEST(Views, FirstRunIsLargerProjectsWithControlsAndSingleClick) {
  const OptionFlags first = FirstRunOptions();
  const QString larger = DefaultViewString(BuiltInView::LargerProjects);
  for (int i = 0; i < kOptionCount; ++i) {
    const bool expected =
        larger[i] == u'1' || i == Index(Option::ActiveXControls) || i == Index(Option::ShowComponentOnSingleClick);
    EXPECT_EQ(first.At(i), expected) << "option " << i;
  }
  // The view itself leaves both off; the first run adds them.
  EXPECT_EQ(larger[8], u'0');
  EXPECT_EQ(larger[82], u'0');
}

TEST(OptionTables, IndexedByNumberWithCaptions) {
  ASSERT_EQ(OptionTable().size(), std::size_t(kOptionCount));
  for (int i = 0; i < kOptionCount; ++i) EXPECT_EQ(Index(OptionTable()[std::size_t(i)].option), i);
  EXPECT_EQ(OptionCaption(Option::SortAlphabetically), "Sort Alphabetically");
  EXPECT_EQ(OptionCaption(Option::ShowComponentOnSingleClick), "Show Component on Single Click");
  EXPECT_EQ(OptionCaption(Option::ConfirmLibraryDeletes), "Confirm Library Deletes");
  ASSERT_EQ(PrintOptionTable().size(), std::size_t(kPrintOptionCount));
  EXPECT_STREQ(PrintOptionTable()[20].caption, "Print Tagged Only");
}

TEST(FlagSet, ReadsOnlyWellFormedStrings) {
  OptionFlags flags;
  flags.SetAt(5, true);
  const OptionFlags before = flags;
  for (const QString& bad : QStringList{QString(), QStringLiteral("First"), QString(83, u'1'), QString(85, u'1'),
                                        QString(83, u'1') + QStringLiteral("2")}) {
    EXPECT_FALSE(flags.FromString(bad)) << bad.toStdString();
    EXPECT_EQ(flags, before);
  }
  QString good(84, u'0');
  good[83] = u'1';
  ASSERT_TRUE(flags.FromString(good));
  EXPECT_TRUE(flags[Option::ShowComponentOnDoubleClick]);
  EXPECT_EQ(flags.ToString(), good);
}

TEST(FlagSet, ReadsStoredStringsPositionByPosition) {
  const struct {
    const char* stored;
    const char* expected;
    bool read;
  } cases[] = {
      {"10", "1011", true},      // an older, shorter string: the positions it lacks keep their values
      {"010010", "0100", true},  // a newer, longer string: the positions beyond the set are ignored
      {"0100", "0100", true},    // the same length
      {"", "0011", true},        // nothing stored, nothing changed
      {"0102", "0011", false},   // damaged: nothing is read
      {"First", "0011", false},
  };
  for (const auto& [stored, expected, read] : cases) {
    FlagSet<int, 4> flags;
    flags.SetAt(2, true);
    flags.SetAt(3, true);
    EXPECT_EQ(flags.ReadPositions(QString::fromLatin1(stored)), read) << stored;
    EXPECT_EQ(flags.ToString(), QString::fromLatin1(expected)) << stored;
  }
}

TEST(Settings, DefaultEditorColours) {
  const std::pair<int, qint64> cases[] = {{1, 0x0},      {2, 0x800000}, {3, 0x800080}, {4, 0x8000},
                                          {5, 0x808000}, {6, 0xFF},     {0, 0},        {7, 0}};
  for (const auto& [n, colour] : cases) EXPECT_EQ(DefaultColor(n), colour) << n;
  const Settings s;
  for (int n = 1; n <= kEditorColorCount; ++n) EXPECT_EQ(s.editor_colors[std::size_t(n - 1)], DefaultColor(n));
  for (const SavedView& view : s.saved_views) EXPECT_EQ(view, (SavedView{-1, "ZZZZ", ""}));
}

class SettingsFiles : public ::testing::Test {
 protected:
  test::ScratchDir dir_;
};

TEST_F(SettingsFiles, FirstRunWhenAbsentOrMarked) {
  {
    SettingsStore store(dir_.Path());
    const Settings s = LoadSettings(store);
    EXPECT_TRUE(s.first_run);
    EXPECT_EQ(s.options, FirstRunOptions());
    EXPECT_EQ(s.current_view, DefaultViewString(6));
    EXPECT_EQ(s.last_view, DefaultViewString(6));
  }
  SettingsStore store(dir_.Path());
  store.Write("Settings", "Options", "First");
  EXPECT_TRUE(LoadSettings(store).first_run);
  store.Write("Settings", "Options", QString(84, u'0'));
  const Settings stored = LoadSettings(store);
  EXPECT_FALSE(stored.first_run);
  EXPECT_EQ(stored.options, OptionFlags());
}

TEST_F(SettingsFiles, OptionStringsOfAnotherLengthKeepWhatTheyHold) {
  const Settings defaults;
  // An older release knew fewer options, a newer one more; each string is all off where it holds a position.
  for (const int length : {kOptionCount - 4, kOptionCount + 6}) {
    {
      SettingsStore store(dir_.Path());
      store.Write("Settings", "Options", QString(length, u'0'));
      store.Write("Settings", "PrintOptions", QString(length > kOptionCount ? kPrintOptionCount + 3 : 5, u'0'));
      store.Write("Settings", "Options2", QString(length > kOptionCount ? kCodeKindFlagCount + 2 : 3, u'0'));
    }
    SettingsStore store(dir_.Path());
    const Settings loaded = LoadSettings(store);
    EXPECT_FALSE(loaded.first_run) << length;
    for (int i = 0; i < kOptionCount; ++i) {
      EXPECT_EQ(loaded.options.At(i), i < length ? false : defaults.options.At(i)) << length << " option " << i;
    }
    const int print_held = length > kOptionCount ? kPrintOptionCount : 5;
    for (int i = 0; i < kPrintOptionCount; ++i) {
      EXPECT_EQ(loaded.print_options.At(i), i < print_held ? false : defaults.print_options.At(i))
          << length << " print option " << i;
    }
    const int kinds_held = length > kOptionCount ? kCodeKindFlagCount : 3;
    for (int i = 0; i < kCodeKindFlagCount; ++i) {
      EXPECT_EQ(loaded.code_kind_flags[std::size_t(i)],
                i < kinds_held ? false : defaults.code_kind_flags[std::size_t(i)])
          << length << " code kind " << i;
    }
  }
  // The shorter string lacks an option that the defaults turn on, so that keeping the default can be seen.
  EXPECT_TRUE(defaults.options[Option::ShowComponentOnSingleClick]);
  EXPECT_GE(Index(Option::ShowComponentOnSingleClick), kOptionCount - 4);
}

TEST_F(SettingsFiles, RoundTripKeepsEveryValue) {
  Settings s;
  s.first_run = false;
  s.options = OptionFlags();
  s.options.Set(Option::SortAlphabetically, true);
  s.options.Set(Option::ConfirmLibraryDeletes, true);
  s.print_options = PrintOptionFlags();
  s.print_options.Set(PrintOption::PrintTaggedOnly, true);
  s.code_kind_flags[3] = false;
  s.programmers_name = "Ada";
  s.programmers_color = 0x123456;
  s.line_num_int = 5;
  s.auto_indent = 0;
  s.auto_backup = 30;
  s.use_toolbar = false;
  s.default_handler = 7;
  s.default_header = 3;
  s.default_package = 4;
  s.width2 = 6000.5;
  s.height2 = 3000;
  s.split_location_x2 = 200;
  s.split_location_x = 300;
  s.error_handler = {"E1", "E2", "MsgBox \"x, y\"", 1, 3, false, true};
  s.db_path = "/data/lib.db";
  s.db_password = "secret";
  s.editor_path = "kate";
  s.sync_interval = 500;
  s.startup = 0;
  s.startup2 = true;
  s.startup3 = true;
  s.show_tips = false;
  s.task_count = 12;
  s.report_depth = 0;
  s.support_mail = "help@example.org";
  s.web_page = "https://example.org";
  s.task_view = 1;
  s.editor_colors[5] = 0xABCDEF;
  s.editor_font = {"Mono", true, true, 12, true, true};
  s.s_font_size = 9;
  s.c_font_size = 7;
  s.toolbar = {{3, 255, 40}, true, ToolbarEdge::Bottom, 2};
  s.saved_views[4] = {42, "Mine", DefaultViewString(2)};
  s.favorite_snips[9] = {99, "Loop, with comma"};
  s.recent_snips[0] = {5, "Recent"};
  {
    SettingsStore store(dir_.Path());
    SaveSettings(s, store);
  }
  SettingsStore store(dir_.Path());
  Settings loaded = LoadSettings(store);
  // The views in use are not stored; they start as the default view.
  loaded.current_view = s.current_view;
  loaded.last_view = s.last_view;
  s.confirm_deletes = true;
  EXPECT_EQ(loaded, s);
  EXPECT_TRUE(loaded.confirm_deletes);
}

TEST_F(SettingsFiles, DefaultPasswordIsNeverWritten) {
  Settings s;
  {
    SettingsStore store(dir_.Path());
    SaveSettings(s, store);
    EXPECT_FALSE(store.Read("Settings", "DBPassword").has_value());
  }
  const QByteArray file = test::ReadFile(SettingsStore(dir_.Path()).FilePath());
  EXPECT_FALSE(file.contains("DBPassword"));
}

TEST_F(SettingsFiles, GarbageInEveryValueGivesDefaults) {
  Settings defaults;
  {
    SettingsStore store(dir_.Path());
    SaveSettings(defaults, store);
  }
  const QString path = SettingsStore(dir_.Path()).FilePath();
  QSettings raw(path, QSettings::IniFormat);
  // Text values cannot be damaged, only replaced; everything that has a form gets a value outside it.
  const QStringList free_text = {"Settings/ProgrammersName", "Settings/ErrText1", "Settings/ErrText2",
                                 "Settings/ErrMsg",          "Settings/DBPath",   "Settings/EditorPath",
                                 "Settings/SupportMail",     "Settings/WebPage",  "Settings/DBPassword"};
  int damaged = 0;
  for (const QString& key : raw.allKeys()) {
    const bool view_text = key.startsWith("Views/View") && !key.startsWith("Views/ViewId");
    if (free_text.contains(key) || key.contains("Title") || view_text) {
      continue;
    }
    raw.setValue(key, damaged % 2 ? "\x01garbage\xff" : "-99999999999999999999");
    ++damaged;
  }
  raw.setValue("Format/FontName", "   ");
  raw.setValue("Toolbar/Count", "2");
  raw.setValue("Toolbar/Tool0", "1");
  raw.setValue("Toolbar/Tool1", "x");
  raw.sync();
  ASSERT_GT(damaged, 60);

  SettingsStore store(dir_.Path());
  const Settings loaded = LoadSettings(store);
  EXPECT_FALSE(loaded.first_run) << "a damaged option set is no first run, but takes the first-run options";
  EXPECT_EQ(loaded.options, defaults.options);
  EXPECT_EQ(loaded.print_options, defaults.print_options);
  EXPECT_EQ(loaded.code_kind_flags, defaults.code_kind_flags);
  EXPECT_EQ(loaded.programmers_color, defaults.programmers_color);
  EXPECT_EQ(loaded.line_num_int, 10);
  EXPECT_EQ(loaded.auto_indent, 1);
  EXPECT_EQ(loaded.auto_backup, 15);
  EXPECT_EQ(loaded.use_toolbar, true);
  EXPECT_EQ(loaded.default_handler, -1);
  EXPECT_EQ(loaded.default_header, 1);
  EXPECT_EQ(loaded.default_package, 1);
  EXPECT_EQ(loaded.width2, 5145);
  EXPECT_EQ(loaded.height2, 4125);
  EXPECT_EQ(loaded.split_location_x2, 161);
  EXPECT_EQ(loaded.split_location_x, 256);
  EXPECT_EQ(loaded.error_handler.option, 2);
  EXPECT_EQ(loaded.error_handler.indent, 1);
  EXPECT_EQ(loaded.error_handler.exit_flag, true);
  EXPECT_EQ(loaded.error_handler.use_tab, false);
  EXPECT_EQ(loaded.sync_interval, 1000);
  EXPECT_EQ(loaded.startup, 1);
  EXPECT_EQ(loaded.task_view, 2);
  EXPECT_EQ(loaded.report_depth, 2);
  EXPECT_EQ(loaded.task_count, 0);
  EXPECT_EQ(loaded.editor_colors, defaults.editor_colors);
  EXPECT_EQ(loaded.editor_font, defaults.editor_font);
  EXPECT_EQ(loaded.s_font_size, 8);
  EXPECT_EQ(loaded.c_font_size, 6);
  EXPECT_FALSE(loaded.toolbar.custom_valid) << "an entry that cannot be read makes the layout invalid";
  EXPECT_TRUE(loaded.toolbar.custom_items.empty());
  EXPECT_EQ(loaded.toolbar.position, ToolbarEdge::Left);
  EXPECT_EQ(loaded.toolbar.layout_number, -1);
  for (const SavedView& view : loaded.saved_views) EXPECT_EQ(view.id, -1);
  for (const SnipRef& snip : loaded.favorite_snips) EXPECT_EQ(snip.id, 0);
  for (const SnipRef& snip : loaded.recent_snips) EXPECT_EQ(snip.id, 0);
}

TEST_F(SettingsFiles, MutatedFileStillLoads) {
  Settings s;
  s.first_run = false;
  {
    SettingsStore store(dir_.Path());
    SaveSettings(s, store);
  }
  const QString path = SettingsStore(dir_.Path()).FilePath();
  const QByteArray original = test::ReadFile(path);
  for (const QByteArray& variant : test::Mutations(original, 4, 40)) {
    test::WriteFile(path, variant);
    SettingsStore store(dir_.Path());
    const Settings loaded = LoadSettings(store);
    EXPECT_GE(loaded.line_num_int, 1);
    EXPECT_GE(loaded.toolbar.layout_number, -1);
    EXPECT_LE(loaded.report_depth, 2);
  }
}

TEST_F(SettingsFiles, HomeVariableChoosesTheFolder) {
  qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
  SettingsStore store;
  EXPECT_TRUE(store.FilePath().startsWith(dir_.Path())) << store.FilePath().toStdString();
  EXPECT_EQ(UserDataFolder(), dir_.Path());
  qunsetenv("PLEXWORK_HOME");
}

TEST(SettingsStoreFile, AFailingDiskKeepsTheOldSettingsAndNamesTheFile) {
  test::CheckEveryFailingWrite([](const QString& folder) {
    {
      SettingsStore store(folder);
      SaveSettings(Settings{}, store);
    }
    auto store = std::make_shared<SettingsStore>(folder);
    return [store]() -> QString {
      Settings changed = LoadSettings(*store);
      changed.editor_path = QStringLiteral("/opt/editor");
      changed.tip_index = 7;
      try {
        SaveSettings(changed, *store);
      } catch (const vb::Error& error) {
        return error.Description();
      }
      return {};
    };
  });
}

}  // namespace
}  // namespace core
