#!/usr/bin/env python3
"""Writes a large, realistic Visual Basic project for the speed figures, the same bytes for the same seed and scale.

Usage: bench/generate.py OUT_DIR [--scale S] [--seed N]

At scale 1 the project has 500 components (modules, classes, forms with controls and menus, a few user controls),
about 400,000 lines, one module of 25,000 lines with 1,100 members and one form of 500 controls. Scale 10 gives ten
times of everything, the big module and form included; a scale below 1 shrinks every part, the big ones too.
The code uses what real projects hold: continued lines, single-line Ifs, colons, labels and line numbers,
two headers under #If sharing one body, Declares, Types, Enums, Events, WithEvents, Implements, hidden attributes,
strings with apostrophes, comments; most files end lines in CRLF, some in LF only, a few lack the last newline.
The project file is OUT_DIR/app/Bench.vbp; a summary goes to standard output.
"""

import argparse
import math
import os
import random
import struct
import sys

CODE_PAGE = "cp1252"
PROJECT_NAME = "Bench"
REGULAR_COMPONENTS = 498  # and one big module and one big form
REGULAR_LINES = 368_000
BIG_MODULE_LINES = 25_000
BIG_MODULE_MEMBERS = 1_100
BIG_FORM_CONTROLS = 500
LF_SHARE = 0.19  # files whose line endings were changed by version control
NO_LAST_NEWLINE_SHARE = 0.004

NOUNS = ["Customer", "Order", "Invoice", "Stock", "Account", "Ledger", "Supplier", "Price", "Tax", "Report", "Batch",
         "Shipment", "Payment", "Contract", "Employee", "Branch", "Voucher", "Receipt", "Journal", "Budget", "Asset",
         "Rate", "Discount", "Address", "Contact", "Product", "Warehouse", "Delivery", "Credit", "Period", "Region",
         "Currency", "Quote", "Return", "Label", "Till", "Shift", "Audit", "Export", "Queue"]
VERBS = ["Load", "Save", "Validate", "Calculate", "Print", "Export", "Import", "Find", "Update", "Delete", "Refresh",
         "Build", "Check", "Post", "Close", "Open", "Fill", "Clear", "Format", "Parse", "Apply", "Reset", "Show",
         "Merge", "Split", "Lock", "Unlock", "Send", "Read", "Write"]
ADJECTIVES = ["Open", "Closed", "Pending", "Default", "Current", "Last", "Next", "Total", "Net", "Gross", "Local",
              "Remote", "Monthly", "Daily", "Base"]
TYPES = ["Long", "Integer", "String", "Boolean", "Double", "Currency", "Date", "Variant", "Single", "Byte"]
PREFIX = {"Long": "l", "Integer": "i", "String": "s", "Boolean": "b", "Double": "d", "Currency": "c", "Date": "dt",
          "Variant": "v", "Single": "f", "Byte": "by"}
SUFFIX = {"Long": "&", "Integer": "%", "String": "$", "Double": "#", "Currency": "@", "Single": "!"}
ACCENTED = ["Café", "Müller", "Größe", "Señor", "Crème", "Zürich", "€", "São Paulo", "Ærø", "naïve"]
APOSTROPHE_TEXTS = ["Can't post the ", "The customer's ", "Don't close the ", "It's not a valid ",
                    "Couldn't read the ", "Today's "]
COMMENTS = ["Keep the totals in step with the header.", "The old format had no period; treat it as the current one.",
            "Rounded here, not in the report, or the pennies drift.", "Nothing to do when the list is empty.",
            "Ask once; the answer holds for the whole batch.", "See the note in the header about \"open\" items.",
            "Order matters: the ledger must be locked first.", "Quietly ignore a missing file - it's optional.",
            "Same as above, but for the branch's own currency."]
CONTROL_KINDS = [("VB.TextBox", "txt", 18), ("VB.Label", "lbl", 22), ("VB.CommandButton", "cmd", 14),
                 ("VB.ComboBox", "cbo", 8), ("VB.ListBox", "lst", 4), ("VB.CheckBox", "chk", 8),
                 ("VB.OptionButton", "opt", 5), ("VB.Image", "img", 2), ("VB.Timer", "tmr", 1),
                 ("VB.HScrollBar", "hsb", 1), ("GridPack.Grid", "grd", 2)]
CONTAINER_KINDS = [("VB.Frame", "fra"), ("VB.PictureBox", "pic")]
SHORTCUTS = ["^S", "^N", "^O", "^P", "{F5}", "{F2}", "{DEL}", "+{F2}", "^{INSERT}", "+^{F1}", "%{BKSP}", "^F", "{F9}"]
OCX_GUID = "{5E1C2A44-9B3D-4F10-A7C2-3D0B6E8F9A21}"
FONT_GUID = "{8A3C1E52-7D44-4B9E-9F06-C2E5A1B7D403}"


def crlf_share_choice(rng):
    return "\n" if rng.random() < LF_SHARE else "\r\n"


class Names:
    """Identifiers unique within one module, in the manner of the code around them."""

    def __init__(self, rng, taken=()):
        self.rng = rng
        self.used = {name.lower() for name in taken}

    def unique(self, base):
        name, n = base, 1
        while name.lower() in self.used:
            n += 1
            name = f"{base}{n}"
        self.used.add(name.lower())
        return name

    def procedure(self):
        rng = self.rng
        if rng.random() < 0.3:
            return self.unique(rng.choice(VERBS) + rng.choice(ADJECTIVES) + rng.choice(NOUNS))
        return self.unique(rng.choice(VERBS) + rng.choice(NOUNS) + rng.choice(["", "", "s", "List", "Line", "Ex"]))

    def variable(self, type_name, scope="m"):
        return self.unique(scope + PREFIX[type_name] + self.rng.choice(ADJECTIVES) + self.rng.choice(NOUNS))


