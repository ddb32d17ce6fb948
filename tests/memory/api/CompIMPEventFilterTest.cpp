/*
 * Feeds lists of host events to the event filter and checks what reaches the reader, what the
 * calls return and who frees the payloads. A list passes from the filter to a TInputOutput, which
 * hands the messages on to the RecordingReader the tests read back. The fixture registers two
 * ports and selects them, so an event is matched by the handle of the chosen input. Payloads are
 * counted through TaskMem: those the filter walks over are its own to free, the others go with the
 * list.
 */
#include "memory/api/link/CompIMPEventFilter.h"

#include "LinkTestSupport.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CMPEventList.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr GUID kFilterInId{0x21111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x01}};
constexpr GUID kOutId{0x21111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x02}};
// SetUp registers the input port under this handle. kOtherInput belongs to no port, so an event
// carrying it is dropped even when its payload would pass.
constexpr UINT64 kInput = 12;
constexpr UINT64 kOtherInput = 15;

using Message = std::vector<uint8_t>;

// A host event record whose payload comes from the task allocator, as the host hands them.
MPEventRecord event(DWORD type, UINT64 port, const Message& payload)
{
    MPEventRecord record{};
    record.type = type;
    record.portHandle = port;
    record.count = 1;
    record.payloadLength = static_cast<DWORD>(payload.size());
    // An empty payload stays a null pointer with length 0 and leaves nothing to free; any other is
    // one block in the TaskMem count.
    if (!payload.empty()) {
        record.payload = static_cast<BYTE*>(CoTaskMemAlloc(payload.size()));
        std::memcpy(record.payload, payload.data(), payload.size());
    }
    return record;
}

// The data travels inside the record and no block is allocated, so such an event does not change
// the payload counts.
MPEventRecord shortEvent(UINT64 port, DWORD data)
{
    MPEventRecord record{};
    record.type = kMPEventShort;
    record.portHandle = port;
    record.count = 1;
    record.data = data;
    return record;
}

// By default the batch carries the system exclusive flag, without which the filter returns S_OK
// and passes nothing on.
MPBatchContext context(BYTE flags = kMPConnectSysEx)
{
    MPBatchContext batch{};
    batch.flags = flags;
    return batch;
}

class CompIMPEventFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before anything is created, so that the comparison in TearDown covers the fixture
        // and each list a test makes.
        blocksBefore = TaskMem::blocksInUse();
        services = new CMidiServices;
        auto device = std::make_shared<TLoopbackEndpoint>(false);
        services->addPort(kMPDirectionInput, "KR7310 In", device, kInput, kFilterInId);
        services->addPort(kMPDirectionOutput, "KR7310 Out", device, 13, kOutId);
        editor.host = static_cast<IMPPortEnumerator*>(services);
        editor.api = &reader;
        port = std::make_unique<TInputOutput>(&editor, services);
        port->setReader(&reader, &reader);
        port->setPorts(toQUuid(kFilterInId), toQUuid(kOutId));
        // The null first argument means no outer object: the filter counts its own references,
        // starting with the one TearDown gives up.
        filter = new CompIMPEventFilter(nullptr, &editor);
        filter->init();
        filter->setReceiver(port.get());
    }
    void TearDown() override
    {
        // The filter was given a raw pointer to the port, so it is cleared before the port goes.
        // Both Release calls expect 0, so a test that keeps a reference fails here.
        filter->setReceiver(nullptr);
        EXPECT_EQ(filter->Release(), 0u);
        port.reset();
        EXPECT_EQ(services->Release(), 0u);
        // Every payload was freed: by the filter when it walked, by the list when it did not.
        EXPECT_EQ(TaskMem::blocksInUse(), blocksBefore);
    }

    // Releasing the list destroys it together with the payloads the filter left in it. A test that
    // counts blocks between these steps builds its list by hand instead.
    HRESULT filterBatch(std::vector<MPEventRecord> records, const MPBatchContext& batch = context())
    {
        auto* list = new CMPEventList(std::move(records));
        const HRESULT hr = filter->filterEvents(list, &batch);
        list->Release();
        return hr;
    }

    long blocksBefore = 0;
    CMidiServices* services = nullptr;
    FakeEditorObject editor;
    RecordingReader reader;
    std::unique_ptr<TInputOutput> port;
    CompIMPEventFilter* filter = nullptr;
};

