#pragma once
/// The text cipher: a key set names a list of sixteen small character algorithms and a key; enciphering runs the
/// listed algorithms over the text's 8-bit codes one after another, and every key set but the first then armours the
/// result into printable characters. It hides code from a glance and protects nothing: anyone with this program, or
/// with an afternoon, reads it back.

#include <QByteArray>
#include <QString>
#include <optional>

namespace codetools {

/// One key set: its algorithms in enciphering order, each a hexadecimal digit, and its key. An algorithm or key
/// character may be switched off (its pass leaves the text as it is, or it adds nothing to the key).
struct KeySet {
  QByteArray algorithms;
  QByteArray key;
  QByteArray algorithm_off;  // "1" at a position switches that pass off; shorter means on
  QByteArray key_off;
};

/// The two built-in key sets, which the settings may replace: 1 for the project's key (not armoured), 2 for the
/// lines of code (armoured). Code written under one pair reads back only under the same pair.
struct CipherKeys {
  KeySet project = {"2B95C0A4", "Plx4#kQ", {}, {}};
  KeySet lines = {"2D6A139F0C47", "oRv&n3+W", {}, {}};
  const KeySet& Of(int number) const { return number == 1 ? project : lines; }
};

/// Whether a key set can be used: hexadecimal digits only, algorithm 2 (which cannot carry code 0) first if at all,
/// a key of one character for algorithm 0 and of two for algorithm 4.
bool IsUsable(const KeySet& set);

/// The key sets of the settings' texts; one that is not usable gives the built-in one.
CipherKeys CipherKeysOf(const QString& algorithms1, const QString& key1, const QString& algorithms2,
                        const QString& key2);

/// One algorithm on one character code; `encipher` false deciphers.
quint8 CipherChar(quint8 code, bool encipher, int algorithm, const QByteArray& key);

/// The armour: a three-digit length field and the text in groups of three codes as four printable characters.
QByteArray ArmourEncode(const QByteArray& text);
QByteArray ArmourDecode(const QByteArray& text);
/// The longest text the armour's length field can hold.
inline constexpr int kArmourLimit = 999;

/// Enciphers or deciphers the codes under key set `number` (1 or 2) of the keys.
QByteArray EncryptBytes(const QByteArray& text, int number, const CipherKeys& keys);
QByteArray DecryptBytes(const QByteArray& text, int number, const CipherKeys& keys);

}  // namespace codetools
