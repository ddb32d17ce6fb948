/*
 * Turns the port's spans into the emulator's length-and-pointer calls and back, and stays
 * registered as the emulator's output from construction to destruction.
 */
#include "emulator/CConsoleEndpoint.h"

CConsoleEndpoint::CConsoleEndpoint(IConsoleClock& clock) : m_emulator(clock) { m_emulator.setOutput(this); }

CConsoleEndpoint::~CConsoleEndpoint() { m_emulator.setOutput(nullptr); }

void CConsoleEndpoint::send(std::span<const std::uint8_t> message)
{
    m_emulator.receive(static_cast<int>(message.size()), message.data());
}

void CConsoleEndpoint::deliver(int length, const uint8_t* message)
{
    // A negative length cast to size_t would make a huge span.
    if (length > 0)
        TMidiEndpoint::deliver(std::span<const std::uint8_t>(message, static_cast<size_t>(length)));
}
