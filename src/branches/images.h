#pragma once
/// The node images that the branches below a component and a reference choose: the tree's own table, by their
/// numbers in the tree's image list.

#include "tree/node_images.h"

namespace branches {

using Image = tree::Image;

}  // namespace branches
