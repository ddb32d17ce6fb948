#pragma once
// Widgets that watch their parent's events (to follow its size) cannot exist without one.

#include <QWidget>

#include <stdexcept>
#include <string>

// The parent; throws std::invalid_argument naming the class when it is null.
inline QWidget* requireParent(QWidget* parent, const char* className)
{
    if (!parent)
        throw std::invalid_argument(std::string(className) + " needs a parent widget: it follows the parent's size");
    return parent;
}