TEST_F(CompIMPEventFilterTest, PassesSystemExclusiveOfTheSelectedInputOnlyAndFreesEveryPayload)
{
    const Message change = bytes("mk 10 md 7F 01 1C 00 05 00 00 06 37 F7");
    ASSERT_EQ(change.size(), 13u);
    auto* list = new CMPEventList({
        event(kMPEventSysEx, kInput, change),
        shortEvent(kInput, 0x643C90),
        event(kMPEventSysEx, kOtherInput, change),
        event(kMPEventMeta, kInput, bytes("01 02 03")),
        event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F F7")),
    });
    // Counted with the list already built and again before it is released, so the drop comes from
    // the filter: three system exclusive payloads and the meta one, while the short event owns
    // none.
    const long before = TaskMem::blocksInUse();
    const MPBatchContext batch = context();
    EXPECT_EQ(filter->filterEvents(list, &batch), S_OK);
    // The walk handed over four payloads and the filter freed them all.
    EXPECT_EQ(TaskMem::blocksInUse(), before - 4);
    list->Release();

    const auto messages = reader.messages();
    // The short event, the meta event and the one of the other input are dropped. The host's
    // payload starts after the F0, which is put back in front, so 13 bytes arrive as 14.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(hex(messages[0]), hex(bytes("F0 mk 10 md 7F 01 1C 00 05 00 00 06 37 F7")));
    EXPECT_EQ(messages[0].size(), 14u);
    EXPECT_EQ(hex(messages[1]), hex(bytes("F0 mk 10 md 0C 7F F7")));
}

TEST_F(CompIMPEventFilterTest, OneEventListIsOneReceiveBurst)
{
    const Message change = bytes("mk 10 md 7F 01 1C 00 05 00 00 06 37 F7");
    EXPECT_EQ(filterBatch({event(kMPEventSysEx, kInput, change), event(kMPEventSysEx, kInput, change),
                           event(kMPEventSysEx, kInput, change)}),
              S_OK);
    EXPECT_EQ(reader.bursts.load(), 1);
    EXPECT_EQ(reader.burstDepth.load(), 0) << "the burst ends with the list";
    EXPECT_EQ(reader.burstDepths(), (std::vector<int>{1, 1, 1}));
    // A list the filter does not walk opens none.
    EXPECT_EQ(filterBatch({event(kMPEventSysEx, kInput, change)}, context(0)), S_OK);
    EXPECT_EQ(reader.bursts.load(), 1);
}

