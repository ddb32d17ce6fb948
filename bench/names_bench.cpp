/*
 * Times the lookup between parameter names and addresses in both directions, one lookup per
 * iteration, cycling through a list gathered from the name table before timing starts and holding
 * the registry throughout.
 */
#include "memory/model/ParamNameRegistry.h"
#include "memory/model/ParamNameTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Name
{
    const char* element;
    const char* param;
};

// Every named parameter of the console, so that long and short rows are weighed as often as
// named addresses use them.
std::vector<Name> allNames()
{
    std::vector<Name> names;
    for (const ElementNameEntry& entry : kElementNameTable) {
        if (!entry.name)
            continue;
        // A row with a null name ends each element's list, so the walk needs no count.
        for (const ParamNameRow* row = entry.firstRow; row->name; ++row)
            names.push_back({entry.name, row->name});
    }
    return names;
}

void BM_NameToAddress(benchmark::State& state)
{
    acquireParamNameRegistry();
    const std::vector<Name> names = allNames();
    std::size_t i = 0;
    for (auto _ : state) {
        ParamAddress address;
        benchmark::DoNotOptimize(resolveParamName(address, names[i].element, names[i].param));
        benchmark::DoNotOptimize(address);
        // Wraps by comparison, since a modulo's division would add to the measured time: with 3
        // names, i runs 0, 1, 2, 0.
        i = i + 1 == names.size() ? 0 : i + 1;
    }
    releaseParamNameRegistry();
}
BENCHMARK(BM_NameToAddress);

void BM_AddressToName(benchmark::State& state)
{
    acquireParamNameRegistry();
    std::vector<ParamAddress> addresses;
    for (const Name& name : allNames()) {
        ParamAddress address;
        // Resolved ahead of the timed loop, so only the way back from address to name is measured.
        resolveParamName(address, name.element, name.param);
        addresses.push_back(address);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const char* element = nullptr;
        const char* param = nullptr;
        benchmark::DoNotOptimize(paramNameOf(addresses[i], element, param));
        benchmark::DoNotOptimize(param);
        i = i + 1 == addresses.size() ? 0 : i + 1;
    }
    releaseParamNameRegistry();
}
BENCHMARK(BM_AddressToName);

} // namespace
