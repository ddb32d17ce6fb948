#pragma once
// A MIDI port object that swallows every message, so benchmarks measure the editor, not a wire.

#include "memory/api/link/TMIDIProxyInOut.h"

#include <benchmark/benchmark.h>

class NullPort : public TMIDIProxyInOut
{
public:
    int receive(int length, const uint8_t*) override { return length; }
    bool send(int, const uint8_t* message) override
    {
        benchmark::DoNotOptimize(message);
        return true;
    }
    QUuid selectedPort(bool) const override { return {}; }
    void setPorts(const QUuid&, const QUuid&) override {}
};
