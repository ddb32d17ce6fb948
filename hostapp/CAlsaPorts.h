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

// Opens every port the sequencer lists; ports that cannot be opened are left out.
std::vector<CAlsaPort> discoverAlsaPorts();
