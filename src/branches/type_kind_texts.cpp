#include "branches/type_kind_texts.h"

#include "platform/typelib/type_library.h"

namespace branches {

KindText TypeKindText(int kind) {
  switch (kind) {
    case 0:
      return {QStringLiteral("Enum"), Image::EnumMember};
    case 1:
      return {QStringLiteral("Record"), Image::Class};
    case 2:
      return {QStringLiteral("Module"), Image::Module};
    case 3:
      return {QStringLiteral("Interface"), Image::Class};
    case 4:
      return {QStringLiteral("DispInterface"), Image::Class};
    case 5:
      return {QStringLiteral("Class"), Image::Class};
    case 6:
      return {QStringLiteral("Alias"), Image::Class};
    case 7:
      return {QStringLiteral("Type"), Image::Structure};
    case 8:
      return {QStringLiteral("N/A"), Image::Property};
    default:
      return {QStringLiteral("Unknown"), Image::Property};
  }
}

KindText InvokeKindText(int invoke_kinds) {
  if (invoke_kinds & typelib::InvokeKind::Constant) return {QStringLiteral("Constant"), Image::EnumEntry};
  switch (invoke_kinds) {
    case 1:
      return {QStringLiteral("Method"), Image::PublicMethod};
    case 2:
      return {QStringLiteral("Property Get"), Image::Property};
    case 4:
      return {QStringLiteral("Property Let"), Image::Property};
    case 6:
      return {QStringLiteral("Property Get/Let"), Image::Property};
    case 8:
      return {QStringLiteral("Property Set"), Image::Property};
    case 10:
      return {QStringLiteral("Property Get/Set"), Image::Property};
    case 12:
      return {QStringLiteral("Property Let/Set"), Image::Property};
    case 14:
      return {QStringLiteral("Property Get/Let/Set"), Image::Property};
    case 16:
      return {QStringLiteral("Event"), Image::Event};
    default:
      return {QString(), Image::Property};
  }
}

QString VariantTypeText(int var_type) {
  switch (var_type) {
    case 0:
      return QStringLiteral("Empty");
    case 1:
      return QStringLiteral("NULL");
    case 2:
      return QStringLiteral("Short");
    case 3:
    case 20:
      return QStringLiteral("Long");
    case 4:
    case 14:
      return QStringLiteral("Single");
    case 5:
      return QStringLiteral("Double");
    case 6:
      return QStringLiteral("CY");
    case 7:
      return QStringLiteral("Date");
    case 8:
      return QStringLiteral("BSTR");
    case 9:
      return QStringLiteral("IDispatch");
    case 10:
      return QStringLiteral("Error");
    case 11:
      return QStringLiteral("Boolean");
    case 12:
      return QStringLiteral("Variant");
    case 16:
      return QStringLiteral("Byte");
    case 17:
    case 18:
    case 23:
      return QStringLiteral("UInt");
    case 19:
    case 21:
      return QStringLiteral("ULong");
    case 22:
      return QStringLiteral("Integer");
    case 24:
      return QStringLiteral("Void");
    case 25:
      return QStringLiteral("HResult");
    case 26:
      return QStringLiteral("Pointer");
    case 27:
      return QStringLiteral("SafeArray");
    case 28:
      return QStringLiteral("C Array");
    case 29:
      return QStringLiteral("UDT");
    case 30:
      return QStringLiteral("String");
    case 31:
      return QStringLiteral("Wide String");
    case 64:
      return QStringLiteral("FileTile");
    case 65:
      return QStringLiteral("Blob");
    case 66:
      return QStringLiteral("Stream");
    case 67:
      return QStringLiteral("Storage");
    case 68:
      return QStringLiteral("Remote Object");
    case 69:
      return QStringLiteral("Object");
    case 70:
      return QStringLiteral("Blob Object");
    case 71:
      return QStringLiteral("CF");
    case 72:
      return QStringLiteral("CLSID");
    case 4096:
      return QStringLiteral("Vector");
    case 8192:
      return QStringLiteral("Array");
    case 16384:
      return QStringLiteral("ByRef");
    case 32768:
      return QStringLiteral("Reserved");
    default:
      return QStringLiteral("Unknown");
  }
}

}  // namespace branches
