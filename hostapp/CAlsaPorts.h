#pragma once
// The machine's MIDI ports (the ALSA sequencer, through RtMidi) as endpoints for the host's
// MIDI services. A machine without a sequencer or without ports simply has none: discovery
// never fails, it finds nothing.

#include "platform/host/TMidiEndpoint.h"

#include <QString>

#include <memory>
#include <vector>

struct CAlsaPort
{
    QString name;
    bool output; // false: a port the host receives from
    std::shared_ptr<TMidiEndpoint> endpoint;
};

inline constexpr const char* kSequencerDevice = "/dev/snd/seq";
// Said once on standard error when the machine has no sequencer device.
inline constexpr const char* kNoSequencerText = "No ALSA sequencer: only the console emulator is offered";

// Opens every port the sequencer lists; ports that cannot be opened are left out.
std::vector<CAlsaPort> discoverAlsaPorts(const char* sequencerDevice = kSequencerDevice);
