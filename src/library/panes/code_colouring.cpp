#include "library/panes/code_colouring.h"

#include <QColor>
#include <QSet>

#include "platform/controls/colour_palette.h"

namespace library {
namespace {

// The words the editor shows as keywords, and the built-in functions and members it shows as reserved words;
// both are matched with their letter case, as they are written.
const QSet<QString>& Keywords() {
  static const QSet<QString> words = [] {
    const char* const list[] = {
        "#Const",  "#Else",    "#ElseIf",  "#End",     "#If",      "Alias",   "And",      "As",      "Base",
        "Binary",  "Boolean",  "Byte",     "ByVal",    "Call",     "Case",    "CBool",    "CByte",   "CCur",
        "CDate",   "CDbl",     "CDec",     "CInt",     "CLng",     "Close",   "Compare",  "Const",   "CSng",
        "CStr",    "Currency", "CVar",     "CVErr",    "Decimal",  "Declare", "DefBool",  "DefByte", "DefCur",
        "DefDate", "DefDbl",   "DefDec",   "DefInt",   "DefLng",   "DefObj",  "DefSng",   "DefStr",  "DefVar",
        "Dim",     "Do",       "Double",   "Each",     "Else",     "ElseIf",  "End",      "Enum",    "Eqv",
        "Erase",   "Error",    "Exit",     "Explicit", "False",    "For",     "Function", "Get",     "Global",
        "GoSub",   "GoTo",     "If",       "Imp",      "In",       "Input",   "Integer",  "Is",      "LBound",
        "Let",     "Lib",      "Like",     "Line",     "Lock",     "Long",    "Loop",     "LSet",    "Name",
        "New",     "Next",     "Not",      "Nothing",  "Object",   "On",      "Open",     "Option",  "Or",
        "Output",  "Print",    "Preserve", "Private",  "Property", "PSet",    "Public",   "Put",     "Random",
        "Read",    "ReDim",    "Refresh",  "Resume",   "Return",   "RSet",    "Seek",     "Select",  "Set",
        "Single",  "Spc",      "Static",   "String",   "Stop",     "Sub",     "Tab",      "Then",    "To",
        "True",    "Type",     "UBound",   "Unlock",   "Until",    "Variant", "Wend",     "While",   "With",
        "Xor"};
    QSet<QString> set;
    for (const char* word : list) set.insert(QString::fromLatin1(word));
    return set;
  }();
  return words;
}

const QSet<QString>& ReservedWords() {
  static const QSet<QString> words = [] {
    const char* const list[] = {"Abs",
                                "Add",
                                "AddItem",
                                "AppActivate",
                                "Array",
                                "Asc",
                                "Atn",
                                "Beep",
                                "Begin",
                                "BeginProperty",
                                "ChDir",
                                "ChDrive",
                                "Choose",
                                "Chr",
                                "Clear",
                                "Collection",
                                "Command",
                                "Cos",
                                "CreateObject",
                                "CurDir",
                                "DateAdd",
                                "DateDiff",
                                "DatePart",
                                "DateSerial",
                                "DateValue",
                                "Day",
                                "DDB",
                                "DeleteSetting",
                                "Dir",
                                "DoEvents",
                                "EndProperty",
                                "Environ",
                                "EOF",
                                "Err",
                                "Exp",
                                "FileAttr",
                                "FileCopy",
                                "FileDateTime",
                                "FileLen",
                                "Fix",
                                "Format",
                                "FV",
                                "GetAllSettings",
                                "GetAttr",
                                "GetObject",
                                "GetSetting",
                                "Hex",
                                "Hide",
                                "Hour",
                                "InputBox",
                                "InStr",
                                "Int",
                                "IPmt",
                                "IRR",
                                "IsArray",
                                "IsDate",
                                "IsEmpty",
                                "IsError",
                                "IsMissing",
                                "IsNull",
                                "IsNumeric",
                                "IsObject",
                                "Item",
                                "Kill",
                                "LCase",
                                "Left",
                                "Len",
                                "Load",
                                "Loc",
                                "LOF",
                                "Log",
                                "LTrim",
                                "Me",
                                "Mid",
                                "Minute",
                                "MIRR",
                                "MkDir",
                                "Month",
                                "MsgBox",
                                "Now",
                                "NPer",
                                "NPV",
                                "Oct",
                                "Pmt",
                                "PPmt",
                                "PV",
                                "QBColor",
                                "Raise",
                                "Randomize",
                                "Rate",
                                "Remove",
                                "RemoveItem",
                                "Reset",
                                "RGB",
                                "Right",
                                "RmDir",
                                "Rnd",
                                "RTrim",
                                "SaveSetting",
                                "Second",
                                "SendKeys",
                                "SetAttr",
                                "Sgn",
                                "Shell",
                                "Sin",
                                "SLN",
                                "Space",
                                "Sqr",
                                "Str",
                                "StrComp",
                                "StrConv",
                                "Switch",
                                "SYD",
                                "Tan",
                                "Text",
                                "Time",
                                "Timer",
                                "TimeSerial",
                                "TimeValue",
                                "Trim",
                                "TypeName",
                                "UCase",
                                "Unload",
                                "Val",
                                "VarType",
                                "WeekDay",
                                "Width",
                                "Year"};
    QSet<QString> set;
    for (const char* word : list) set.insert(QString::fromLatin1(word));
    return set;
  }();
  return words;
}

// A word is coloured only where it stands alone: these may stand before it and after it.
bool MayPrecede(QChar c) { return c == u' ' || c == u'(' || c == u'.' || c == u'\t'; }
bool MayFollow(QChar c) { return c == u' ' || c == u',' || c == u'(' || c == u')' || c == u'$'; }

}  // namespace

std::vector<ColourSpan> ColourLine(QStringView line, const QStringList& variable_tokens, vb::LexState state,
                                   vb::LexState* next) {
  const vb::LexedLine lexed = vb::Tokenize(line, state);
  if (next != nullptr) *next = lexed.next;
  std::vector<ColourSpan> spans;
  std::vector<ColourSpan> comments;
  for (const vb::Token& token : lexed.tokens) {
    if (token.kind == vb::TokenKind::Comment) {
      comments.push_back({token.start, token.length, CodeColour::Comment});
      continue;
    }
    if (token.kind != vb::TokenKind::Identifier && token.kind != vb::TokenKind::Directive) continue;
    const QString word = token.Text(line).toString();
    const bool before_ok = token.start == 0 || MayPrecede(line[token.start - 1]);
    const bool after_ok = token.End() >= line.size() || MayFollow(line[token.End()]);
    if (!before_ok || !after_ok) continue;
    if (token.kind == vb::TokenKind::Directive || Keywords().contains(word)) {
      spans.push_back({token.start, token.length, CodeColour::Keyword});
    } else if (ReservedWords().contains(word)) {
      spans.push_back({token.start, token.length, CodeColour::ReservedWord});
    } else if (token.suffix != 0 && ReservedWords().contains(token.Name(line).toString())) {
      spans.push_back({token.start, int(token.Name(line).size()), CodeColour::ReservedWord});
    }
  }
  for (const QString& token : variable_tokens) {
    if (token.isEmpty()) continue;
    for (qsizetype at = line.indexOf(token); at >= 0; at = line.indexOf(token, at + token.size())) {
      spans.push_back({int(at), int(token.size()), CodeColour::SmartVariable});
    }
  }
  spans.insert(spans.end(), comments.begin(), comments.end());
  return spans;
}

CodeHighlighter::CodeHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  QTextCharFormat black;
  black.setForeground(QColor(Qt::black));
  formats_.fill(black);
}

