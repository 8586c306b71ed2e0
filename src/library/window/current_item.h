#pragma once
/// What the code-library window shows and what it offers to the rest of the add-in: the item in the editor (its
/// kind and record, so that its text is saved into that record and no other), and the last snip, handler, header
/// and package shown, which stay current while other kinds are shown.

#include <QString>

namespace library {

/// What the editor shows.
enum class ShownKind : int { Nothing = 0, Snip = 1, Handler = 2, Header = 3, Package = 4 };

struct CurrentSnip {
  QString code;
  qint64 id = 0;
  QString name;
};

struct CurrentTemplate {
  QString body;
  qint64 id = 0;
  QString name;
};

struct CurrentPackage {
  bool shown = false;
  qint64 id = 0;
  QString name;
};

struct CurrentItems {
  CurrentSnip snip;
  CurrentTemplate handler;
  CurrentTemplate header;
  CurrentPackage package;

  ShownKind shown = ShownKind::Nothing;
  /// The record of the item in the editor; -1 with a handler shown is the built-in System Default.
  qint64 shown_id = 0;
  QString shown_name;
  /// The editor's text was changed since the item was loaded.
  bool changed = false;

  /// Whether the editor's text belongs to a record that can take it back.
  bool ShownIsEditable() const {
    return shown == ShownKind::Snip || shown == ShownKind::Header || (shown == ShownKind::Handler && shown_id != -1);
  }
};

}  // namespace library
