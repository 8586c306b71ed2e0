#include "codetools/enums.h"

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace codetools {

std::vector<ComponentEnums> ProjectEnums(const ide::Project& project) {
  std::vector<ComponentEnums> out;
  for (const auto& component : project.Components()) {
    if (!ide::HasCode(component->Type()) || !component->GetCodeModule()) continue;
    ComponentEnums entry{component->Name(), {}};
    for (const vb::Declaration& declaration : component->GetCodeModule()->Outline().Declarations()) {
      if (declaration.kind != vb::DeclarationKind::Enum || declaration.inactive) continue;
      EnumInfo info{declaration.name, {}};
      for (const vb::BlockMember& member : declaration.members) info.members << member.name;
      entry.enums.push_back(std::move(info));
    }
    if (!entry.enums.empty()) out.push_back(std::move(entry));
  }
  return out;
}

std::vector<EnumInfo> LibraryEnums(ide::Vbe& vbe, const ide::Reference& reference) {
  if (reference.IsBroken()) {
    throw vb::Error(vb::ErrorNumber::FileNotFound, QStringLiteral("Can't find reference to %1").arg(reference.name));
  }
  const auto library = vbe.OpenLibrary(reference.full_path, reference.resource);
  std::vector<EnumInfo> out;
  if (!library) return out;
  for (const typelib::TypeInfo& type : library->Types()) {
    if (type.kind != typelib::TypeKind::Enum) continue;
    EnumInfo info{type.name, {}};
    for (const typelib::Member& member : type.members) info.members << member.name;
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace codetools
