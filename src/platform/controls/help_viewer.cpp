#include "platform/controls/help_viewer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace controls {

namespace {

// Private-use characters: nothing a help author writes, and passed through by the Markdown reader as text.
constexpr char16_t kMarkerStart = 0xE000;
constexpr char16_t kMarkerEnd = 0xE001;

}  // namespace

QString ContextAnchor(int context) { return QStringLiteral("context-") + QString::number(context); }

QString HeadingAnchor(const QString& heading) {
  QString slug;
  bool gap = false;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber()) {
      if (gap && !slug.isEmpty()) slug += u'-';
      slug += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return slug;
}

HelpText PrepareHelp(const QString& markdown) {
  static const QRegularExpression heading(
      QStringLiteral(R"(^(\s{0,3}(#{1,6})\s+(.*?))(?:\s*\{#([A-Za-z0-9_.:-]+)\})?\s*$)"));
  static const QRegularExpression fence(QStringLiteral(R"(^\s{0,3}(```|~~~))"));
  HelpText help;
  QStringList lines = QString(markdown).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
  QString open_fence;
  for (QString& line : lines) {
    const QRegularExpressionMatch fenced = fence.match(line);
    if (fenced.hasMatch()) {
      if (open_fence.isEmpty()) {
        open_fence = fenced.captured(1);
      } else if (fenced.captured(1) == open_fence) {
        open_fence.clear();
      }
      continue;
    }
    if (!open_fence.isEmpty()) continue;
    const QRegularExpressionMatch match = heading.match(line);
    if (!match.hasMatch()) continue;
    // A heading is reached by the anchor written after it, and by its own words as well.
    QStringList names;
    if (match.hasCaptured(4) && !match.captured(4).isEmpty()) names << match.captured(4);
    const QString slug = HeadingAnchor(match.captured(3));
    if (!slug.isEmpty() && !names.contains(slug) && !help.anchors.contains(slug)) names << slug;
    if (names.isEmpty()) continue;
    help.anchors << names;
    line = match.captured(1) % QChar(kMarkerStart) % names.join(u' ') % QChar(kMarkerEnd);
  }
  help.markdown = lines.join(u'\n');
  return help;
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent),
      browser_(new QTextBrowser(this)),
      search_(new QLineEdit(this)),
      status_(new QLabel(this)),
      back_(new QToolButton(this)),
      forward_(new QToolButton(this)),
      home_(new QToolButton(this)) {
  setWindowTitle(tr("Help"));
  const auto make_action = [this](QToolButton* button, const QString& icon, const QString& text,
                                  const QKeySequence& keys, auto slot) {
    auto* action = new QAction(QIcon::fromTheme(icon), text, this);
    action->setShortcut(keys);
    action->setToolTip(text % QStringLiteral(" (") % keys.toString(QKeySequence::NativeText) % QLatin1Char(')'));
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
  };
  make_action(back_, QStringLiteral("go-previous"), tr("&Back"), QKeySequence(QKeySequence::Back), &HelpViewer::Back);
  make_action(forward_, QStringLiteral("go-next"), tr("&Forward"), QKeySequence(QKeySequence::Forward),
              &HelpViewer::Forward);
  make_action(home_, QStringLiteral("go-home"), tr("&Contents"), QKeySequence(Qt::ALT | Qt::Key_Home),
              &HelpViewer::ShowContents);
  search_->setPlaceholderText(tr("Search"));
  search_->setClearButtonEnabled(true);
  auto* find = new QAction(this);
  find->setShortcuts(QKeySequence::Find);
  connect(find, &QAction::triggered, this, [this] {
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
  });
  addAction(find);
  auto* find_next = new QAction(this);
  find_next->setShortcuts(QKeySequence::FindNext);
  connect(find_next, &QAction::triggered, this, [this] { Find(search_->text()); });
  addAction(find_next);
  connect(search_, &QLineEdit::returnPressed, this, [this] { Find(search_->text()); });

  browser_->setOpenLinks(false);
  browser_->document()->setUndoRedoEnabled(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);

  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(home_);
  bar->addStretch();
  bar->addWidget(search_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);
  layout->addWidget(status_);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  UpdateButtons();
}

