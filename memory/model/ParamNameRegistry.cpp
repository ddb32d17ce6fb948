#include "memory/model/ParamNameRegistry.h"

#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameTable.h"

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

struct CStringLess
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

using NameMap = std::map<const char*, const ParamNameRow*, CStringLess>;

struct Registry
{
    // Built when the module loads; freed by the last release and rebuilt by the next acquire.
    Registry() : map(build()) {}

    static std::unique_ptr<NameMap> build()
    {
        auto names = std::make_unique<NameMap>();
        // The element list is largely sorted, so inserting at the end is usually right.
        for (const ElementNameEntry& entry : kElementNameTable) {
            if (entry.name)
                names->emplace_hint(names->end(), entry.name, entry.firstRow);
        }
        return names;
    }

    std::mutex mutex;
    int useCount = 0;
    std::unique_ptr<NameMap> map;
    std::atomic<const NameMap*> bound{nullptr};
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// Built together with the registry, so that the module's load pays for the map.
const Registry& kLoadedRegistry = registry();

} // namespace

int acquireParamNameRegistry()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.map)
        r.map = Registry::build();
    r.bound.store(r.map.get(), std::memory_order_release);
    return ++r.useCount;
}

int releaseParamNameRegistry()
{
    Registry& r = registry();
    std::unique_ptr<NameMap> freed;
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.useCount == 0)
        return 0;
    if (--r.useCount == 0) {
        r.bound.store(nullptr, std::memory_order_release);
        freed = std::move(r.map);
    }
    return r.useCount;
}

bool resolveParamName(ParamAddress& address, const char* elementName, const char* paramName)
{
    const NameMap* names = registry().bound.load(std::memory_order_acquire);
    if (!names || !elementName)
        return false;
    const auto found = names->find(elementName);
    if (found == names->end())
        return false;
    const ParamNameRow* row = found->second;
    if (paramName) {
        while (row->name && std::strcmp(row->name, paramName) != 0)
            ++row;
    }
    if (!row->name)
        return false;
    address.element = row->element;
    address.param = static_cast<uint8_t>(row->param);
    address.group = static_cast<uint8_t>(row->group);
    return true;
}

int elementIndexOf(const ParamAddress& address)
{
    if (address.group < 1 || address.group > 5)
        return -1;
    return static_cast<int>(kGroupBase[address.group]) + address.element;
}

bool paramNameOf(const ParamAddress& address, const char*& elementName, const char*& paramName)
{
    if (!registry().bound.load(std::memory_order_acquire))
        return false;
    // Each (group, element number) names exactly one element, so its entry is found by index
    // rather than by walking the map.
    const int index = elementIndexOf(address);
    if (index < 0 || index >= static_cast<int>(kElementCount))
        return false;
    const ElementNameEntry& entry = kElementNameTable[index];
    const ParamNameRow* first = entry.firstRow;
    if (!entry.name || first->element != address.element || first->group != address.group)
        return false;
    for (const ParamNameRow* row = first; row->name; ++row) {
        if (row->param == address.param) {
            elementName = entry.name;
            paramName = row->name;
            return true;
        }
    }
    return false;
}
