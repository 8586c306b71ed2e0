#!/usr/bin/env python3
"""Checks that Visual Basic project files are written the way the IDE writes them: byte level (one kind of line
ending, code page, no BOM or tabs), module headers, the designer block (three spaces a level, names padded to 16
columns, `Begin` lines ending in a space, balanced `End`s), hidden Attribute lines sitting under a declaration, and
project files whose components exist.

Usage: bench/check_files.py FOLDER|PROJECT...   Prints one line per fault and exits 1 when there is any.
Used on the samples and on what bench/generate.py writes.
"""

import os
import re
import sys

SOURCE_EXTENSIONS = {".bas", ".cls", ".frm", ".ctl", ".pag", ".dob", ".dsr"}
DESIGNER_EXTENSIONS = {".frm", ".ctl", ".pag", ".dob", ".dsr"}
ROOT_CLASSES = {".frm": ("VB.Form", "VB.MDIForm"), ".ctl": ("VB.UserControl",), ".pag": ("VB.PropertyPage",),
                ".dob": ("VB.UserDocument",), ".dsr": ()}
MAX_LINE = 1023
MAX_CONTINUATIONS = 24
MAX_DESIGNER_DEPTH = 6

PROPERTY = re.compile(r"^(?P<indent>(?:   )+)(?P<key>[A-Za-z_][\w.()\[\]]*?)(?P<pad> *)=   (?P<value>.*)$")
BEGIN = re.compile(r"^(?P<indent>(?:   )*)Begin (?P<cls>[\w.]+|\{[0-9A-F-]+\}[\w.]*) (?P<name>\w+) $")
BEGIN_PROPERTY = re.compile(r"^(?P<indent>(?:   )+)BeginProperty (?P<name>[\w()]+)( \{[0-9A-F-]{36}\})? $")
OBJECT_LINE = re.compile(r'^Object = ("\{[0-9A-F-]{36}\}#[0-9a-f]+\.[0-9a-f]+#\d+"; "[^"]+"|"\*\\A[^"]+")$')
COMPANION = re.compile(r'=   \$?"(?P<file>[^"]+)":(?P<offset>[0-9A-F]{4,})$')
ATTRIBUTE = re.compile(r"^Attribute (?P<name>\w+)\.VB_\w+(\.VB_\w+)? = ")
DECLARATION = re.compile(
    r"^\s*((Public|Private|Friend|Global|Static|Dim)\s+)*"
    r"((Sub|Function|Property\s+(Get|Let|Set)|Event)\s+(?P<proc>\w+)|(WithEvents\s+)?(?P<var>\w+)\s*[(%&!#@$ ]|"
    r"(?P<var_end>\w+)$)", re.IGNORECASE)