bool HelpViewer::Open(const QString& path) {
  open_ = false;
  path_ = path;
  history_.clear();
  place_ = -1;
  anchor_positions_.clear();
  browser_->clear();
  QFile file(path);
  if (!QFileInfo::exists(path)) {
    SetStatus(tr("The help file %1 cannot be found.").arg(QDir::toNativeSeparators(path)));
    UpdateButtons();
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    SetStatus(tr("The help file %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    UpdateButtons();
    return false;
  }
  QTextDocument* document = browser_->document();
  const QString text = QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (QFileInfo(path).suffix().compare(u"md", Qt::CaseInsensitive) != 0) {
    // A text file is shown as it is written, in the program's fixed font.
    document->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    browser_->setPlainText(text);
    open_ = true;
    SetStatus({});
    ShowContents();
    return true;
  }
  document->setDefaultFont(font());
  const HelpText help = PrepareHelp(text);
  browser_->setMarkdown(help.markdown);
  // Each marker becomes the anchor of its heading.
  static const QRegularExpression marker(QStringLiteral("\uE000[^\uE001]*\uE001"));
  for (QTextCursor found = document->find(marker); !found.isNull(); found = document->find(marker, found)) {
    const QStringList names = found.selectedText().mid(1).chopped(1).split(u' ', Qt::SkipEmptyParts);
    found.removeSelectedText();
    QTextCursor heading(found.block());
    heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorNames(names);
    heading.mergeCharFormat(format);
    for (const QString& name : names) {
      if (!anchor_positions_.contains(name)) anchor_positions_.insert(name, found.block().position());
    }
  }
  open_ = true;
  SetStatus({});
  ShowContents();
  return true;
}

void HelpViewer::ShowContents() {
  if (!open_) return;
  browser_->moveCursor(QTextCursor::Start);
  browser_->verticalScrollBar()->setValue(0);
}

bool HelpViewer::ShowContext(int context) {
  if (!open_) return false;
  if (Navigate(ContextAnchor(context))) return true;
  ShowContents();
  SetStatus(tr("There is no help for context %1; the contents are shown.").arg(context));
  return false;
}

bool HelpViewer::Navigate(const QString& anchor) {
  if (!open_ || !anchor_positions_.contains(anchor)) return false;
  // Going somewhere new drops the places ahead, as a browser does.
  history_.resize(std::size_t(place_) + 1);
  if (history_.empty() || history_.back() != anchor) history_.push_back(anchor);
  place_ = int(history_.size()) - 1;
  ShowAnchor(anchor);
  return true;
}

void HelpViewer::Back() {
  if (!CanGoBack()) return;
  --place_;
  ShowAnchor(history_[std::size_t(place_)]);
}

void HelpViewer::Forward() {
  if (!CanGoForward()) return;
  ++place_;
  ShowAnchor(history_[std::size_t(place_)]);
}

void HelpViewer::ShowAnchor(const QString& anchor) {
  QTextCursor cursor(browser_->document());
  cursor.setPosition(anchor_positions_.value(anchor));
  browser_->setTextCursor(cursor);
  browser_->scrollToAnchor(anchor);
  SetStatus({});
  UpdateButtons();
}

bool HelpViewer::Find(const QString& text) {
  if (!open_ || text.isEmpty()) return false;
  if (browser_->find(text)) {
    SetStatus({});
    return true;
  }
  const QTextCursor before = browser_->textCursor();
  browser_->moveCursor(QTextCursor::Start);
  if (browser_->find(text)) {
    SetStatus(tr("Searched again from the top."));
    return true;
  }
  browser_->setTextCursor(before);
  SetStatus(tr("Nothing in the help holds \u201c%1\u201d.").arg(text));
  return false;
}

void HelpViewer::FollowLink(const QUrl& url) {
  const bool inside = url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment();
  if (inside) {
    if (!Navigate(url.fragment())) SetStatus(tr("The help has no section %1.").arg(url.fragment()));
    return;
  }
  Q_EMIT ExternalLink(url);
}

QString HelpViewer::Status() const { return status_->text(); }

void HelpViewer::SetStatus(const QString& text) {
  status_->setText(text);
  status_->setVisible(!text.isEmpty());
}

void HelpViewer::UpdateButtons() {
  back_->setEnabled(CanGoBack());
  forward_->setEnabled(CanGoForward());
  home_->setEnabled(open_);
}

}  // namespace controls
