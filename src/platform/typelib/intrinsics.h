#pragma once
/// The classes that Visual Basic itself provides (forms, the toolbox controls, Class), read from a catalogue of our
/// own writing and served as the always-present library named "VB" through the same types as any other library.
/// Each class is a coclass with a hidden default interface `_Name` for its properties and methods and a hidden
/// source interface `__Name` for its events; a property's design-time default is the `value` of its Get.

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include "platform/typelib/type_library.h"

namespace typelib {

/// The categories a property of the catalogue may be listed under, in their order: Appearance, Behavior, Data, DDE,
/// Font, List, Misc, Position, Scale, Text.
const QStringList& PropertyCategories();

/// The catalogue that is built into the program.
TypeLibrary IntrinsicLibrary();
/// A catalogue of the same form built into the program under that resource path: the language's own library
/// ":/typelib/vba.json" beside the intrinsic classes. A catalogue may hold, beside its classes, enums (each a list
/// of [name, value] pairs) and modules (functions and constants), and names its library with "library".
TypeLibrary BuiltInLibrary(const QString& path);

/// Builds the library from a catalogue's text; vb::Error (bad file format) naming the entry that is wrong.
TypeLibrary ReadIntrinsicCatalogue(const QByteArray& json);

/// Reads one declaration as Basic writes it: "Sub Move(Left As Single, Optional Top As Variant)",
/// "Function GetFormat(Format As Integer) As Boolean", "KeyPress(KeyAscii As Integer)" for an event, or
/// "Caption As String" for a property. `types` gives the index of each named type that may appear.
Member ParseDeclaration(const QString& declaration, const QHash<QString, int>& types);

/// The properties of a class that have a design-time default, with that default: what a form file leaves out.
std::vector<std::pair<QString, Value>> PropertyDefaults(const TypeLibrary& library, int coclass);

/// The properties of a class that hold a font or a picture and can be set at design time: a form file stores them as
/// a group or beside the form, or not at all.
QStringList ObjectProperties(const TypeLibrary& library, int coclass);

/// A class of the user's own projects as a library that holds it: a coclass whose source interface raises the events
/// its module declares, each given as Basic writes it after `Event` ("Changed(ByVal Total As Currency)"). A type
/// that a parameter names and that is not one of Basic's is a class of the library (a qualified name keeps its last
/// part); an event that cannot be read is left out.
TypeLibrary ProjectClassLibrary(const QString& library_name, const QString& class_name, const QStringList& events);

}  // namespace typelib
