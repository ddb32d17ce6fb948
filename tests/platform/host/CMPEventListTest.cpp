/*
 * Checks an event list that owns its records and hands them out one at a time through firstEvent
 * and nextEvent, filtered by a type mask. The caller carries the state of the walk in the event
 * and position it passes back in. A payload leaves the list with the record that is handed out and
 * must then be freed by the receiver; what was never handed out is freed with the list. The
 * TaskMem block count before and after each test shows that nothing is left over.
 */
#include "platform/host/CMPEventList.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Allocates the payload with CoTaskMemAlloc because the receiver frees it with CoTaskMemFree. The
// terminator is not copied: "abc" gives 3 bytes.
MPEventRecord record(DWORD type, UINT64 port, const char* payload = nullptr)
{
    MPEventRecord r{};
    r.type = type;
    r.portHandle = port;
    r.count = 1;
    if (payload) {
        r.payloadLength = static_cast<DWORD>(std::strlen(payload));
        r.payload = static_cast<BYTE*>(CoTaskMemAlloc(r.payloadLength));
        std::memcpy(r.payload, payload, r.payloadLength);
    }
    return r;
}
} // namespace

TEST(CMPEventList, WalkProducesTheMaskedEventsInOrder)
{
    const long before = TaskMem::blocksInUse();
    auto* list =
        new CMPEventList({record(kMPEventShort, 1), record(kMPEventSysEx, 2, "abc"), record(kMPEventMeta, 3, "m"),
                          record(0x01000000, 4), record(kMPEventSysEx, 5, "de")});
    std::vector<UINT64> ports;
    MPEVENT event = nullptr;
    MPEventRecord* r = nullptr;
    MPPOSITION position = nullptr;
    for (HRESULT hr = list->firstEvent(&event, &r, &position, kMPEventMidiMask); hr == S_OK && event;
         hr = list->nextEvent(&event, &r, &position, kMPEventMidiMask)) {
        ports.push_back(r->portHandle);
        if ((r->type & kMPEventPayloadMask) && r->payload)
            CoTaskMemFree(r->payload);
    }
    // Port 4 is absent because its type, 0x01000000, lies outside the MIDI mask.
    EXPECT_EQ(ports, (std::vector<UINT64>{1, 2, 3, 5}));
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(list->nextEvent(&event, &r, &position, kMPEventMidiMask), S_FALSE);

    // A second walk produces the records again, without the payloads handed over before.
    ASSERT_EQ(list->firstEvent(&event, &r, &position, kMPEventSysEx), S_OK);
    EXPECT_EQ(r->portHandle, 2u);
    EXPECT_EQ(r->payload, nullptr);
    EXPECT_EQ(r->payloadLength, 0u);
    EXPECT_NE(position, nullptr);
    list->Release();
    EXPECT_EQ(TaskMem::blocksInUse(), before);
}

TEST(CMPEventList, FreesThePayloadsItNeverHandedOver)
{
    const long before = TaskMem::blocksInUse();
    auto* list = new CMPEventList({record(kMPEventSysEx, 1, "abc"), record(kMPEventMeta, 1, "xyz")});
    EXPECT_EQ(TaskMem::blocksInUse(), before + 2);
    MPEVENT event = nullptr;
    MPEventRecord* r = nullptr;
    MPPOSITION position = nullptr;
    ASSERT_EQ(list->firstEvent(&event, &r, &position, kMPEventSysEx), S_OK);
    CoTaskMemFree(r->payload); // the receiver's now
    EXPECT_EQ(list->nextEvent(&event, &r, &position, kMPEventSysEx), S_FALSE);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(list->firstEvent(&event, &r, &position, 0x01000000), S_FALSE);

    // A made-up position ends the walk instead of reading outside the list.
    long elsewhere = 0;
    position = reinterpret_cast<MPPOSITION>(&elsewhere);
    EXPECT_EQ(list->nextEvent(&event, &r, &position, kMPEventMidiMask), S_FALSE);
    EXPECT_EQ(list->firstEvent(nullptr, &r, &position, kMPEventMidiMask), E_POINTER);

    IMPEventList* asList = nullptr;
    ASSERT_EQ(list->QueryInterface(IID_IMPEventList, reinterpret_cast<void**>(&asList)), S_OK);
    asList->Release();
    // QueryInterface added a reference, so both Releases are needed before the list goes and frees
    // "xyz", the payload no walk reached.
    list->Release();
    EXPECT_EQ(TaskMem::blocksInUse(), before);
}
