#pragma once
/// What the code library learns of a drag from the main tree: a method arrives as its own code, whole, and any
/// other node of the tree as something that the library does not take.

#include <QString>
#include <optional>

namespace navigation {
class TreeDrag;
}

namespace addin {

/// Nothing while the main tree drags nothing; an empty text for a node that is no method (or whose method is
/// gone); else the method's code from its header through its End.
std::optional<QString> MainTreeDragForLibrary(const navigation::TreeDrag& drag);

}  // namespace addin
