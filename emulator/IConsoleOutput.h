#pragma once
// Where the console emulator's messages go: the editor's input port. deliver is called with
// the emulator's lock held, so it must hand the bytes on (a host queue, a test's list) and
// never call back into the emulator.

#include <cstdint>

class IConsoleOutput
{
public:
    // One message as it leaves the wire: normally F0 ... F7, shorter or altered when the
    // emulator was told to misbehave.
    virtual void deliver(int length, const uint8_t* message) = 0;

protected:
    ~IConsoleOutput() = default;
};
