#pragma once
// The memory API as the console link's tests need it: a port that keeps every message sent as
// bytes, a scene memory and an automix library held in plain arrays, an injected manual clock,
// and helpers that build the console's messages with the codec.

#include "ApiTestDoubles.h"
#include "FakeAutomixLibrary.h"
#include "tests/support/HexBytes.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/store/ISceneMemory.h"
#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexMessage.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Keeps every message it is asked to send; a hook may answer a message as it goes out.
class CapturePort : public TMIDIProxyInOut
{
public:
    int receive(int length, const uint8_t*) override { return length; }
    bool send(int length, const uint8_t* message) override
    {
        Bytes bytesSent(message, message + length);
        {
            std::lock_guard lock(m_mutex);
            m_sent.push_back(bytesSent);
        }
        if (onSend)
            onSend(bytesSent);
        return true;
    }
    QUuid selectedPort(bool) const override { return {}; }
    void setPorts(const QUuid&, const QUuid&) override {}

    std::vector<Bytes> take()
    {
        std::lock_guard lock(m_mutex);
        std::vector<Bytes> out;
        out.swap(m_sent);
        return out;
    }
    std::vector<std::string> takeHex()
    {
        std::vector<std::string> out;
        for (const Bytes& message : take())
            out.push_back(hex(message.data(), message.size()));
        return out;
    }

    std::function<void(const Bytes&)> onSend;

private:
    std::mutex m_mutex;
    std::vector<Bytes> m_sent;
};

// The scene memory's own operations over plain arrays: 101 order entries, patch links per
// scene, the moves asked for and the compressed current scene as it was given.
class FakeSceneMemory : public ISceneMemory
{
public:
    static constexpr uint32_t kScenes = 201;

    uint32_t orderTableSize() const override { return uint32_t(order.size()); }
    void getOrderTable(uint8_t* out) const override { std::memcpy(out, order.data(), order.size()); }
    void setOrderTable(const uint8_t* table) override { std::memcpy(order.data(), table, order.size()); }
    ModelStatus setInPatchLink(uint32_t scene, uint8_t link, uint32_t) override
    {
        return setLink(inLinks, scene, link);
    }
    ModelStatus setOutPatchLink(uint32_t scene, uint8_t link, uint32_t) override
    {
        return setLink(outLinks, scene, link);
    }
    ModelStatus patchLinks(uint32_t scene, uint8_t& in, uint8_t& out) const override
    {
        out = 0;
        const ModelStatus status = getLink(inLinks, scene, in);
        return status == kStatusOk ? getLink(outLinks, scene, out) : status;
    }
    ModelStatus moveScene(uint32_t from, uint32_t to, uint32_t) override
    {
        moves.emplace_back(from, to);
        return kStatusOk;
    }
    ModelStatus readCurrentCompressed(uint32_t, uint32_t, uint8_t* buffer, uint32_t& length) override
    {
        if (length < current.size())
            return kStatusBufferTooSmall;
        if (!current.empty())
            std::memcpy(buffer, current.data(), current.size());
        length = uint32_t(current.size());
        return kStatusOk;
    }
    ModelStatus writeCurrentCompressed(uint32_t, uint32_t, uint32_t, const uint8_t* data, uint32_t length,
                                       bool) override
    {
        current.assign(data, data + length);
        return kStatusOk;
    }
    ModelStatus checkCurrentCompressed(const uint8_t*, uint32_t) override { return kStatusOk; }

    std::array<uint8_t, 202> order{};
    std::array<uint8_t, kScenes> inLinks{};
    std::array<uint8_t, kScenes> outLinks{};
    std::vector<std::pair<uint32_t, uint32_t>> moves;
    Bytes current;

private:
    static ModelStatus setLink(std::array<uint8_t, kScenes>& links, uint32_t scene, uint8_t link)
    {
        if (scene >= kScenes)
            return kStatusBadIndex;
        links[scene] = link;
        return kStatusOk;
    }
    static ModelStatus getLink(const std::array<uint8_t, kScenes>& links, uint32_t scene, uint8_t& link)
    {
        if (scene >= kScenes)
            return kStatusBadIndex;
        link = links[scene];
        return kStatusOk;
    }
};

