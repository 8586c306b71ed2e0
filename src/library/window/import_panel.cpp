#include "library/window/import_panel.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <array>

#include "core/connect.h"
#include "core/error_text.h"
#include "core/master_database.h"
#include "core/static_tables.h"
#include "library/editing/library_editor.h"
#include "library/panes/library_images.h"
#include "library/panes/library_tree.h"
#include "library/store/second_database.h"
#include "library/window/editor_pane.h"
#include "library/window/library_actions.h"
#include "platform/controls/prompts.h"
#include "platform/controls/tree_view.h"
#include "platform/db/error.h"
#include "platform/db/transaction.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"

namespace library {

using controls::Icon;
using controls::NodeHandle;

ImportPanel::ImportPanel(WindowServices services, controls::TreeView& second_tree, QStackedWidget& place,
                         EditorPane& pane, LibraryActions& actions, Hooks hooks)
    : services_(std::move(services)),
      second_tree_(second_tree),
      place_(place),
      pane_(pane),
      actions_(actions),
      hooks_(std::move(hooks)) {}

ImportPanel::~ImportPanel() = default;

QString ImportPanel::AskSourceFile() {
  controls::FileQuestion question;
  question.title = QStringLiteral("Open Source File");
  question.filter = QStringLiteral(
      "VB Files (*.bas;*.cls;*.ctl;*.dob;*.frm;*.pag;*.txt)|*.bas;*.cls;*.ctl;*.dob;*.frm;*.pag;*.txt|"
      "Modules (*.bas)|*.bas|Class Modules (*.cls)|*.cls|User Controls (*.ctl)|*.ctl|User Documents (*.dob)|*.dob|"
      "Forms (*.frm)|*.frm|Property Pages (*.pag)|*.pag|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
  if (const ide::Project* project = services_.connect.Vbe().ActiveProject()) {
    question.initial_folder = QFileInfo(project->FileName()).absolutePath();
  }
  return services_.connect.GetPrompts().OpenFile(question);
}

std::optional<ParsedFile> ImportPanel::ParseFile(const QString& path) {
  const auto& flags = services_.connect.GetSettings().code_kind_flags;
  KindFilter kinds{};
  for (std::size_t i = 0; i < kinds.size() && i < flags.size(); ++i) kinds[i] = flags[i];
  try {
    return ParseSourceFile(path, kinds);
  } catch (const std::exception& error) {
    services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("FillListFromFile"));
    return std::nullopt;
  }
}

void ImportPanel::AddFromFile() {
  const QString path = AskSourceFile();
  if (path.isEmpty()) return;
  std::optional<ParsedFile> parsed = ParseFile(path);
  if (!parsed) return;
  parsed_ = std::move(*parsed);
  ShowParsedFile();
}

void ImportPanel::ShowParsedFile() {
  // The panel shows one thing: a second database that was open goes.
  second_.reset();
  mode_ = PanelMode::SourceFile;
  controls::TreeModel& nodes = second_tree_.Nodes();
  controls::TreeModel::Update freeze(nodes);
  nodes.Clear();
  NodeHandle root = nodes.Add(NodeHandle(), controls::Relationship::Last, QStringLiteral("R"), parsed_.path,
                              SourceFileImage(parsed_.path));
  root.SetKind(int(LibraryNodeKind::OtherRoot));
  const auto kinds = core::CodeKindTable();
  std::array<NodeHandle, 9> kind_nodes{};
  std::array<int, 9> counts{};
  int counter = 0;
  for (std::size_t index = 0; index < parsed_.items.size(); ++index) {
    const ParsedItem& item = parsed_.items[index];
    const std::size_t kind = std::size_t(item.kind);
    if (!kind_nodes[kind]) {
      kind_nodes[kind] = nodes.Add(root, controls::Relationship::Child, QStringLiteral("C%1").arg(kind),
                                   QString::fromLatin1(kinds[kind].caption), kinds[kind].image);
      kind_nodes[kind].SetTag(QString::number(kind));
      kind_nodes[kind].SetKind(int(LibraryNodeKind::ParsedKind));
      kind_nodes[kind].SetPayload(qint64(kind));
    }
    ++counts[kind];
    const QString key = QStringLiteral("F%1").arg(counter++);
    NodeHandle node = nodes.Add(kind_nodes[kind], controls::Relationship::Child, key, item.name, kinds[kind].image);
    node.SetTag(QString::number(index + 1));
    node.SetKind(int(LibraryNodeKind::ParsedItem));
    node.SetPayload(qint64(index));
    const QString details[] = {QStringLiteral("Code Lines - %1").arg(item.line_count),
                               QStringLiteral("Line Number - %1").arg(item.line),
                               QStringLiteral("Parameters - ") + item.parameters,
                               QStringLiteral("Type - ") + QString::fromLatin1(kinds[kind].caption)};
    for (int d = 0; d < 4; ++d) {
      NodeHandle detail = nodes.Add(node, controls::Relationship::Child, QStringLiteral("X%1%2").arg(key).arg(d + 1),
                                    details[d], int(LibraryImage::Detail));
      detail.SetKind(int(LibraryNodeKind::ParsedDetail));
      detail.SetPayload(qint64(index));
    }
  }
  for (std::size_t kind = 0; kind < kind_nodes.size(); ++kind) {
    if (kind_nodes[kind]) {
      kind_nodes[kind].SetText(QString::fromLatin1(kinds[kind].caption) + QStringLiteral(" (%1)").arg(counts[kind]));
    }
  }
  root.SetExpanded(true);
  place_.setCurrentWidget(&second_tree_);
  services_.status(parsed_.items.empty() ? QStringLiteral("No code found matching type selections")
                                         : QStringLiteral("%1 items in ").arg(parsed_.items.size()) + parsed_.path);
}

SnipRow ImportPanel::SnipOfParsed(const ParsedItem& item, const QString& path) {
  SnipRow snip;
  snip.name = item.name.left(kSnipNameLimit);
  snip.description = QStringLiteral("Imported by Code Library");
  snip.code = item.text;
  snip.parameters = item.parameters;
  snip.path = path;
  snip.scope = item.scope;
  snip.type = item.kind;
  snip.hot_key = QStringLiteral("000");
  return snip;
}

void ImportPanel::ArmImportPick(PickKind kind) {
  const NodeHandle node = second_tree_.Nodes().SelectedItem();
  if (!node) return;
  const LibraryNodeKind node_kind = KindOf(node);
  const bool code = kind == PickKind::ImportCode;
  if (node_kind != (code ? LibraryNodeKind::ParsedItem : LibraryNodeKind::ParsedKind)) {
    services_.status(code ? QStringLiteral("You must select a function first")
                          : QStringLiteral("You must select a category first"));
    return;
  }
  PendingPick pick;
  pick.kind = kind;
  pick.source = RecordOf(node);
  pick.prompt = code ? QStringLiteral("Select the category that you want to import this function to")
                     : QStringLiteral("Select the category that you want to import this folder to");
  // The click that completes the pick closes the panel first: what it imports is taken now.
  pick.complete = [this, code, snips = ParsedSnips(!code, RecordOf(node))](const PendingPick&, LibraryNodeKind,
                                                                           qint64 cat_id) {
    ImportSnips(cat_id, snips);
    if (code) return;
    // A whole folder comes in as the tree shows a category, by name: the tree is built anew.
    hooks_.reload_tree();
    if (const NodeHandle category = FindRecordNode(services_.tree.Nodes(), LibraryNodeKind::Category, cat_id)) {
      category.EnsureVisible();
    }
  };
  hooks_.arm_pick(std::move(pick));
}

void ImportPanel::ImportSnips(qint64 cat_id, std::vector<SnipRow> snips) {
  const std::unique_ptr<LibraryStore> store = services_.store();
  const NodeHandle category = FindRecordNode(services_.tree.Nodes(), LibraryNodeKind::Category, cat_id);
  if (!store || !category || snips.empty()) return;
  try {
    for (SnipRow& snip : snips) {
      snip.cat_id = cat_id;
      snip.lib_id = RecordOf(category.Parent());
    }
    const std::vector<qint64> ids = store->AddSnips(snips);
    LibraryNodeKey keys(services_.counters);
    NodeHandle last;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      last = AddSnipNode(services_.tree.Nodes(), category, keys.NextSnip(), ids[i], snips[i].name, snips[i].type,
                         LibraryNodeKind::Snip);
      UpdateNodeCount(last, true);
    }
    if (last) last.EnsureVisible();
    services_.status(QStringLiteral("Imported %1 items into ").arg(ids.size()) + BareName(category));
  } catch (const std::exception& error) {
    services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation,
                                        QStringLiteral("Method / ImportFunction failed"));
  }
}

