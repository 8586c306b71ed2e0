#include "codetools/cipher.h"

#include <cctype>

namespace codetools {

namespace {

constexpr int kOffset = 37;     // algorithm 2
constexpr quint8 kMask = 0xA5;  // algorithms 6 and 7

quint8 SwapHalves(quint8 c) { return quint8((c << 4) | (c >> 4)); }
quint8 RotateRight(quint8 c, int n) { return quint8((c >> n) | (c << (8 - n))); }
quint8 RotateLeft(quint8 c, int n) { return quint8((c << n) | (c >> (8 - n))); }
quint8 ReverseBits(quint8 c) {
  quint8 out = 0;
  for (int i = 0; i < 8; ++i) {
    if (c & (1 << i)) out |= quint8(1 << (7 - i));
  }
  return out;
}

int AlgorithmOf(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return 0;
}

bool Off(const QByteArray& flags, qsizetype index) { return index < flags.size() && flags[index] == '1'; }

QByteArray KeyOf(const KeySet& set) {
  QByteArray key;
  for (qsizetype i = 0; i < set.key.size(); ++i) {
    if (!Off(set.key_off, i)) key += set.key[i];
  }
  return key;
}

QByteArray Pass(const QByteArray& work, const KeySet& set, qsizetype entry, const QByteArray& key, bool encipher) {
  if (Off(set.algorithm_off, entry)) return work;
  const int algorithm = AlgorithmOf(set.algorithms[entry]);
  QByteArray out(work.size(), '\0');
  for (qsizetype i = 0; i < work.size(); ++i) out[i] = char(CipherChar(quint8(work[i]), encipher, algorithm, key));
  return out;
}

}  // namespace

bool IsUsable(const KeySet& set) {
  const QByteArray key = KeyOf(set);
  for (qsizetype i = 0; i < set.algorithms.size(); ++i) {
    const char digit = set.algorithms[i];
    if (!std::isxdigit(static_cast<unsigned char>(digit))) return false;
    const int algorithm = AlgorithmOf(digit);
    if (algorithm == 2 && i > 0) return false;
    if (algorithm == 0 && key.isEmpty()) return false;
    if (algorithm == 4 && key.size() < 2) return false;
  }
  return !set.algorithms.isEmpty();
}

CipherKeys CipherKeysOf(const QString& algorithms1, const QString& key1, const QString& algorithms2,
                        const QString& key2) {
  CipherKeys keys;
  const KeySet project{algorithms1.toLatin1(), key1.toLatin1(), {}, {}};
  const KeySet lines{algorithms2.toLatin1(), key2.toLatin1(), {}, {}};
  if (IsUsable(project)) keys.project = project;
  if (IsUsable(lines)) keys.lines = lines;
  return keys;
}

quint8 CipherChar(quint8 c, bool encipher, int algorithm, const QByteArray& key) {
  switch (algorithm) {
    case 0:
      return key.isEmpty() ? c : quint8(c ^ quint8(key.back()));
    case 2:
      if (encipher) return quint8(c - kOffset < 0 ? c - kOffset + 255 : c - kOffset);
      return quint8(c + kOffset > 255 ? c + kOffset - 255 : c + kOffset);
    case 4:
      return key.size() < 2 ? c : quint8(c ^ quint8(key[0]) ^ quint8(key[1]));
    case 5:
      return encipher ? quint8(~SwapHalves(c)) : SwapHalves(quint8(~c));
    case 6:
      return quint8(c ^ kMask);
    case 7:
      return quint8(c ^ kMask ^ 1);
    case 8:
      return encipher ? quint8(~SwapHalves(c)) : SwapHalves(quint8(~c));
    case 9:
      return SwapHalves(c);
    case 10:
      return encipher ? RotateRight(c, 1) : RotateLeft(c, 1);
    case 11:
      return quint8(~c);
    case 12:
      return ReverseBits(c);
    case 13:
      return encipher ? RotateRight(c, 3) : RotateLeft(c, 3);
    default:  // 1, 3, 14 and 15 reorder a text and leave a single character as it is
      return c;
  }
}

QByteArray ArmourEncode(const QByteArray& text) {
  QByteArray out;
  const QByteArray length = QByteArray::number(text.size()).rightJustified(3, '0').right(3);
  for (const char digit : length) out += char(digit - '0' + 32);
  QByteArray padded = text;
  while (padded.size() % 3) padded += ' ';
  for (qsizetype i = 0; i < padded.size(); i += 3) {
    const auto b1 = quint8(padded[i]), b2 = quint8(padded[i + 1]), b3 = quint8(padded[i + 2]);
    const quint8 values[] = {quint8(b1 >> 2), quint8(((b1 & 3) << 4) | (b2 >> 4)), quint8(((b2 & 15) << 2) | (b3 >> 6)),
                             quint8(b3 & 63)};
    for (const quint8 v : values) out += v == 0 ? '`' : char(v + 32);
  }
  return out;
}

QByteArray ArmourDecode(const QByteArray& text) {
  if (text.size() < 3) return {};
  int length = 0;
  for (int i = 0; i < 3; ++i) length = length * 10 + std::clamp(int(quint8(text[i])) - 32, 0, 9);
  QByteArray body = text.mid(3);
  body.replace('`', ' ');
  QByteArray out;
  for (qsizetype i = 0; i + 3 < body.size(); i += 4) {
    const int c1 = quint8(body[i]) - 32, c2 = quint8(body[i + 1]) - 32, c3 = quint8(body[i + 2]) - 32,
              c4 = quint8(body[i + 3]) - 32;
    out += char(((c1 << 2) | (c2 >> 4)) & 0xFF);
    out += char((((c2 & 15) << 4) | (c3 >> 2)) & 0xFF);
    out += char((((c3 & 3) << 6) | c4) & 0xFF);
  }
  return out.left(length);
}

QByteArray EncryptBytes(const QByteArray& text, int number, const CipherKeys& keys) {
  const KeySet& set = keys.Of(number);
  const QByteArray key = KeyOf(set);
  QByteArray work = text;
  for (qsizetype j = 0; j < set.algorithms.size(); ++j) work = Pass(work, set, j, key, true);
  return number == 1 ? work : ArmourEncode(work);
}

QByteArray DecryptBytes(const QByteArray& text, int number, const CipherKeys& keys) {
  const KeySet& set = keys.Of(number);
  const QByteArray key = KeyOf(set);
  QByteArray work = number == 1 ? text : ArmourDecode(text);
  for (qsizetype j = set.algorithms.size(); j-- > 0;) work = Pass(work, set, j, key, false);
  return work;
}

}  // namespace codetools
