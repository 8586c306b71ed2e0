#include "platform/vb/keywords.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vb {
namespace {

enum : unsigned {
  kReserved = 1,       // cannot name a variable
  kStatement = 2,      // a word of statements and declarations
  kEditorKeyword = 4,  // the library's editor shows it as a keyword
  kBuiltIn = 8,        // a built-in function, statement or member: the library's editor shows it as reserved
};

struct Word {
  std::string_view spelling;  // as the editor writes it
  unsigned roles = 0;
};

// Sorted without regard to letter case.
constexpr Word kWords[] = {
    {"Abs", kBuiltIn},
    {"Add", kBuiltIn},
    {"AddItem", kBuiltIn},
    {"Alias", kStatement | kEditorKeyword},
    {"And", kReserved | kStatement | kEditorKeyword},
    {"AppActivate", kBuiltIn},
    {"Array", kBuiltIn},
    {"As", kReserved | kStatement | kEditorKeyword},
    {"Asc", kBuiltIn},
    {"Atn", kBuiltIn},
    {"Attribute", kStatement},
    {"Base", kEditorKeyword},
    {"Beep", kReserved | kBuiltIn},
    {"Begin", kBuiltIn},
    {"BeginProperty", kBuiltIn},
    {"Binary", kEditorKeyword},
    {"Boolean", kReserved | kStatement | kEditorKeyword},
    {"ByRef", kReserved | kStatement},
    {"Byte", kReserved | kStatement | kEditorKeyword},
    {"ByVal", kReserved | kStatement | kEditorKeyword},
    {"Call", kReserved | kStatement | kEditorKeyword},
    {"Case", kReserved | kStatement | kEditorKeyword},
    {"CBool", kEditorKeyword},
    {"CByte", kEditorKeyword},
    {"CCur", kEditorKeyword},
    {"CDate", kEditorKeyword},
    {"CDbl", kEditorKeyword},
    {"CDec", kEditorKeyword},
    {"ChDir", kBuiltIn},
    {"ChDrive", kBuiltIn},
    {"Choose", kBuiltIn},
    {"Chr", kBuiltIn},
    {"CInt", kEditorKeyword},
    {"Clear", kBuiltIn},
    {"CLng", kEditorKeyword},
    {"Close", kReserved | kEditorKeyword},
    {"Collection", kBuiltIn},
    {"Command", kBuiltIn},
    {"Compare", kEditorKeyword},
    {"Const", kReserved | kStatement | kEditorKeyword},
    {"Cos", kBuiltIn},
    {"CreateObject", kBuiltIn},
    {"CSng", kEditorKeyword},
    {"CStr", kEditorKeyword},
    {"CurDir", kBuiltIn},
    {"Currency", kReserved | kStatement | kEditorKeyword},
    {"CVar", kEditorKeyword},
    {"CVErr", kEditorKeyword},
    {"Date", kReserved | kStatement},
    {"DateAdd", kBuiltIn},
    {"DateDiff", kBuiltIn},
    {"DatePart", kBuiltIn},
    {"DateSerial", kBuiltIn},
    {"DateValue", kBuiltIn},
    {"Day", kBuiltIn},
    {"DDB", kBuiltIn},
    {"Decimal", kEditorKeyword},
    {"Declare", kReserved | kStatement | kEditorKeyword},
    {"DefBool", kReserved | kEditorKeyword},
    {"DefByte", kReserved | kEditorKeyword},
    {"DefCur", kReserved | kEditorKeyword},
    {"DefDate", kReserved | kEditorKeyword},
    {"DefDbl", kReserved | kEditorKeyword},
    {"DefDec", kReserved | kEditorKeyword},
    {"DefInt", kReserved | kEditorKeyword},
    {"DefLng", kReserved | kEditorKeyword},
    {"DefObj", kReserved | kEditorKeyword},
    {"DefSng", kReserved | kEditorKeyword},
    {"DefStr", kReserved | kEditorKeyword},
    {"DefVar", kReserved | kEditorKeyword},
    {"DeleteSetting", kBuiltIn},
    {"Dim", kReserved | kStatement | kEditorKeyword},
    {"Dir", kBuiltIn},
    {"Do", kReserved | kStatement | kEditorKeyword},
    {"DoEvents", kReserved | kBuiltIn},
    {"Double", kReserved | kStatement | kEditorKeyword},
    {"Each", kReserved | kStatement | kEditorKeyword},
    {"Else", kReserved | kStatement | kEditorKeyword},
    {"ElseIf", kReserved | kStatement | kEditorKeyword},
    {"Empty", kReserved},
    {"End", kReserved | kStatement | kEditorKeyword},
    {"EndProperty", kBuiltIn},
    {"Enum", kReserved | kStatement | kEditorKeyword},
    {"Environ", kBuiltIn},
    {"EOF", kBuiltIn},
    {"Eqv", kReserved | kEditorKeyword},
    {"Erase", kReserved | kEditorKeyword},
    {"Err", kBuiltIn},
    {"Error", kReserved | kStatement | kEditorKeyword},
    {"Event", kReserved | kStatement},
    {"Exit", kReserved | kStatement | kEditorKeyword},
    {"Exp", kBuiltIn},
    {"Explicit", kStatement | kEditorKeyword},
    {"False", kReserved | kStatement | kEditorKeyword},
    {"FileAttr", kBuiltIn},
    {"FileCopy", kBuiltIn},
    {"FileDateTime", kBuiltIn},
    {"FileLen", kBuiltIn},
    {"Fix", kBuiltIn},
    {"For", kReserved | kStatement | kEditorKeyword},
    {"Format", kBuiltIn},
    {"Friend", kReserved | kStatement},
    {"Function", kReserved | kStatement | kEditorKeyword},
    {"FV", kBuiltIn},
    {"Get", kReserved | kStatement | kEditorKeyword},
    {"GetAllSettings", kBuiltIn},
    {"GetAttr", kBuiltIn},
    {"GetObject", kBuiltIn},
    {"GetSetting", kBuiltIn},
    {"Global", kReserved | kEditorKeyword},
    {"GoSub", kReserved | kStatement | kEditorKeyword},
    {"GoTo", kReserved | kStatement | kEditorKeyword},
    {"Hex", kBuiltIn},
    {"Hide", kBuiltIn},
    {"Hour", kBuiltIn},
    {"If", kReserved | kStatement | kEditorKeyword},
    {"Imp", kReserved | kEditorKeyword},
    {"Implements", kReserved | kStatement},
    {"In", kReserved | kStatement | kEditorKeyword},
    {"Input", kReserved | kEditorKeyword},
    {"InputBox", kBuiltIn},
    {"InStr", kBuiltIn},
    {"Int", kBuiltIn},
    {"Integer", kReserved | kStatement | kEditorKeyword},
    {"IPmt", kBuiltIn},
    {"IRR", kBuiltIn},
    {"Is", kReserved | kStatement | kEditorKeyword},
    {"IsArray", kBuiltIn},
    {"IsDate", kBuiltIn},
    {"IsEmpty", kBuiltIn},
    {"IsError", kBuiltIn},
    {"IsMissing", kBuiltIn},
    {"IsNull", kBuiltIn},
    {"IsNumeric", kBuiltIn},
    {"IsObject", kBuiltIn},
    {"Item", kBuiltIn},
    {"Kill", kBuiltIn},
    {"LBound", kEditorKeyword},
    {"LCase", kBuiltIn},
    {"Left", kBuiltIn},
    {"Len", kBuiltIn},
    {"Let", kReserved | kStatement | kEditorKeyword},
    {"Lib", kStatement | kEditorKeyword},
    {"Like", kReserved | kEditorKeyword},
    {"Line", kEditorKeyword},
    {"Load", kBuiltIn},
    {"Loc", kBuiltIn},
    {"Lock", kReserved | kEditorKeyword},
    {"LOF", kBuiltIn},
    {"Log", kBuiltIn},
    {"Long", kReserved | kStatement | kEditorKeyword},
    {"Loop", kReserved | kStatement | kEditorKeyword},
    {"LSet", kReserved | kEditorKeyword},
    {"LTrim", kBuiltIn},
    {"Me", kReserved | kStatement | kBuiltIn},
    {"Mid", kBuiltIn},
    {"Minute", kBuiltIn},
    {"MIRR", kBuiltIn},
    {"MkDir", kBuiltIn},
    {"Mod", kReserved},
    {"Month", kBuiltIn},
    {"MsgBox", kBuiltIn},
    {"Name", kEditorKeyword},
    {"New", kReserved | kStatement | kEditorKeyword},
    {"Next", kReserved | kStatement | kEditorKeyword},
    {"Not", kReserved | kStatement | kEditorKeyword},
    {"Nothing", kReserved | kStatement | kEditorKeyword},
    {"Now", kBuiltIn},
    {"NPer", kBuiltIn},
    {"NPV", kBuiltIn},
    {"Null", kReserved},
    {"Object", kStatement | kEditorKeyword},
    {"Oct", kBuiltIn},
    {"On", kReserved | kStatement | kEditorKeyword},
    {"Open", kReserved | kEditorKeyword},
    {"Option", kReserved | kStatement | kEditorKeyword},
    {"Optional", kReserved | kStatement},
    {"Or", kReserved | kStatement | kEditorKeyword},
    {"Output", kEditorKeyword},
    {"ParamArray", kReserved},
    {"Pmt", kBuiltIn},
    {"PPmt", kBuiltIn},
    {"Preserve", kReserved | kEditorKeyword},
    {"Print", kReserved | kEditorKeyword},
    {"Private", kReserved | kStatement | kEditorKeyword},
    {"Property", kReserved | kStatement | kEditorKeyword},
    {"PSet", kEditorKeyword},
    {"Public", kReserved | kStatement | kEditorKeyword},
    {"Put", kEditorKeyword},
    {"PV", kBuiltIn},
    {"QBColor", kBuiltIn},
    {"Raise", kBuiltIn},
    {"RaiseEvent", kReserved | kStatement},
    {"Random", kEditorKeyword},
    {"Randomize", kReserved | kBuiltIn},
    {"Rate", kBuiltIn},
    {"Read", kEditorKeyword},
    {"ReDim", kReserved | kStatement | kEditorKeyword},
    {"Refresh", kEditorKeyword},
    {"Rem", kReserved},
    {"Remove", kBuiltIn},
    {"RemoveItem", kBuiltIn},
    {"Reset", kReserved | kBuiltIn},
    {"Resume", kReserved | kStatement | kEditorKeyword},
    {"Return", kReserved | kEditorKeyword},
    {"RGB", kBuiltIn},
    {"Right", kBuiltIn},
    {"RmDir", kBuiltIn},
    {"Rnd", kBuiltIn},
    {"RSet", kReserved | kEditorKeyword},
    {"RTrim", kBuiltIn},
    {"SaveSetting", kBuiltIn},
    {"Second", kBuiltIn},
    {"Seek", kEditorKeyword},
    {"Select", kReserved | kStatement | kEditorKeyword},
    {"SendKeys", kBuiltIn},
    {"Set", kReserved | kStatement | kEditorKeyword},
    {"SetAttr", kBuiltIn},
    {"Sgn", kBuiltIn},
    {"Shell", kBuiltIn},
    {"Sin", kBuiltIn},
    {"Single", kReserved | kStatement | kEditorKeyword},
    {"SLN", kBuiltIn},
    {"Space", kBuiltIn},
    {"Spc", kEditorKeyword},
    {"Sqr", kBuiltIn},
    {"Static", kReserved | kStatement | kEditorKeyword},
    {"Step", kReserved | kStatement},
    {"Stop", kReserved | kEditorKeyword},
    {"Str", kBuiltIn},
    {"StrComp", kBuiltIn},
    {"StrConv", kBuiltIn},
    {"String", kReserved | kStatement | kEditorKeyword},
    {"Sub", kReserved | kStatement | kEditorKeyword},
    {"Switch", kBuiltIn},
    {"SYD", kBuiltIn},
    {"Tab", kEditorKeyword},
    {"Tan", kBuiltIn},
    {"Text", kBuiltIn},
    {"Then", kReserved | kStatement | kEditorKeyword},
    {"Time", kBuiltIn},
    {"Timer", kBuiltIn},
    {"TimeSerial", kBuiltIn},
    {"TimeValue", kBuiltIn},
    {"To", kReserved | kStatement | kEditorKeyword},
    {"Trim", kBuiltIn},
    {"True", kReserved | kStatement | kEditorKeyword},
    {"Type", kReserved | kStatement | kEditorKeyword},
    {"TypeName", kBuiltIn},
    {"TypeOf", kReserved},
    {"UBound", kEditorKeyword},
    {"UCase", kBuiltIn},
    {"Unload", kBuiltIn},
    {"Unlock", kReserved | kEditorKeyword},
    {"Until", kReserved | kStatement | kEditorKeyword},
    {"Val", kBuiltIn},
    {"Variant", kReserved | kStatement | kEditorKeyword},
    {"VarType", kBuiltIn},
    {"WeekDay", kBuiltIn},
    {"Wend", kReserved | kStatement | kEditorKeyword},
    {"While", kReserved | kStatement | kEditorKeyword},
    {"Width", kBuiltIn},
    {"With", kReserved | kStatement | kEditorKeyword},
    {"WithEvents", kReserved | kStatement},
    {"Write", kReserved},
    {"Xor", kReserved | kStatement | kEditorKeyword},
    {"Year", kBuiltIn},
};

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = char(c + ('a' - 'A'));
  }
  return lower;
}

