#include "platform/vb/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vb {

namespace {

using Table = std::array<char16_t, 256>;
using UpperHalf = std::array<char16_t, 128>;

// The lower half of every ANSI page is ASCII; the pages differ above 0x7F.
constexpr Table MakeTable(const UpperHalf& upper) {
  Table table{};
  for (int i = 0; i < 128; ++i) table[std::size_t(i)] = char16_t(i);
  for (int i = 0; i < 128; ++i) table[128 + std::size_t(i)] = upper[std::size_t(i)];
  return table;
}

// Western European. 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined and stand for themselves.
constexpr UpperHalf kUpper1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Cyrillic. 0x98 is undefined and stands for itself.
constexpr UpperHalf kUpper1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr Table kTable1252 = MakeTable(kUpper1252);
constexpr Table kTable1251 = MakeTable(kUpper1251);

const Table* BuiltInTable(int number) {
  if (number == 1252) return &kTable1252;
  if (number == 1251) return &kTable1251;
  return nullptr;
}

bool QtKnows(const QByteArray& name) {
  if (QStringConverter::encodingForName(name.constData())) return true;
  return QStringDecoder(name.constData()).isValid();
}

// "windows-1251", "cp1251", "CP-1251", "1251" and "ansi_1251" all give 1251.
std::optional<int> WindowsNumber(QStringView name) {
  QString digits;
  QString rest;
  for (const QChar c : name) (c.isDigit() ? digits : rest).append(c.toLower());
  rest.remove(QLatin1Char('-')).remove(QLatin1Char('_'));
  if (digits.isEmpty()) return std::nullopt;
  if (!rest.isEmpty() && rest != u"windows" && rest != u"cp" && rest != u"ansi") return std::nullopt;
  bool ok = false;
  const int number = digits.toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

Codepage::Codepage() : Codepage(1252, QStringLiteral("windows-1252"), &kTable1252) {}

Codepage::Codepage(int number, QString name, const Table* table)
    : number_(number), name_(std::move(name)), table_(table) {}

std::optional<Codepage> Codepage::FromNumber(int number) {
  if (const Table* table = BuiltInTable(number)) {
    return Codepage(number, QStringLiteral("windows-%1").arg(number), table);
  }
  for (const QString& name : {QStringLiteral("windows-%1").arg(number), QStringLiteral("cp%1").arg(number)}) {
    if (QtKnows(name.toLatin1())) return Codepage(number, name, nullptr);
  }
  return std::nullopt;
}

std::optional<Codepage> Codepage::FromName(QStringView name) {
  if (const auto number = WindowsNumber(name)) return FromNumber(*number);
  const QString trimmed = name.trimmed().toString();
  if (trimmed.isEmpty() || !QtKnows(trimmed.toLatin1())) return std::nullopt;
  return Codepage(0, trimmed, nullptr);
}

QString Codepage::Decode(QByteArrayView bytes) const {
  if (!table_) {
    QStringDecoder decoder(name_.toLatin1().constData());
    return decoder.decode(bytes);
  }
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = QChar((*table_)[std::size_t(static_cast<unsigned char>(byte))]);
  return text;
}

std::optional<QByteArray> Codepage::Encode(QStringView text) const {
  if (!table_) return EncodeThroughQt(text);
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit < 0x80) {
      *out++ = char(unit);
      continue;
    }
    int found = -1;
    for (int i = 0x80; i < 0x100; ++i) {
      if ((*table_)[std::size_t(i)] == unit) {
        found = i;
        break;
      }
    }
    if (found < 0) return std::nullopt;
    *out++ = char(found);
  }
  return bytes;
}

std::optional<QByteArray> Codepage::EncodeThroughQt(QStringView text) const {
  // Qt's converters substitute what they cannot hold, so a page known only by name is checked by a round trip.
  QStringEncoder encoder(name_.toLatin1().constData(), QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError() || Decode(bytes) != text) return std::nullopt;
  return bytes;
}

std::optional<qsizetype> Codepage::FirstUnencodable(QStringView text) const {
  if (Encode(text)) return std::nullopt;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair is one character: try it whole.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    if (!Encode(text.mid(i, length))) return i;
    i += length - 1;
  }
  return text.size();
}

}  // namespace vb
