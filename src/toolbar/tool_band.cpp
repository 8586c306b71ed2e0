#include "toolbar/tool_band.h"

#include <QActionGroup>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "toolbar/customizer.h"
#include "toolbar/tool_pictures.h"

namespace toolbar {
namespace {

using core::Option;

constexpr ToolId kCustomizeTool = IdOf(core::Tool::CustomizeToolbar);
constexpr ToolId kFirstEdgeTool = IdOf(core::Tool::AlignToolbarTop);  // then bottom, left and right
constexpr ToolId kHideTool = IdOf(core::Tool::HideToolbar);
constexpr ToolId kDockableTool = IdOf(core::Tool::Dockable);
constexpr ToolId kViewCodeTool = IdOf(core::Tool::ViewCode);
constexpr ToolId kViewObjectTool = IdOf(core::Tool::ViewObject);

/// The insertion marker: an I across the band, above the buttons, that the mouse and drops pass through.
class MarkerWidget : public QWidget {
 public:
  explicit MarkerWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  void SetLines(const std::vector<QLine>& lines) {
    QRect bounds;
    for (const QLine& line : lines) bounds |= QRect(line.p1(), line.p2()).normalized();
    bounds.adjust(0, 0, 1, 1);
    lines_.clear();
    for (const QLine& line : lines) lines_.push_back(line.translated(-bounds.topLeft()));
    setGeometry(bounds);
    raise();
    show();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    for (const QLine& line : lines_) painter.drawLine(line);
  }

