#include "core/static_tables.h"

#include <array>

namespace core {
namespace {

// Images are the tree's numbers (the node image list): 2 Module, 3 UserDocument, 4 Form, 5 PropertyPage, 7 Resource
// File, 9 Class, 13 UserControl, 14 MDIForm, 15 Designer, 16 Related Document.
const std::array<ComponentTypeRecord, 12> kComponentTypes = {{
    {QStringLiteral("VB Component"), 0, 2, {}},
    {QStringLiteral("Standard Module"), 2, 2, {}},
    {QStringLiteral("Class Module"), 3, 9, QStringLiteral("Class")},
    {QStringLiteral("MS Form"), 1, 4, QStringLiteral("Form")},
    {QStringLiteral("Resource File"), 8, 7, {}},
    {QStringLiteral("Form"), 1, 4, QStringLiteral("Form")},
    {QStringLiteral("MDI Form"), 1, 14, QStringLiteral("MDIForm")},
    {QStringLiteral("Property Page"), 5, 5, QStringLiteral("PropertyPage")},
    {QStringLiteral("User Control"), 4, 13, QStringLiteral("UserControl")},
    {QStringLiteral("User Document"), 6, 3, QStringLiteral("UserDocument")},
    {QStringLiteral("Related Document"), 8, 16, {}},
    {QStringLiteral("ActiveX Designer"), 7, 15, {}},
}};

const std::array<WindowTypeRecord, 17> kWindowTypes = {{
    {QStringLiteral("Code Window"), 28},
    {QStringLiteral("Designer Window"), 29},
    {QStringLiteral("Object Browser"), 36},
    {QStringLiteral("Watch Window"), 39},
    {QStringLiteral("Locals Window"), 35},
    {QStringLiteral("Immediate Window"), 34},
    {QStringLiteral("Project Window"), 37},
    {QStringLiteral("Properties Window"), 22},
    {QStringLiteral("Find Window"), 41},
    {QStringLiteral("Find & Replace"), 42},
    {QStringLiteral("Toolbox"), 38},
    {QStringLiteral("Linked Window Frame"), 27},
    {QStringLiteral("Main Window"), 33},
    {QStringLiteral("Preview Window"), 43},
    {QStringLiteral("Color Palette"), 40},
    {QStringLiteral("Tool Window"), 38},
    {QStringLiteral("UnKnown"), 27},
}};

struct FileKindRow {
  const char* extension;  // the last three characters of the path, in capitals
  FileKindRecord record;
};

// File images: the component kinds' own for source files; 78 Bitmap, 79 Word Document, 80 Access Database, 81 Text
// File, 82 Project Group, 83 Binary Storage, 84 Remote Registration, 85 Wizard, 86 Resource Template, 87 Document
// Executable, 25 Project File, 7 Resource File, 88 Unknown File.
const std::array<FileKindRow, 21> kFileKinds = {{
    {"BAS", {QStringLiteral("Module"), 2, true, false}},
    {"BMP", {QStringLiteral("Bitmap"), 78, false, true}},
    {"CLS", {QStringLiteral("Class Module"), 9, true, false}},
    {"CTL", {QStringLiteral("User Control"), 13, true, false}},
    {"CTX", {QStringLiteral("User Control Binary Storage"), 83, false, false}},
    {"DOB", {QStringLiteral("User Document"), 3, true, false}},
    {"DOC", {QStringLiteral("Word Document"), 79, false, true}},
    {"DOX", {QStringLiteral("User Document Binary Storage"), 83, false, false}},
    {"DSR", {QStringLiteral("Designer"), 15, true, false}},
    {"FRM", {QStringLiteral("Form"), 4, true, false}},
    {"FRX", {QStringLiteral("Form Binary Storage"), 83, false, false}},
    {"MDB", {QStringLiteral("Access Database"), 80, false, true}},
    {"PAG", {QStringLiteral("Property Page"), 5, true, false}},
    {"RES", {QStringLiteral("Resource"), 7, false, false}},
    {"TXT", {QStringLiteral("Text"), 81, false, true}},
    {"VBD", {QStringLiteral("Document Executable"), 87, false, false}},
    {"VBG", {QStringLiteral("Project Group"), 82, false, false}},
    {"VBP", {QStringLiteral("Project"), 25, false, false}},
    {"VBR", {QStringLiteral("Remote Registration"), 84, false, false}},
    {"VBZ", {QStringLiteral("Wizard"), 85, false, false}},
    {".RC", {QStringLiteral("Resource Template"), 86, false, false}},
}};

const FileKindRecord kUnknownFile{QStringLiteral("?"), 88, false, false};

}  // namespace

const ComponentTypeRecord& ComponentTypeInfo(int type) {
  if (type < 1 || type >= int(kComponentTypes.size())) return kComponentTypes[0];
  return kComponentTypes[std::size_t(type)];
}

const WindowTypeRecord& WindowTypeText(int type) {
  if (type < 0 || type >= int(kWindowTypes.size()) - 1) return kWindowTypes.back();
  return kWindowTypes[std::size_t(type)];
}

const FileKindRecord& FileKindText(const QString& path) {
  const QString extension = path.right(3).toUpper();
  for (const FileKindRow& row : kFileKinds) {
    if (extension == QLatin1String(row.extension)) return row.record;
  }
  return kUnknownFile;
}

}  // namespace core
