#include "host/ide_menus.h"

#include <QFileInfo>
#include <QKeySequence>

#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace host {

using namespace Qt::StringLiterals;

namespace {

using Type = ide::CommandBarControlType;

/// One item of the menu bar: the top menu, the sub-menu it lies in (none for the menu itself), its caption as the
/// IDE writes it, and its face and shortcut. A caption with %1 names the selection and is set by Refresh.
struct MenuItem {
  const char* menu;
  const char* submenu;
  const char* caption;
  Command command;
  bool begin_group = false;
  const char* icon = nullptr;
  QKeySequence::StandardKey key = QKeySequence::UnknownKey;
  const char* shortcut = nullptr;
};

constexpr MenuItem kMenuItems[] = {
    {"&File", nullptr, "&New Project", Command::NewProject, false, "document-new", QKeySequence::New},
    {"&File", nullptr, "&Open Project...", Command::OpenProject, false, "document-open", QKeySequence::Open},
    {"&File", nullptr, "A&dd Project...", Command::AddProject},
    {"&File", nullptr, "&Remove Project", Command::RemoveProject},
    {"&File", nullptr, "Sa&ve Project", Command::SaveProject, true, "document-save", QKeySequence::Save},
    {"&File", nullptr, "Save Project &As...", Command::SaveProjectAs, false, "document-save-as"},
    {"&File", nullptr, "&Save %1", Command::SaveComponent, true},
    {"&File", nullptr, "Save %1 &As...", Command::SaveComponentAs},
    {"&File", nullptr, "Ma&ke %1...", Command::MakeProject, true, "run-build"},
    {"&File", nullptr, "E&xit", Command::Exit, true, "application-exit", QKeySequence::Quit},
    {"&Edit", nullptr, "&Undo", Command::Undo, false, "edit-undo", QKeySequence::Undo},
    {"&Edit", nullptr, "&Redo", Command::Redo, false, "edit-redo", QKeySequence::Redo},
    {"&Edit", nullptr, "Cu&t", Command::Cut, true, "edit-cut", QKeySequence::Cut},
    {"&Edit", nullptr, "&Copy", Command::Copy, false, "edit-copy", QKeySequence::Copy},
    {"&Edit", nullptr, "&Paste", Command::Paste, false, "edit-paste", QKeySequence::Paste},
    {"&View", nullptr, "&Code", Command::ViewCode, false, "text-x-generic", QKeySequence::UnknownKey, "F7"},
    {"&View", nullptr, "O&bject", Command::ViewObject, false, "window", QKeySequence::UnknownKey, "Shift+F7"},
    {"&View", nullptr, "Project E&xplorer", Command::ProjectExplorer, true, "view-list-tree", QKeySequence::UnknownKey,
     "Ctrl+R"},
    {"&View", nullptr, "Properties &Window", Command::PropertiesWindow, false, "document-properties",
     QKeySequence::UnknownKey, "F4"},
    {"&Project", nullptr, "Add &Form", Command::AddForm, false, "window-new"},
    {"&Project", nullptr, "Add MD&I Form", Command::AddMdiForm},
    {"&Project", nullptr, "Add &Module", Command::AddModule},
    {"&Project", nullptr, "Add &Class Module", Command::AddClassModule},
    {"&Project", nullptr, "Add &User Control", Command::AddUserControl},
    {"&Project", nullptr, "Add Propert&y Page", Command::AddPropertyPage},
    {"&Project", nullptr, "Add &User Document", Command::AddUserDocument},
    // A designer comes from its file: making a new one needs its class's library, which no designer of this
    // workbench brings.
    {"&Project", nullptr, "Add ActiveX &Designer...", Command::AddDesigner},
    {"&Project", nullptr, "Add &File...", Command::AddFile, true, nullptr, QKeySequence::UnknownKey, "Ctrl+D"},
    {"&Project", nullptr, "&Remove %1", Command::RemoveComponent},
    {"&Project", nullptr, "Refere&nces...", Command::References, true},
    {"&Project", nullptr, "Compo&nents...", Command::Components, false, nullptr, QKeySequence::UnknownKey, "Ctrl+T"},
    {"&Project", nullptr, "%1 Prop&erties...", Command::ProjectProperties, true},
    {"&Run", nullptr, "&Start", Command::Start, false, "media-playback-start", QKeySequence::UnknownKey, "F5"},
    {"&Tools", "&SourceSafe", "&Get Latest Version...", Command::SourceControl},
    {"&Tools", "&SourceSafe", "Check &Out...", Command::SourceControl},
    {"&Tools", "&SourceSafe", "Check &In...", Command::SourceControl},
    {"&Tools", "&SourceSafe", "&Undo Check Out...", Command::SourceControl},
    {"&Tools", nullptr, "Workbench &Options...", Command::WorkbenchOptions, true, "configure"},
    {"&Add-Ins", nullptr, "&Add-In Manager...", Command::AddinManager},
    {"&Window", nullptr, "&Cascade", Command::Cascade, false, "window-duplicate"},
    {"&Window", nullptr, "Tile &Horizontally", Command::TileHorizontally},
    {"&Window", nullptr, "Tile &Vertically", Command::TileVertically},
    {"&Help", nullptr, "&Contents", Command::HelpContents, false, "help-contents"},
    {"&Help", nullptr, "Help on This &Window", Command::HelpOnWindow, false, "help-contextual",
     QKeySequence::HelpContents},
    {"&Help", nullptr, "&About Plexwork Workbench...", Command::About, true, "help-about"},
};

/// The "Standard" toolbar: captions are the buttons' tool tips, as the IDE's are.
struct ToolItem {
  const char* caption;
  Command command;
  const char* icon;
  bool begin_group = false;
};

constexpr ToolItem kToolItems[] = {
    {"Add Standard EXE Project", Command::NewProject, "document-new"},
    {"Add Form", Command::AddForm, "window-new"},
    {"Open Project", Command::OpenProject, "document-open"},
    {"Save Project", Command::SaveProject, "document-save"},
    {"Cut", Command::Cut, "edit-cut", true},
    {"Copy", Command::Copy, "edit-copy"},
    {"Paste", Command::Paste, "edit-paste"},
    {"Undo", Command::Undo, "edit-undo", true},
    {"Redo", Command::Redo, "edit-redo"},
    {"Start", Command::Start, "media-playback-start", true},
    {"Project Explorer", Command::ProjectExplorer, "view-list-tree", true},
    {"Properties Window", Command::PropertiesWindow, "document-properties"},
};

ide::CommandBar& PopupBar(ide::CommandBar& bar, const QString& caption) {
  if (ide::CommandBarControl* found = bar.FindByCaption(caption)) return *found->Controls();
  ide::CommandBarControl* popup = bar.Add(Type::Popup);
  popup->SetCaption(caption);
  return *popup->Controls();
}

/// The shortcut the view shows; kept beside the model's item, which has no place for one.
void SetShortcut(ide::CommandBarControl* control, const MenuItem& item) {
  QKeySequence sequence;
  if (item.key != QKeySequence::UnknownKey) sequence = QKeySequence(item.key);
  if (item.shortcut) sequence = QKeySequence(QLatin1String(item.shortcut));
  if (!sequence.isEmpty()) control->setProperty("shortcut", sequence);
}

}  // namespace

