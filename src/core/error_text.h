#pragma once
/// The text of an error as the add-in's messages show it: "Error: " with its number and description.

#include <QString>
#include <exception>

namespace core {

/// "Error: 3027 - The database is read-only" for the program's own errors, the plain text for any other.
QString ErrorText(const std::exception& error);

}  // namespace core
