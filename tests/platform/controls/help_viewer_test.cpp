#include "platform/controls/help_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "support/fixtures.h"

namespace {

const char kHelp[] = R"(# Orvane Plexwork+ Help {#context-16}

The tree shows your projects.

## Projects {#context-20}

Every open project, with its components.

```vb
## Not a heading {#context-99}
```

## Code panes {#context-18}

See [Projects](#context-20) and [IntelliSync](#intellisync).

### IntelliSync {#intellisync}

Follows the code window.
)";

TEST(PrepareHelp, TakesAnchorsOffHeadingsButNotOutOfCode) {
  const controls::HelpText help = controls::PrepareHelp(kHelp);
  EXPECT_EQ(help.anchors, (QStringList{"context-16", "orvane-plexwork-help", "context-20", "projects", "context-18",
                                       "code-panes", "intellisync"}));
  EXPECT_FALSE(help.markdown.contains("{#context-20}"));
  EXPECT_TRUE(help.markdown.contains("## Not a heading {#context-99}")) << "fenced code is left as written";
}

class HelpViewerTest : public ::testing::Test {
 protected:
  HelpViewerTest() {
    test::WriteFile(scratch_.Path("help.md"), kHelp);
    viewer_.resize(500, 200);
    viewer_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer_));
  }

  QString ShownHeading() const { return viewer_.Browser()->textCursor().block().text(); }

  test::ScratchDir scratch_;
  controls::HelpViewer viewer_;
};

TEST_F(HelpViewerTest, OpensAtTheSectionOfAContext) {
  ASSERT_TRUE(viewer_.Open(scratch_.Path("help.md")));
  EXPECT_TRUE(viewer_.ShowContext(18));
  EXPECT_EQ(ShownHeading(), "Code panes");
  EXPECT_TRUE(viewer_.ShowContext(20));
  EXPECT_EQ(ShownHeading(), "Projects");
  EXPECT_FALSE(viewer_.Browser()->toPlainText().contains("{#context-20}")) << "anchors are not shown";
  EXPECT_TRUE(viewer_.Status().isEmpty());
  viewer_.grab().save(QDir::temp().filePath("controls-help.png"));
}

TEST(HeadingAnchor, IsTheHeadingsWordsJoinedByHyphens) {
  const std::pair<const char*, const char*> cases[] = {
      {"The task editor", "the-task-editor"},
      {"The main window's commands", "the-main-window-s-commands"},
      {"  Printing and reports  ", "printing-and-reports"},
      {"Orvane Plexwork+ user guide", "orvane-plexwork-user-guide"},
      {"+++", ""},
  };
  for (const auto& [heading, anchor] : cases) EXPECT_EQ(controls::HeadingAnchor(heading), anchor) << heading;
}

TEST_F(HelpViewerTest, HeadingsAreReachedByTheirWordsAndTextFilesShowAsWritten) {
  ASSERT_TRUE(viewer_.Open(scratch_.Path("help.md")));
  EXPECT_TRUE(viewer_.Navigate("code-panes"));
  EXPECT_EQ(ShownHeading(), "Code panes");
  EXPECT_TRUE(viewer_.Navigate("intellisync")) << "a written anchor that is also the heading's words";
  EXPECT_EQ(ShownHeading(), "IntelliSync");

  test::WriteFile(scratch_.Path("ReadMe.txt"), "# Not a heading\r\n\r\n* not a list\r\n");
  ASSERT_TRUE(viewer_.Open(scratch_.Path("ReadMe.txt")));
  EXPECT_EQ(viewer_.Browser()->toPlainText(), "# Not a heading\n\n* not a list\n");
  EXPECT_TRUE(viewer_.Status().isEmpty());
}

TEST_F(HelpViewerTest, AMissingFileOrContextIsSaid) {
  EXPECT_FALSE(viewer_.Open(scratch_.Path("absent.md")));
  EXPECT_TRUE(viewer_.Status().contains("absent.md")) << viewer_.Status().toStdString();
  EXPECT_FALSE(viewer_.ShowContext(20));

  ASSERT_TRUE(viewer_.Open(scratch_.Path("help.md")));
  EXPECT_FALSE(viewer_.ShowContext(99)) << "the anchor inside code is no section";
  EXPECT_TRUE(viewer_.Status().contains("99"));
  EXPECT_EQ(viewer_.Browser()->textCursor().position(), 0) << "the contents are shown instead";
}

TEST_F(HelpViewerTest, BackAndForwardWalkThePlacesShown) {
  ASSERT_TRUE(viewer_.Open(scratch_.Path("help.md")));
  viewer_.ShowContext(20);
  viewer_.ShowContext(18);
  viewer_.Navigate("intellisync");
  EXPECT_FALSE(viewer_.CanGoForward());
  QTest::keyClick(&viewer_, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(viewer_.CurrentAnchor(), "context-18");
  viewer_.Back();
  EXPECT_EQ(ShownHeading(), "Projects");
  EXPECT_FALSE(viewer_.CanGoBack());
  viewer_.Forward();
  EXPECT_EQ(ShownHeading(), "Code panes");
  viewer_.ShowContext(16);
  EXPECT_FALSE(viewer_.CanGoForward()) << "going somewhere new drops the places ahead";
}

TEST_F(HelpViewerTest, LinksInsideTheFileNavigate) {
  ASSERT_TRUE(viewer_.Open(scratch_.Path("help.md")));
  QUrl followed;
  QObject::connect(&viewer_, &controls::HelpViewer::ExternalLink, [&](const QUrl& url) { followed = url; });
  Q_EMIT viewer_.Browser()->anchorClicked(QUrl("#intellisync"));
  EXPECT_EQ(ShownHeading(), "IntelliSync");
  Q_EMIT viewer_.Browser()->anchorClicked(QUrl("https://example.org"));
  EXPECT_EQ(followed, QUrl("https://example.org"));
}

TEST_F(HelpViewerTest, SearchFindsTheNextPlaceAndStartsOverAtTheEnd) {
  ASSERT_TRUE(viewer_.Open(scratch_.Path("help.md")));
  ASSERT_TRUE(viewer_.Find("project"));
  const int first = viewer_.Browser()->textCursor().position();
  ASSERT_TRUE(viewer_.Find("project"));
  EXPECT_GT(viewer_.Browser()->textCursor().position(), first);
  while (viewer_.Browser()->textCursor().position() > first && viewer_.Find("project")) {
  }
  EXPECT_EQ(viewer_.Browser()->textCursor().position(), first) << "after the last it starts again at the top";
  EXPECT_FALSE(viewer_.Find("no such words"));
  EXPECT_TRUE(viewer_.Status().contains("no such words"));
}

}  // namespace