IdeMenus::IdeMenus(Workbench& workbench) : workbench_(workbench), vbe_(workbench.Vbe()) {
  vbe_.RegisterAddin({QLatin1String(kSourceControlAddin), QStringLiteral("Source Code Control"), {}, false});
  vbe_.RegisterAddin({QLatin1String(kResourceEditorAddin), QStringLiteral("Resource Editor"), {}, false});
  Build();
  for (auto signal : {&ide::Vbe::ComponentSelected, &ide::Vbe::ComponentAdded, &ide::Vbe::ComponentRemoved}) {
    connect(&vbe_, signal, this, &IdeMenus::Refresh);
  }
  connect(&vbe_, &ide::Vbe::ProjectActivated, this, &IdeMenus::Refresh);
  connect(&vbe_, &ide::Vbe::ProjectAdded, this, &IdeMenus::Refresh);
  connect(&vbe_, &ide::Vbe::ProjectRenamed, this, &IdeMenus::Refresh);
  connect(&vbe_, &ide::Vbe::ProjectChanged, this, &IdeMenus::Refresh);
  connect(&vbe_, &ide::Vbe::ComponentRenamed, this, &IdeMenus::Refresh);
  // Raised while the project is still there: the captions follow once it is gone.
  connect(&vbe_, &ide::Vbe::ProjectRemoved, this, &IdeMenus::Refresh, Qt::QueuedConnection);
  connect(&vbe_, &ide::Vbe::WindowsChanged, this, &IdeMenus::Refresh);
  Refresh();
}

