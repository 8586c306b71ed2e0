#pragma once
/// Builds the smallest PE file that carries resources, so that the reader can be tried on programs and controls
/// without a real one: a header, one section and a resource tree of type, id and language.

#include <QByteArray>
#include <QString>
#include <vector>

namespace test {

struct PeResource {
  QString type_name;  // a named type such as "TYPELIB", or empty for
  int type_id = 0;    // a numbered one
  int id = 1;
  QByteArray data;
};

QByteArray MakePeImage(const std::vector<PeResource>& resources);

}  // namespace test
