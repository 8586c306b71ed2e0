#pragma once
/// The words of Visual Basic that the lexer and the code views know, each listed once with what it is: reserved
/// (it cannot name a variable), a word of statements and declarations, a word the library's editor shows as a keyword,
/// or a built-in function or statement. The workbench's and the library's colouring and the lexer all read this list.

#include <QString>
#include <QStringView>

namespace vb {

/// True for the words that cannot name a variable (`Do`, `Loop`, `End`, `Error`, ...), in any letter case. Those that
/// cannot make a statement alone may still name a label (`Error:`).
bool IsReservedWord(QStringView word);

/// A reserved word or a word of statements and declarations (`Alias`, `Explicit`), in any letter case: what the
/// workbench's code panes show as keywords.
bool IsKeyword(QStringView word);

/// What the library's editor colours a word as. It matches the word as written, letter case included, so that a
/// variable that only resembles a keyword (`Byval`) keeps the text colour.
enum class EditorWord { None, Keyword, BuiltIn };
EditorWord EditorWordOf(const QString& word);

}  // namespace vb
