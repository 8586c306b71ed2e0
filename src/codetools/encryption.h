#pragma once
/// Encrypt and Decrypt Selection: the selected lines of the active pane become comment lines that hold their text
/// enciphered, framed by two marker lines, and back again. Each project has one key, set once by the first user who
/// runs either command and kept, enciphered, in the project with his name. The cipher hides code from a glance; it
/// is no protection.

#include <QString>
#include <QStringList>
#include <optional>

#include "codetools/cipher.h"
#include "platform/vb/codepage.h"

namespace controls {
class Prompts;
}
namespace ide {
class Vbe;
}

namespace codetools {

/// The text at the end of every plain line that proves a line was deciphered right.
QString CheckText();

/// One line enciphered as a comment, or why it cannot be: a character the code page cannot hold, or a line too long
/// to come back (the armour's limit, or the editor's line length once enciphered).
struct EncryptedLine {
  QString text;
  QString refusal;
};
EncryptedLine EncryptLine(const QString& line, const CipherKeys& keys, const vb::Codepage& codepage);
/// The line that an encrypted line holds; empty for a line that is no encrypted line of ours (also an indented one).
std::optional<QString> DecryptLine(const QString& line, const CipherKeys& keys, const vb::Codepage& codepage);

/// The longest line the editor takes.
inline constexpr int kMaxLineLength = 1023;

enum class SecureDirection { Encrypt = 1, Decrypt = 2 };

struct SecureContext {
  ide::Vbe& vbe;
  controls::Prompts& prompts;
  /// The programmer's name; set when the user is asked for it.
  QString& programmers_name;
  CipherKeys keys;
};

struct SecureResult {
  bool changed = false;
  int lines = 0;
};

/// The whole command on the active pane's selection: the checks and questions, the key, and one replacement of the
/// range. A selection that ends at column 1 of a line leaves that line out. Decrypting turns every encrypted line of
/// the range back and takes out the range's marker lines; lines that are not ours stay.
SecureResult SecureSelection(SecureContext& context, SecureDirection direction);

}  // namespace codetools
