#pragma once
// The bytes a standard tree (std::map, std::set) takes, for the records' size: each node holds its
// value beside three links and a colour.

#include <cstddef>

template <typename Tree>
size_t treeNodeBytes(const Tree& tree)
{
    return tree.size() * (32 + sizeof(typename Tree::value_type));
}
