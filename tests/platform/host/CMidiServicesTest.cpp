/*
 * Exercises the MIDI services a host offers to plug-ins: listing ports, opening them per client,
 * sending events, delivering input to filters and notifying sinks. The fixture joins an input and
 * an output to one loopback endpoint, so tests read what was sent from it and inject what should
 * come in. Injected messages are delivered to filters on a separate MIDI thread, so a test waits
 * with waitForIdle before it looks at what a filter saw. A port must be open for traffic to pass,
 * and a filter must be removed before it leaves the stack. TearDown checks that references and
 * task memory balance.
 */
#include "platform/host/CMidiServices.h"

#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Registered as a port's id in the enumerator test and left unregistered in the port manager test,
// where it serves as an id nobody knows.
constexpr GUID kSynthId{0x5E4D3C2B, 0x1A09, 0x4F8E, {0x97, 0x86, 0x75, 0x64, 0x53, 0x42, 0x31, 0x20}};

// A 14-byte parameter change as the editor sends it.
const Bytes kParameterChange = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x23, 0x00, 0x05, 0x00, 0x00, 0x01, 0x7F, 0xF7};
const Bytes kNoteOn = {0x90, 0x3C, 0x64};

// What a filter saw of one event.
struct Seen
{
    DWORD type;
    UINT64 port;
    DWORD data;
    Bytes payload;
};

// A COM object that lives on the test's stack: answers IUnknown and one interface and only
// counts its references.
template <typename Interface, const IID& kInterfaceId>
class StackObject : public Interface
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == kInterfaceId) {
            *object = static_cast<Interface*>(this);
            // The caller owns the returned pointer and will Release it, so the reference is
            // counted here, before it is handed out.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references; }
    // Never deletes, since the object's storage belongs to the test's stack frame.
    ULONG Release() override { return --references; }

    // Starts at 1 for the test itself, so 2 means that the services hold one reference and 1 that
    // they have let go.
    std::atomic<ULONG> references{1};
};

// An event filter that behaves like a plug-in's: it walks every batch and frees the payloads
// it is handed, or, switched off, refuses the batch without walking it.
class TestFilter final : public StackObject<IMPEventFilter, IID_IMPEventFilter>
{
public:
    HRESULT filterEvents(IMPEventList* list, const MPBatchContext* context) override
    {
        // Batches arrive on the MIDI thread while the test's thread may call events(), so both
        // take the mutex.
        std::lock_guard lock(mutex);
        threads.push_back(std::this_thread::get_id());
        contextFlags.push_back(context->flags);
        // Refuses only after the thread and flags are noted, so a test can tell a refused batch
        // from one that never came.
        if (!walking)
            return E_FAIL;
        MPEVENT event = nullptr;
        MPEventRecord* record = nullptr;
        MPPOSITION position = nullptr;
        for (HRESULT hr = list->firstEvent(&event, &record, &position, kMPEventMidiMask); hr == S_OK && event;
             hr = list->nextEvent(&event, &record, &position, kMPEventMidiMask)) {
            // The bytes are copied before the payload is freed below. A record without a payload
            // has length 0 and gives empty Bytes.
            seen.push_back({record->type, record->portHandle, record->data,
                            Bytes(record->payload, record->payload + record->payloadLength)});
            // A payload belongs to the filter once the walk has handed it over; without this free
            // the block count in TearDown would not balance.
            if ((record->type & kMPEventPayloadMask) && record->payload)
                CoTaskMemFree(record->payload);
        }
        return S_OK;
    }
    HRESULT eventClasses(DWORD* a, DWORD* b, DWORD* c) override
    {
        *a = *b = *c = 0;
        return S_OK;
    }
    // One shared bit is enough to accept. With acceptedClasses set to the channel class alone, a
    // system-exclusive mask is refused, but a mask of all classes passes.
    HRESULT acceptsClasses(DWORD mask) override { return mask & acceptedClasses ? S_OK : E_FAIL; }

    std::vector<Seen> events()
    {
        std::lock_guard lock(mutex);
        return seen;
    }

    bool walking = true;
    DWORD acceptedClasses = 0x7;
    std::mutex mutex;
    std::vector<Seen> seen;
    // This and contextFlags get one entry per batch, not per event, and refused batches are
    // included.
    std::vector<std::thread::id> threads;
    std::vector<BYTE> contextFlags;
};