class Code:
    """Writes the statements of procedure bodies; every generator returns exactly the lines it was given room for
    or fewer, so that a module can be made to an exact length."""

    def __init__(self, rng, module):
        self.rng = rng
        self.module = module

    def value(self, type_name):
        rng = self.rng
        if type_name == "String":
            roll = rng.random()
            if roll < 0.04:
                return '"' + rng.choice(APOSTROPHE_TEXTS) + rng.choice(NOUNS).lower() + '."'
            if roll < 0.08:
                return '"' + rng.choice(ACCENTED) + '"'
            if roll < 0.12:
                return '"Say ""' + rng.choice(NOUNS) + '"" twice"'
            return '"' + rng.choice(NOUNS) + rng.choice([" ", ": ", " - ", "#"]) + '"'
        if type_name == "Date":
            return f"#{rng.randint(1, 12)}/{rng.randint(1, 28)}/{rng.randint(1995, 2005)}#"
        if type_name == "Boolean":
            return rng.choice(["True", "False"])
        if type_name in ("Double", "Single", "Currency"):
            return f"{rng.randint(0, 999)}.{rng.randint(0, 99):02d}"
        return str(rng.randint(0, 1000)) if rng.random() < 0.8 else f"&H{rng.randint(0, 0xFFFF):X}&"

    def local(self):
        return self.rng.choice(["i", "n", "lCount", "sText", "bFound", "dAmount", "lIndex", "sKey", "cTotal", "vItem"])

    def simple(self):
        rng, m = self.rng, self.module
        roll = rng.random()
        if roll < 0.18:
            return f"{self.local()} = {self.local()} + {rng.randint(1, 9)}"
        if roll < 0.3:
            return f"sText = {self.value('String')} & {rng.choice(NOUNS)}Name"
        if roll < 0.4:
            return f"{rng.choice(m.procedures or ['DoEvents'])}"
        if roll < 0.5:
            return f"Call {rng.choice(VERBS)}{rng.choice(NOUNS)}(lIndex, sKey:={self.value('String')})"
        if roll < 0.58:
            return f"If bFound Then {self.local()} = {rng.randint(0, 99)}"
        if roll < 0.63:
            return f"If lCount > {rng.randint(1, 50)} Then sText = \"many\" Else sText = \"few\""
        if roll < 0.635:
            return "If bFound Then: Exit " + m.exit_word
        if roll < 0.72:
            return f"rs!{rng.choice(NOUNS)}ID = lIndex" if rng.random() < 0.9 else "rs!Name = sText: rs.Update"
        if roll < 0.76:
            return f"[{rng.choice(NOUNS)} Date] = {self.value('Date')}"
        if roll < 0.8:
            return f"Print #iFile, {self.value('String')}; Tab(20); cTotal"
        if roll < 0.84:
            return f"dAmount = Round(dAmount * {self.value('Double')}, 2)"
        if roll < 0.88:
            return f"Debug.Print \"{rng.choice(VERBS)}: \"; lIndex; Time$"
        if roll < 0.92:
            return f"lIndex = InStr(1, sText, {self.value('String')}, vbTextCompare)"
        if roll < 0.96:
            return f"vItem = Array({rng.randint(0, 9)}, {self.value('String')}, {self.value('Date')})"
        if roll < 0.99:
            return f"{self.local()} = {self.local()} * {rng.randint(2, 9)}"
        return f"{self.local()} = {self.local()}: {self.local()} = {rng.randint(0, 9)}"

    def block(self, budget, depth):
        """A list of lines, each a statement at the indentation of the block that holds them."""
        rng = self.rng
        lines = []
        while len(lines) < budget:
            room = budget - len(lines)
            roll = rng.random()
            if depth < 3 and room >= 5 and roll < 0.12:
                inner = rng.randint(1, min(room - 2, 8 if depth else 14))
                lines += self.if_block(inner, depth)
            elif depth < 3 and room >= 6 and roll < 0.18:
                lines += self.select_block(min(room, rng.randint(6, 12)))
            elif depth < 3 and room >= 4 and roll < 0.26:
                inner = rng.randint(1, min(room - 2, 6))
                head, tail = rng.choice([
                    (f"For i = 1 To {rng.choice(['lCount', 'UBound(vItem)', str(rng.randint(2, 99))])}", "Next"),
                    ("For Each vItem In colItems", "Next vItem"),
                    ("Do While Not rs.EOF", "Loop"),
                    ("Do", f"Loop Until lIndex > {rng.randint(2, 9)}"),
                    ("While lIndex < lCount", "Wend"),
                    (f"With m{rng.choice(NOUNS)}", "End With"),
                ])
                lines += [head] + ["    " + line for line in self.block(inner, depth + 1)] + [tail]
            elif room >= 3 and roll < 0.265:
                parts = rng.randint(2, min(room, 5))
                lines += self.continued(parts)
            elif room >= 2 and roll < 0.36:
                lines += self.comment(min(room, rng.randint(1, 3)))
            elif roll < 0.363:
                lines.append("Do: DoEvents: Loop Until bFound")
            elif roll < 0.366:
                lines.append(f"For i = 0 To {rng.randint(2, 9)}: lCount = lCount + i: Next")
            else:
                lines.append(self.simple())
        return lines[:budget]

    def if_block(self, inner, depth):
        rng = self.rng
        head = rng.choice([f"If {self.local()} > {rng.randint(0, 9)} Then", "If Not bFound Then",
                           f"If sText = {self.value('String')} Then", "If rs.EOF Then ' nothing found"])
        if inner >= 4 and rng.random() < 0.4:
            first = inner // 2
            return ([head] + ["    " + line for line in self.block(first - 1, depth + 1)] +
                    [rng.choice(["Else", "Else:", f"ElseIf lCount = {rng.randint(0, 9)} Then"])] +
                    ["    " + line for line in self.block(inner - first, depth + 1)] + ["End If"])
        return [head] + ["    " + line for line in self.block(inner, depth + 1)] + ["End If"]

    def select_block(self, size):
        rng = self.rng
        lines = [f"Select Case {self.local()}"]
        case = 0
        while len(lines) < size - 1:
            case += 1
            if rng.random() < 0.3 or len(lines) > size - 3:
                lines.append(f"    Case {case}: {self.simple()}")
            else:
                lines += [f"    Case {case}, {case + 10}", "        " + self.simple()]
        lines.append("End Select")
        return lines

    def continued(self, parts):
        rng = self.rng
        if rng.random() < 0.5:
            lines = [f"sSql = \"SELECT {rng.choice(NOUNS)}ID, Name FROM [{rng.choice(NOUNS)}s] \" & _"]
            for _ in range(parts - 2):
                lines.append(f"       \"WHERE {rng.choice(NOUNS)} = '\" & sKey & \"' \" & _")
            lines.append("       \"ORDER BY Name\"")
            return lines
        lines = [f"{rng.choice(VERBS)}{rng.choice(NOUNS)} lIndex, _"]
        for _ in range(parts - 2):
            lines.append(f"    {self.value('String')}, _")
        lines.append("    bFound")
        return lines

    def comment(self, count):
        rng = self.rng
        if count >= 2 and rng.random() < 0.2:
            return ["' " + rng.choice(COMMENTS) + " _"] + ["  " + rng.choice(COMMENTS) for _ in range(count - 1)][:1]
        return ["' " + rng.choice(COMMENTS) for _ in range(count)]