 private:
  std::vector<QLine> lines_;
};

}  // namespace

bool IsBandOwnTool(ToolId tool) { return tool >= kCustomizeTool && tool <= kHideTool; }

ToolBand::ToolBand(core::Settings& settings, controls::Prompts& prompts, ToolInfoLookup tools, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      prompts_(prompts),
      tools_(std::move(tools)),
      layouts_(LayoutsFromSettings(settings.toolbar)),
      marker_widget_(new MarkerWidget(this)) {
  setObjectName(QStringLiteral("ToolBand"));
  more_ = new QToolButton(this);
  more_->setText(QStringLiteral("\u00BB"));
  more_->setToolTip(QStringLiteral("More buttons"));
  more_->setAccessibleName(QStringLiteral("More buttons"));
  more_->setAutoRaise(true);
  more_->setPopupMode(QToolButton::InstantPopup);
  more_->setMenu(&more_menu_);
  more_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
  more_->hide();
  connect(&more_menu_, &QMenu::aboutToShow, this, &ToolBand::FillMoreMenu);
  setMouseTracking(true);
  setAcceptDrops(true);
  StoreLayouts();
  BuildPopup();
  CreateButtons();
  ApplyToolbarVisibility();
  ApplyEnabledStates();
  SyncToggleButtons();
}

ToolBand::~ToolBand() {
  if (customizer_) delete customizer_.data();
}

void ToolBand::SetCentralWidget(QWidget* central, QWidget* mouse_surface) {
  central_ = central;
  central->setParent(this);
  central->show();
  marker_widget_->raise();
  mouse_surface_ = mouse_surface ? mouse_surface : central;
  mouse_surface_->setMouseTracking(true);
  mouse_surface_->installEventFilter(this);
  mouse_surface_->setAcceptDrops(true);
  LayoutWindow();
}

bool ToolBand::BandShown() const { return settings_.options[Option::DisplayToolbar] && !collapsed_; }

controls::SoftButton* ToolBand::FindToolButton(ToolId tool) const {
  for (controls::SoftButton* button : buttons_) {
    if (button->ItemData() == tool) return button;
  }
  return nullptr;
}

ToolId ToolBand::ToolItemData(ToolId tool) const {
  if (!IsBandTool(tool) || FindToolButton(tool)) return -1;
  return tool;
}

void ToolBand::ResetToolbar(int mode) {
  if (mode == 0) {
    layouts_.LoadLayout(kDefaultLayout);
  } else if (mode > 90) {
    layouts_.LoadLayout(mode - 100);  // a number that names no layout keeps the current one
  }
  CreateButtons();
  UpdateToolbar();
  ApplyEnabledStates();
  SyncToggleButtons();
}

void ToolBand::ChooseLayout(int number) {
  if (number < kCustomLayout || number > kPresetCount) return;
  layouts_.number = number;
  ResetToolbar(100 + number);
}

void ToolBand::SetLayout(Layout layout) {
  layouts_.current = std::move(layout);
  ResetToolbar(2);
  Q_EMIT LayoutEdited();
}

void ToolBand::CreateButtons() {
  // A button may be the one whose click or drag brought us here: it goes once its event is over.
  for (controls::SoftButton* button : buttons_) {
    button->hide();
    button->disconnect(this);
    // A deferred deletion can run inside the drag loop, and the drag, which the button owns, with it.
    if (button != dragged_) button->deleteLater();
  }
  buttons_.clear();
  for (ToolId id : layouts_.current) {
    if (id == kSeparator) continue;
    auto* button = new controls::SoftButton(this);
    const ToolInfo info = tools_ ? tools_(id) : ToolInfo{};
    button->SetIndex(int(buttons_.size()));
    button->SetItemData(id);
    button->SetDescription(info.description);
    button->setToolTip(info.caption);
    button->setAccessibleName(info.caption);
    button->setAccessibleDescription(info.description);
    button->SetPicture(ToolIcon(id));
    button->resize(band::kButtonSize, band::kButtonSize);
    // Drops land on the band itself, which knows the slots; a button only passes them on.
    button->setAcceptDrops(false);
    button->setMouseTracking(true);
    // Shown once it is placed, so that no button stands where the tree is.
    button->hide();
    connect(button, &controls::SoftButton::Click, this, &ToolBand::ButtonClicked);
    connect(button, &controls::SoftButton::MouseDown, this,
            [this](int index, Qt::MouseButton mouse, Qt::KeyboardModifiers, QPoint point) {
              ButtonPressed(index, mouse, point);
            });
    connect(button, &controls::SoftButton::MouseMove, this,
            [this](int index, Qt::MouseButtons mouse, Qt::KeyboardModifiers, QPoint point) {
              ButtonMoved(index, mouse, point);
            });
    buttons_.push_back(button);
  }
  marker_widget_->raise();
}

void ToolBand::UpdateToolbar() {
  placement_ = PlaceBand(layouts_.current, layouts_.edge, size());
  for (std::size_t k = 0; k < buttons_.size() && k < placement_.buttons.size(); ++k) {
    buttons_[k]->move(placement_.buttons[k]);
  }
  ShowButtons(BandShown());
  PlaceMoreButton();
  SyncMenus();
  layouts_.SaveLayout();
  StoreLayouts();
  update();
}

void ToolBand::StoreLayouts() { toolbar::StoreLayouts(layouts_, settings_.toolbar); }

void ToolBand::ShowButtons(bool shown) {
  for (controls::SoftButton* button : buttons_) button->setVisible(shown);
}

void ToolBand::PlaceMoreButton() {
  const bool horizontal = IsHorizontal(layouts_.edge);
  const int length = horizontal ? width() : height();
  const auto far_end = [&](QPoint corner) { return (horizontal ? corner.x() : corner.y()) + band::kButtonSize; };
  const bool overflows = std::any_of(placement_.buttons.begin(), placement_.buttons.end(),
                                     [&](QPoint corner) { return far_end(corner) > length; });
  if (!BandShown() || !overflows) {
    more_->hide();
    return;
  }
  // The last place along the band is the more button's; whatever reaches into it is offered by it.
  const int start = length - band::kButtonSize - 1;
  for (std::size_t k = 0; k < buttons_.size() && k < placement_.buttons.size(); ++k) {
    if (far_end(placement_.buttons[k]) > start) buttons_[k]->hide();
  }
  const QPoint across_origin =
      placement_.buttons.empty() ? QPoint(band::kButtonInset, band::kButtonInset) : placement_.buttons.front();
  more_->setGeometry(horizontal ? QRect(start, across_origin.y(), band::kButtonSize, band::kButtonSize)
                                : QRect(across_origin.x(), start, band::kButtonSize, band::kButtonSize));
  more_->show();
  more_->raise();
}

void ToolBand::FillMoreMenu() {
  more_menu_.clear();
  for (controls::SoftButton* button : buttons_) {
    if (button->isVisible()) continue;
    const ToolId id = button->ItemData();
    const ToolInfo info = tools_ ? tools_(id) : ToolInfo{};
    QAction* action = more_menu_.addAction(ToolIcon(id), info.caption.isEmpty() ? button->toolTip() : info.caption);
    action->setEnabled(button->isEnabled() && !customizing_);
    const int index = button->Index();
    connect(action, &QAction::triggered, this, [this, index] { ButtonClicked(index); });
  }
}

void ToolBand::LayoutWindow() {
  if (central_) {
    if (const auto rect = TreeRect(layouts_.edge, size(), BandShown())) central_->setGeometry(*rect);
  }
  if (suspended_ && suspended_()) return;
  UpdateToolbar();
}

void ToolBand::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutWindow();
  if (customizer_) customizer_->UpdateStats();
}

void ToolBand::paintEvent(QPaintEvent*) {
  if (!BandShown() || (suspended_ && suspended_())) return;
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  for (const EtchedLine& etched : BandLines(placement_, layouts_.edge, size())) {
    painter.setPen(QPen(etched.shadow ? shadow : light, 0));
    painter.drawLine(etched.line);
  }
}

void ToolBand::SetToolbarPosition(Edge edge) {
  if (settings_.options[Option::DisplayToolbar] && edge != layouts_.edge) {
    layouts_.edge = edge;
    StoreLayouts();
    LayoutWindow();
  }
  // The current edge's button stays down when it is pressed again.
  SyncToggleButtons();
}

void ToolBand::ApplyToolbarVisibility() {
  collapsed_ = settings_.options[Option::DisplayToolbar] && settings_.options[Option::AutoHideToolbar] && !customizing_;
  EraseMarker();
  LayoutWindow();
}

void ToolBand::SettingsChanged() {
  const int edge = static_cast<int>(settings_.toolbar.position);
  if (edge >= 1 && edge <= 4) layouts_.edge = settings_.toolbar.position;
  StoreLayouts();
  ApplyToolbarVisibility();
  SyncToggleButtons();
}

void ToolBand::ToggleVisible() {
  settings_.options.Set(Option::DisplayToolbar, !settings_.options[Option::DisplayToolbar]);
  ApplyToolbarVisibility();
  SyncToggleButtons();
}

void ToolBand::ToggleAutoHide() {
  settings_.options.Set(Option::AutoHideToolbar, !settings_.options[Option::AutoHideToolbar]);
  ApplyToolbarVisibility();
}

bool ToolBand::RunBandTool(ToolId tool) {
  if (tool == kCustomizeTool) {
    ShowCustomizer();
  } else if (tool >= kFirstEdgeTool && tool < kHideTool) {
    SetToolbarPosition(static_cast<Edge>(tool - kFirstEdgeTool + 1));
  } else if (tool == kHideTool) {
    ToggleVisible();
  } else {
    return false;
  }
  return true;
}

void ToolBand::ApplyCommandMask(MaskName mask) {
  mask_ = mask;
  ApplyEnabledStates();
}

void ToolBand::ApplyEnabledStates() {
  for (controls::SoftButton* button : buttons_) {
    const ToolId tool = button->ItemData();
    button->SetCustomizeState(customizing_);
    button->SetCustomizeStyle(customizing_ ? 1 : 0);
    if (customizing_) {
      button->setEnabled(true);
      continue;
    }
    // View Code and View Object follow the component the node stands for, not the mask.
    const bool own_rule = (tool == kViewCodeTool || tool == kViewObjectTool) && available_;
    bool enabled = own_rule || MaskEnables(mask_, tool).value_or(true);
    if (IsBandOwnTool(tool)) {
      // The band is customised only in the user's own layout; the others are fixed.
      if (tool == kCustomizeTool) enabled = enabled && layouts_.number == kCustomLayout;
    } else {
      enabled = enabled && run_tool_ && (!available_ || available_(tool));
    }
    button->setEnabled(enabled);
  }
}

bool ToolBand::ToggleState(ToolId tool, const ToolInfo& info) const {
  if (tool >= kFirstEdgeTool && tool < kHideTool) return static_cast<int>(layouts_.edge) == tool - kFirstEdgeTool + 1;
  if (tool == kDockableTool) return docked_ && docked_();
  // A push button shows no state, even one tied to an option.
  if (!info.is_toggle) return false;
  if (info.linked_option == kLinkedPrintTaggedOnly) return settings_.print_options[core::PrintOption::PrintTaggedOnly];
  if (info.linked_option >= 0 && info.linked_option < core::kOptionCount) {
    return settings_.options.At(info.linked_option);
  }
  return false;
}

void ToolBand::SyncToggleButtons() {
  for (controls::SoftButton* button : buttons_) {
    const ToolId tool = button->ItemData();
    button->SetValue(ToggleState(tool, tools_ ? tools_(tool) : ToolInfo{}));
  }
}

void ToolBand::ButtonClicked(int index) {
  if (customizing_ || index < 0 || index >= int(buttons_.size())) return;
  const ToolId tool = buttons_[std::size_t(index)]->ItemData();
  if (!RunBandTool(tool) && run_tool_) run_tool_(tool);
  // Whatever the command did, the toggles show where things now stand.
  SyncToggleButtons();
}

void ToolBand::SetMarker(std::optional<int> along) {
  marker_ = along;
  if (!along) {
    marker_widget_->hide();
    return;
  }
  static_cast<MarkerWidget*>(marker_widget_)->SetLines(MarkerLines(layouts_.edge, size(), *along));
}

void ToolBand::EraseMarker() { SetMarker(std::nullopt); }

bool ToolBand::eventFilter(QObject* watched, QEvent* event) {
  if (watched != mouse_surface_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      for (controls::SoftButton* button : buttons_) {
        if (button->Hovered()) button->DropHover();
      }
      FollowMouse(mouse_surface_->mapTo(this, mouse->position().toPoint()), true);
      break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (controls::SoftButtonMime::SourceOf(drag->mimeData())) {
        EraseMarker();
        if (customizing_) {
          drag->setDropAction(Qt::MoveAction);
          drag->accept();
        } else {
          drag->ignore();
        }
        return true;
      }
      if (DraggedTool(drag->mimeData())) EraseMarker();
      break;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (controls::SoftButton* source = controls::SoftButtonMime::SourceOf(drop->mimeData())) {
        if (customizing_) {
          // A button dropped on the tree leaves the layout.
          drop->setDropAction(Qt::MoveAction);
          drop->accept();
          const int own = PositionOfButton(layouts_.current, source->Index());
          if (own >= 0) SetLayout(RemoveAt(layouts_.current, own));
        }
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

namespace {

/// Whether a point lies on the band's side of an area: within `near` pixels of its top or left side, or on its
/// last row or column at the bottom or right.
bool AtBandSide(Edge edge, QPoint point, QSize area, int near) {
  switch (edge) {
    case Edge::Top:
      return point.y() < near;
    case Edge::Left:
      return point.x() < near;
    case Edge::Bottom:
      return point.y() >= area.height() - 1;
    case Edge::Right:
      return point.x() >= area.width() - 1;
  }
  return false;
}

}  // namespace

void ToolBand::FollowMouse(QPoint point, bool over_central) {
  if (!settings_.options[Option::DisplayToolbar] || !settings_.options[Option::AutoHideToolbar]) return;
  if (customizing_) return;
  if (collapsed_) {
    // Over the window's own surface its outer lines; over the tree its first two rows or columns at the top or
    // left, its last at the bottom or right, in the tree's own measure, so that the frame around it does not keep
    // the pointer from its far side.
    const bool at_edge =
        over_central && mouse_surface_
            ? AtBandSide(layouts_.edge, mouse_surface_->mapFrom(this, point), mouse_surface_->size(), 2)
            : AtBandSide(layouts_.edge, point, size(), 3);
    if (at_edge) RevealCollapsed();
  } else if (over_central) {
    Collapse();
  }
}

void ToolBand::RevealCollapsed() {
  collapsed_ = false;
  LayoutWindow();
  ApplyEnabledStates();
  SyncToggleButtons();
}

void ToolBand::Collapse() {
  collapsed_ = true;
  EraseMarker();
  LayoutWindow();
}

void ToolBand::SetCustomizing(bool customizing) {
  if (customizing_ == customizing) return;
  customizing_ = customizing;
  // The band is edited where it can be seen.
  if (customizing_ && collapsed_) RevealCollapsed();
  if (!customizing_) {
    unsetCursor();
    EraseMarker();
    customizer_ = nullptr;
  }
  ApplyEnabledStates();
  SyncToggleButtons();
  SyncMenus();
  Q_EMIT CustomizingChanged(customizing_);
}

void ToolBand::ShowCustomizer() {
  if (customizing_ || customizer_ || layouts_.number != kCustomLayout) return;
  customizer_ = new Customizer(*this, this);
  SetCustomizing(true);
  connect(customizer_, &QObject::destroyed, this, [this] { SetCustomizing(false); });
  customizer_->show();
}

void ToolBand::BuildPopup() {
  layouts_menu_.setTitle(QStringLiteral("T&oolbars"));
  auto* layout_group = new QActionGroup(this);
  for (int number = kCustomLayout; number <= kPresetCount; ++number) {
    if (number == 1) layouts_menu_.addSeparator();
    QAction* action = layouts_menu_.addAction(LayoutCaption(number));
    action->setCheckable(true);
    layout_group->addAction(action);
    connect(action, &QAction::triggered, this, [this, number] { ChooseLayout(number); });
    layout_actions_.push_back(action);
  }
  popup_.addMenu(&layouts_menu_);
  visible_action_ = popup_.addAction(QStringLiteral("&Visible"), this, &ToolBand::ToggleVisible);
  visible_action_->setCheckable(true);
  auto_hide_action_ = popup_.addAction(QStringLiteral("&Auto Hide"), this, &ToolBand::ToggleAutoHide);
  auto_hide_action_->setCheckable(true);
  popup_.addSeparator();
  const char* edges[] = {"Align &Top", "Align &Bottom", "Align &Left", "Align &Right"};
  for (int e = 1; e <= 4; ++e) {
    QAction* action = popup_.addAction(QString::fromLatin1(edges[e - 1]), this,
                                       [this, e] { SetToolbarPosition(static_cast<Edge>(e)); });
    action->setCheckable(true);
    edge_actions_.push_back(action);
  }
  popup_.addSeparator();
  customize_action_ = popup_.addAction(QStringLiteral("&Customize..."), this, &ToolBand::ShowCustomizer);
}

void ToolBand::SyncMenus() {
  if (!visible_action_) return;
  visible_action_->setChecked(settings_.options[Option::DisplayToolbar]);
  auto_hide_action_->setChecked(settings_.options[Option::AutoHideToolbar]);
  for (int e = 0; e < 4; ++e) edge_actions_[std::size_t(e)]->setChecked(static_cast<int>(layouts_.edge) == e + 1);
  for (std::size_t i = 0; i < layout_actions_.size(); ++i) {
    layout_actions_[i]->setChecked(int(i) - 1 == layouts_.number);
  }
  // While customising the layout and the band's visibility stay put; only the own layout is customised.
  layouts_menu_.setEnabled(!customizing_);
  visible_action_->setEnabled(!customizing_);
  customize_action_->setEnabled(!customizing_ && layouts_.number == kCustomLayout);
}

}  // namespace toolbar