class TestSink final : public StackObject<IMPNotificationSink, IID_IMPNotificationSink>
{
public:
    HRESULT OnNotify(REFGUID notification, DWORD_PTR, DWORD_PTR) override
    {
        notifications.push_back(notification);
        return S_OK;
    }

    std::vector<GUID> notifications;
};

// These are bare addresses that tell clients apart. No object lives there, so the services may
// compare them but not call through them.
IUnknown* const kClient = reinterpret_cast<IUnknown*>(0x1000);
IUnknown* const kOtherClient = reinterpret_cast<IUnknown*>(0x2000);

class CMidiServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before the services exist, so that whatever they allocate during a test is part of
        // the balance checked at the end.
        blocksBefore = TaskMem::blocksInUse();
        services = new CMidiServices;
        emulator = std::make_shared<TLoopbackEndpoint>(false);
        pair = services->addPortPair("KR7310 Emulator", emulator);
    }
    void TearDown() override
    {
        // A result of 0 shows that the test gave back every interface it queried. The memory check
        // has to follow, because the services may hold blocks until they are gone.
        EXPECT_EQ(services->Release(), 0u);
        EXPECT_EQ(TaskMem::blocksInUse(), blocksBefore);
    }

    // Runs whichever port operation the code names, opening by default. The handle must belong to
    // a registered port, because the lookup is dereferenced unchecked; tests for unknown ids call
    // portOperation directly.
    HRESULT open(UINT64 handle, IUnknown* client = kClient, DWORD code = kMPPortOpen)
    {
        return services->portOperation(code, services->port(handle)->id, 0, GUID_NULL, client, 0);
    }

    static MPEventRecord sysExRecord(UINT64 port, const Bytes& message)
    {
        MPEventRecord record{};
        record.type = kMPEventSysEx;
        record.portHandle = port;
        record.count = 1;
        // The payload leaves out the leading 0xF0, which the event type already implies: the
        // 14-byte kParameterChange becomes 13 bytes starting at 0x43.
        record.payloadLength = static_cast<DWORD>(message.size() - 1);
        // Borrowed, not allocated: the message must outlive the record and nobody may free this
        // pointer. The cast only satisfies the field's non-const type.
        record.payload = const_cast<BYTE*>(message.data() + 1);
        return record;
    }

    long blocksBefore = 0;
    CMidiServices* services = nullptr;
    std::shared_ptr<TLoopbackEndpoint> emulator;
    CMidiServices::PortPair pair{};
};
} // namespace

TEST_F(CMidiServicesTest, EnumeratorListsEachDirectionsPortsInTaskMemory)
{
    const UINT64 synth =
        services->addPort(kMPDirectionOutput, "Synth <[Out]>", std::make_shared<TLoopbackEndpoint>(), 12, kSynthId);
    ASSERT_EQ(synth, 12u);
    // Handles and ids are unique across both directions: an input can reuse neither the output's
    // handle 12 nor its id. The returned 0 reports the refusal.
    EXPECT_EQ(services->addPort(kMPDirectionInput, "Taken", emulator, 12), 0u);
    EXPECT_EQ(services->addPort(kMPDirectionInput, "Taken", emulator, 0, kSynthId), 0u);

    IMPPortEnumerator* enumerator = nullptr;
    ASSERT_EQ(services->QueryInterface(IID_IMPPortEnumerator, reinterpret_cast<void**>(&enumerator)), S_OK);

    MPPortList inputs{};
    ASSERT_EQ(enumerator->getPorts(kMPDirectionInput, &inputs), S_OK);
    ASSERT_EQ(inputs.count, 1u);
    EXPECT_EQ(inputs.entries[0].handle, pair.input);
    EXPECT_EQ(QString::fromUtf16(inputs.entries[0].name), "KR7310 Emulator");

    MPPortList outputs{};
    ASSERT_EQ(enumerator->getPorts(kMPDirectionOutput, &outputs), S_OK);
    ASSERT_EQ(outputs.count, 2u);
    EXPECT_EQ(outputs.entries[0].handle, pair.output);
    EXPECT_EQ(outputs.entries[1].handle, 12u);
    EXPECT_EQ(outputs.entries[1].id, kSynthId);
    EXPECT_EQ(QString::fromUtf16(outputs.entries[1].name), "Synth <[Out]>");
    EXPECT_NE(inputs.entries[0].id, outputs.entries[0].id);
    EXPECT_EQ(toGuid(toQUuid(kSynthId)), kSynthId);

    for (MPPortList* list : {&inputs, &outputs}) {
        // The caller owns the array and each name as separate blocks. The names go first, because
        // their pointers are stored in the array.
        for (ULONG i = 0; i < list->count; ++i)
            CoTaskMemFree(list->entries[i].name);
        CoTaskMemFree(list->entries);
    }

    MPPortList failed{};
    EXPECT_EQ(enumerator->getPorts(2, &failed), E_INVALIDARG);
    TaskMem::failAfter(2); // the array and one name, then the second name fails
    // The array and the first name already exist when the second name fails, so the enumerator has
    // to free both itself. The caller gets an empty list, and TearDown would notice a forgotten
    // block.
    EXPECT_EQ(enumerator->getPorts(kMPDirectionOutput, &failed), E_OUTOFMEMORY);
    EXPECT_EQ(failed.count, 0u);
    EXPECT_EQ(failed.entries, nullptr);
    // The failure setting belongs to TaskMem, not to this test's services, so it is put back
    // before anything else allocates.
    TaskMem::failAfter(-1);
    enumerator->Release();
}

