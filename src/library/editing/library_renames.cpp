#include "library/editing/library_editor.h"

// Renaming a node of the library and deleting the selected ones: the text a rename starts from, whether a node may
// be renamed, the rename written to its row, and the questions and rows of a delete.

#include <QApplication>

#include "core/error_text.h"
#include "core/settings.h"
#include "core/static_tables.h"
#include "library/panes/library_images.h"
#include "library/panes/library_tree.h"
#include "library/store/library_store.h"
#include "platform/controls/prompts.h"
#include "platform/db/error.h"
#include "platform/vb/error.h"

namespace library {

using controls::Answer;
using controls::Buttons;
using controls::Icon;
using controls::NodeHandle;

QString LibraryEditor::EditText(const NodeHandle& node) const {
  const LibraryNodeKind kind = KindOf(node);
  switch (kind) {
    case LibraryNodeKind::SnipDescription:
    case LibraryNodeKind::VariableValue:
    case LibraryNodeKind::VariableValue2:
      // The value as its row holds it, not as the line shows it.
      try {
        const std::unique_ptr<LibraryStore> store = hooks_.store();
        if (!store) return {};
        if (kind == LibraryNodeKind::SnipDescription) {
          const std::optional<SnipRow> snip = store->FindSnip(RecordOf(node));
          return snip ? snip->description : QString();
        }
        const std::optional<VariableRow> row = store->FindVariable(RecordOf(node));
        if (!row) return {};
        return kind == LibraryNodeKind::VariableValue ? row->value : LibraryTexts::Number(row->value2);
      } catch (const std::exception&) {
        return {};  // the edit was refused already: a row that cannot be read is not edited
      }
    default:
      return BareName(node);
  }
}

bool LibraryEditor::CanRename(const NodeHandle& node) {
  const LibraryNodeKind kind = KindOf(node);
  const char* hint = nullptr;
  switch (kind) {
    case LibraryNodeKind::Library:
      if (!IsSystemNode(node)) hint = "Edit Library Name... Escape cancels";
      break;
    case LibraryNodeKind::Category:
      if (!IsSystemNode(node)) hint = "Edit Category Name... Escape cancels";
      break;
    case LibraryNodeKind::Package:
      hint = "Edit Package Name... Escape cancels";
      break;
    case LibraryNodeKind::Handler:
      if (RecordOf(node) != -1) hint = "Edit Handler Name... Escape cancels";
      break;
    case LibraryNodeKind::Header:
      hint = "Edit Header Name... Escape cancels";
      break;
    case LibraryNodeKind::Snip:
      hint = "Edit Function Name... Escape cancels";
      break;
    case LibraryNodeKind::SnipDescription:
      hint = "Edit Function Description... Escape cancels";
      break;
    case LibraryNodeKind::Variable:
    case LibraryNodeKind::VariableValue:
    case LibraryNodeKind::VariableValue2: {
      // A built-in variable is filled in by the add-in itself; its name and value are not the user's to change.
      // A variable that cannot be read is not edited; the refusal says nothing.
      try {
        const std::unique_ptr<LibraryStore> store = hooks_.store();
        const std::optional<VariableRow> row = store ? store->FindVariable(RecordOf(node)) : std::nullopt;
        if (row && row->value != u"AUTO") hint = "Edit Variable Value... Escape cancels";
      } catch (const std::exception&) {
        hint = nullptr;
      }
      break;
    }
    default:
      break;
  }
  if (hint == nullptr) return false;
  hooks_.status(QString::fromLatin1(hint));
  return true;
}

bool LibraryEditor::Rename(const NodeHandle& node, QString& text) {
  const LibraryNodeKind kind = KindOf(node);
  const qint64 id = RecordOf(node);
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return false;
    bool written = false;
    QString stored = text;
    switch (kind) {
      case LibraryNodeKind::Library:
        stored = text.left(kLibraryNameLimit);
        written = store->RenameLibrary(id, stored);
        break;
      case LibraryNodeKind::Category:
        stored = text.left(kCategoryNameLimit);
        written = store->RenameCategory(id, stored);
        break;
      case LibraryNodeKind::Package:
        stored = text.left(kPackageNameLimit);
        written = store->RenamePackage(id, stored);
        break;
      case LibraryNodeKind::Handler:
      case LibraryNodeKind::Header:
        if (id == -1) return false;
        stored = text.left(kTemplateNameLimit);
        written = store->RenameTemplate(kind == LibraryNodeKind::Handler ? TemplateKind::Handler : TemplateKind::Header,
                                        id, stored);
        break;
      case LibraryNodeKind::Snip:
        stored = text.left(kSnipNameLimit);
        written = store->RenameSnip(id, stored);
        break;
      case LibraryNodeKind::Variable:
        stored = text.left(kVariableNameLimit);
        written = store->RenameVariable(id, stored);
        break;
      case LibraryNodeKind::VariableValue:
        written = store->SetVariableValue(id, text);
        break;
      case LibraryNodeKind::SnipDescription:
        written = store->SetSnipDescription(id, text);
        break;
      case LibraryNodeKind::VariableValue2:
        written = store->SetVariableValue2(id, LeadingNumber(text));
        stored = LibraryTexts::Number(LeadingNumber(text));
        break;
      default:
        return false;
    }
    if (!written) {
      prompts_.Tell(QStringLiteral("Error in database - can't find %1 id [%2]").arg(KindWord(kind).toLower()).arg(id),
                    Icon::Critical, QStringLiteral("Label Edit"));
      return false;
    }
    // The label shows what was stored, in the form the tree gives it.
    switch (kind) {
      case LibraryNodeKind::VariableValue:
        text = LibraryTexts::Value(stored);
        break;
      case LibraryNodeKind::SnipDescription:
        text = LibraryTexts::Description(stored);
        break;
      case LibraryNodeKind::VariableValue2:
        text = LibraryTexts::Value2(stored);
        break;
      case LibraryNodeKind::Variable: {
        text = stored;
        const NodeHandle tag_node = tree_.Find(LibraryNodeKey::VariableTag(node.Key()));
        if (tag_node) tag_node.SetText(LibraryTexts::Tag(VariableToken(stored)));
        break;
      }
      case LibraryNodeKind::Snip: {
        text = stored;
        // The package entries of the snip show the same row.
        for (const NodeHandle& entry : RecordNodes(tree_, LibraryNodeKind::PackageSnip, id)) entry.SetText(stored);
        break;
      }
      default:
        text = IsCounted(kind) ? LibraryTexts::Counted(stored, node.Children()) : stored;
        break;
    }
    return true;
  } catch (const std::exception& error) {
    Fail(error, QStringLiteral("Label Edit"));
    return false;
  }
}