// The plain-array automix library and scene memory the console link's tests run with.
inline FakeApiServices consoleLinkServices()
{
    FakeApiServices services;
    services.makeAutomixLibrary = FakeApiServices::plain<FakeAutomixLibrary>();
    services.makeSceneMemory = FakeApiServices::plain<FakeSceneMemory>();
    return services;
}

// The memory API of ApiFixture on a manual clock, with a port that keeps every message as bytes.
class LinkApi : public ApiFixture
{
public:
    // services as for ApiFixture.
    explicit LinkApi(IApiServices* services = nullptr) : ApiFixture(true, services)
    {
        api->setApiClock(&clock);
        wire = new CapturePort;
        api->setMidiPort(wire);
        port = nullptr;
    }
    // The memory API goes first: its watchdog runs on the clock.
    ~LinkApi() { api.reset(); }

    // Hands the memory API one message as the port object does, from an exact-size copy.
    void receive(const Bytes& message)
    {
        auto copy = std::make_unique<uint8_t[]>(message.size());
        std::copy(message.begin(), message.end(), copy.get());
        EXPECT_EQ(api->receive(int(message.size()), copy.get()), int(message.size()));
    }
    void receive(const char* text) { receive(bytes(text)); }

    FakeAutomixLibrary& automix() { return *static_cast<FakeAutomixLibrary*>(api->automix()); }
    FakeSceneMemory& scenes() { return *static_cast<FakeSceneMemory*>(api->sceneMemory()); }

    TManualApiClock clock;
    CapturePort* wire = nullptr;
};

// The messages the console sends, built with the codec.
// Any element the console reports, the host window commands (group 5) included.
inline Bytes parameterChange(int element, int param, int channel, std::vector<int32_t> values)
{
    NS_Sysex::WireCell cell{1, 0, param, channel};
    for (int group = NS_Sysex::kGroupCount; group >= 1; --group) {
        if (element >= NS_Sysex::groupBase(group)) {
            cell.group = group;
            cell.elementInGroup = element - NS_Sysex::groupBase(group);
            break;
        }
    }
    Bytes message(size_t(NS_Sysex::parameterMessageCapacity(int(values.size()))));
    message.resize(size_t(NS_Sysex::buildParameterValues(message.data(), 0, cell, values.data(), int(values.size()))));
    return message;
}

// The console's message of a new value reaches the editor's decoder; false when the editor did
// not settle after it.
inline bool consoleChanges(TMemAPI& api, int element, int param, int channel, int value)
{
    const Bytes message = parameterChange(element, param, channel, {value});
    api.receive(int(message.size()), message.data());
    return settleApi(api);
}

inline Bytes libraryFunction(const NS_Sysex::LibraryFunction& function)
{
    Bytes message(NS_Sysex::kSysexShortCapacity);
    message.resize(size_t(NS_Sysex::buildLibraryFunction(message.data(), 0, function)));
    return message;
}

inline Bytes pattern(size_t length, uint8_t seed = 0)
{
    Bytes out(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = uint8_t(i * 13 + i / 256 + seed);
    return out;
}

// Every block of an item as the console sends it.
inline std::vector<Bytes> bulkBlocks(char type, int wireItem, const Bytes& item,
                                     const NS_Sysex::ModelTag& tag = NS_Sysex::kModelTag)
{
    std::vector<Bytes> out;
    const int length = int(item.size());
    for (int k = 0; k < NS_Sysex::bulkBlockCount(length); ++k) {
        Bytes block(NS_Sysex::kBulkBlockCapacity);
        block.resize(size_t(NS_Sysex::buildBulkBlock(block.data(), 0, type, wireItem, k, item.data(), length, tag)));
        out.push_back(std::move(block));
    }
    return out;
}
