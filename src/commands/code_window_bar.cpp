#include "commands/code_window_bar.h"

#include "platform/ide/command_bars.h"
#include "platform/ide/vbe.h"
#include "toolbar/tool_pictures.h"

namespace commands {

using Type = ide::CommandBarControlType;

namespace {

BarEntry Popup(const QString& parent, const QString& tag, const QString& caption) {
  BarEntry entry;
  entry.parent = parent;
  entry.tag = tag;
  entry.popup = true;
  entry.caption = caption;
  entry.begin_group = true;
  return entry;
}

BarEntry Button(const QString& parent, const QString& tag, const QString& caption, std::optional<bool> group,
                const QString& face) {
  BarEntry entry;
  entry.parent = parent;
  entry.tag = tag;
  entry.caption = caption;
  entry.begin_group = group;
  entry.face = face;
  return entry;
}

BarEntry ToolButton(const QString& parent, const QString& tag, core::Tool tool, std::optional<bool> group) {
  const core::ToolInfo info = core::GetToolInfo(tool);
  BarEntry entry = Button(parent, tag, info.caption, group, toolbar::ToolIconName(info.id));
  entry.tool = info.id;
  return entry;
}

BarEntry CommandButton(const QString& parent, const QString& tag, const QString& caption, std::optional<bool> group,
                       const QString& face, BarCommand command, int slot = -1) {
  BarEntry entry = Button(parent, tag, caption, group, face);
  entry.command = command;
  entry.slot = slot;
  // These captions are not the user's to change: they are set at every build.
  entry.caption_every_build = command != BarCommand::FavoriteSnip && command != BarCommand::RecentSnip;
  return entry;
}

}  // namespace

std::vector<BarEntry> CodeWindowEntries() {
  std::vector<BarEntry> entries;
  entries.push_back(Popup({}, "Insert", "&Insert"));
  entries.push_back(Popup("Insert", "SnipsFavs", "&Favorite Snippeds"));
  for (int n = 1; n <= 10; ++n) {
    entries.push_back(
        CommandButton("SnipsFavs", "ZQSnipsF" + QString::number(n), {}, {}, {}, BarCommand::FavoriteSnip, n - 1));
  }
  entries.push_back(Popup("Insert", "SnipsRecent", "&Recent Snippeds"));
  for (int n = 1; n <= 10; ++n) {
    entries.push_back(
        CommandButton("SnipsRecent", "ZQSnipsR" + QString::number(n), {}, {}, {}, BarCommand::RecentSnip, n - 1));
  }
  using enum core::Tool;
  const core::Tool inserts[] = {InsertSnippet,     InsertHandler,   InsertHeader,     InsertFromFile, InsertLineNumbers,
                                InsertCodePackage, InsertProcedure, InsertSelectCase, AutoIndent};
  for (int n = 1; n <= 9; ++n) {
    entries.push_back(ToolButton("Insert", "ZQInsert" + QString::number(n), inserts[n - 1],
                                 n == 1 || n == 9 ? std::optional<bool>(true) : std::nullopt));
  }
  BarEntry undo = CommandButton({}, "UndoInsert", "Undo Insert", false, "edit-undo", BarCommand::UndoInsert);
  undo.caption_every_build = false;
  entries.push_back(undo);
  entries.push_back(Popup({}, "Remove", "&Remove"));
  const core::Tool removes[] = {RemoveBlanks, RemoveComments, RemoveLineNumbers};
  for (int n = 1; n <= 3; ++n) {
    entries.push_back(ToolButton("Remove", "ZQRemove" + QString::number(n), removes[n - 1], {}));
  }
  entries.push_back(Popup({}, "Security", "Sec&urity"));
  entries.push_back(
      CommandButton("Security", "ZQSecure1", "&Encrypt Selection", {}, "document-encrypt", BarCommand::Encrypt));
  entries.push_back(
      CommandButton("Security", "ZQSecure2", "&Decrypt Selection", {}, "document-decrypt", BarCommand::Decrypt));
  entries.push_back(
      CommandButton({}, "AddToLib1", "Add to Snippeds...", true, "bookmark-new", BarCommand::AddToSnippets));
  entries.push_back(
      CommandButton({}, "AddToLib2", "Add to Handlers...", {}, "bookmark-new", BarCommand::AddToHandlers));
  entries.push_back(CommandButton({}, "AddToLib3", "Add to Headers...", {}, "bookmark-new", BarCommand::AddToHeaders));
  entries.push_back(ToolButton({}, "SortMe", SortComponent, true));
  return entries;
}

CodeWindowBar::CodeWindowBar(ide::Vbe& vbe, Hooks hooks) : vbe_(vbe), hooks_(std::move(hooks)) {}

CodeWindowBar::~CodeWindowBar() { Unbind(); }

ide::CommandBarControl* CodeWindowBar::Find(const QString& tag) const {
  for (const char* name : {"Code Window", "Controls"}) {
    if (ide::CommandBar* bar = vbe_.GetCommandBars().Find(QLatin1String(name))) {
      if (ide::CommandBarControl* found = bar->FindControl(std::nullopt, tag, false, true)) return found;
    }
  }
  return nullptr;
}

void CodeWindowBar::Apply(bool use_code_window_menus, bool layout_suspended) {
  if (use_code_window_menus) {
    SetCodeWindowBar(true);
  } else if (!layout_suspended) {
    SetCodeWindowBar(false);
  }
}

void CodeWindowBar::SetCodeWindowBar(bool show) {
  if (show) {
    Build();
    built_ = true;
    return;
  }
  Unbind();
  shown_ = false;
  for (auto& [control, entry] : controls_) {
    if (control) control->SetVisible(false);
  }
}

void CodeWindowBar::Unbind() {
  for (const QMetaObject::Connection& click : clicks_) QObject::disconnect(click);
  clicks_.clear();
}

void CodeWindowBar::Bind(ide::CommandBarControl* control, const BarEntry& entry) {
  if (entry.popup) return;
  clicks_.push_back(QObject::connect(control, &ide::CommandBarControl::Click, control,
                                     [this, entry](ide::CommandBarControl*, bool*, bool*) {
                                       if (entry.tool >= 0) {
                                         if (hooks_.run_tool) hooks_.run_tool(entry.tool);
                                       } else if (hooks_.run) {
                                         hooks_.run(entry.command, entry.slot);
                                       }
                                     }));
}

void CodeWindowBar::Build() {
  ide::CommandBar* bar = vbe_.GetCommandBars().Find(QStringLiteral("Code Window"));
  if (!bar) return;
  // Building again binds afresh: no click is ever bound twice.
  Unbind();
  controls_.clear();
  for (const BarEntry& entry : CodeWindowEntries()) {
    const Type type = entry.popup ? Type::Popup : Type::Button;
    ide::CommandBarControl* control = bar->FindControl(type, entry.tag, false, true);
    if (!control) {
      ide::CommandBar* parent = bar;
      if (!entry.parent.isEmpty()) {
        ide::CommandBarControl* owner = bar->FindControl(Type::Popup, entry.parent, false, true);
        parent = owner ? owner->Controls() : nullptr;
      }
      if (!parent) continue;
      control = parent->Add(type, -1, /*temporary=*/true);
      if (entry.begin_group) control->SetBeginGroup(*entry.begin_group);
      control->SetCaption(entry.caption);
      control->SetTag(entry.tag);
      // The face is the theme's icon by name: the user's clipboard is never touched.
      if (!entry.face.isEmpty()) control->SetFaceIcon(entry.face);
    } else if (entry.caption_every_build) {
      control->SetCaption(entry.caption);
    }
    control->SetVisible(true);
    controls_.emplace_back(control, entry);
    Bind(control, entry);
  }

  // The designer's entry is permanent; a hidden one is found again, so that switching the entries off and on
  // never adds a second.
  if (ide::CommandBar* controls = vbe_.GetCommandBars().Find(QStringLiteral("Controls"))) {
    ide::CommandBarControl* button = controls->FindControl(Type::Button, QLatin1String(kControlArrayTag), false, false);
    if (!button) {
      button = controls->Add(Type::Button, 0, /*temporary=*/false);
      button->SetBeginGroup(true);
      button->SetCaption(QLatin1String(kControlArrayTag));
      button->SetTag(QLatin1String(kControlArrayTag));
      button->SetFaceIcon(QStringLiteral("edit-copy"));
    }
    button->SetVisible(true);
    BarEntry entry = CommandButton({}, QLatin1String(kControlArrayTag), QLatin1String(kControlArrayTag), true,
                                   QStringLiteral("edit-copy"), BarCommand::ControlArray);
    controls_.emplace_back(button, entry);
    Bind(button, entry);
  }
  shown_ = true;
  Refresh();
}

void CodeWindowBar::Refresh(const std::function<QString(BarCommand, int)>& snip_caption) {
  for (auto& [control, entry] : controls_) {
    if (!control || entry.popup) continue;
    const bool runnable = entry.tool >= 0 ? hooks_.tool_enabled && hooks_.tool_enabled(entry.tool)
                                          : hooks_.enabled && hooks_.enabled(entry.command);
    control->SetEnabled(runnable);
    if (entry.command == BarCommand::FavoriteSnip || entry.command == BarCommand::RecentSnip) {
      const QString caption = snip_caption ? snip_caption(entry.command, entry.slot) : QString();
      control->SetCaption(caption);
      // A used slot's caption starts with its access key; any other text only says the list is empty.
      control->SetEnabled(runnable && caption.startsWith(u'&'));
      // An empty slot shows nothing; only entries that are shown are touched.
      if (shown_) control->SetVisible(!caption.isEmpty());
    }
  }
}

}  // namespace commands
