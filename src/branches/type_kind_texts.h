#pragma once
/// The names that the reference branches give a type library's numbers: its type kinds, access kinds and variant
/// types.

#include <QString>

#include "branches/node_spec.h"

namespace branches {

/// The name of a type kind and the picture of its class node: "Enum", "Record", "Module", "Interface",
/// "DispInterface", "Class", "Alias", "Type", "N/A", else "Unknown".
struct KindText {
  QString text;
  Image image = Image::Property;
};
KindText TypeKindText(int kind);
/// The name of an access kind: "Method", "Property Get/Let", "Event", "Constant" for any set with the constant bit.
KindText InvokeKindText(int invoke_kinds);
/// The name of a variant type: "Long", "BSTR", "IDispatch"; a flag that does not stand alone gives "Unknown".
QString VariantTypeText(int var_type);

}  // namespace branches