class Module:
    """One code module, class, form or user control: its declarations and procedures as lines of text."""

    def __init__(self, rng, kind, name, events=None, interfaces=None, sources=None):
        self.rng = rng
        self.kind = kind  # "bas", "cls", "frm", "ctl"
        self.name = name
        self.names = Names(rng, [name])
        self.procedures = []
        self.exit_word = "Sub"
        self.events = events or {}  # class name -> list of its events, for WithEvents consumers
        self.interfaces = interfaces or {}  # interface name -> list of (member, header)
        self.sources = sources or []
        self.members = 0
        self.code = Code(rng, self)

    # -- declarations ----------------------------------------------------------------------------------------------

    def declarations(self, budget, implements=None, own_events=(), with_events=(), minimum_members=0):
        rng = self.rng
        lines = ["Option Explicit", ""]
        if rng.random() < 0.5:
            lines += [f"' {self.name}: {rng.choice(COMMENTS)}", ""]
        if implements:
            lines += [f"Implements {implements}", ""]
        for event_name, params in own_events:
            lines.append(f"Public Event {event_name}({params})")
            if rng.random() < 0.5:
                lines.append(f'Attribute {event_name}.VB_Description = "Raised when the {event_name.lower()} '
                             f'is done."')
            self.members += 1
        for variable, source in with_events:
            lines += [f"Private WithEvents {variable} As {source}", f"Attribute {variable}.VB_VarHelpID = -1"]
            self.members += 1
        if self.kind == "bas" and rng.random() < 0.7:
            lines += self.declares()
        while len(lines) < budget - 2 or self.members < minimum_members:
            roll = rng.random()
            if roll < 0.12 and len(lines) < budget - 8:
                lines += self.type_block()
            elif roll < 0.22 and len(lines) < budget - 7:
                lines += self.enum_block()
            elif roll < 0.45:
                lines.append(self.constants())
            else:
                lines.append(self.variables())
        lines.append("")
        return lines

    def declares(self):
        rng = self.rng
        lines = []
        for _ in range(rng.randint(0, 10)):
            fn = rng.choice(["GetWindowText", "SetWindowPos", "GetSystemMetrics", "CopyMemory", "GetTempPath",
                             "WritePrivateProfileString", "FindWindow", "GetComputerName", "lstrlen"])
            alias = f' Alias "{fn}A"' if fn not in ("GetSystemMetrics", "SetWindowPos") else ""
            name = self.names.unique(fn)
            self.members += 1
            lines.append(f'Private Declare Function {name} Lib "{rng.choice(["user32", "kernel32"])}"{alias} '
                         f'(ByVal hWnd As Long, ByVal sBuffer As String, ByVal lSize As Long) As Long')
        if lines and rng.random() < 0.6:
            return lines + [""]
        fn = rng.choice(["GetTickCount", "GetPrivateProfileString", "SendMessage", "ShellExecute", "GetUserName"])
        name = self.names.unique(fn)
        self.members += 1
        alias = f' Alias "{fn}A"' if fn != "GetTickCount" else ""
        lines += ["#If VBA7 Then",
                 f'Private Declare PtrSafe Function {name} Lib "kernel32"{alias} (ByVal hWnd As LongPtr, _',
                 "    ByVal lParam As LongPtr) As LongPtr",
                 "#Else",
                 f'Private Declare Function {name} Lib "kernel32"{alias} (ByVal hWnd As Long, _',
                 "    ByVal lParam As Long) As Long",
                 "#End If"]
        if rng.random() < 0.5:
            sleep = self.names.unique("Sleep")
            self.members += 1
            lines.append(f'Private Declare Sub {sleep} Lib "kernel32" Alias "Sleep" (ByVal dwMilliseconds As Long)')
        return lines + [""]

    def constants(self):
        rng = self.rng
        scope = "Private" if self.kind != "bas" or rng.random() < 0.6 else "Public"
        parts = []
        for _ in range(rng.choice([1, 1, 2, 3])):
            type_name = rng.choice(["Long", "String", "Double", "Integer"])
            name = self.names.unique(f"{rng.choice(ADJECTIVES).upper()}_{rng.choice(NOUNS).upper()}")
            parts.append(f"{name} As {type_name} = {self.code.value(type_name)}")
            self.members += 1
        return f"{scope} Const " + ", ".join(parts)

    def variables(self):
        rng = self.rng
        scope = rng.choice(["Private", "Private", "Dim"] + (["Public", "Global"] if self.kind == "bas" else []))
        parts = []
        for _ in range(rng.choice([1, 1, 2, 3, 4])):
            type_name = rng.choice(TYPES)
            name = self.names.variable(type_name)
            roll = rng.random()
            if roll < 0.08 and type_name in SUFFIX:
                parts.append(name + SUFFIX[type_name])
            elif roll < 0.14 and type_name == "String":
                parts.append(f"{name} As String * {rng.choice([4, 8, 32])}")
            elif roll < 0.2:
                parts.append(f"{name}() As {type_name}")
            elif roll < 0.25:
                parts[:0] = [f"{self.names.unique('col' + rng.choice(NOUNS) + 's')} As New Collection"]
            else:
                parts.append(f"{name} As {type_name}")
            self.members += 1
        return f"{scope} " + ", ".join(parts)

    def type_block(self):
        rng = self.rng
        name = self.names.unique(rng.choice(NOUNS) + "Info")
        scope = "Public " if self.kind == "bas" else "Private "
        fields = [f"    {rng.choice(NOUNS)}ID As Long", "    Name As String * 40"]
        fields += [f"    {rng.choice(ADJECTIVES)}{rng.choice(NOUNS)} As {rng.choice(TYPES)}"
                   for _ in range(rng.randint(1, 3))]
        if rng.random() < 0.3:
            fields.append("    Type As Long")
        return [f"{scope}Type {name}"] + list(dict.fromkeys(fields)) + ["End Type", ""]

    def enum_block(self):
        rng = self.rng
        name = self.names.unique("e" + rng.choice(NOUNS) + rng.choice(["State", "Kind", "Mode"]))
        prefix = name[1:4].lower()
        values = [f"    {prefix}{word} = {i}" for i, word in enumerate(rng.sample(ADJECTIVES, rng.randint(2, 5)))]
        scope = "Public " if self.kind != "frm" else "Private "
        return [f"{scope}Enum {name}"] + values + ["End Enum", ""]

    # -- procedures ------------------------------------------------------------------------------------------------

    def params(self):
        rng = self.rng
        chosen = []
        for _ in range(rng.choice([0, 1, 1, 2, 2, 3, 4])):
            type_name = rng.choice(TYPES)
            name = PREFIX[type_name] + rng.choice(NOUNS)
            if any(name in p for p in chosen):
                continue
            if rng.random() < 0.2:
                chosen.append(f"Optional ByVal {name} As {type_name} = {self.code.value(type_name)}")
            else:
                chosen.append(f"{rng.choice(['ByVal ', 'ByVal ', 'ByRef ', ''])}{name} As {type_name}")
        # Optional parameters can only come last.
        return sorted(chosen, key=lambda p: p.startswith("Optional"))

    def header(self, keyword, name, params, returns):
        rng = self.rng
        scope = rng.choice(["Public ", "Private ", "Private ", "Friend " if self.kind in ("cls", "ctl") else "",
                            "", "Public "])
        if rng.random() < 0.02:
            scope += "Static "
        tail = f" As {returns}" if returns else ""
        text = f"{scope}{keyword} {name}({', '.join(params)}){tail}"
        if len(params) >= 2 and rng.random() < 0.12:
            # A long header broken over lines, as people do past the screen's edge.
            first = f"{scope}{keyword} {name}({params[0]}, _"
            pad = " " * (len(scope) + len(keyword) + len(name) + 2)
            rest = [pad + p + ", _" for p in params[1:-1]] + [pad + params[-1] + f"){tail}"]
            return [first] + rest
        return [text]

    def attributes(self, name):
        rng = self.rng
        lines = []
        if rng.random() < 0.3:
            lines.append(f'Attribute {name}.VB_Description = "{rng.choice(VERBS)}s the {rng.choice(NOUNS).lower()}'
                         f' (the ""{rng.choice(ADJECTIVES).lower()}"" one)."')
        if rng.random() < 0.05:
            lines.append(f"Attribute {name}.VB_HelpID = {rng.randint(100, 999)}")
        return lines

    def procedure(self, size, name=None, fixed_header=None):
        """Lines of one procedure, blank line before it, `size` lines in all (at least 4)."""
        rng = self.rng
        name = name or self.names.procedure()
        self.procedures.append(name)
        roll = rng.random()
        is_function = roll < 0.4
        keyword, returns = ("Function", rng.choice(TYPES)) if is_function else ("Sub", None)
        self.exit_word = keyword
        header = fixed_header or self.header(keyword, name, self.params(), returns)
        end = f"End {keyword}"
        lines = [""]
        if rng.random() < 0.15:
            lines.append(f"' {rng.choice(COMMENTS)}")
        if size <= 3 or rng.random() < 0.004:
            return lines + [f"{header[0].split('(')[0]}(): {end}"]
        two_headers = fixed_header is None and rng.random() < 0.025
        if two_headers:
            other = self.header(keyword, name, self.params(), returns)
            lines += ["#If Win32 Then"] + header + self.attributes(name) + ["#Else"] + other + ["#End If"]
        else:
            lines += header + self.attributes(name)
        room = size - len(lines) - 1
        numbered = room >= 6 and rng.random() < 0.006
        if numbered:
            body = self.numbered_body(room, name)
        elif room >= 8 and rng.random() < 0.25:
            body = self.handled_body(room, name)
        else:
            body = ["    " + line for line in self.code.block(room, 0)]
        if is_function and body and not numbered:
            body[-1] = f"    {name} = {self.code.value(returns)}"
        if numbered and rng.random() < 0.3:
            end = f"{(len(body) + 1) * 10:<4}End {keyword}"
        elif rng.random() < 0.03:
            end += f"   ' {name}"
        return lines + body + [end]

    def handled_body(self, room, name):
        lines = ["    On Error GoTo ErrHandler"]
        lines += ["    " + line for line in self.code.block(room - 6, 0)]
        lines += ["    Exit " + self.exit_word, "", "ErrHandler:",
                  f'    MsgBox "{name} failed: " & Err.Description, vbExclamation',
                  "    Resume Next" if self.rng.random() < 0.5 else "    Err.Clear"]
        return lines

    def numbered_body(self, room, name):
        lines = ["    On Error GoTo Failed"]
        for n in range(1, room - 3):
            lines.append(f"{n * 10:<4}{self.code.simple()}")
        lines += [f"    Exit {self.exit_word}", "Failed:", f'    Debug.Print "{name} line "; Erl: Err.Clear']
        return lines

    def property_family(self, size):
        """Get and Let (or Set) of one property, sharing its hidden attributes under the Get."""
        rng = self.rng
        type_name = rng.choice(TYPES)
        name = self.names.unique(rng.choice(ADJECTIVES) + rng.choice(NOUNS))
        field = self.names.variable(type_name)
        self.procedures.append(name)
        scope = rng.choice(["Public ", "Public ", "Friend "]) if self.kind != "bas" else "Public "
        object_property = rng.random() < 0.15
        kind = "Set" if object_property else "Let"
        type_text = "Collection" if object_property else type_name
        assign = "Set " if object_property else ""
        get = ["", f"{scope}Property Get {name}() As {type_text}"] + self.attributes(name)
        if rng.random() < 0.05:
            get.append(f"Attribute {name}.VB_UserMemId = 0")
        get += [f"    {assign}{name} = {field}", "End Property"]
        put = ["", f"{scope}Property {kind} {name}(ByVal vNewValue As {type_text})"]
        inner = max(1, size - len(get) - len(put) - 2)
        put += ["    " + line for line in self.code.block(inner - 1, 1)] + [f"    {assign}{field} = vNewValue",
                                                                             "End Property"]
        return get + put, field, type_text