void IdeMenus::Build() {
  ide::CommandBars& bars = vbe_.GetCommandBars();
  ide::CommandBar& menu_bar = bars.Item(QStringLiteral("Menu Bar"));
  for (const MenuItem& item : kMenuItems) {
    ide::CommandBar* bar = &PopupBar(menu_bar, QLatin1String(item.menu));
    if (item.submenu) {
      const bool first = !bar->FindByCaption(QLatin1String(item.submenu));
      bar = &PopupBar(*bar, QLatin1String(item.submenu));
      if (first) bar->Owner()->SetBeginGroup(true);
    }
    if (item.command == Command::AddFile) {
      // Further designers are add-ins; with none installed the pop-up says so, and add-ins find it by its tag.
      ide::CommandBarControl* designers = bar->Add(Type::Popup);
      designers->SetCaption(QLatin1String(kMoreDesignersTag));
      designers->SetTag(QLatin1String(kMoreDesignersTag));
      ide::CommandBarControl* empty = designers->Controls()->Add(Type::Button);
      empty->SetCaption(QStringLiteral("[Empty]"));
      empty->SetEnabled(false);
    }
    ide::CommandBarControl* control = bar->Add(Type::Button);
    control->setProperty("caption_pattern", QLatin1String(item.caption));
    control->SetCaption(QString::fromLatin1(item.caption).replace(u"%1"_s, QString()).simplified());
    control->SetBeginGroup(item.begin_group);
    if (item.icon) control->SetFaceIcon(QLatin1String(item.icon));
    SetShortcut(control, item);
    Bind(control, item.command);
  }
  ide::CommandBar& standard = bars.Item(QStringLiteral("Standard"));
  for (const ToolItem& item : kToolItems) {
    ide::CommandBarControl* control = standard.Add(Type::Button);
    control->SetCaption(QLatin1String(item.caption));
    control->SetToolTip(QLatin1String(item.caption));
    control->SetFaceIcon(QLatin1String(item.icon));
    control->SetBeginGroup(item.begin_group);
    Bind(control, item.command);
  }
}

void IdeMenus::Bind(ide::CommandBarControl* control, Command command) {
  items_.emplace(command, control);
  commands_[control] = command;
  control->SetAction([this, command] { Run(command); });
  connect(control, &QObject::destroyed, this, [this, control, command] {
    commands_.erase(control);
    for (auto [it, end] = items_.equal_range(command); it != end; ++it) {
      if (it->second == control) {
        items_.erase(it);
        break;
      }
    }
  });
}

ide::CommandBarControl* IdeMenus::Item(Command command) const {
  const auto found = items_.find(command);
  return found == items_.end() ? nullptr : found->second;
}

std::optional<Command> IdeMenus::CommandOf(const ide::CommandBarControl* control) const {
  const auto found = commands_.find(control);
  if (found == commands_.end()) return std::nullopt;
  return found->second;
}

void IdeMenus::SetHandler(Command command, std::function<void()> handler) { handlers_[command] = std::move(handler); }

void IdeMenus::Run(Command command) {
  if (const auto found = handlers_.find(command); found != handlers_.end() && found->second) {
    found->second();
  } else {
    RunDefault(command);
  }
}

