/*
 * Checks TInputOutput against a CMidiServices set up with one input and two outputs on a shared
 * loopback device. Each test builds its own port object on that setup. Port choices travel through
 * the port manager interface and messages through the MIDI output interface; two doubles can be
 * put in at those points to log the traffic. Teardown expects the last reference to the services
 * and the task memory to be gone, so a port object must end with the test body, before the
 * services are released.
 */
#include "memory/api/link/TInputOutput.h"

#include "LinkTestSupport.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The ids differ in their last byte alone. SetUp registers the first three; kLateId stays
// unregistered and serves as an id the host does not list.
constexpr GUID kInId{0x11111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x01}};
constexpr GUID kOutAId{0x11111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x02}};
constexpr GUID kOutBId{0x11111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x03}};
constexpr GUID kLateId{0x11111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x04}};

// The host connection with the port manager's operations logged on their way to the services.
class CountingHost final : public IMPPortManager
{
public:
    struct Call
    {
        DWORD code;
        QUuid port;
        // Lets a test compare the whole log with a vector, so a surplus, missing or reordered
        // operation fails as well as a wrong one.
        bool operator==(const Call&) const = default;
    };

    // The services are held without a reference of their own, so this object must go before
    // TearDown releases them.
    explicit CountingHost(CMidiServices* services) : m_services(services) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        // Only the port manager is intercepted. Other interfaces, the enumerator among them, come
        // straight from the services, so listing ports leaves no entry in the log.
        if (iid == IID_IMPPortManager) {
            *object = static_cast<IMPPortManager*>(this);
            return S_OK;
        }
        return m_services->QueryInterface(iid, object);
    }
    // The object lives on the test's stack: counting is pointless and a Release must not delete
    // it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT portOperation(DWORD code, REFGUID portId, DWORD reserved1, REFCLSID clientId, IUnknown* client,
                          DWORD_PTR reserved2) override
    {
        // Logged before it is forwarded, so an operation the services refuse is in the log too.
        calls.push_back({code, toQUuid(portId)});
        return m_services->portOperation(code, portId, reserved1, clientId, client, reserved2);
    }

    std::vector<Call> calls;

private:
    CMidiServices* m_services;
};

// A MIDI output that keeps the records it is handed, payloads copied.
class RecordingOutput final : public IMPMidiOutput
{
public:
    // A failing QueryInterface has to null the out pointer under COM's rules.
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT sendEvents(const MPEventRecord* events, ULONG count) override
    {
        for (ULONG i = 0; i < count; ++i) {
            // The copied record still points at the sender's payload, which lets a test check
            // where it pointed. The bytes are copied separately because that buffer need not
            // outlive the call.
            records.push_back(events[i]);
            payloads.emplace_back(events[i].payload, events[i].payload + events[i].payloadLength);
        }
        return result;
    }

    // What the next sendEvents answers; the records are kept even when this is a failure.
    HRESULT result = S_OK;
    std::vector<MPEventRecord> records;
    std::vector<std::vector<uint8_t>> payloads;
};

class TInputOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before the services exist, so blocks they leave behind show up in TearDown.
        blocksBefore = TaskMem::blocksInUse();
        services = new CMidiServices;
        device = std::make_shared<TLoopbackEndpoint>(false);
        // The number after the device is what the displayed port name starts with: 12 here gives
        // "12;KR7310 In".
        input = services->addPort(kMPDirectionInput, "KR7310 In", device, 12, kInId);
        outputA = services->addPort(kMPDirectionOutput, "KR7310 Out", device, 13, kOutAId);
        outputB = services->addPort(kMPDirectionOutput, "Synth <[Out]>", device, 14, kOutBId);
        editor.host = static_cast<IMPPortEnumerator*>(services);
        editor.api = &reader;
    }
    void TearDown() override
    {
        // A count of 0 proves that no port object kept a reference. The release comes before the
        // block comparison because memory the services still hold would otherwise be counted as a
        // leak.
        EXPECT_EQ(services->Release(), 0u);
        EXPECT_EQ(TaskMem::blocksInUse(), blocksBefore);
    }

    long blocksBefore = 0;
    CMidiServices* services = nullptr;
    std::shared_ptr<TLoopbackEndpoint> device;
    UINT64 input = 0;
    UINT64 outputA = 0;
    UINT64 outputB = 0;
    FakeEditorObject editor;
    RecordingReader reader;
};