def procedure_sizes(rng, total, count):
    """`count` sizes summing to `total`, spread like real procedures (many short, a few long)."""
    weights = [rng.lognormvariate(0, 0.7) for _ in range(count)]
    scale = total / sum(weights)
    sizes = [max(4, int(w * scale)) for w in weights]
    diff = total - sum(sizes)
    i = 0
    while diff != 0:
        j = i % count
        if diff > 0:
            sizes[j] += 1
            diff -= 1
        elif sizes[j] > 4:
            sizes[j] -= 1
            diff += 1
        i += 1
    return sizes


# -- designer blocks --------------------------------------------------------------------------------------------------

def prop(depth, key, value):
    return "   " * depth + (key.ljust(16) if len(key) < 16 else key) + "=   " + value


class Designer:
    """The Begin block of a form or user control: a tree of controls and menus, written as the IDE writes it."""

    def __init__(self, rng, names, frx):
        self.rng = rng
        self.names = names
        self.frx = frx  # list of bytes parts, offsets computed by position
        self.frx_name = None
        self.lines = []
        self.handlers = []  # (control name, event, is array)
        self.controls = 0
        self.tab_index = 0

    def frx_ref(self, data, long_string=False):
        offset = sum(len(p) for p in self.frx)
        self.frx.append(data)
        return f'{"$" if long_string else ""}"{self.frx_name}":{offset:04X}'

    def control(self, depth, cls, name, index=None, left=120, top=120):
        rng = self.rng
        lines = self.lines
        lines.append("   " * depth + f"Begin {cls} {name} ")
        d = depth + 1
        caption = f"&{name[3:]}" if rng.random() < 0.8 else rng.choice(ACCENTED)
        if cls == "VB.Label" and rng.random() < 0.3:
            lines.append(prop(d, "Alignment", "1  'Right Justify"))
        if cls in ("VB.Label", "VB.CommandButton", "VB.CheckBox", "VB.OptionButton", "VB.Frame"):
            if rng.random() < 0.02:
                lines.append(prop(d, "Caption", self.frx_ref(encode_long_string(long_text(rng)), long_string=True)))
            else:
                lines.append(prop(d, "Caption", '"' + caption.replace('"', '""') + '"'))
        if cls in ("VB.TextBox", "VB.Label") and rng.random() < 0.15:
            lines += ["   " * d + "BeginProperty Font " + (FONT_GUID + " " if rng.random() < 0.3 else ""),
                      prop(d + 1, "Name", '"Tahoma"'), prop(d + 1, "Size", "8.25"), prop(d + 1, "Charset", "0"),
                      prop(d + 1, "Weight", rng.choice(["400", "700"])),
                      prop(d + 1, "Underline", "0   'False"), prop(d + 1, "Italic", "0   'False"),
                      prop(d + 1, "Strikethrough", "0   'False"), "   " * d + "EndProperty"]
        if cls == "VB.CommandButton" and rng.random() < 0.1:
            lines.append(prop(d, "Default", "-1  'True"))
        if cls == "VB.TextBox" and rng.random() < 0.2:
            lines.append(prop(d, "BackColor", "&H8000000F&"))
        if cls != "VB.Timer":
            lines.append(prop(d, "Height", str(rng.choice([255, 315, 375, 495]))))
        if index is not None:
            lines.append(prop(d, "Index", str(index)))
        if cls in ("VB.ComboBox", "VB.ListBox") and rng.random() < 0.4:
            items = [rng.choice(NOUNS) for _ in range(rng.randint(1, 6))]
            lines.append(prop(d, "ItemData", self.frx_ref(string_list([str(i) for i in range(len(items))]))))
            lines.append(prop(d, "Left", str(left)))
            lines.append(prop(d, "List", self.frx_ref(string_list(items))))
        else:
            lines.append(prop(d, "Left", str(left)))
        if cls == "VB.Timer":
            lines.append(prop(d, "Interval", str(rng.choice([250, 1000, 5000]))))
        elif cls != "VB.Image":
            lines.append(prop(d, "TabIndex", str(self.tab_index)))
            self.tab_index += 1
        if cls == "VB.TextBox" and rng.random() < 0.1:
            lines.append(prop(d, "Text", self.frx_ref(short_text(rng.choice(COMMENTS)))))
        elif cls == "VB.TextBox":
            lines.append(prop(d, "Text", '"' + rng.choice(["", "0", "0.00", rng.choice(NOUNS)]) + '"'))
        lines.append(prop(d, "Top", str(top)))
        if cls == "GridPack.Grid":
            lines += [prop(d, "_ExtentX", str(rng.randint(2000, 9000))), prop(d, "_ExtentY", "3200"),
                      prop(d, "Cols.Count", "4"), prop(d, "Col(0).Width[0].Set", "1440"),
                      "   " * d + f"BeginProperty HeaderFont {FONT_GUID} ",
                      prop(d + 1, "Name", '"Arial"'), prop(d + 1, "Size", "9"), "   " * d + "EndProperty"]
        if cls == "VB.CheckBox" and rng.random() < 0.3:
            lines.append(prop(d, "Value", "1  'Checked"))
        if cls != "VB.Timer":
            lines.append(prop(d, "Width", str(rng.choice([735, 1215, 1935, 2655]))))
        self.controls += 1

    def children(self, depth, count, container_depth=0):
        """`count` controls at this level; some are containers holding a share of the count."""
        rng = self.rng
        made = 0
        y = 120
        while made < count:
            room = count - made
            if room >= 4 and container_depth < 3 and rng.random() < 0.12:
                cls, prefix = rng.choice(CONTAINER_KINDS)
                name = self.names.unique(prefix + rng.choice(NOUNS))
                self.control(depth, cls, name, top=y)
                inner = rng.randint(2, min(room - 1, 12))
                self.children(depth + 1, inner, container_depth + 1)
                self.lines.append("   " * depth + "End")
                made += 1 + inner
            elif room >= 3 and rng.random() < 0.08:
                cls, prefix = rng.choice([("VB.CommandButton", "cmd"), ("VB.TextBox", "txt"), ("VB.Label", "lbl"),
                                          ("VB.OptionButton", "opt")])
                name = self.names.unique(prefix + rng.choice(NOUNS))
                size = rng.randint(2, min(room, 10))
                for i in range(size):
                    self.control(depth, cls, name, index=i, left=120 + 600 * i, top=y)
                    self.lines.append("   " * depth + "End")
                self.handlers.append((name, "Click" if prefix in ("cmd", "opt") else "Change", True))
                made += size
            else:
                cls, prefix, _ = rng.choices(CONTROL_KINDS, weights=[k[2] for k in CONTROL_KINDS])[0]
                name = self.names.unique(prefix + rng.choice(NOUNS))
                self.control(depth, cls, name, left=rng.randint(1, 60) * 60, top=y)
                self.lines.append("   " * depth + "End")
                if prefix in ("cmd", "chk", "opt"):
                    self.handlers.append((name, "Click", False))
                elif prefix == "txt":
                    self.handlers.append((name, rng.choice(["Change", "Validate"]), False))
                elif prefix == "tmr":
                    self.handlers.append((name, "Timer", False))
                made += 1
            y += 420

    def menus(self, depth, count, level=0):
        rng = self.rng
        made = 0
        while made < count:
            room = count - made
            name = self.names.unique("mnu" + rng.choice(VERBS) + (rng.choice(NOUNS) if level else ""))
            if level < 2 and room >= 3 and (level == 0 or rng.random() < 0.2):
                self.lines += ["   " * depth + f"Begin VB.Menu {name} ",
                               prop(depth + 1, "Caption", f'"&{name[3:]}"')]
                inner = rng.randint(2, min(room - 1, 12))
                self.menus(depth + 1, inner, level + 1)
                self.lines.append("   " * depth + "End")
                self.controls += 1
                made += 1 + inner
                continue
            roll = rng.random()
            if roll < 0.12:
                self.lines += ["   " * depth + f"Begin VB.Menu {name.replace('mnu', 'mnuSep', 1)} ",
                               prop(depth + 1, "Caption", '"-"'), "   " * depth + "End"]
                self.names.unique(name.replace("mnu", "mnuSep", 1))
                self.controls += 1
                made += 1
                continue
            if roll < 0.2 and room >= 2:
                size = rng.randint(2, min(room, 4))
                for i in range(size):
                    self.lines += ["   " * depth + f"Begin VB.Menu {name} ",
                                   prop(depth + 1, "Caption", f'"Recent {i + 1}"'), prop(depth + 1, "Index", str(i)),
                                   "   " * depth + "End"]
                self.controls += size
                self.handlers.append((name, "Click", True))
                made += size
                continue
            self.lines += ["   " * depth + f"Begin VB.Menu {name} ", prop(depth + 1, "Caption", f'"{name[3:]}..."')]
            if rng.random() < 0.15:
                self.lines.append(prop(depth + 1, "Checked", "-1  'True"))
            if rng.random() < 0.3:
                self.lines.append(prop(depth + 1, "Shortcut", rng.choice(SHORTCUTS)))
            if rng.random() < 0.05:
                self.lines.append(prop(depth + 1, "Visible", "0   'False"))
            self.lines.append("   " * depth + "End")
            self.handlers.append((name, "Click", False))
            self.controls += 1
            made += 1