constexpr bool SortedIgnoringCase() {
  for (std::size_t i = 1; i < std::size(kWords); ++i) {
    const std::string_view a = kWords[i - 1].spelling, b = kWords[i].spelling;
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [](char x, char y) { return (x | 0x20) < (y | 0x20); });
    if (!less) return false;
  }
  return true;
}
static_assert(SortedIgnoringCase());

/// The lower-case spellings of the words that have any of `roles`, sorted.
std::vector<std::string> LowerCaseWords(unsigned roles) {
  std::vector<std::string> words;
  for (const Word& word : kWords) {
    if ((word.roles & roles) != 0) words.push_back(Lower(word.spelling));
  }
  std::sort(words.begin(), words.end());
  return words;
}

/// Whether the word, in any letter case, is in a sorted lower-case list. Words are ASCII; anything else is no word.
bool InLowerCaseList(const std::vector<std::string>& list, QStringView word) {
  constexpr qsizetype kLongest = 16;
  if (word.isEmpty() || word.size() > kLongest) return false;
  std::array<char, kLongest> lower{};
  for (qsizetype i = 0; i < word.size(); ++i) {
    char16_t c = word[i].unicode();
    if (c >= 'A' && c <= 'Z') c = char16_t(c + ('a' - 'A'));
    if (c < 'a' || c > 'z') return false;
    lower[std::size_t(i)] = char(c);
  }
  return std::binary_search(list.begin(), list.end(), std::string_view(lower.data(), std::size_t(word.size())));
}

}  // namespace

bool IsReservedWord(QStringView word) {
  static const std::vector<std::string> reserved = LowerCaseWords(kReserved);
  return InLowerCaseList(reserved, word);
}

bool IsKeyword(QStringView word) {
  static const std::vector<std::string> keywords = LowerCaseWords(kReserved | kStatement);
  return InLowerCaseList(keywords, word);
}

EditorWord EditorWordOf(const QString& word) {
  static const QHash<QString, EditorWord> words = [] {
    QHash<QString, EditorWord> by_spelling;
    for (const Word& entry : kWords) {
      const QString spelling = QString::fromLatin1(entry.spelling.data(), qsizetype(entry.spelling.size()));
      if ((entry.roles & kEditorKeyword) != 0) {
        by_spelling.insert(spelling, EditorWord::Keyword);
      } else if ((entry.roles & kBuiltIn) != 0) {
        by_spelling.insert(spelling, EditorWord::BuiltIn);
      }
    }
    return by_spelling;
  }();
  return words.value(word, EditorWord::None);
}

}  // namespace vb
