#pragma once
// The editor's windows as Tile finds them, by the least and the liked sizes of their frames: the
// mixer layer (it scrolls, so it can do with little), the Library, the Meter, the Timecode
// Counter, the Patch Editor, the Selected Channel and the Surround Editor, repeated in that order
// for as many windows as asked.

#include "shell/WorkspaceTiling.h"

#include <QWidget>

#include <cstddef>
#include <vector>

inline std::vector<TileWindow> editorWindowSizes(size_t count)
{
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const std::vector<TileWindow> kinds = {
        {{120, 98}, unlimited, {602, 650}}, {{882, 338}, unlimited, {882, 338}}, {{431, 637}, unlimited, {431, 637}},
        {{517, 106}, unlimited, {517, 106}}, {{744, 525}, unlimited, {745, 670}}, {{728, 606}, unlimited, {728, 606}},
        {{438, 510}, unlimited, {438, 510}}};
    std::vector<TileWindow> windows;
    windows.reserve(count);
    for (size_t i = 0; i < count; ++i)
        windows.push_back(kinds[i % kinds.size()]);
    return windows;
}
