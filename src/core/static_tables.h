#pragma once
/// The fixed tables that name the IDE's component, window and file kinds for the tree: their captions, the folder a
/// component goes into, and the node image that shows each kind.

#include <QString>

namespace core {

struct ComponentTypeRecord {
  QString text;        // "Standard Module", "Form", ...
  int folder = 0;      // the component folder of the project that holds the kind (0: none)
  int image = 0;       // the node image
  QString class_name;  // the prefix of the component's own event procedures; empty for modules and documents
};

/// The record of an IDE component type; any type that is not one of the eleven is a "VB Component".
const ComponentTypeRecord& ComponentTypeInfo(int type);

struct WindowTypeRecord {
  QString text;
  int image = 0;
};

/// The name and node image of an IDE window type; any other type is "UnKnown".
const WindowTypeRecord& WindowTypeText(int type);

struct FileKindRecord {
  QString text;  // "Module", "Form Binary Storage", ... "?" for an extension that is not known
  int image = 0;
  bool component_file = false;  // a component's source file
  bool document = false;        // opened by the program associated with it
};

/// The kind of a file, chosen by the last three characters of its path in capitals.
const FileKindRecord& FileKindText(const QString& path);

}  // namespace core