void IdeMenus::RunDefault(Command command) {
  ide::Project* project = vbe_.ActiveProject();
  ide::Component* component = vbe_.SelectedComponent();
  switch (command) {
    case Command::NewProject:
      return workbench_.NewProjectCommand();
    case Command::OpenProject:
      return workbench_.OpenProjectCommand();
    case Command::AddProject:
      return workbench_.AddProjectCommand();
    case Command::RemoveProject:
      return workbench_.RemoveProject(project);
    case Command::SaveProject:
      workbench_.SaveProject(project);
      return;
    case Command::SaveProjectAs:
      workbench_.SaveProjectAs(project);
      return;
    case Command::SaveComponent:
      workbench_.SaveComponent(component);
      return;
    case Command::SaveComponentAs:
      workbench_.SaveComponentAs(component);
      return;
    case Command::MakeProject:
      return workbench_.Make(project);
    case Command::Undo:
      return workbench_.Undo();
    case Command::AddForm:
      workbench_.AddComponent(ide::ComponentType::VBForm);
      return;
    case Command::AddMdiForm:
      workbench_.AddComponent(ide::ComponentType::VBMDIForm);
      return;
    case Command::AddModule:
      workbench_.AddComponent(ide::ComponentType::StdModule);
      return;
    case Command::AddClassModule:
      workbench_.AddComponent(ide::ComponentType::ClassModule);
      return;
    case Command::AddUserControl:
      workbench_.AddComponent(ide::ComponentType::UserControl);
      return;
    case Command::AddPropertyPage:
      workbench_.AddComponent(ide::ComponentType::PropPage);
      return;
    case Command::AddUserDocument:
      workbench_.AddComponent(ide::ComponentType::DocObject);
      return;
    case Command::AddDesigner:
      return workbench_.AddDesignerCommand();
    case Command::AddFile:
      return workbench_.AddFileCommand();
    case Command::RemoveComponent:
      return workbench_.RemoveComponent(component);
    case Command::References:
      return workbench_.ShowReferences(project);
    case Command::Components:
      return workbench_.ShowComponents(project);
    case Command::ProjectProperties:
      return workbench_.ShowProjectProperties(project);
    case Command::Start:
      return workbench_.Start();
    case Command::SourceControl:
      return workbench_.Prompts().Tell(QStringLiteral("No source-control add-in is installed in this workbench."),
                                       controls::Icon::Information, QStringLiteral("Source Control"));
    case Command::AddinManager:
      return workbench_.ShowAddinManager();
    case Command::ViewCode:
      if (component && component->GetCodeModule()) vbe_.CodePaneOf(component->GetCodeModule())->Show();
      return;
    case Command::ViewObject:
      if (component) component->Activate();
      return;
    default:
      return;  // the window's own commands, which it handles when it is there
  }
}

void IdeMenus::Refresh() {
  ide::Project* project = vbe_.ActiveProject();
  ide::Component* component = vbe_.SelectedComponent();
  if (component && project && component->Collection() != project) component = nullptr;
  for (const auto& [command, control] : items_) {
    const QString pattern = control->property("caption_pattern").toString();
    if (pattern.contains(u"%1")) {
      QString name;
      if (command == Command::MakeProject && project) name = QFileInfo(project->BuildFileName()).fileName();
      if (command == Command::ProjectProperties && project) name = project->Name();
      if (command != Command::MakeProject && command != Command::ProjectProperties && component) {
        name = Workbench::DisplayName(*component);
      }
      if (command == Command::ProjectProperties && name.isEmpty()) name = QStringLiteral("Project");
      control->SetCaption(QString(pattern).replace(u"%1"_s, name).simplified());
    }
    switch (command) {
      case Command::SaveComponent:
      case Command::SaveComponentAs:
      case Command::RemoveComponent:
      case Command::ViewCode:
      case Command::ViewObject:
        control->SetEnabled(component != nullptr);
        break;
      case Command::RemoveProject:
      case Command::SaveProject:
      case Command::SaveProjectAs:
      case Command::MakeProject:
      case Command::AddForm:
      case Command::AddMdiForm:
      case Command::AddModule:
      case Command::AddClassModule:
      case Command::AddUserControl:
      case Command::AddPropertyPage:
      case Command::AddUserDocument:
      case Command::AddDesigner:
      case Command::AddFile:
      case Command::References:
      case Command::Components:
      case Command::ProjectProperties:
        control->SetEnabled(project != nullptr);
        break;
      default:
        break;
    }
  }
}

}  // namespace host