class Checker:
    def __init__(self):
        self.faults = []
        self.files = 0
        self.lines = 0

    def fault(self, path, line, text):
        self.faults.append(f"{path}:{line}: {text}" if line else f"{path}: {text}")

    def check_bytes(self, path, data):
        if data.startswith(b"\xef\xbb\xbf"):
            self.fault(path, 0, "byte order mark")
        if b"\x1a" in data or b"\0" in data:
            self.fault(path, 0, "control byte (Ctrl-Z or NUL)")
        crlf = data.count(b"\r\n")
        lf = data.count(b"\n") - crlf
        if crlf and lf:
            self.fault(path, 0, f"mixed line endings ({crlf} CRLF, {lf} LF)")
        if data.count(b"\r") != crlf:
            self.fault(path, 0, "lone carriage return")
        try:
            text = data.decode("cp1252")
        except UnicodeDecodeError as error:
            self.fault(path, 0, f"not Windows-1252: {error}")
            text = data.decode("latin-1")
        lines = text.replace("\r\n", "\n").split("\n")
        if lines[-1] == "":
            lines.pop()
        self.files += 1
        self.lines += len(lines)
        return lines

    def check_source(self, path):
        extension = os.path.splitext(path)[1].lower()
        with open(path, "rb") as f:
            data = f.read()
        lines = self.check_bytes(path, data)
        if not lines:
            self.fault(path, 0, "empty")
            return
        for number, line in enumerate(lines, 1):
            if "\t" in line:
                self.fault(path, number, "tab")
            if len(line) > MAX_LINE:
                self.fault(path, number, f"line of {len(line)} characters")
        if extension in DESIGNER_EXTENSIONS:
            start = self.check_designer(path, lines, extension)
        elif extension == ".cls":
            start = self.check_class_header(path, lines)
        else:
            start = 0
        if start is None:
            return
        if not lines[start].startswith('Attribute VB_Name = "'):
            self.fault(path, start + 1, "Attribute VB_Name expected")
            return
        while start < len(lines) and lines[start].startswith("Attribute VB_"):
            start += 1
        self.check_code(path, lines, start)

    def check_class_header(self, path, lines):
        if lines[:2] != ["VERSION 1.0 CLASS", "BEGIN"]:
            self.fault(path, 1, "class header expected: VERSION 1.0 CLASS, BEGIN")
            return None
        for number in range(2, len(lines)):
            if lines[number] == "END":
                return number + 1
            if not re.match(r"^  \w+ *= -?\d+ +'\w+$", lines[number]):
                self.fault(path, number + 1, f"class header line: {lines[number]!r}")
        self.fault(path, 0, "class header has no END")
        return None

    def check_designer(self, path, lines, extension):
        if lines[0] != "VERSION 5.00":
            self.fault(path, 1, "VERSION 5.00 expected")
        number = 1
        while number < len(lines) and lines[number].startswith("Object = "):
            if not OBJECT_LINE.match(lines[number]):
                self.fault(path, number + 1, f"Object line: {lines[number]!r}")
            number += 1
        root = BEGIN.match(lines[number]) if number < len(lines) else None
        if not root or root.group("indent"):
            self.fault(path, number + 1, "root Begin expected (ending in a space)")
            return None
        if ROOT_CLASSES[extension] and root.group("cls") not in ROOT_CLASSES[extension]:
            self.fault(path, number + 1, f"root class {root.group('cls')} in a {extension} file")
        stack = []  # "Begin" or "BeginProperty", one a level
        folder = os.path.dirname(path)
        for index in range(number, len(lines)):
            line = lines[index]
            depth = len(stack)
            indent = "   " * depth
            begin, begin_property = BEGIN.match(line), BEGIN_PROPERTY.match(line)
            if begin or begin_property:
                found = (begin or begin_property).group("indent")
                if found != indent:
                    self.fault(path, index + 1, f"indent {len(found)} where {len(indent)} is due")
                stack.append("Begin" if begin else "BeginProperty")
                if stack.count("Begin") > MAX_DESIGNER_DEPTH + 1:
                    self.fault(path, index + 1, "controls nested deeper than six levels")
                continue
            if line.strip() in ("End", "EndProperty"):
                if not stack:
                    self.fault(path, index + 1, "End without Begin")
                    return None
                closing = stack.pop()
                expected = "End" if closing == "Begin" else "EndProperty"
                if line != "   " * len(stack) + expected:
                    self.fault(path, index + 1, f"{expected} expected at indent {3 * len(stack)}")
                if not stack:
                    return index + 1
                continue
            if line.lstrip().startswith(("Begin", "BeginProperty")):
                self.fault(path, index + 1, f"Begin line must end in one space: {line!r}")
                stack.append("Begin" if " Begin " in f" {line.lstrip()}" else "BeginProperty")
                continue
            prop = PROPERTY.match(line)
            if not prop:
                self.fault(path, index + 1, f"not a property line: {line!r}")
                continue
            if prop.group("indent") != indent:
                self.fault(path, index + 1, f"property indent {len(prop.group('indent'))} where {len(indent)} is due")
            key, pad = prop.group("key"), prop.group("pad")
            if len(key) + len(pad) != max(16, len(key)):
                self.fault(path, index + 1, f"name {key!r} not padded to 16 columns")
            companion = COMPANION.search(line)
            if companion:
                target = os.path.join(folder, companion.group("file"))
                if not os.path.exists(target):
                    self.fault(path, index + 1, f"missing companion {companion.group('file')}")
                elif int(companion.group("offset"), 16) >= os.path.getsize(target):
                    self.fault(path, index + 1, f"offset past the end of {companion.group('file')}")
        self.fault(path, 0, "designer block not closed")
        return None

    def check_code(self, path, lines, start):
        continued = 0
        previous = None  # the last line that is not an Attribute line, with its continuation resolved
        for index in range(start, len(lines)):
            line = lines[index]
            if line.startswith("Attribute "):
                match = ATTRIBUTE.match(line)
                if not match:
                    self.fault(path, index + 1, f"malformed Attribute line: {line!r}")
                elif previous is None or not self.declares(previous, match.group("name")):
                    self.fault(path, index + 1, f"Attribute of {match.group('name')} not under its declaration")
                continue
            if line.endswith(" _"):
                continued += 1
                if continued > MAX_CONTINUATIONS:
                    self.fault(path, index + 1, "more than 24 continuations")
                previous = (previous if continued > 1 else "") + line[:-1]
                continue
            previous = (previous if continued else "") + line
            continued = 0

    @staticmethod
    def declares(statement, name):
        statement = re.sub(r"^\s*#?If .*", "", statement)
        match = DECLARATION.match(statement)
        if not match:
            return False
        declared = match.group("proc") or match.group("var") or match.group("var_end")
        if declared and declared.lower() == name.lower():
            return True
        # Several variables in one statement: any of them may carry attributes.
        return re.search(rf"(^|[\s,]){re.escape(name)}\b", statement, re.IGNORECASE) is not None

    def check_project(self, path):
        with open(path, "rb") as f:
            lines = self.check_bytes(path, f.read())
        folder = os.path.dirname(path)
        if path.lower().endswith(".vbg"):
            if not lines or lines[0] != "VBGROUP 5.0":
                self.fault(path, 1, "VBGROUP 5.0 expected")
            for number, line in enumerate(lines[1:], 2):
                key, _, value = line.partition("=")
                if key in ("Project", "StartupProject"):
                    self.check_path(path, number, folder, value)
            return
        in_section = False
        for number, line in enumerate(lines, 1):
            if line.startswith("["):
                in_section = True
            if in_section or not line:
                continue
            key, equals, value = line.partition("=")
            if not equals:
                self.fault(path, number, f"not Key=Value: {line!r}")
                continue
            if key in ("Module", "Class"):
                if "; " not in value:
                    self.fault(path, number, f"{key} needs name; path")
                    continue
                value = value.split("; ", 1)[1]
            if key in ("Module", "Class", "Form", "UserControl", "PropertyPage", "Designer", "UserDocument",
                       "RelatedDoc"):
                self.check_path(path, number, folder, value)
            elif key == "ResFile32":
                self.check_path(path, number, folder, value.strip('"'))
            elif key in ("Object", "Reference") and value.startswith("*\\A"):
                self.check_path(path, number, folder, value[3:])

    def check_path(self, path, number, folder, value):
        if not os.path.exists(os.path.join(folder, value.replace("\\", "/"))):
            self.fault(path, number, f"missing file {value}")

    def check(self, target):
        if os.path.isfile(target):
            paths = [target]
        else:
            paths = sorted(os.path.join(root, name) for root, _, names in os.walk(target) for name in names)
        for path in paths:
            extension = os.path.splitext(path)[1].lower()
            if extension in SOURCE_EXTENSIONS:
                self.check_source(path)
            elif extension in (".vbp", ".vbg"):
                self.check_project(path)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    checker = Checker()
    for target in argv[1:]:
        checker.check(target)
    for fault in checker.faults:
        print(fault)
    print(f"{checker.files} files, {checker.lines} lines, {len(checker.faults)} faults", file=sys.stderr)
    return 1 if checker.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
