#pragma once
/// Reads a type library from its bytes: a bare library file (.tlb), or the TYPELIB resource of a program or control
/// (.dll, .ocx, .exe), which is read as data and never loaded. Every count and offset is checked against the file, so
/// a damaged or hostile file gives a vb::Error, never a crash or an allocation beyond the file's own size.

#include <QByteArray>
#include <QString>

#include "platform/typelib/type_library.h"

namespace typelib {

/// `origin` names the file in error messages. `resource` picks the TYPELIB resource of a program (1 is the first
/// library; some carry more under 2 or 3); a bare library ignores it.
TypeLibrary ReadTypeLibrary(const QByteArray& bytes, const QString& origin, int resource = 1);

/// Reads the file; vb::Error (file not found) when it cannot be opened.
TypeLibrary ReadTypeLibraryFile(const QString& path, int resource = 1);

/// The bytes of the TYPELIB resource of that id in a PE file.
QByteArray FindTypeLibResource(const QByteArray& pe, int resource, const QString& origin);

}  // namespace typelib