void CodeHighlighter::SetColours(const std::array<qint64, 6>& colours) {
  for (std::size_t i = 0; i < colours.size(); ++i) {
    QTextCharFormat format;
    format.setForeground(controls::ColourOfValue(colours[i]));
    formats_[i] = format;
  }
  rehighlight();
}

void CodeHighlighter::SetVariableTokens(const QStringList& tokens) {
  if (tokens == tokens_) return;
  tokens_ = tokens;
  rehighlight();
}

int CodeHighlighter::TakeLinesColoured() { return std::exchange(lines_coloured_, 0); }

void CodeHighlighter::highlightBlock(const QString& text) {
  ++lines_coloured_;
  // The state a line hands on, packed into the block's number; -1 (no state yet) reads as a fresh start.
  const int previous = previousBlockState();
  vb::LexState state;
  if (previous > 0) {
    state.continued = (previous & 1) != 0;
    state.in_comment = (previous & 2) != 0;
    state.after_separator = (previous & 4) != 0;
  }
  vb::LexState next;
  const std::vector<ColourSpan> spans = ColourLine(text, tokens_, state, &next);
  setFormat(0, int(text.size()), formats_[0]);
  for (const ColourSpan& span : spans) setFormat(span.start, span.length, formats_[std::size_t(int(span.colour) - 1)]);
  // A line that hands nothing on keeps the state of a new line, so that Enter does not make Qt colour the line
  // after the new one only because its state went from "none yet" to "nothing".
  const int packed = int(next.continued) | int(next.in_comment) << 1 | int(next.after_separator) << 2;
  setCurrentBlockState(packed == 0 ? -1 : packed);
}

}  // namespace library