bool LibraryEditor::ConfirmDelete(const NodeHandle& node, const QString& word) {
  if (!settings_.confirm_deletes) return true;
  return prompts_.Ask(QStringLiteral("Are you sure you want to delete -> ") + node.Text(), Buttons::YesNo,
                      Icon::Question, QStringLiteral("Delete ") + word) == Answer::Yes;
}

void LibraryEditor::RemoveNode(const NodeHandle& node) {
  UpdateNodeCount(node, false);
  tree_.Remove(node);
}

void LibraryEditor::DeleteSelected(LibraryNodeKind kind) {
  const NodeHandle node = tree_.SelectedItem();
  const QString word = KindWord(kind);
  const QString title = QStringLiteral("Delete ") + word;
  if (!node) {
    if (kind == LibraryNodeKind::Snip) QApplication::beep();
    return;
  }
  const LibraryNodeKind node_kind = KindOf(node);
  const bool matches =
      node_kind == kind || (kind == LibraryNodeKind::Snip && node_kind == LibraryNodeKind::PackageSnip);
  const auto refuse = [&](const char* text, Icon icon) { prompts_.Tell(QString::fromLatin1(text), icon, title); };
  const auto not_found = [&](qint64 id) {
    prompts_.Tell(QStringLiteral("Error in database - can't find %1 id [%2]")
                      .arg(kind == LibraryNodeKind::Snip ? QStringLiteral("function") : word.toLower())
                      .arg(id),
                  Icon::Critical, title);
  };
  const qint64 id = RecordOf(node);
  try {
    const std::unique_ptr<LibraryStore> store = hooks_.store();
    if (!store) return;
    switch (kind) {
      case LibraryNodeKind::Library: {
        if (matches && IsSystemNode(node))
          return refuse("This is a system library and cannot be deleted", Icon::Information);
        if (!matches) return refuse("There is no library selected", Icon::Exclamation);
        // The tree may not show every row: the table decides.
        if (node.Children() > 0 || store->CategoryCount(id) > 0) {
          return refuse("There are still categories in this library, Cannot delete", Icon::Information);
        }
        // The tree shows a library that the table no longer holds any of.
        if (store->Libraries().empty()) return refuse("There are no records in the library table", Icon::Information);
        if (!ConfirmDelete(node, word)) return;
        if (!store->DeleteLibrary(id)) return not_found(id);
        break;
      }
      case LibraryNodeKind::Category: {
        if (matches && IsSystemNode(node))
          return refuse("This is a system category and cannot be deleted", Icon::Information);
        if (!matches) return refuse("There is no category selected", Icon::Exclamation);
        const std::optional<CategoryRow> row = [&]() -> std::optional<CategoryRow> {
          for (const CategoryRow& category : store->CategoriesOf(RecordOf(node.Parent()))) {
            if (category.cat_id == id) return category;
          }
          return std::nullopt;
        }();
        if (node.Children() > 0 || (row && store->SnipCount(id, row->lib_id) > 0)) {
          return refuse("There are still functions in this category, Cannot delete", Icon::Information);
        }
        if (!ConfirmDelete(node, word)) return;
        if (!store->DeleteCategory(id)) return not_found(id);
        break;
      }
      case LibraryNodeKind::Snip: {
        if (!matches) return refuse("There is no function selected", Icon::Exclamation);
        if (!ConfirmDelete(node, word)) return;
        if (node_kind == LibraryNodeKind::PackageSnip) {
          // Only the entry goes: the snip stays in its category, and so does any edit of it.
          if (!store->RemoveFromPackage(RecordOf(node.Parent()), id)) return not_found(id);
          RemoveNode(node);
          return;
        }
        const std::optional<std::vector<qint64>> packages = store->DeleteSnip(id);
        if (!packages) return not_found(id);
        for (const qint64 package_id : *packages) {
          const NodeHandle package = FindRecordNode(tree_, LibraryNodeKind::Package, package_id);
          if (!package) continue;
          for (const NodeHandle& entry : tree_.ChildrenOf(package)) {
            if (RecordOf(entry) == id && KindOf(entry) == LibraryNodeKind::PackageSnip) {
              RemoveNode(entry);
              break;
            }
          }
        }
        hooks_.forget(LibraryNodeKind::Snip, id);
        break;
      }
      case LibraryNodeKind::Handler:
      case LibraryNodeKind::Header: {
        const bool handler = kind == LibraryNodeKind::Handler;
        const qint64 default_id = handler ? settings_.default_handler : settings_.default_header;
        if (matches && id == default_id) {
          return refuse(handler ? "This is your default handler, select a new default handler before deleting."
                                : "This is your default header, select a new default header before deleting.",
                        Icon::Information);
        }
        if (!matches) {
          return refuse(handler ? "There is no handler selected" : "There is no header selected", Icon::Exclamation);
        }
        if (!ConfirmDelete(node, word)) return;
        if (id < 0 || !store->DeleteTemplate(handler ? TemplateKind::Handler : TemplateKind::Header, id)) {
          return not_found(id);
        }
        hooks_.forget(kind, id);
        break;
      }
      case LibraryNodeKind::Package: {
        if (!matches) return refuse("There is no package selected", Icon::Exclamation);
        if (node.Children() > 0 || store->PackageEntryCount(id) > 0) {
          return refuse("There are still functions in this package, Cannot delete", Icon::Information);
        }
        if (!ConfirmDelete(node, word)) return;
        if (!store->DeletePackage(id)) return not_found(id);
        hooks_.forget(kind, id);
        break;
      }
      case LibraryNodeKind::Variable: {
        if (!matches) return refuse("There is no variable selected", Icon::Exclamation);
        if (!ConfirmDelete(node, word)) return;
        const std::optional<VariableRow> row = store->FindVariable(id);
        if (!row) return not_found(id);
        if (row->value == u"AUTO") return refuse("This is a system variable, cannot delete.", Icon::Information);
        if (!store->DeleteVariable(id)) return not_found(id);
        break;
      }
      default:
        return;
    }
    RemoveNode(node);
  } catch (const std::exception& error) {
    switch (kind) {
      case LibraryNodeKind::Library:
      case LibraryNodeKind::Category:
        Fail(error, QStringLiteral("Method / Delete%1 failed").arg(word));
        break;
      case LibraryNodeKind::Snip:
        Fail(error, title);
        break;
      default:
        Report(error, QStringLiteral("Delete") + word);
        break;
    }
  }
}

}  // namespace library
