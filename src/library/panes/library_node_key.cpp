#include "library/panes/library_node_key.h"

#include "platform/vb/error.h"

namespace library {

QString LibraryNodeKey::Root(LibraryNodeKind root) {
  switch (root) {
    case LibraryNodeKind::LibrariesRoot:
      return QStringLiteral("R1");
    case LibraryNodeKind::PackagesRoot:
      return QStringLiteral("R2");
    case LibraryNodeKind::HandlersRoot:
      return QStringLiteral("R3");
    case LibraryNodeKind::HeadersRoot:
      return QStringLiteral("R4");
    case LibraryNodeKind::VariablesRoot:
      return QStringLiteral("R5");
    default:
      return {};
  }
}

QString LibraryNodeKey::Numbered(QStringView prefix, int& counter) {
  if (counter >= 32767) throw vb::Error(vb::ErrorNumber::Overflow, QStringLiteral("Overflow"));
  return prefix.toString() + QString::number(counter++);
}

LibraryNodeKind LibraryNodeKey::KindOf(const QString& key) {
  if (key.isEmpty()) return LibraryNodeKind::None;
  if (key.size() == 2 && key[0] == u'R') {
    switch (key[1].unicode()) {
      case u'1':
        return LibraryNodeKind::LibrariesRoot;
      case u'2':
        return LibraryNodeKind::PackagesRoot;
      case u'3':
        return LibraryNodeKind::HandlersRoot;
      case u'4':
        return LibraryNodeKind::HeadersRoot;
      case u'5':
        return LibraryNodeKind::VariablesRoot;
      default:
        return LibraryNodeKind::None;
    }
  }
  switch (key[0].unicode()) {
    case u'L':
      return LibraryNodeKind::Library;
    case u'C':
      return LibraryNodeKind::Category;
    case u'F':
      if (key.endsWith(u"EX")) return LibraryNodeKind::Expander;
      return key.size() > 1 && key[1] == u'P' ? LibraryNodeKind::PackageSnip : LibraryNodeKind::Snip;
    case u'G':
      return LibraryNodeKind::Package;
    case u'A':
      return LibraryNodeKind::Handler;
    case u'H':
      return LibraryNodeKind::Header;
    case u'V':
      if (key.endsWith(u"VX")) return LibraryNodeKind::VariableValue;
      if (key.endsWith(u"VZ")) return LibraryNodeKind::VariableValue2;
      return LibraryNodeKind::Variable;
    case u'Y':
      return LibraryNodeKind::VariableTag;
    default:
      return LibraryNodeKind::None;
  }
}

QString LibraryNodeKey::SnipDetail(LibraryNodeKind detail, const QString& snip_key) {
  switch (detail) {
    case LibraryNodeKind::SnipDescription:
      return u"DP" + snip_key + u'1';
    case LibraryNodeKind::SnipHotKey:
      return u"SP" + snip_key;
    case LibraryNodeKind::SnipParameters:
      return u'P' + snip_key + u'2';
    case LibraryNodeKind::SnipPath:
      return u'P' + snip_key + u'3';
    case LibraryNodeKind::SnipScope:
      return u'P' + snip_key + u'4';
    default:
      return u'P' + snip_key + u'5';
  }
}

}  // namespace library
