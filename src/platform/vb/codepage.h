#pragma once
/// The ANSI code page that a project's text files are written in. No file names its code page, so it is a setting:
/// Windows-1252 unless the user says otherwise. 1252 and 1251 are built in; other pages go through Qt by name.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vb {

class Codepage {
 public:
  /// Windows-1252.
  Codepage();
  /// 1252, 1251, or any number whose page Qt knows as "windows-N" or "cpN". Empty when unknown.
  static std::optional<Codepage> FromNumber(int number);
  /// "windows-1252", "cp1251", "1251", or any name that Qt's converters know. Empty when unknown.
  static std::optional<Codepage> FromName(QStringView name);

  /// The Windows number when there is one (0 for a page known only by name).
  int Number() const { return number_; }
  QString Name() const { return name_; }

  /// Never fails. In the built-in pages every byte has a character, so decoding and encoding again gives the same
  /// bytes; the few bytes a page leaves undefined become the control characters of the same number.
  QString Decode(QByteArrayView bytes) const;
  /// The bytes of the text, or empty when a character has no byte in this page (nothing is replaced by '?').
  std::optional<QByteArray> Encode(QStringView text) const;
  /// The index in the text of the first character that this page cannot hold, or empty when all fit.
  std::optional<qsizetype> FirstUnencodable(QStringView text) const;

  friend bool operator==(const Codepage& a, const Codepage& b) { return a.name_ == b.name_; }

 private:
  using Table = std::array<char16_t, 256>;
  Codepage(int number, QString name, const Table* table);
  std::optional<QByteArray> EncodeThroughQt(QStringView text) const;

  int number_ = 1252;
  QString name_;
  const Table* table_ = nullptr;  // built-in page; null for one that Qt converts by name
};

}  // namespace vb
