#pragma once
/// The main window's toolbar: a band of soft buttons along one edge, one button a tool of the current layout, with
/// etched separators and a frame, and the tree (or any widget) laid out beside it. It shows, hides and auto-hides
/// itself under the options, enables its buttons by the selected node's mask and keeps its toggles at the state
/// they stand for. While customising, buttons and separators are dragged along it, off it, and onto it from the
/// customiser's list. The geometry and the layout edits are plain functions (band_geometry.h, layouts.h).

#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/settings.h"
#include "platform/controls/soft_button.h"
#include "toolbar/band_geometry.h"
#include "toolbar/command_mask.h"
#include "toolbar/customizer.h"
#include "toolbar/layouts.h"
#include "toolbar/tool_info.h"

namespace controls {
class Prompts;
}

class QToolButton;

namespace toolbar {

/// The format in which a tool dragged from the customiser's list travels: its number as text.
inline constexpr const char* kToolMimeFormat = "application/x-plexwork-tool";
/// The tool a drag from the customiser's list carries: a band tool or a separator; none for anything else.
std::optional<ToolId> DraggedTool(const QMimeData* data);
/// The position in the layout of the button with that index: the index-th entry that is not a separator.
int PositionOfButton(const Layout& layout, int index);

/// The tools that the band runs itself: the customiser, the four edges and showing the band.
bool IsBandOwnTool(ToolId tool);

class ToolBand : public QWidget {
  Q_OBJECT
 public:
  /// The settings are lent: the band reads its options there and keeps its layout in their Toolbar part.
  ToolBand(core::Settings& settings, controls::Prompts& prompts, ToolInfoLookup tools, QWidget* parent = nullptr);
  ~ToolBand() override;

  /// The widget beside the band (the tree). Its mouse surface, when given, is watched for auto-hide and takes
  /// buttons and separators dragged off the band.
  void SetCentralWidget(QWidget* central, QWidget* mouse_surface = nullptr);

  /// Runs any tool that the band does not run itself. Until one is set those tools stay disabled.
  void SetRunTool(std::function<void(ToolId)> run_tool) { run_tool_ = std::move(run_tool); }
  /// Whether a command can be run just now, beside the mask: its owner exists and its own rule allows it. For View
  /// Code and View Object that rule has the last word, whatever the mask says.
  void SetAvailability(std::function<bool(ToolId)> available) { available_ = std::move(available); }
  /// While it says so (the window is being made or taken down), a resize moves the central widget but neither places
  /// the buttons nor paints the band; Relayout does both once it is over.
  void SetLayoutSuspended(std::function<bool()> suspended) { suspended_ = std::move(suspended); }
  /// Lays the window out as a resize does: the central widget beside the band and the buttons along it.
  void Relayout() { LayoutWindow(); }
  /// The window's docking state, which the Dockable toggle shows.
  void SetDockedState(std::function<bool()> docked) { docked_ = std::move(docked); }

  /// Rebuilds the buttons: mode 0 loads the default layout, 1 and 2 keep the current one, 99 the user's own and
  /// 100-109 the default and presets (the chosen number is left as it is), any other keeps it.
  void ResetToolbar(int mode);
  /// Chooses layout -1 to 9 as the toolbar menu does, and rebuilds.
  void ChooseLayout(int number);
  /// Places the buttons and separators of the current layout and keeps the user's own layout in step.
  void UpdateToolbar();
  /// Moves a shown band to another edge.
  void SetToolbarPosition(Edge edge);
  /// Shows, hides or collapses the band as the options say.
  void ApplyToolbarVisibility();
  /// The options changed (the options dialog applied): the band takes the edge chosen there, shows itself as the
  /// options say, and keeps its own layouts in the settings, which the dialog's copy may have held from before.
  void SettingsChanged();
  /// Flips "Display Toolbar" or "Auto Hide Toolbar" and applies it.
  void ToggleVisible();
  void ToggleAutoHide();
  /// Runs one of the band's own tools; false for another tool.
  bool RunBandTool(ToolId tool);

  /// Enables the masked buttons as the selected node allows; remembered for a band that is revealed again.
  void ApplyCommandMask(MaskName mask);
  /// Enables the buttons again under the last mask, for a command whose availability changed.
  void UpdateEnabledStates() { ApplyEnabledStates(); }
  /// Every toggle button shows the state it stands for: its option, the edge, the docking state.
  void SyncToggleButtons();