TEST_F(TInputOutputTest, NamesEachPortByHandleAndName)
{
    TInputOutput port(&editor, nullptr);
    EXPECT_EQ(TInputOutput::displayName(12, "KR7310 In"), "12;KR7310 In");
    EXPECT_EQ(port.portMap(false), (MIDIPortMap{{toQUuid(kInId), "12;KR7310 In"}}));
    EXPECT_EQ(port.portCount(false), 1);
    EXPECT_EQ(port.portCount(true), 2);
    EXPECT_EQ(port.portIdByName("12;KR7310 In", false), toQUuid(kInId));
    // The lookup is bound to a direction: the input's name finds nothing among the outputs and
    // gives a null id.
    EXPECT_TRUE(port.portIdByName("12;KR7310 In", true).isNull());
    EXPECT_EQ(port.portIdByName("14;Synth <[Out]>", true), toQUuid(kOutBId));
    EXPECT_EQ(port.portName(toQUuid(kInId)), "12;KR7310 In");
    EXPECT_EQ(port.portName(toQUuid(kOutAId)), "13;KR7310 Out");
    EXPECT_EQ(port.portName(toQUuid(kLateId)), "<unknown port name>");
}

TEST_F(TInputOutputTest, WithoutAHostConnectionListsNothing)
{
    editor.host = nullptr;
    TInputOutput port(&editor, nullptr);
    EXPECT_EQ(port.portCount(false), 0);
    EXPECT_EQ(port.portCount(true), 0);
    // Without a port manager a listed id counts as open; here nothing is listed.
    port.setPorts(toQUuid(kInId), toQUuid(kOutAId));
    EXPECT_FALSE(port.isPortOpen(false));
    // The choice is remembered although no host lists it; only the handle stays 0.
    EXPECT_EQ(port.selectedPort(true), toQUuid(kOutAId));
    EXPECT_EQ(port.selectedHandle(true), 0u);
}

TEST_F(TInputOutputTest, SelectionOpensChangesAndClosesAtThePortManager)
{
    CountingHost host(services);
    editor.host = &host;
    using Call = CountingHost::Call;
    {
        // The inner scope ends the port object while the host still logs, so the closes made by
        // its destructor can be checked afterwards.
        TInputOutput port(&editor, services);
        port.setPorts(toQUuid(kInId), toQUuid(kOutAId));
        EXPECT_EQ(host.calls, (std::vector<Call>{{kMPPortOpen, toQUuid(kInId)}, {kMPPortOpen, toQUuid(kOutAId)}}));
        EXPECT_TRUE(services->isPortOpen(input));
        EXPECT_EQ(port.selectedHandle(false), input);
        EXPECT_EQ(port.selectedHandle(true), outputA);
        host.calls.clear();

        port.selectPort(toQUuid(kOutAId), true);
        EXPECT_TRUE(host.calls.empty());

        port.selectPort(toQUuid(kOutBId), true);
        // Moving from one listed output to another is a single change naming the new port, not a
        // close followed by an open.
        EXPECT_EQ(host.calls, (std::vector<Call>{{kMPPortChange, toQUuid(kOutBId)}}));
        EXPECT_TRUE(services->isPortOpen(outputB));
        EXPECT_FALSE(services->isPortOpen(outputA));
        host.calls.clear();

        // An id the host does not list closes the open port and is remembered.
        port.selectPort(toQUuid(kLateId), true);
        // The close names the port that was open, not the one just chosen.
        EXPECT_EQ(host.calls, (std::vector<Call>{{kMPPortClose, toQUuid(kOutBId)}}));
        EXPECT_EQ(port.selectedPort(true), toQUuid(kLateId));
        EXPECT_EQ(port.selectedHandle(true), 0u);
        EXPECT_FALSE(port.isPortOpen(true));
        host.calls.clear();

        // Once the host lists it, a rescan and the same selection open it.
        const UINT64 late = services->addPort(kMPDirectionOutput, "Late", device, 0, kLateId);
        // The port object works on the list it read earlier, so a new port stays unknown until the
        // rescan. The same id then opens because nothing is open for it yet, while the input,
        // already open, causes no call.
        port.rescanPorts();
        port.setPorts(port.selectedPort(false), port.selectedPort(true));
        EXPECT_EQ(host.calls, (std::vector<Call>{{kMPPortOpen, toQUuid(kLateId)}}));
        EXPECT_EQ(port.selectedHandle(true), late);
        EXPECT_TRUE(port.isPortOpen(true));
        host.calls.clear();
    }
    // Destruction closes what is still open, the input first and then the output.
    EXPECT_EQ(host.calls, (std::vector<Call>{{kMPPortClose, toQUuid(kInId)}, {kMPPortClose, toQUuid(kLateId)}}));
    EXPECT_FALSE(services->isPortOpen(input));
}

