#include "click_fixture.h"

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace navigation_test {

using core::Option;

void ClickTree::SetUp() {
  for (Option option : {Option::Methods,
                        Option::Properties,
                        Option::Variables,
                        Option::Events,
                        Option::Constants,
                        Option::ConstantValues,
                        Option::MethodParameters,
                        Option::Enums,
                        Option::Types,
                        Option::UseMemberFolders,
                        Option::ConstantsFolder,
                        Option::MethodsFolder,
                        Option::PropertiesFolder,
                        Option::VariablesFolder,
                        Option::EnumsFolder,
                        Option::TypesFolder,
                        Option::ControlProperties,
                        Option::ShowComponentOnSingleClick,
                        Option::MethodCategories,
                        Option::UseControlArrayFolders}) {
    settings_.options.Set(option, true);
  }
  SampleTree::SetUp();
  builders_ = std::make_unique<branches::BranchBuilders>(*tree_, vbe_);
  locator_ = std::make_unique<tree::CodeLocator>(vbe_);
  locator_->SetControlJump([this](ide::CodeModule& module, const QString& procedure) {
    return builders_->JumpToControl(module, procedure);
  });
  prompts_.OnUnexpected([](const controls::Asked& asked) {
    ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
  });
  navigation::ClickServices services{
      vbe_,
      *tree_,
      *locator_,
      *builders_,
      settings_,
      prompts_,
      [this](const QString& path) {
        opened_ << path;
        return open_result_;
      },
      [this](const QString& program, const QStringList& arguments) {
        started_ << (QStringList{program} + arguments);
        return start_succeeds_;
      },
      [this](const QString& menu, const QString& item) { menus_run_ << menu + u'>' + item; }};
  click_ = std::make_unique<navigation::NodeClick>(services, history_);
  // The tree is filled again under the options set above.
  tree_->FillTree();
}

void ClickTree::TearDown() {
  click_.reset();
  builders_.reset();
}

controls::NodeHandle ClickTree::Path(const QStringList& texts) {
  std::vector<controls::NodeHandle> level = tree_->Nodes().TopNodes();
  controls::NodeHandle found;
  for (const QString& text : texts) {
    found = {};
    for (const controls::NodeHandle& node : level) {
      if (node.Text().startsWith(text)) {
        found = node;
        break;
      }
    }
    if (!found) {
      ADD_FAILURE() << "no node begins with " << text.toStdString() << " on the way to "
                    << texts.join(u'>').toStdString();
      return {};
    }
    if (!found.Expanded() && found.Children() > 0) found.SetExpanded(true);
    level = tree_->Nodes().ChildrenOf(found);
  }
  return found;
}

ide::CodeModule& ClickTree::ModuleOf(const QString& project, const QString& component) {
  return *ComponentNamed(project, component).GetCodeModule();
}

ide::CodePane& ClickTree::PaneOf(const QString& project, const QString& component) {
  return *vbe_.CodePaneOf(&ModuleOf(project, component));
}

int ClickTree::CursorLine(const QString& project, const QString& component) {
  return PaneOf(project, component).GetSelection().start_line;
}

}  // namespace navigation_test
