#pragma once
/// The fixed tables that the tree builders, the code tools and the source-file parser read: member and handler
/// folders, property categories, code kinds, scope names, component folders, declaration patterns, the status-mark
/// point lists, and the texts and images of component types, window types and file kinds.

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "platform/ide/kinds.h"

namespace core {

/// A folder of a member branch. Key and count belong to the branch that uses the folder and are empty here.
struct FolderRecord {
  QString key;
  int count = 0;
  int image = 0;
  QString caption;
  friend bool operator==(const FolderRecord&, const FolderRecord&) = default;
};

inline constexpr int kMemberFolderCount = 8;
inline constexpr int kHandlerFolderCount = 9;
inline constexpr int kPropertyCategoryCount = 11;
inline constexpr int kCodeKindCount = 9;
inline constexpr int kScopeNameCount = 7;

/// The member-kind folders 0-7: Members, Constants, Enums, Events, Methods, Properties, Types, Variables.
std::array<FolderRecord, kMemberFolderCount> MemberFolderTable();
/// The handler-type folders 1-8; record 0 has no caption and image 0.
std::array<FolderRecord, kHandlerFolderCount> HandlerFolderTable();
/// The property categories 1-10; entry 0 is empty.
std::span<const char* const> PropertyCategoryTable();

/// The kinds of code that a snip holds and the source-file parser tells apart.
enum class CodeKind : int {
  Constant = 0,
  Declare = 1,
  Enum = 2,
  Event = 3,
  Function = 4,
  Property = 5,
  Sub = 6,
  Type = 7,
  Other = 8,
};

struct CodeKindRecord {
  CodeKind kind;
  /// The word after "End " that closes a block of the kind; "~" for a kind written on one line.
  const char* keyword;
  /// The kind's plural name.
  const char* caption;
  /// The snip's picture in the code library's image list.
  int image;
};
std::span<const CodeKindRecord> CodeKindTable();

/// A snip's scope names 0-6: Friend, Global, Private, Public, Static, Local and an empty one.
std::span<const char* const> ScopeNameTable();

/// The scope of a declaration as the parser records it.
enum class DeclarationScope : int { Friend = 1, Global = 2, Private = 3, Public = 4, Static = 5 };

struct DeclarationPattern {
  /// The start of a declaration line, for example "Private Sub ".
  const char* text;
  DeclarationScope scope;
  CodeKind kind;
};
/// Every start of a declaration that the language allows, in the order they must be tried: a longer start before
/// any shorter one that begins it. Record 0 holds nothing.
std::span<const DeclarationPattern> DeclarationPatternTable();
/// The first pattern that begins the line (blanks at its start ignored); none for a line that declares nothing.
const DeclarationPattern* MatchDeclaration(const QString& line);

/// A project's folders of components, numbered as the "cCom" keys of the tree number them.
struct ComponentFolderRecord {
  int folder;
  const char* caption;
  int image;
};
std::span<const ComponentFolderRecord> ComponentFolderTable();

struct ComponentTypeRecord {
  QString text;
  int folder = 0;
  int image = 0;
  /// The class of the component's own object, the prefix of its event procedures; empty for modules and files.
  QString class_name;
  friend bool operator==(const ComponentTypeRecord&, const ComponentTypeRecord&) = default;
};
/// The text, folder, image and class of a component type; "VB Component" for a type that is not known.
ComponentTypeRecord ComponentTypeInfo(int type);
inline ComponentTypeRecord ComponentTypeInfo(ide::ComponentType type) { return ComponentTypeInfo(int(type)); }

struct KindText {
  QString text;
  int image = 0;
  friend bool operator==(const KindText&, const KindText&) = default;
};
/// The name and image of a window type; "UnKnown" for a type that is not known.
KindText WindowTypeText(int type);
inline KindText WindowTypeText(ide::WindowType type) { return WindowTypeText(int(type)); }

struct FileKind {
  QString text;
  int image = 0;
  /// A component's source file.
  bool component_file = false;
  /// A document that the program associated with it opens.
  bool document = false;
  friend bool operator==(const FileKind&, const FileKind&) = default;
};
/// The kind of a file by its extension, letter case ignored; "?" for any other.
FileKind FileKindText(const QString& path);

}  // namespace core