void ImportPanel::CreateCategoryFromFile() {
  const NodeHandle selected = services_.tree.Nodes().SelectedItem();
  NodeHandle library = selected;
  if (KindOf(library) == LibraryNodeKind::Category) library = library.Parent();
  if (KindOf(library) != LibraryNodeKind::Library) return;
  const qint64 lib_id = RecordOf(library);
  const QString path = AskSourceFile();
  if (path.isEmpty()) return;
  // The file goes straight into the library: what the panel lists, if anything, stays the panel's.
  const std::optional<ParsedFile> parsed = ParseFile(path);
  if (!parsed || parsed->items.empty()) return;
  const std::unique_ptr<LibraryStore> store = services_.store();
  if (!store) return;
  const auto kinds = core::CodeKindTable();
  try {
    // The file arrives whole or not at all: one category a code kind, all in one transaction.
    db::Transaction transaction(store->Database());
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
      std::vector<SnipRow> snips;
      for (const ParsedItem& item : parsed->items) {
        if (std::size_t(item.kind) == kind) snips.push_back(SnipOfParsed(item, parsed->path));
      }
      if (!snips.empty()) store->AddCategoryWithSnips(lib_id, QString::fromLatin1(kinds[kind].caption), snips);
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation,
                                        QStringLiteral("Method / CreateCategoryFromFile failed"));
    return;
  }
  hooks_.reload_tree();
  if (const NodeHandle node = FindRecordNode(services_.tree.Nodes(), LibraryNodeKind::Library, lib_id)) {
    node.EnsureVisible();
    node.SetExpanded(true);
  }
}

