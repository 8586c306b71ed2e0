#pragma once
/// The IDE's command bars as a model: named bars of buttons and pop-ups, found by caption or tag, extended by add-ins
/// with temporary controls, and run by Execute. The workbench draws them as menus and toolbars.

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ide/kinds.h"

namespace ide {

class CommandBar;

class CommandBarControl : public QObject {
  Q_OBJECT
 public:
  CommandBarControl(CommandBar* parent, CommandBarControlType type, bool temporary);
  ~CommandBarControl() override;

  CommandBarControlType Type() const { return type_; }
  CommandBar* Parent() const { return parent_; }
  /// The items of a pop-up; none for a button.
  CommandBar* Controls() const { return controls_.get(); }

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  QString ToolTip() const { return tool_tip_; }
  void SetToolTip(const QString& tip);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool BeginGroup() const { return begin_group_; }
  void SetBeginGroup(bool begin_group);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Temporary() const { return temporary_; }
  /// What the item does, in a sentence; shown where its caption is not (a hidden item in the menus report).
  QString DescriptionText() const { return description_; }
  void SetDescriptionText(const QString& text) { description_ = text; }
  /// The key sequence that runs it, as the workbench shows it ("Ctrl+S"); empty for none.
  QString Shortcut() const { return shortcut_; }
  void SetShortcut(const QString& shortcut);
  /// The button's face: the name of a themed icon or an image file's bytes.
  QString FaceIcon() const { return face_icon_; }
  void SetFaceIcon(const QString& name);
  QByteArray FaceImage() const { return face_image_; }
  void SetFaceImage(const QByteArray& image);

  /// What the IDE itself does for this item, run by Execute unless a Click handler cancels the default.
  void SetAction(std::function<void()> action) { action_ = std::move(action); }
  /// Raises Click; then, unless a handler cancelled the default, runs the item's own action. A disabled item does
  /// nothing and returns false.
  bool Execute();
  void Delete();

 Q_SIGNALS:
  /// Handlers may set `*handled` (another handler already acted) and `*cancel_default` (skip the IDE's own action).
  void Click(CommandBarControl* control, bool* handled, bool* cancel_default);
  void Changed();

 private:
  CommandBar* parent_;
  CommandBarControlType type_;
  bool temporary_;
  std::unique_ptr<CommandBar> controls_;
  QString caption_, tag_, tool_tip_, face_icon_, description_, shortcut_;
  QByteArray face_image_;
  bool visible_ = true, enabled_ = true, begin_group_ = false, checked_ = false;
  std::function<void()> action_;
};

/// What kind of bar: the IDE's numbers.
enum class CommandBarType : int { Normal = 0, MenuBar = 1, Popup = 2 };

class CommandBar : public QObject {
  Q_OBJECT
 public:
  CommandBar(QString name, CommandBarControl* owner, CommandBarType type = CommandBarType::Normal);
  ~CommandBar() override;

  QString Name() const { return name_; }
  /// The name in the user's language; the same as the name here.
  QString NameLocal() const { return name_; }
  CommandBarType Type() const { return type_; }
  /// The pop-up that holds this bar; none for a top-level bar.
  CommandBarControl* Owner() const { return owner_; }
  int Count() const { return int(controls_.size()); }
  CommandBarControl* Control(int index) const { return controls_.at(std::size_t(index)).get(); }
  /// The item whose caption is this one, `&` ignored on both sides and letter case kept; none when absent.
  CommandBarControl* FindByCaption(const QString& caption) const;
  /// The first item of the type (any type when none is given) with the tag, among the visible ones only when asked,
  /// searched through the pop-ups too when `recursive`.
  CommandBarControl* FindControl(std::optional<CommandBarControlType> type, const QString& tag, bool visible_only,
                                 bool recursive) const;
  /// Adds before the item at `before` (from 0), or at the end when it is -1 or past the end.
  CommandBarControl* Add(CommandBarControlType type, int before = -1, bool temporary = false);
  void Remove(CommandBarControl* control);
  /// Takes out every temporary item, as the IDE does when it closes.
  void RemoveTemporary();

 Q_SIGNALS:
  void Changed();

 private:
  QString name_;
  CommandBarControl* owner_;
  CommandBarType type_;
  std::vector<std::unique_ptr<CommandBarControl>> controls_;
};

/// The IDE's bars by name: "Menu Bar", "Standard", "Code Window", "Controls" and those that add-ins create.
class CommandBars : public QObject {
  Q_OBJECT
 public:
  CommandBars();
  ~CommandBars() override;
  /// The bar of that name; none when absent.
  CommandBar* Find(const QString& name) const;
  /// The bar of that name; error 9 when absent.
  CommandBar& Item(const QString& name) const;
  CommandBar* Add(const QString& name, CommandBarType type = CommandBarType::Normal);
  const std::vector<std::unique_ptr<CommandBar>>& Bars() const { return bars_; }

 private:
  std::vector<std::unique_ptr<CommandBar>> bars_;
};

/// A caption without its accelerator marks: "Sa&ve Project" -> "Save Project"; "&&" stays one "&".
QString StripAccelerator(const QString& caption);

}  // namespace ide
