#include "printing/report_pictures.h"

#include "branches/classification.h"
#include "core/static_tables.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"

namespace printing {

ReportPictures TreePictures(const controls::ImageList& images, const core::Settings& settings) {
  ReportPictures pictures;
  pictures.component = [&images](const ide::Component& component) {
    return images.Icon(core::ComponentTypeInfo(component.Type()).image);
  };
  const bool method_categories = settings.options[core::Option::MethodCategories];
  const bool variable_types = settings.options[core::Option::VariableTypes];
  pictures.member = [&images, method_categories, variable_types](const ide::Component& component,
                                                                 const ide::Member& member) {
    const ide::CodeModule* module = component.GetCodeModule();
    if (!module) return QIcon();
    const branches::ModuleCode code{module->AllLines(), module->Outline(),
                                    component.Type() == ide::ComponentType::ClassModule};
    const vb::Member plain{member.name, member.type, member.scope, member.code_location};
    const branches::Image image = branches::ReportImage(
        code, plain, core::ComponentTypeInfo(component.Type()).class_name, method_categories, variable_types);
    return images.Icon(int(image));
  };
  return pictures;
}

}  // namespace printing