  /// Customise mode: every button enabled, clicks run nothing, buttons can be dragged.
  void SetCustomizing(bool customizing);
  bool Customizing() const { return customizing_; }
  /// Opens the customiser, unless it is open; only while the user's own layout is chosen.
  void ShowCustomizer();
  Customizer* OpenCustomizer() const { return customizer_; }

  const ToolbarLayouts& Layouts() const { return layouts_; }
  const Layout& CurrentLayout() const { return layouts_.current; }
  /// Replaces the current layout (an edit of the customiser or a drag), rebuilds and tells the customiser.
  void SetLayout(Layout layout);
  Edge CurrentEdge() const { return layouts_.edge; }
  /// The band is shown: the option is on and it is not collapsed.
  bool BandShown() const;
  bool Collapsed() const { return collapsed_; }
  const std::vector<controls::SoftButton*>& Buttons() const { return buttons_; }
  /// The button that offers the buttons a short band cannot show; hidden while all of them fit.
  QToolButton* MoreButton() const { return more_; }
  /// The first button that carries a tool; null when none does.
  controls::SoftButton* FindToolButton(ToolId tool) const;
  /// The tool's number when it has a row and no button yet; -1 when it is on the band or names no tool.
  ToolId ToolItemData(ToolId tool) const;
  /// The along position where the insertion marker stands; none while it is not drawn.
  std::optional<int> MarkerPosition() const { return marker_; }
  void EraseMarker();
  /// The toolbar popup, shown on a right click beside the buttons.
  QMenu& PopupMenu() { return popup_; }
  const ToolInfoLookup& Tools() const { return tools_; }
  controls::Prompts& GetPrompts() { return prompts_; }

 Q_SIGNALS:
  /// The layout changed by a drag or an edit of the customiser.
  void LayoutEdited();
  void CustomizingChanged(bool customizing);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateButtons();
  void LayoutWindow();
  void ShowButtons(bool shown);
  /// Hides the buttons that would run past the band's end, and shows the button that offers them instead.
  void PlaceMoreButton();
  void FillMoreMenu();
  void ApplyEnabledStates();
  bool ToggleState(ToolId tool, const ToolInfo& info) const;
  void ButtonClicked(int index);
  void ButtonPressed(int index, Qt::MouseButton button, QPoint point);
  void ButtonMoved(int index, Qt::MouseButtons buttons, QPoint point);
  void DragButton(controls::SoftButton* button);
  void SetMarker(std::optional<int> along);
  /// Reveals or collapses an auto-hidden band for a mouse at a point of this window.
  void FollowMouse(QPoint point, bool over_central);
  void RevealCollapsed();
  void Collapse();
  /// The slot of a point of this window over the band; none outside the drop zone or in a gap.
  std::optional<DropTarget> TargetAt(QPoint point) const;
  void BuildPopup();
  void SyncMenus();
  void StoreLayouts();

  core::Settings& settings_;
  controls::Prompts& prompts_;
  ToolInfoLookup tools_;
  ToolbarLayouts layouts_;
  QPointer<QWidget> central_;
  QPointer<QWidget> mouse_surface_;
  std::vector<controls::SoftButton*> buttons_;
  BandPlacement placement_;
  /// At the band's far end when it is too short for its buttons: the ones it cannot show, as a menu.
  QToolButton* more_ = nullptr;
  QMenu more_menu_;
  QWidget* marker_widget_;
  std::optional<int> marker_;
  std::optional<DropTarget> drop_target_;
  std::function<void(ToolId)> run_tool_;
  std::function<bool(ToolId)> available_;
  std::function<bool()> docked_;
  std::function<bool()> suspended_;
  MaskName mask_ = MaskName::None;
  bool collapsed_ = false;
  bool customizing_ = false;
  QPointer<Customizer> customizer_;
  /// A press on a button, for a drag that begins once the mouse has moved away from it.
  std::optional<QPoint> press_point_;
  /// The button whose drag loop is running. The drag belongs to it, so it must outlive the loop even when the drop
  /// replaces every button: it is deleted once the loop is over.
  QPointer<controls::SoftButton> dragged_;
  /// The separator grabbed by a press on the band, as its position in the layout.
  int grabbed_separator_ = -1;
  bool separator_dragging_ = false;
  QMenu popup_;
  QMenu layouts_menu_;
  std::vector<QAction*> layout_actions_;
  QAction* visible_action_ = nullptr;
  QAction* auto_hide_action_ = nullptr;
  std::vector<QAction*> edge_actions_;
  QAction* customize_action_ = nullptr;
};

}  // namespace toolbar
