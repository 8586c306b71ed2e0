#include "codetools/encryption.h"

#include "codetools/line_transforms.h"
#include "codetools/rewrite.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace codetools {

namespace {

const QString kSection = QStringLiteral("Kelmora");
const QString kSecurity = QStringLiteral("Security");
const QString kCountMark = QStringLiteral("~*@");

/// Bytes kept in a QString one character a byte, so any code survives the project file.
QString BytesText(const QByteArray& bytes) { return QString::fromLatin1(bytes); }
QByteArray TextBytes(const QString& text) { return text.toLatin1(); }

}  // namespace

QString CheckText() { return QStringLiteral("|OPx+chk|"); }

EncryptedLine EncryptLine(const QString& line, const CipherKeys& keys, const vb::Codepage& codepage) {
  qsizetype blanks = 0;
  while (blanks < line.size() && line[blanks] == u' ') ++blanks;
  QString plain = line.mid(blanks) + CheckText();
  if (blanks > 999) return {{}, QStringLiteral("it is indented by more than 999 blanks")};
  if (blanks > 0) plain += kCountMark + QString::number(blanks).rightJustified(3, u'0');
  if (line.contains(QChar(0))) return {{}, QStringLiteral("it holds a character that cannot be enciphered")};
  const std::optional<QByteArray> bytes = codepage.Encode(plain);
  if (!bytes) return {{}, QStringLiteral("it holds a character that the code page cannot hold")};
  const QByteArray enciphered = EncryptBytes(*bytes, 2, keys);
  if (bytes->size() > kArmourLimit || enciphered.size() + 1 > kMaxLineLength) {
    return {{}, QStringLiteral("it is too long to be enciphered and read back")};
  }
  return {u'\'' + QString::fromLatin1(enciphered), {}};
}

std::optional<QString> DecryptLine(const QString& line, const CipherKeys& keys, const vb::Codepage& codepage) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith(u'\'')) return std::nullopt;
  const QString body = trimmed.mid(1);
  for (const QChar c : body) {
    if (c.unicode() > 0xFF) return std::nullopt;
  }
  QString plain = codepage.Decode(DecryptBytes(body.toLatin1(), 2, keys));
  QString lead;
  if (plain.size() >= 6 && plain.mid(plain.size() - 6, 3) == kCountMark) {
    bool ok = false;
    const int count = plain.right(3).toInt(&ok);
    if (!ok) return std::nullopt;
    plain.chop(6);
    lead = QString(count, u' ');
  }
  if (!plain.endsWith(CheckText())) return std::nullopt;
  plain.chop(CheckText().size());
  return lead + plain;
}

SecureResult SecureSelection(SecureContext& context, SecureDirection direction) {
  SecureResult result;
  controls::Prompts& prompts = context.prompts;
  ide::CodePane* pane = context.vbe.ActiveCodePane();
  if (!pane || !pane->Module()) return result;
  ide::CodeModule& module = *pane->Module();
  ide::Project* project = module.Parent() ? module.Parent()->Collection() : nullptr;
  if (!project) return result;
  const ide::CodePane::Selection selection = pane->GetSelection();
  if (selection.start_line == selection.end_line && selection.start_column == selection.end_column) {
    prompts.Tell(QStringLiteral("There is no text selected"));
    return result;
  }
  if (!project->Saved()) {
    prompts.Tell(QStringLiteral("The project must be saved before any encryption can be done"),
                 controls::Icon::Information, kSecurity);
    return result;
  }
  const std::optional<QString> typed =
      prompts.InputSecret(QStringLiteral("Enter Encryption Key"), QStringLiteral("Secure Selected Text"));
  if (!typed || typed->isEmpty()) return result;
  const vb::Codepage& codepage = context.vbe.Settings().codepage;
  const std::optional<QByteArray> typed_bytes = codepage.Encode(*typed);
  if (!typed_bytes) {
    prompts.Tell(QStringLiteral("The key holds a character that the project's code page cannot hold"),
                 controls::Icon::Exclamation, kSecurity);
    return result;
  }
  const QString stored = project->FindProperty(kSection, QStringLiteral("Key")).value_or(QString());
  const QString user = project->FindProperty(kSection, QStringLiteral("User")).value_or(QString());
  bool key_to_set = false;
  if (!stored.isEmpty()) {
    if (DecryptBytes(TextBytes(stored), 1, context.keys) != *typed_bytes) {
      prompts.Tell(QStringLiteral("This key is not valid for this project\r\nContact ") + user,
                   controls::Icon::Exclamation, kSecurity);
      return result;
    }
  } else {
    if (prompts.Ask(QStringLiteral("Your Programmers Name will be recorded as the creator of the Encryption key for "
                                   "this project\r\nOnly one Encryption key can ever be set for a project, and it "
                                   "cannot be changed"),
                    controls::Buttons::OkCancel, controls::Icon::Information, kSecurity) != controls::Answer::Ok) {
      return result;
    }
    if (context.programmers_name.trimmed().size() < 2) {
      const std::optional<QString> name =
          prompts.Input(QStringLiteral("Enter the Programmer's Name"), QStringLiteral("Secure Selected Text"));
      if (!name || name->trimmed().isEmpty()) return result;
      context.programmers_name = *name;
    }
    key_to_set = true;
  }

  // The lines the selection touches; one that the selection ends in at column 1 is not among them.
  const int first = std::max(1, selection.start_line);
  int count = selection.end_line == selection.start_line
                  ? 1
                  : selection.end_line - selection.start_line + (selection.end_column > 1 ? 1 : 0);
  count = std::min(count, module.CountOfLines() - first + 1);
  if (count < 1) return result;
  const QStringList lines = module.AllLines().mid(first - 1, count);

  Rewrite rewrite;
  if (direction == SecureDirection::Encrypt) {
    rewrite.Add(EncryptionBeginMarker());
    for (int i = 0; i < count; ++i) {
      const EncryptedLine line = EncryptLine(lines[i], context.keys, codepage);
      if (!line.refusal.isEmpty()) {
        // Nothing is changed when any line could not come back.
        prompts.Tell(QStringLiteral("Line %1 cannot be encrypted: %2.").arg(first + i).arg(line.refusal),
                     controls::Icon::Exclamation, kSecurity);
        return result;
      }
      rewrite.Keep(line.text, i);
    }
    if (!rewrite.lines.isEmpty()) rewrite.Add(EncryptionEndMarker());
  } else {
    for (int i = 0; i < count; ++i) {
      if (IsEncryptionMarker(lines[i], true) || IsEncryptionMarker(lines[i], false)) continue;
      const std::optional<QString> plain = DecryptLine(lines[i], context.keys, codepage);
      rewrite.Keep(plain ? *plain : lines[i], i);
      if (plain) ++result.lines;
    }
  }

  if (key_to_set) {
    project->WriteProperty(kSection, QStringLiteral("User"), context.programmers_name);
    project->WriteProperty(kSection, QStringLiteral("Key"), BytesText(EncryptBytes(*typed_bytes, 1, context.keys)));
  }
  try {
    WriteRewrite(module, first, count, rewrite);
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    prompts.Tell(error.Description(), controls::Icon::Exclamation, kSecurity);
    return result;
  }
  if (direction == SecureDirection::Encrypt) result.lines = count;
  result.changed = true;
  return result;
}

}  // namespace codetools