void ImportPanel::OpenSecondDatabase(PanelMode mode) {
  controls::FileQuestion question;
  question.title = QStringLiteral("Open Library Database");
  question.filter = QStringLiteral("Library Databases (*.db;*.mdb)|*.db;*.mdb|All Files (*.*)|*.*");
  if (const ide::Project* project = services_.connect.Vbe().ActiveProject()) {
    question.initial_folder = QFileInfo(project->FileName()).absolutePath();
  }
  const QString path = services_.connect.GetPrompts().OpenFile(question);
  if (path.isEmpty()) return;
  SecondOpen opened =
      open_second_ ? open_second_(path)
                   : library::OpenSecondDatabase(path, services_.connect.DatabasePath(),
                                                 core::DatabasePassword(services_.connect.GetSettings().db_password));
  if (!opened.database) {
    if (opened.text.isEmpty()) return;
    const bool stop = opened.refusal == SecondRefusal::NotOurs || opened.refusal == SecondRefusal::Damaged;
    services_.connect.GetPrompts().Tell(opened.text,
                                        opened.refusal == SecondRefusal::SameFile ? Icon::Information
                                        : stop                                    ? Icon::Critical
                                                                                  : Icon::Exclamation,
                                        opened.title);
    return;
  }
  if (mode == PanelMode::ExportDatabase && opened.database->Db().IsReadOnly()) {
    const db::Error error(db::ErrorNumber::ReadOnly, QStringLiteral("The database is read-only: ") + path);
    services_.connect.GetPrompts().Tell(QStringLiteral("Error: %1 - %2").arg(error.Code()).arg(error.Description()),
                                        Icon::Exclamation, QStringLiteral("GetDatabase2"));
    return;
  }
  parsed_ = {};
  second_ = std::move(opened.database);
  mode_ = mode;
  actions_.ApplyMask({}, false);
  ShowSecondTree();
  place_.setCurrentWidget(&second_tree_);
  services_.status(mode == PanelMode::ImportDatabase
                       ? QStringLiteral("You can drag items to your database from the Import database")
                       : QStringLiteral("You can drag items from your database to the Export database"));
}