def long_text(rng):
    return " ".join(rng.choice(COMMENTS) for _ in range(3))


def short_text(text):
    data = text.encode(CODE_PAGE)
    return (struct.pack("<B", len(data)) if len(data) < 255 else b"\xff" + struct.pack("<H", len(data))) + data


def string_list(items):
    out = struct.pack("<H", len(items))
    if items:
        out += struct.pack("<H", 0)
        for item in items:
            data = item.encode(CODE_PAGE)
            out += struct.pack("<H", len(data)) + data
    return out


def encode_long_string(text):
    data = text.encode(CODE_PAGE)
    return struct.pack("<I", len(data)) + data


# -- components -------------------------------------------------------------------------------------------------------

class Project:
    def __init__(self, out_dir, scale, seed):
        self.out = out_dir
        self.scale = scale
        self.rng = random.Random(seed)
        self.entries = []  # .vbp lines for the components
        self.summary = {"bas": 0, "cls": 0, "frm": 0, "ctl": 0, "lines": 0, "lf_files": 0, "frx": 0}
        self.class_events = {}  # class name -> [(event, params)]
        self.interfaces = {}  # interface name -> [(member, keyword, params, returns)]
        self.component_names = Names(self.rng)
        self.user_controls = []

    def write(self, relative, lines, binary=None):
        rng = self.rng
        path = os.path.join(self.out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        ending = crlf_share_choice(rng)
        if ending == "\n":
            self.summary["lf_files"] += 1
        text = ending.join(lines) + ("" if rng.random() < NO_LAST_NEWLINE_SHARE else ending)
        with open(path, "wb") as f:
            f.write(text.encode(CODE_PAGE))
        self.summary["lines"] += len(lines)
        if binary:
            with open(os.path.splitext(path)[0] + (".frx" if path.endswith(".frm") else ".ctx"), "wb") as f:
                f.write(b"".join(binary))
            self.summary["frx"] += 1

    def sizes(self, count, total):
        rng = self.rng
        weights = [min(rng.lognormvariate(0, 0.8), 8) for _ in range(count)]
        factor = total / sum(weights)
        return [max(40, int(w * factor)) for w in weights]

    def generate(self):
        rng = self.rng
        scale = self.scale
        regular = max(4, round(REGULAR_COMPONENTS * scale))
        big = max(1, round(scale)) if scale >= 1 else 1
        big_factor = min(scale, 1.0)
        counts = {"cls": round(regular * 0.30), "frm": round(regular * 0.20), "ctl": max(1, round(regular * 0.02))}
        counts["bas"] = regular - sum(counts.values())
        plan = [kind for kind, count in counts.items() for _ in range(count)]
        # Interfaces and event sources come first so that their users know them.
        plan.sort(key=lambda k: {"cls": 0, "ctl": 1, "bas": 2, "frm": 3}[k])
        sizes = self.sizes(regular, REGULAR_LINES * scale)
        for index, (kind, size) in enumerate(zip(plan, sizes)):
            if kind == "bas":
                self.module(size, shared=index % 40 == 0)
            elif kind == "cls":
                self.class_module(size)
            elif kind == "frm":
                self.form(size, controls=rng.randint(8, 60), menus=rng.randint(0, 25))
            else:
                self.user_control(size)
        for n in range(big):
            self.module(int(BIG_MODULE_LINES * big_factor), members=int(BIG_MODULE_MEMBERS * big_factor),
                        name=f"modBig{n + 1}" if n else "modBig")
            controls = int(BIG_FORM_CONTROLS * big_factor)
            self.form(3000, controls=controls - controls // 8, menus=controls // 8,
                      name=f"frmBig{n + 1}" if n else "frmBig", big=True)
        self.project_file()

    def module(self, size, members=None, name=None, shared=False):
        rng = self.rng
        name = name or self.component_names.unique("mod" + rng.choice(NOUNS) + rng.choice(["", "Utils", "Data", "IO"]))
        m = Module(rng, "bas", name)
        head = [f'Attribute VB_Name = "{name}"']
        if members:
            # The big module: declarations up to a tenth of the members, then exactly enough procedures.
            declarations = m.declarations(max(8, members // 25), minimum_members=members // 10)
            count = members - m.members
            body = self.procedures(m, size - len(head) - len(declarations), count)
        else:
            declarations = m.declarations(min(60, size // 8))
            body = self.procedures(m, size - len(head) - len(declarations))
        lines = head + declarations + body
        folder = "..\\shared" if shared else "Modules"
        path = f"{folder}\\{name}.bas"
        self.entries.append(f"Module={name}; {path}")
        self.write(os.path.join("app", path.replace("\\", "/")), lines)
        self.summary["bas"] += 1
        if members:
            self.summary.setdefault("big_module", (name, len(lines), len(m.procedures) + m.members))

    def procedures(self, m, room, count=None):
        rng = self.rng
        if count is None:
            count = max(1, room // rng.randint(18, 30))
        sizes = procedure_sizes(rng, room, count)
        lines = []
        carry = 0  # what the last procedure came out longer or shorter than its share, given to the next
        for size in sizes:
            size = max(4, size + carry)
            if m.kind != "bas" and rng.random() < 0.12 and size >= 10:
                made, _, _ = m.property_family(size)
            else:
                made = m.procedure(size)
            carry = size - len(made)
            lines += made
        if carry > 0:
            # Comments after the last procedure, as some modules have.
            lines += ["' " + rng.choice(COMMENTS) for _ in range(carry)]
        return lines

    def class_module(self, size):
        rng = self.rng
        roll = rng.random()
        if roll < 0.1 or not self.interfaces:
            return self.interface(size)
        name = self.component_names.unique("C" + rng.choice(NOUNS) + rng.choice(["", "Item", "List", "Manager"]))
        m = Module(rng, "cls", name)
        implements = rng.choice(sorted(self.interfaces)) if rng.random() < 0.3 else None
        own_events = []
        if rng.random() < 0.45:
            for _ in range(rng.randint(1, 4)):
                own_events.append((m.names.unique(rng.choice(["Changed", "Progress", "Failed", "Done", "Saved"])),
                                   rng.choice(["", "ByVal Percent As Integer", "ByVal Key As String, Cancel As Boolean"])))
        with_events = self.with_events(m)
        head = class_header(name, rng)
        declarations = m.declarations(min(40, size // 8), implements=implements, own_events=own_events,
                                      with_events=[(v, s) for v, s, _ in with_events])
        lines = head + declarations
        lines += self.event_handlers(m, with_events)
        if implements:
            for member, keyword, params, returns in self.interfaces[implements]:
                tail = f" As {returns}" if returns else ""
                proc = f"{implements}_{member}"
                m.names.unique(proc)
                if rng.random() < 0.1 and not params:
                    lines += ["", f"Private {keyword} {proc}(){tail}: End {keyword.split()[0]}"]
                    continue
                lines += ["", f"Private {keyword} {proc}({params}){tail}",
                          "    " + m.code.simple(), f"End {keyword.split()[0]}"]
        for event_name, _ in own_events:
            lines += ["", f"Private Sub Notify{event_name}()", f"    RaiseEvent {event_name}" +
                      ("" if not _ else "(" + ", ".join(p.split()[-3] for p in _.split(", ")) + ")"), "End Sub"]
        lines += ["", "Private Sub Class_Initialize()", "    " + m.code.simple(), "End Sub"]
        lines += self.procedures(m, max(8, size - len(lines)))
        if own_events:
            self.class_events[name] = own_events
        self.entries.append(f"Class={name}; Classes\\{name}.cls")
        self.write(f"app/Classes/{name}.cls", lines)
        self.summary["cls"] += 1

    def interface(self, size):
        rng = self.rng
        name = self.component_names.unique("I" + rng.choice(NOUNS) + rng.choice(["Source", "Sink", "Handler", ""]))
        m = Module(rng, "cls", name)
        members = []
        lines = class_header(name, rng) + ["Option Explicit", "", "' An interface: its classes Implements it.", ""]
        for _ in range(rng.randint(3, 8)):
            member = m.names.procedure()
            if rng.random() < 0.3:
                keyword, params, returns = "Property Get", "", rng.choice(TYPES)
            elif rng.random() < 0.5:
                keyword, params, returns = "Function", ", ".join(m.params()), rng.choice(TYPES)
            else:
                keyword, params, returns = "Sub", ", ".join(m.params()), None
            members.append((member, keyword, params, returns))
            tail = f" As {returns}" if returns else ""
            lines += [f"Public {keyword} {member}({params}){tail}"] + m.attributes(member) + \
                     [f"End {keyword.split()[0]}", ""]
        self.interfaces[name] = members
        self.entries.append(f"Class={name}; Classes\\{name}.cls")
        self.write(f"app/Classes/{name}.cls", lines)
        self.summary["cls"] += 1

    def with_events(self, m):
        rng = self.rng
        chosen = []
        if self.class_events and rng.random() < 0.35:
            for source in rng.sample(sorted(self.class_events), min(len(self.class_events), rng.randint(1, 2))):
                chosen.append((m.names.unique("m" + source[1:]), source, self.class_events[source]))
        return chosen

    def event_handlers(self, m, with_events):
        lines = []
        for variable, _, events in with_events:
            for event_name, params in events:
                proc = m.names.unique(f"{variable}_{event_name}")
                lines += ["", f"Private Sub {proc}({params})", "    " + m.code.simple(), "End Sub"]
        return lines

    def form(self, size, controls, menus, name=None, big=False):
        rng = self.rng
        name = name or self.component_names.unique("frm" + rng.choice(NOUNS) + rng.choice(["", "s", "Edit", "List"]))
        m = Module(rng, "frm", name)
        frx = []
        designer = Designer(rng, m.names, frx)
        designer.frx_name = f"{name}.frx"
        head = ["VERSION 5.00"]
        root = "VB.MDIForm" if not big and rng.random() < 0.02 else "VB.Form"
        designer.lines.append(f"Begin {root} {name} ")
        designer.lines += [prop(1, "Caption", f'"{name[3:]}"'), prop(1, "ClientHeight", "6300"),
                           prop(1, "ClientLeft", "60"), prop(1, "ClientTop", "345"), prop(1, "ClientWidth", "9180"),
                           prop(1, "LinkTopic", '"Form1"')]
        if rng.random() < 0.5 and root == "VB.Form":
            designer.lines.append(prop(1, "MDIChild", "-1  'True"))
        designer.lines += [prop(1, "ScaleHeight", "6300"), prop(1, "ScaleWidth", "9180"),
                           prop(1, "StartUpPosition", "3  'Windows Default")]
        if root == "VB.MDIForm":
            designer.control(1, "VB.PictureBox", m.names.unique("picToolbar"))
            designer.children(2, max(1, controls - 1), container_depth=1)
            designer.lines.append("   End")
        else:
            designer.children(1, controls)
            if self.user_controls and not big and rng.random() < 0.3:
                control = rng.choice(self.user_controls)
                instance = m.names.unique(control + "1")
                designer.lines += [f"   Begin {PROJECT_NAME}.{control} {instance} ", prop(2, "Height", "615"),
                                   prop(2, "Left", "120"), prop(2, "TabIndex", str(designer.tab_index)),
                                   prop(2, "Top", "5400"), prop(2, "Width", "2895"), prop(2, "_ExtentX", "5106"),
                                   prop(2, "_ExtentY", "1085"), "   End"]
                designer.controls += 1
        designer.menus(1, menus)
        designer.lines.append("End")
        uses_grid = any("GridPack.Grid" in line for line in designer.lines)
        if uses_grid:
            head.append(f'Object = "{OCX_GUID}#2.1#0"; "gridpack.ocx"')
        attributes = [f'Attribute VB_Name = "{name}"', "Attribute VB_GlobalNameSpace = False",
                      "Attribute VB_Creatable = False", "Attribute VB_PredeclaredId = True",
                      "Attribute VB_Exposed = False"]
        with_events = self.with_events(m)
        lines = head + designer.lines + attributes
        lines += m.declarations(min(30, size // 10), with_events=[(v, s) for v, s, _ in with_events])
        lines += ["Private Sub Form_Load()", "    " + m.code.simple(), "    " + m.code.simple(), "End Sub"]
        lines += self.event_handlers(m, with_events)
        for control, event, is_array in designer.handlers:
            proc = f"{control}_{event}"
            if proc.lower() in m.names.used:
                continue
            m.names.used.add(proc.lower())
            params = "Index As Integer" if is_array else ""
            if event == "Validate":
                params = ", ".join(p for p in (params, "Cancel As Boolean") if p)
            lines += ["", f"Private Sub {proc}({params})"]
            lines += ["    " + line for line in m.code.block(rng.randint(1, 6), 1)]
            lines.append("End Sub")
        remaining = size - len(lines)
        if remaining > 10:
            lines += self.procedures(m, remaining)
        self.entries.append(f"Form=Forms\\{name}.frm")
        self.write(f"app/Forms/{name}.frm", lines, frx if frx else None)
        self.summary["frm"] += 1
        if big and "big_form" not in self.summary:
            self.summary["big_form"] = (name, designer.controls)

    def user_control(self, size):
        rng = self.rng
        name = self.component_names.unique("ctl" + rng.choice(NOUNS) + rng.choice(["Box", "Bar", "View", "Gauge"]))
        m = Module(rng, "ctl", name)
        designer = Designer(rng, m.names, [])
        designer.frx_name = f"{name}.ctx"
        designer.lines += [f"Begin VB.UserControl {name} ", prop(1, "ClientHeight", "615"),
                           prop(1, "ClientLeft", "0"), prop(1, "ClientTop", "0"), prop(1, "ClientWidth", "2895"),
                           prop(1, "ScaleHeight", "615"), prop(1, "ScaleWidth", "2895")]
        designer.children(1, rng.randint(2, 8))
        designer.lines.append("End")
        attributes = [f'Attribute VB_Name = "{name}"', "Attribute VB_GlobalNameSpace = False",
                      "Attribute VB_Creatable = True", "Attribute VB_PredeclaredId = False",
                      "Attribute VB_Exposed = True"]
        events = [("Click", ""), ("Changed", "ByVal NewValue As Long")]
        lines = ["VERSION 5.00"] + designer.lines + attributes
        lines += m.declarations(min(20, size // 10), own_events=events)
        lines += ["Private Sub UserControl_Resize()", "    " + m.code.simple(), "End Sub", "",
                  "Private Sub UserControl_ReadProperties(PropBag As PropertyBag)",
                  '    mlValue = PropBag.ReadProperty("Value", 0)', "End Sub"]
        family, _, _ = m.property_family(14)
        lines += family
        lines += self.procedures(m, max(8, size - len(lines)))
        self.user_controls.append(name)
        self.entries.append(f"UserControl=Controls\\{name}.ctl")
        self.write(f"app/Controls/{name}.ctl", lines, designer.frx if designer.frx else None)
        self.summary["ctl"] += 1

    def project_file(self):
        lines = ["Type=Exe",
                 "Reference=*\\G{3F4A2B10-6C8D-4E21-9A53-7B0C1D2E3F40}#2.b#0#..\\sys\\benchdata.tlb#Bench Data Library",
                 f"Object={OCX_GUID}#2.1#0; gridpack.ocx"]
        lines += self.entries
        lines += ['Startup="Sub Main"', 'HelpFile=""', f'Title="{PROJECT_NAME}"', 'ExeName32="Bench.exe"',
                  f'Name="{PROJECT_NAME}"', 'HelpContextID="0"', 'CompatibleMode="0"',
                  'CondComp="DEBUG_LOG = 0 : DEMO = 1"', "MajorVer=3", "MinorVer=11", "RevisionVer=402",
                  "AutoIncrementVer=1", "ServerSupportFiles=0", 'VersionCompanyName="Bench Software"',
                  "CompilationType=0", "OptimizationType=0", "FavorPentiumPro(tm)=0", "CodeViewDebugInfo=0",
                  "NoAliasing=0", "BoundsCheck=0", "OverflowCheck=0", "FlPointCheck=0", "FDIVCheck=0",
                  "UnroundedFP=0", "StartMode=0", "Unattended=0", "Retained=0", "ThreadPerObject=0",
                  "MaxNumberOfThreads=1", "", "[Bench]", "Generated=1"]
        path = os.path.join(self.out, "app", "Bench.vbp")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode(CODE_PAGE))


def class_header(name, rng):
    public = rng.random() < 0.3
    return ["VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "  Persistable = 0  'NotPersistable",
            "  DataBindingBehavior = 0  'vbNone", "  DataSourceBehavior  = 0  'vbNone",
            "  MTSTransactionMode  = 0  'NotAnMTSObject", "END", f'Attribute VB_Name = "{name}"',
            "Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = True",
            "Attribute VB_PredeclaredId = False", f"Attribute VB_Exposed = {'True' if public else 'False'}"]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args(argv)
    if args.scale <= 0:
        parser.error("--scale must be positive")
    if os.path.exists(os.path.join(args.out_dir, "app", "Bench.vbp")):
        parser.error(f"{args.out_dir} already holds a generated project")
    project = Project(args.out_dir, args.scale, args.seed)
    project.generate()
    s = project.summary
    components = s["bas"] + s["cls"] + s["frm"] + s["ctl"]
    print(f"project {os.path.join(args.out_dir, 'app', 'Bench.vbp')}")
    print(f"components {components}: {s['bas']} modules, {s['cls']} classes, {s['frm']} forms, "
          f"{s['ctl']} user controls; {s['frx']} binary companions")
    print(f"lines {s['lines']}; {s['lf_files']} files with LF endings")
    if "big_module" in s:
        print("big module {}: {} lines, {} members".format(*s["big_module"]))
    if "big_form" in s:
        print("big form {}: {} controls".format(*s["big_form"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
