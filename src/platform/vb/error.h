#pragma once
/// The one error the platform layer throws: a number, as Visual Basic would raise it, and a description that names
/// what failed (a file, a line, a member).

#include <QString>
#include <stdexcept>

namespace vb {

/// Error numbers that callers test for.
enum class ErrorNumber : int {
  BadFileName = 52,
  FileNotFound = 53,
  InputPastEnd = 62,
  PathFileAccess = 75,
  PathNotFound = 76,
  SubscriptOutOfRange = 9,
  InvalidProcedureCall = 5,
  Overflow = 6,
  SubOrFunctionNotDefined = 35,
  ObjectRequired = 424,
  BadFileFormat = 321,
  FileChangedOnDisk = 70,  // "Permission denied": the file on disk is not the one that was read
  CannotEncode = 40010,
  ModuleReadOnly = 40198,
  PrinterError = 482,
  ElementNotFound = 35601,  // a tree or list has no item of that key or index
  KeyNotUnique = 35602,
  SettingsWriteFailed = 26001,  // the settings file refused a write
};

class Error : public std::runtime_error {
 public:
  Error(ErrorNumber number, const QString& description);
  ErrorNumber Number() const { return number_; }
  int Code() const { return int(number_); }
  const QString& Description() const { return description_; }

 private:
  ErrorNumber number_;
  QString description_;
};

}  // namespace vb