TEST_F(CMidiServicesTest, HostConnectionAnswersItsInterfacesWithOneIdentity)
{
    const IID interfaces[] = {IID_IMPPortEnumerator, IID_IMPPortManager, IID_IMPMidiOutput, IID_IMPOptions,
                              IID_IConnectionPointContainer};
    IUnknown* identity = nullptr;
    ASSERT_EQ(services->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    for (const IID& iid : interfaces) {
        IUnknown* asked = nullptr;
        ASSERT_EQ(services->QueryInterface(iid, reinterpret_cast<void**>(&asked)), S_OK);
        IUnknown* back = nullptr;
        ASSERT_EQ(asked->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&back)), S_OK);
        // COM requires that asking any interface of an object for IUnknown gives the same pointer,
        // since clients compare those pointers to recognise an object.
        EXPECT_EQ(back, identity);
        back->Release();
        asked->Release();
    }
    void* none = nullptr;
    EXPECT_EQ(services->QueryInterface(IID_IMPEventFilter, &none), E_NOINTERFACE);
    identity->Release();

    services->setInterfaceWithheld(IID_IMPPortManager, true);
    // Starts out non-null so that the check below proves that the refused query cleared it.
    void* manager = reinterpret_cast<void*>(1);
    EXPECT_EQ(services->QueryInterface(IID_IMPPortManager, &manager), E_NOINTERFACE);
    EXPECT_EQ(manager, nullptr);
    services->setInterfaceWithheld(IID_IMPPortManager, false);
    ASSERT_EQ(services->QueryInterface(IID_IMPPortManager, &manager), S_OK);
    static_cast<IMPPortManager*>(manager)->Release();

    services->setOptions(kMPOptionMidiThru);
    DWORD options = 0;
    EXPECT_EQ(services->getOptions(&options), S_OK);
    EXPECT_EQ(options, kMPOptionMidiThru);
}

TEST_F(CMidiServicesTest, PortManagerOpensClosesAndChangesPerClient)
{
    const UINT64 synth = services->addPort(kMPDirectionOutput, "Synth", std::make_shared<TLoopbackEndpoint>());
    EXPECT_FALSE(services->isPortOpen(pair.output));

    EXPECT_EQ(open(pair.output), S_OK);
    EXPECT_TRUE(services->isPortOpen(pair.output));
    EXPECT_EQ(open(pair.output, kOtherClient), S_OK);

    // Change moves this client's output to the synth; the other client keeps the pair open.
    EXPECT_EQ(open(synth, kClient, kMPPortChange), S_OK);
    EXPECT_TRUE(services->isPortOpen(synth));
    // S_FALSE: this client's open moved to the synth with the change, so it has nothing left to
    // close here, although the port itself is still open for the other client.
    EXPECT_EQ(open(pair.output, kClient, kMPPortClose), S_FALSE);
    EXPECT_TRUE(services->isPortOpen(pair.output));
    EXPECT_EQ(open(pair.output, kOtherClient, kMPPortClose), S_OK);
    EXPECT_FALSE(services->isPortOpen(pair.output));

    EXPECT_EQ(services->portOperation(kMPPortOpen, kSynthId, 0, GUID_NULL, kClient, 0), MP_E_UNKNOWNPORT);
    // Closing an unknown id is harmless and gives S_FALSE, whereas opening one is an error.
    EXPECT_EQ(services->portOperation(kMPPortClose, kSynthId, 0, GUID_NULL, kClient, 0), S_FALSE);
    EXPECT_EQ(open(synth, kClient, 2), E_INVALIDARG);
    // Opens are kept per client, so a null client cannot be recorded.
    EXPECT_EQ(open(synth, nullptr), E_INVALIDARG);
}

