#pragma once
// The console emulator as the far side of a MIDI port pair of the host's MIDI services:
// register it with CMidiServices::addPortPair, and what the editor sends to the pair's output
// reaches the emulator, what the emulator sends comes in on the pair's input. The endpoint
// owns its emulator; the clock must outlive both.

#include "emulator/CConsoleEmulator.h"
#include "emulator/IConsoleOutput.h"
#include "platform/host/TMidiEndpoint.h"

class CConsoleEndpoint final : public TMidiEndpoint, private IConsoleOutput
{
public:
    explicit CConsoleEndpoint(IConsoleClock& clock);
    ~CConsoleEndpoint() override;

    CConsoleEmulator& emulator() { return m_emulator; }

    void send(std::span<const std::uint8_t> message) override;

private:
    void deliver(int length, const uint8_t* message) override;

    CConsoleEmulator m_emulator;
};