TEST_F(CompIMPEventFilterTest, RefusesUntilTheMemoryAPIExistsWithoutWalking)
{
    editor.api = nullptr;
    auto* list = new CMPEventList({event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F F7"))});
    const long before = TaskMem::blocksInUse();
    const MPBatchContext batch = context();
    EXPECT_EQ(filter->filterEvents(list, &batch), E_FAIL);
    // Nothing handed over: the payload is still the list's.
    EXPECT_EQ(TaskMem::blocksInUse(), before);
    list->Release();
    EXPECT_TRUE(reader.messages().empty());

    editor.api = &reader;
    EXPECT_EQ(filterBatch({event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F F7"))}), S_OK);
    // Once found, the memory API stays cached.
    editor.api = nullptr;
    EXPECT_EQ(filterBatch({event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F F7"))}), S_OK);
    // One message from each of the two accepted batches; the refused one is not delivered later.
    EXPECT_EQ(reader.messages().size(), 2u);
}

TEST_F(CompIMPEventFilterTest, PassesNothingWithoutReceiverListOrSystemExclusiveBatch)
{
    EXPECT_EQ(filterBatch({event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F F7"))}, context(kMPConnectChannel)),
              S_OK);
    const MPBatchContext batch = context();
    // A null list is no error, even with a receiver set and a batch the filter would walk.
    EXPECT_EQ(filter->filterEvents(nullptr, &batch), S_OK);
    filter->setReceiver(nullptr);
    EXPECT_EQ(filter->receiver(), nullptr);
    EXPECT_EQ(filterBatch({event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F F7"))}), S_OK);
    EXPECT_TRUE(reader.messages().empty());

    // No input selected: handle 0 matches no event.
    filter->setReceiver(port.get());
    // The null id deselects the input. The receiver is set again beforehand, so the missing
    // selection is the one reason left to drop the event.
    port->selectPort(QUuid(), false);
    EXPECT_EQ(filterBatch({event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F F7"))}), S_OK);
    EXPECT_TRUE(reader.messages().empty());
}

TEST_F(CompIMPEventFilterTest, ShortAndCutPayloadsArriveExactlyAsLongAsTheyAre)
{
    // The decoder reads only the bytes it is given: a cut message is not a heartbeat.
    reader.decode = [](const Message& m) {
        // The parser answers std::monostate when it recognises no message. The last payload lacks
        // just the closing F7 of the one the other tests send, so reading one byte too many could
        // make it look complete.
        EXPECT_TRUE(
            std::holds_alternative<std::monostate>(NS_Sysex::parseSysex(m.data(), static_cast<int>(m.size()), 0)));
    };
    EXPECT_EQ(filterBatch({
                  event(kMPEventSysEx, kInput, {}),
                  event(kMPEventSysEx, kInput, bytes("mk 10")),
                  event(kMPEventSysEx, kInput, bytes("mk 10 md 0C 7F")),
              }),
              S_OK);
    const auto messages = reader.messages();
    ASSERT_EQ(messages.size(), 3u);
    // An empty payload still arrives, as the F0 put in front and nothing else.
    EXPECT_EQ(hex(messages[0]), "F0");
    EXPECT_EQ(hex(messages[1]), hex(bytes("F0 mk 10")));
    EXPECT_EQ(hex(messages[2]), hex(bytes("F0 mk 10 md 0C 7F")));
}

TEST_F(CompIMPEventFilterTest, DescribesItsClassesToTheHost)
{
    DWORD a = 0;
    DWORD b = 0;
    DWORD c = 0;
    EXPECT_EQ(filter->eventClasses(&a, &b, &c), S_OK);
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 7u);
    struct Case
    {
        const char* what;
        DWORD mask;
        HRESULT result;
    };
    // The results fit a test against the 7 reported above: 2 & 7 is 2, so S_OK, while 8 & 7 and
    // 0xF8 & 7 are both 0, so E_FAIL.
    const Case cases[] = {
        {"no class", 0, E_FAIL},
        {"first class", 1, S_OK},
        {"second class", 2, S_OK},
        {"third class", 4, S_OK},
        {"a class it does not have", 8, E_FAIL},
        {"only classes it does not have", 0xF8, E_FAIL},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(filter->acceptsClasses(k.mask), k.result);
    }
}

TEST_F(CompIMPEventFilterTest, AnswersItsInterfacesWhenNotAggregated)
{
    void* object = nullptr;
    EXPECT_EQ(filter->QueryInterface(IID_IMPEventFilter, &object), S_OK);
    EXPECT_EQ(object, static_cast<IMPEventFilter*>(filter));
    // The query raised the count from 1 to 2. Giving the reference back must leave 1, or the
    // Release in TearDown would not reach 0.
    EXPECT_EQ(static_cast<IMPEventFilter*>(object)->Release(), 1u);
    EXPECT_EQ(filter->QueryInterface(IID_IUnknown, &object), S_OK);
    EXPECT_EQ(static_cast<IUnknown*>(object)->Release(), 1u);
    // object still holds the pointer of the query before, so the null afterwards shows that a
    // failed query clears it.
    EXPECT_EQ(filter->QueryInterface(IID_IMPPortManager, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

} // namespace