TEST_F(CMidiServicesTest, OutputReachesTheEndpointOfItsPort)
{
    ASSERT_EQ(open(pair.output), S_OK);
    MPEventRecord events[2] = {sysExRecord(pair.output, kParameterChange), {}};
    events[1].type = kMPEventShort;
    events[1].portHandle = pair.output;
    events[1].data = 0xC5 | 0x07 << 8; // program change: two bytes
    EXPECT_EQ(events[0].payloadLength, 13u);
    ASSERT_EQ(services->sendEvents(events, 2), S_OK);

    const std::vector<Bytes> sent = emulator->sentMessages();
    ASSERT_EQ(sent.size(), 2u);
    // The endpoint receives the complete message: the 13 payload bytes with 0xF0 put back in front
    // make 14 again.
    EXPECT_EQ(sent[0], kParameterChange);
    EXPECT_EQ(sent[1], (Bytes{0xC5, 0x07}));
}

TEST_F(CMidiServicesTest, OutputRefusesWhatItCannotSendAndStopsThere)
{
    struct Case
    {
        const char* name;
        MPEventRecord record;
        HRESULT expected;
    };
    MPEventRecord closedPort = sysExRecord(pair.output, kParameterChange);
    MPEventRecord inputPort = sysExRecord(pair.input, kParameterChange);
    MPEventRecord unknownPort = sysExRecord(99, kParameterChange);
    MPEventRecord badType = sysExRecord(pair.output, kParameterChange);
    badType.type = kMPEventMeta;
    MPEventRecord dataByte{};
    dataByte.type = kMPEventShort;
    dataByte.portHandle = pair.output;
    // A status byte has its top bit set; 0x3C does not, so it cannot begin a message.
    dataByte.data = 0x3C;
    MPEventRecord noPayload = sysExRecord(pair.output, kParameterChange);
    // The length stays 13, so this record promises bytes it does not have.
    noPayload.payload = nullptr;

    // Has to run before the port is opened below, as the same record would be sent afterwards.
    EXPECT_EQ(services->sendEvents(&closedPort, 1), MP_E_PORTNOTOPEN);
    ASSERT_EQ(open(pair.output), S_OK);
    const Case cases[] = {
        {"input port", inputPort, MP_E_UNKNOWNPORT}, {"unknown port", unknownPort, MP_E_UNKNOWNPORT},
        {"meta event", badType, MP_E_BADEVENT},      {"data byte", dataByte, MP_E_BADEVENT},
        {"no payload", noPayload, E_POINTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good record follows each bad one. Since nothing at all reaches the endpoint, sending
        // must stop at the first failure instead of skipping it.
        const MPEventRecord events[2] = {c.record, sysExRecord(pair.output, kParameterChange)};
        EXPECT_EQ(services->sendEvents(events, 2), c.expected);
    }
    EXPECT_TRUE(emulator->sentMessages().empty());
    EXPECT_EQ(services->sendEvents(nullptr, 1), E_POINTER);
    // With a count of 0 the pointer is not needed, so null is accepted.
    EXPECT_EQ(services->sendEvents(nullptr, 0), S_OK);
}

TEST_F(CMidiServicesTest, IncomingSysExReachesTheFilterOnTheMidiThread)
{
    TestFilter filter;
    ASSERT_EQ(services->addEventFilter(&filter, kMPConnectSysEx), S_OK);
    EXPECT_EQ(filter.references, 2u);
    ASSERT_EQ(open(pair.input), S_OK);

    EXPECT_TRUE(emulator->inject(kParameterChange));
    EXPECT_TRUE(emulator->inject(kNoteOn));
    ASSERT_TRUE(services->waitForIdle(5s));

    const std::vector<Seen> seen = filter.events();
    ASSERT_EQ(seen.size(), 1u); // the note is not for a system-exclusive client
    EXPECT_EQ(seen[0].type, kMPEventSysEx);
    EXPECT_EQ(seen[0].port, pair.input);
    EXPECT_EQ(seen[0].payload, Bytes(kParameterChange.begin() + 1, kParameterChange.end()));
    // One batch for two injected messages: the note did not even cause a call with an empty list.
    ASSERT_EQ(filter.threads.size(), 1u);
    EXPECT_EQ(filter.threads[0], services->midiThreadId());
    EXPECT_NE(filter.threads[0], std::this_thread::get_id());
    EXPECT_EQ(filter.contextFlags[0] & kMPConnectSysEx, kMPConnectSysEx);

    EXPECT_TRUE(services->removeEventFilter(&filter));
    EXPECT_FALSE(services->removeEventFilter(&filter));
    EXPECT_EQ(filter.references, 1u);
    // The input is still open, so the unchanged count below is due to the removed filter alone.
    emulator->inject(kParameterChange);
    ASSERT_TRUE(services->waitForIdle(5s));
    EXPECT_EQ(filter.events().size(), 1u);
}

TEST_F(CMidiServicesTest, EachFilterGetsTheMessagesItAskedForWithItsOwnPayloads)
{
    TestFilter everything;
    TestFilter sysExOnly;
    ASSERT_EQ(services->addEventFilter(&everything, kMPConnectAll), S_OK);
    ASSERT_EQ(services->addEventFilter(&sysExOnly, kMPConnectSysEx), S_OK);
    ASSERT_EQ(open(pair.input), S_OK);

    emulator->inject(kNoteOn);
    emulator->inject(Bytes{0xF8}); // clock
    emulator->inject(kParameterChange);
    emulator->inject(Bytes{0x3C, 0x64}); // a data byte starts no message: dropped
    emulator->inject(Bytes{0x90, 0x3C}); // short of its length: dropped
    ASSERT_TRUE(services->waitForIdle(5s));

    const std::vector<Seen> all = everything.events();
    // Five messages were injected, and the two malformed ones never become events.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].type, kMPEventShort);
    // The status byte sits lowest and the data bytes follow upwards: 0x90, 0x3C, 0x64 pack to
    // 0x643C90.
    EXPECT_EQ(all[0].data, 0x90u | 0x3Cu << 8 | 0x64u << 16);
    EXPECT_TRUE(all[0].payload.empty());
    EXPECT_EQ(all[1].data, 0xF8u);
    EXPECT_EQ(all[2].type, kMPEventSysEx);
    const std::vector<Seen> sysEx = sysExOnly.events();
    ASSERT_EQ(sysEx.size(), 1u);
    // Equal bytes but separate blocks: each filter freed what it was handed, so a shared block
    // would have been freed twice.
    EXPECT_EQ(sysEx[0].payload, all[2].payload);
    // Both freed their own copy; TearDown checks that no task memory is left.
    services->removeEventFilter(&everything);
    services->removeEventFilter(&sysExOnly);
}

TEST_F(CMidiServicesTest, PayloadsAFilterDidNotTakeAreFreedByTheHost)
{
    TestFilter refusing;
    refusing.walking = false;
    ASSERT_EQ(services->addEventFilter(&refusing, kMPConnectSysEx), S_OK);
    ASSERT_EQ(open(pair.input), S_OK);
    for (int i = 0; i < 10; ++i)
        emulator->inject(kParameterChange);
    ASSERT_TRUE(services->waitForIdle(5s));
    // Ten messages may share batches, so the number of calls is not fixed; at least one must have
    // happened.
    EXPECT_FALSE(refusing.threads.empty());
    EXPECT_TRUE(refusing.events().empty());
    // Checked while the services are still alive: refused payloads are freed after delivery, not
    // saved up until the last Release.
    EXPECT_EQ(TaskMem::blocksInUse(), blocksBefore);
    services->removeEventFilter(&refusing);
}

TEST_F(CMidiServicesTest, ClosedOrRemovedInputCarriesNothing)
{
    TestFilter filter;
    ASSERT_EQ(services->addEventFilter(&filter, kMPConnectAll), S_OK);
    emulator->inject(kParameterChange); // nobody opened the input
    ASSERT_TRUE(services->waitForIdle(5s));
    EXPECT_TRUE(filter.events().empty());

    ASSERT_EQ(open(pair.input), S_OK);
    EXPECT_TRUE(services->removePort(pair.input));
    // The endpoint still serves the pair's output, but with the input removed nobody takes the
    // message, and inject says so.
    EXPECT_FALSE(emulator->inject(kParameterChange));
    EXPECT_FALSE(services->port(pair.input).has_value());
    services->removeEventFilter(&filter);
}

TEST_F(CMidiServicesTest, FilterThatRefusesTheClassesIsNotRegistered)
{
    TestFilter picky;
    picky.acceptedClasses = kMPClassChannel;
    EXPECT_EQ(services->addEventFilter(&picky, kMPConnectSysEx), E_FAIL);
    EXPECT_EQ(services->addEventFilter(&picky, kMPConnectAll), S_OK);
    // S_FALSE marks a filter that is already registered.
    EXPECT_EQ(services->addEventFilter(&picky, kMPConnectChannel), S_FALSE);
    // One reference for the test and one for the single successful registration; neither the
    // refusal nor the repeat kept another.
    EXPECT_EQ(picky.references, 2u);
    services->removeEventFilter(&picky);
}

TEST_F(CMidiServicesTest, EchoedOutputComesBackOnThePairsInput)
{
    emulator->setEcho(true);
    TestFilter filter;
    ASSERT_EQ(services->addEventFilter(&filter, kMPConnectSysEx), S_OK);
    ASSERT_EQ(open(pair.input), S_OK);
    ASSERT_EQ(open(pair.output), S_OK);

    // Several senders at once: every message arrives whole.
    constexpr int kThreads = 4;
    constexpr int kMessages = 50;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t)
        senders.emplace_back([&] {
            for (int i = 0; i < kMessages; ++i) {
                // Each pass builds its own record, while all payloads point at the same constant
                // bytes, which are only read.
                const MPEventRecord record = sysExRecord(pair.output, kParameterChange);
                EXPECT_EQ(services->sendEvents(&record, 1), S_OK);
            }
        });
    for (std::thread& sender : senders)
        sender.join();
    // The order matters: an echo exists only after its message was sent. Waiting for all 4 * 50 =
    // 200 sends first keeps waitForIdle from finding a quiet moment before the last echoes are
    // queued.
    ASSERT_TRUE(emulator->waitForSent(kThreads * kMessages, 5s));
    ASSERT_TRUE(services->waitForIdle(5s));

    const std::vector<Seen> seen = filter.events();
    ASSERT_EQ(seen.size(), std::size_t(kThreads * kMessages));
    for (const Seen& event : seen) {
        EXPECT_EQ(event.port, pair.input);
        // Comparing whole payloads, not just the count, would expose bytes of two senders mixed
        // into one message.
        EXPECT_EQ(event.payload, Bytes(kParameterChange.begin() + 1, kParameterChange.end()));
    }
    services->removeEventFilter(&filter);
}