void ImportPanel::ShowSecondTree() {
  if (!second_) return;
  try {
    LibraryStore store(second_->Db());
    BuildLibraryTree(second_tree_.Nodes(), store, TreeDefaults{-1, 1, 1, false}, second_counters_);
  } catch (const std::exception& error) {
    services_.connect.GetPrompts().Tell(core::ErrorText(error), Icon::Exclamation, QStringLiteral("FillTree"));
  }
}

void ImportPanel::Hide() {
  if (pane_.Previewing()) ShowPreview(false);
  second_.reset();
  parsed_ = {};
  mode_ = PanelMode::Hidden;
  second_tree_.Nodes().Clear();
  place_.setCurrentWidget(&pane_.Editor());
  services_.status(QStringLiteral("Ready..."));
}

void ImportPanel::Refresh() {
  switch (mode_) {
    case PanelMode::ImportDatabase:
    case PanelMode::ExportDatabase:
      ShowSecondTree();
      break;
    case PanelMode::SourceFile:
      ShowParsedFile();
      break;
    case PanelMode::Hidden:
      break;
  }
}

void ImportPanel::ShowPreview(bool show) {
  if (show) {
    const NodeHandle node = second_tree_.Nodes().SelectedItem();
    if (mode_ != PanelMode::SourceFile || KindOf(node) != LibraryNodeKind::ParsedItem) return;
    // The preview is no item of the library: leaving the shown item first keeps its edit, and the preview's text
    // is never saved anywhere.
    if (!pane_.LeaveShownItem()) return;
    actions_.ApplyMask({}, false);
    pane_.StartPreview(parsed_.items.at(std::size_t(RecordOf(node))).text);
    place_.setCurrentWidget(&pane_.Editor());
    services_.status(QStringLiteral("Previewing file contents for import - Escape exits"));
    return;
  }
  if (!pane_.Previewing()) return;
  pane_.StopPreview();
  pane_.ShowCurrentSnip();
  place_.setCurrentWidget(&second_tree_);
  services_.status(QStringLiteral("You can drag functions to categories in the treeview - Escape Exits"));
}

std::vector<SnipRow> ImportPanel::ParsedSnips(bool whole_kind, qint64 index) const {
  std::vector<SnipRow> snips;
  for (std::size_t i = 0; i < parsed_.items.size(); ++i) {
    const bool wanted = whole_kind ? parsed_.items[i].kind == index : qint64(i) == index;
    if (wanted) snips.push_back(SnipOfParsed(parsed_.items[i], parsed_.path));
  }
  return snips;
}

void ImportPanel::RegisterCommands(LibraryActions& actions) {
  using C = LibraryCommand;
  actions.SetHandler(C::AddFromFile, [this](int) { AddFromFile(); });
  actions.SetHandler(C::CreateCategoryFromFile, [this](int) { CreateCategoryFromFile(); });
  actions.SetHandler(C::ImportCode, [this](int) {
    try {
      ArmImportPick(PickKind::ImportCode);
    } catch (const std::exception& error) {
      services_.report(error, QStringLiteral("ImportCode"));
    }
  });
  actions.SetHandler(C::ImportCategory, [this](int) {
    try {
      ArmImportPick(PickKind::ImportCategory);
    } catch (const std::exception& error) {
      services_.report(error, QStringLiteral("ImportCategory"));
    }
  });
  actions.SetHandler(C::ExitImport, [this](int) { Hide(); });
  actions.SetHandler(C::PreviewCode, [this](int) { ShowPreview(true); });
  actions.SetHandler(C::ExitPreview, [this](int) { ShowPreview(false); });
  for (const PanelMode mode : {PanelMode::ImportDatabase, PanelMode::ExportDatabase}) {
    actions.SetHandler(mode == PanelMode::ImportDatabase ? C::ImportDatabase : C::ExportDatabase, [this, mode](int) {
      try {
        OpenSecondDatabase(mode);
      } catch (const std::exception& error) {
        services_.report(error, QStringLiteral("ImportDatabase"));
      }
    });
  }
}

}  // namespace library
