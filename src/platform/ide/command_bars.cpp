#include "platform/ide/command_bars.h"

#include <algorithm>

#include "platform/vb/error.h"

namespace ide {

QString StripAccelerator(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') out += u'&', ++i;
      continue;
    }
    out += caption[i];
  }
  return out;
}

CommandBarControl::CommandBarControl(CommandBar* parent, CommandBarControlType type, bool temporary)
    : parent_(parent), type_(type), temporary_(temporary) {
  if (type == CommandBarControlType::Popup) {
    controls_ = std::make_unique<CommandBar>(QString(), this, CommandBarType::Popup);
  }
}

CommandBarControl::~CommandBarControl() = default;

void CommandBarControl::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (controls_) controls_->setObjectName(StripAccelerator(caption));
  Q_EMIT Changed();
}

void CommandBarControl::SetShortcut(const QString& shortcut) {
  if (shortcut == shortcut_) return;
  shortcut_ = shortcut;
  Q_EMIT Changed();
}

void CommandBarControl::SetToolTip(const QString& tip) {
  tool_tip_ = tip;
  Q_EMIT Changed();
}

void CommandBarControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Q_EMIT Changed();
}

void CommandBarControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Q_EMIT Changed();
}

void CommandBarControl::SetBeginGroup(bool begin_group) {
  begin_group_ = begin_group;
  Q_EMIT Changed();
}

void CommandBarControl::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Q_EMIT Changed();
}

void CommandBarControl::SetFaceIcon(const QString& name) {
  face_icon_ = name;
  Q_EMIT Changed();
}

void CommandBarControl::SetFaceImage(const QByteArray& image) {
  face_image_ = image;
  Q_EMIT Changed();
}

bool CommandBarControl::Execute() {
  if (!enabled_) return false;
  bool handled = false;
  bool cancel_default = false;
  Q_EMIT Click(this, &handled, &cancel_default);
  if (!cancel_default && action_) action_();
  return true;
}

void CommandBarControl::Delete() { parent_->Remove(this); }

CommandBar::CommandBar(QString name, CommandBarControl* owner, CommandBarType type)
    : name_(std::move(name)), owner_(owner), type_(type) {}
CommandBar::~CommandBar() = default;

CommandBarControl* CommandBar::FindByCaption(const QString& caption) const {
  const QString wanted = StripAccelerator(caption);
  for (const auto& control : controls_) {
    if (StripAccelerator(control->Caption()) == wanted) return control.get();
  }
  return nullptr;
}

CommandBarControl* CommandBar::FindControl(std::optional<CommandBarControlType> type, const QString& tag,
                                           bool visible_only, bool recursive) const {
  for (const auto& control : controls_) {
    if ((!type || control->Type() == *type) && control->Tag() == tag && (!visible_only || control->Visible())) {
      return control.get();
    }
  }
  if (!recursive) return nullptr;
  for (const auto& control : controls_) {
    if (CommandBar* bar = control->Controls()) {
      if (CommandBarControl* found = bar->FindControl(type, tag, visible_only, true)) return found;
    }
  }
  return nullptr;
}

CommandBarControl* CommandBar::Add(CommandBarControlType type, int before, bool temporary) {
  auto control = std::make_unique<CommandBarControl>(this, type, temporary);
  CommandBarControl* raw = control.get();
  if (before < 0 || before >= Count()) {
    controls_.push_back(std::move(control));
  } else {
    controls_.insert(controls_.begin() + before, std::move(control));
  }
  Q_EMIT Changed();
  return raw;
}

void CommandBar::Remove(CommandBarControl* control) {
  const auto found =
      std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.get() == control; });
  if (found == controls_.end()) return;
  auto keep = std::move(*found);  // deleted after it has left the list
  controls_.erase(found);
  Q_EMIT Changed();
}

void CommandBar::RemoveTemporary() {
  std::vector<std::unique_ptr<CommandBarControl>> gone;
  for (auto it = controls_.begin(); it != controls_.end();) {
    if ((*it)->Temporary()) {
      gone.push_back(std::move(*it));
      it = controls_.erase(it);
    } else {
      if (CommandBar* bar = (*it)->Controls()) bar->RemoveTemporary();
      ++it;
    }
  }
  if (!gone.empty()) Q_EMIT Changed();
}

CommandBars::CommandBars() = default;
CommandBars::~CommandBars() = default;

CommandBar* CommandBars::Find(const QString& name) const {
  for (const auto& bar : bars_) {
    if (bar->Name().compare(name, Qt::CaseInsensitive) == 0) return bar.get();
  }
  return nullptr;
}

CommandBar& CommandBars::Item(const QString& name) const {
  if (CommandBar* bar = Find(name)) return *bar;
  throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, QStringLiteral("There is no command bar \"%1\"").arg(name));
}

CommandBar* CommandBars::Add(const QString& name, CommandBarType type) {
  bars_.push_back(std::make_unique<CommandBar>(name, nullptr, type));
  return bars_.back().get();
}

}  // namespace ide