TEST_F(CMidiServicesTest, AdvisedSinksHearOfPortChanges)
{
    IConnectionPointContainer* container = nullptr;
    ASSERT_EQ(services->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    IConnectionPoint* point = nullptr;
    ASSERT_EQ(container->FindConnectionPoint(IID_IMPNotificationSink, &point), S_OK);
    IConnectionPoint* none = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(IID_IMPEventFilter, &none), CONNECT_E_NOCONNECTION);

    TestSink sink;
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
    const UINT64 synth = services->addPort(kMPDirectionOutput, "Synth", std::make_shared<TLoopbackEndpoint>());
    services->removePort(synth);
    // One notification for adding and one for removing; the fixture's pair was added before Advise
    // and is not reported. There is no wait here, so sinks must be told before addPort and
    // removePort return.
    ASSERT_EQ(sink.notifications.size(), 2u);
    EXPECT_EQ(sink.notifications[0], MPNOTIFY_MidiPortsChanged);

    ASSERT_EQ(point->Unadvise(cookie), S_OK);
    services->addPort(kMPDirectionOutput, "Synth", std::make_shared<TLoopbackEndpoint>());
    EXPECT_EQ(sink.notifications.size(), 2u);
    // Unadvise gave back the reference that Advise took, so the sink may leave the stack.
    EXPECT_EQ(sink.references, 1u);
    point->Release();
    container->Release();
}
