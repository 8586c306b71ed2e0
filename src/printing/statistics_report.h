#pragma once
/// The statistics report of the Reports page: the active project's components, each with its counts of members and
/// of comment, blank and code lines after the declarations, its references, and the project's totals, as a small
/// tree of keyed lines that the page shows.

#include <QString>
#include <vector>

namespace ide {
class Project;
}

namespace printing {

struct StatisticsNode {
  QString key;
  QString parent_key;  // empty for the root
  QString text;
};

/// The nodes in the order they are added, parents before their children.
std::vector<StatisticsNode> StatisticsReport(const ide::Project& project);

}  // namespace printing
