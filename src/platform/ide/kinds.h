#pragma once
/// The numbers of the object model, with the values that the IDE gives them and that callers store or compare.

#include "platform/vb/outline.h"

namespace ide {

using vb::MemberType;
using vb::ProcKind;
using vb::Scope;

enum class ComponentType : int {
  StdModule = 1,
  ClassModule = 2,
  MSForm = 3,
  ResFile = 4,
  VBForm = 5,
  VBMDIForm = 6,
  PropPage = 7,
  UserControl = 8,
  DocObject = 9,
  RelatedDocument = 10,
  ActiveXDesigner = 11,
};

/// Whether components of this type carry a designer (a form-like surface with controls).
constexpr bool HasDesigner(ComponentType type) {
  return type == ComponentType::VBForm || type == ComponentType::VBMDIForm || type == ComponentType::PropPage ||
         type == ComponentType::UserControl || type == ComponentType::DocObject ||
         type == ComponentType::ActiveXDesigner || type == ComponentType::MSForm;
}

/// Whether components of this type have a code module.
constexpr bool HasCode(ComponentType type) {
  return type != ComponentType::ResFile && type != ComponentType::RelatedDocument;
}

enum class ProjectType : int { Exe = 0, OleDll = 1, Control = 2, OleExe = 3 };

enum class WindowType : int {
  CodeWindow = 0,
  Designer = 1,
  Browser = 2,
  Watch = 3,
  Locals = 4,
  Immediate = 5,
  ProjectWindow = 6,
  PropertyWindow = 7,
  Find = 8,
  FindReplace = 9,
  Toolbox = 10,
  LinkedWindowFrame = 11,
  MainWindow = 12,
  Preview = 13,
  ColorPalette = 14,
  ToolWindow = 15,
};

enum class WindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };

enum class CodePaneView : int { Procedure = 0, FullModule = 1 };

enum class ControlType : int { Lightweight = 1, Standard = 2, Container = 3 };

enum class ReferenceKind : int { TypeLib = 0, Project = 1 };

enum class CommandBarControlType : int { Button = 1, Popup = 10 };

}  // namespace ide
