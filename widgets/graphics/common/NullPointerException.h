#pragma once
// What the drawing routines of the surround views throw when they are handed no painter.

#include <stdexcept>

namespace VorbeilHelpers {

class NullPointerException : public std::logic_error
{
public:
    NullPointerException() : std::logic_error("a null pointer was used.") {}
};

} // namespace VorbeilHelpers