// The reader hears of every selection of another port, before the port object reaches it and
// after: what it knew of the device behind the old one (its heartbeat, a user's answer about it)
// no longer holds, and nothing it decides before the change is taken for the port after.
TEST_F(TInputOutputTest, ASelectionOfAnotherPortTellsTheReader)
{
    TInputOutput port(&editor, services);
    port.setReader(&reader, &reader);
    port.setPorts(toQUuid(kInId), toQUuid(kOutAId));
    EXPECT_EQ(reader.portsChanges.load(), 2) << "both directions chosen";
    port.setPorts(toQUuid(kInId), toQUuid(kOutAId));
    port.rescanPorts();
    EXPECT_EQ(reader.portsChanges.load(), 2) << "the same ports again, and a rescan";
    const UINT64 portA = port.selectedHandle(true);
    UINT64 whenChanging = 0;
    UINT64 whenChanged = 0;
    // Each callback reads the handle at the moment it runs: the first must still see the old port,
    // the second the new one.
    reader.onPortsChanging = [&] { whenChanging = port.selectedHandle(true); };
    reader.onPortsChanged = [&] { whenChanged = port.selectedHandle(true); };
    port.selectPort(toQUuid(kOutBId), true);
    EXPECT_EQ(reader.portsChanges.load(), 3);
    EXPECT_EQ(whenChanging, portA) << "told only once the port object reached the other port";
    EXPECT_NE(whenChanged, portA);
    EXPECT_EQ(whenChanged, port.selectedHandle(true));
    // The callbacks capture locals by reference while the reader outlives them, so they are taken
    // off before the test ends.
    reader.onPortsChanging = nullptr;
    reader.onPortsChanged = nullptr;
    port.selectPort(toQUuid(kLateId), true);
    EXPECT_EQ(reader.portsChanges.load(), 4) << "a port the host does not list";
    EXPECT_EQ(reader.portsChangings.load(), reader.portsChanges.load()) << "a change told after it alone";
}

TEST_F(TInputOutputTest, AMessageLeavesAsOneEventWithItsPayloadBehindF0)
{
    RecordingOutput output;
    TInputOutput port(&editor, &output);
    port.setReader(&reader, &reader);
    port.setPorts(toQUuid(kInId), toQUuid(kOutAId));
    const std::vector<uint8_t> change = bytes("F0 mk 10 md 7F 01 1C 00 05 00 00 06 37 F7");
    ASSERT_EQ(change.size(), 14u);
    ASSERT_TRUE(port.send(14, change.data()));
    ASSERT_TRUE(port.send(14, change.data()));
    ASSERT_EQ(output.records.size(), 2u);
    const MPEventRecord& record = output.records[0];
    EXPECT_EQ(record.type, kMPEventSysEx);
    EXPECT_EQ(record.portHandle, outputA);
    EXPECT_EQ(record.count, 1u);
    EXPECT_EQ(record.payloadLength, 13u);
    // The event points into the caller's own buffer, one byte in. Of the 14 bytes, 13 remain as
    // payload, the closing F7 included.
    EXPECT_EQ(record.payload, change.data() + 1);
    EXPECT_EQ(record.flags, 0u);
    EXPECT_EQ(record.time, 0u);
    EXPECT_EQ(record.data, 0u);
    EXPECT_EQ(record.duration, 0u);
    EXPECT_EQ(hex(output.payloads[0]), "3B 10 73 7F 01 1C 00 05 00 00 06 37 F7");
    EXPECT_EQ(output.records[1].sequence, record.sequence + 1);

    output.result = MP_E_PORTNOTOPEN;
    EXPECT_FALSE(port.send(14, change.data()));
}

TEST_F(TInputOutputTest, TheHostReceivesTheWholeMessage)
{
    TInputOutput port(&editor, services);
    port.setReader(&reader, &reader);
    port.setPorts(toQUuid(kInId), toQUuid(kOutAId));
    const std::vector<uint8_t> change = bytes("F0 mk 10 md 7F 01 1C 00 05 00 00 06 37 F7");
    ASSERT_TRUE(port.send(14, change.data()));
    // With the services as output the leading F0 is back: the device gets 14 bytes although the
    // event carries 13.
    EXPECT_EQ(device->sentMessages(), (std::vector<std::vector<uint8_t>>{change}));
}

TEST_F(TInputOutputTest, NothingLeavesWhenItCannot)
{
    const std::vector<uint8_t> change = bytes("F0 mk 10 md 7F 01 1C 00 05 00 00 06 37 F7");
    struct Case
    {
        const char* name;
        bool withReader;
        bool online;
        bool withOutput;
        GUID outputPort;
        int length;
    };
    // Each row breaks one condition and keeps the others met, so a refusal can be traced to that
    // condition. In the last row a length of 1 leaves a payload of 0 bytes.
    const Case kCases[] = {
        {"no reader", false, true, true, kOutAId, 14},
        {"offline", true, false, true, kOutAId, 14},
        {"no MIDI output", true, true, false, kOutAId, 14},
        {"no output port", true, true, true, GUID_NULL, 14},
        {"port the host does not list", true, true, true, kLateId, 14},
        {"nothing behind F0", true, true, true, kOutAId, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingOutput output;
        TInputOutput port(&editor, c.withOutput ? &output : nullptr);
        reader.online = c.online;
        if (c.withReader)
            port.setReader(&reader, &reader);
        port.setPorts(QUuid(), toQUuid(c.outputPort));
        EXPECT_FALSE(port.send(c.length, change.data()));
        EXPECT_TRUE(output.records.empty());
    }
}

TEST_F(TInputOutputTest, IncomingMessagesReachTheReaderOnly)
{
    TInputOutput port(&editor, services);
    const std::vector<uint8_t> heartbeat = bytes("F0 mk 10 md 0C 7F F7");
    EXPECT_EQ(port.receive(7, heartbeat.data()), 7);
    // The length is returned even without a reader. The message is dropped, not kept: after a
    // reader is set, only the second one is found there.
    EXPECT_TRUE(reader.messages().empty());
    port.setReader(&reader, &reader);
    EXPECT_EQ(port.receive(7, heartbeat.data()), 7);
    EXPECT_EQ(reader.messages(), (std::vector<std::vector<uint8_t>>{heartbeat}));
}

TEST_F(TInputOutputTest, AFailingEnumeratorLeavesBothListsEmpty)
{
    TaskMem::failAfter(1); // the input array, then its first name fails
    TInputOutput port(&editor, services);
    // The ports are listed in the constructor, so the limit is lifted right after it. TearDown's
    // block count then also shows whether the input array was freed on the failed path.
    TaskMem::failAfter(-1);
    EXPECT_EQ(port.portCount(false), 0);
    EXPECT_EQ(port.portCount(true), 0);
}

} // namespace
