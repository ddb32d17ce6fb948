#pragma once
// The host's MIDI services as a plug-in sees them: the interfaces the plug-in implements
// (IMPInitialise, IMPServices, IMPNotificationSink, IMPEventFilter) and those it calls (port
// enumerator, port manager, MIDI output, event lists, option word, progress handler), with the
// host's record layouts, codes and identifiers. Every interface follows the three IUnknown
// operations in the slot order given here.
//
// Directions: 0 (false) input, 1 (true) output. Strings handed across are UTF-16, allocated
// with CoTaskMemAlloc and freed by the receiver with CoTaskMemFree.

#include "platform/com/ComBase.h"

#include <cstddef>

// ---- Result codes of the host --------------------------------------------------------------
inline constexpr HRESULT MP_E_UNKNOWNPORT = hresult(0x80040301); // no port with that id/handle
inline constexpr HRESULT MP_E_PORTNOTOPEN = hresult(0x80040302); // output to a port nobody opened
inline constexpr HRESULT MP_E_BADEVENT = hresult(0x80040303);    // a record the output cannot send

// ---- Codes ---------------------------------------------------------------------------------
inline constexpr DWORD kMPDirectionInput = 0;
inline constexpr DWORD kMPDirectionOutput = 1;

// Event types. Types within kMPEventPayloadMask carry a payload from CoTaskMemAlloc that the
// receiver frees; a walk of a list with kMPEventMidiMask produces every MIDI event.
inline constexpr DWORD kMPEventSysEx = 0x00010000; // payload: the message without its leading F0, ending with F7
inline constexpr DWORD kMPEventMeta = 0x00020000;  // payload: host data that belongs to no MIDI message
inline constexpr DWORD kMPEventShort = 0x00200000; // a channel or system message of 1-3 bytes in MPEventRecord::data
inline constexpr DWORD kMPEventPayloadMask = 0x001F0000;
inline constexpr DWORD kMPEventMidiMask = 0x003F0000;

// Flag word of MPConnect (the host offers, the client keeps what it wants) and flags byte of
// a batch context: which messages the client receives.
inline constexpr DWORD kMPConnectChannel = 0x01; // channel messages
inline constexpr DWORD kMPConnectSystem = 0x02;  // system common and real-time messages
inline constexpr DWORD kMPConnectSysEx = 0x40;   // system-exclusive messages
inline constexpr DWORD kMPConnectAll = kMPConnectChannel | kMPConnectSystem | kMPConnectSysEx;

// Event classes an event filter is asked about (IMPEventFilter::acceptsClasses).
inline constexpr DWORD kMPClassChannel = 0x1;
inline constexpr DWORD kMPClassSystem = 0x2;
inline constexpr DWORD kMPClassSysEx = 0x4;

// Operations of the port manager.
inline constexpr DWORD kMPPortClose = 0;
inline constexpr DWORD kMPPortOpen = 1;
inline constexpr DWORD kMPPortChange = 3; // close the client's open port of that direction, open this one

// Bits of the host's option word.
inline constexpr DWORD kMPOptionMidiThru = 0x1; // the host echoes its input to its outputs (reported only)

// ---- Records -------------------------------------------------------------------------------
// One event of an event list or of the MIDI output, 72 bytes. A client that sends fills type,
// portHandle, sequence, count = 1, payloadLength and payload and leaves the rest 0.
struct MPEventRecord
{
    DWORD type; // kMPEvent*
    DWORD flags;
    UINT64 time;       // host time stamp in microseconds since the services started
    UINT64 portHandle; // the port the event came from or goes to
    DWORD data;        // short messages: status | first data byte << 8 | second << 16
    DWORD reserved28;
    UINT64 duration;
    UINT64 sequence; // ordering number, counted per sender
    DWORD count;     // 1
    DWORD reserved52;
    DWORD payloadLength; // bytes at payload
    DWORD reserved60;
    BYTE* payload;
};
static_assert(offsetof(MPEventRecord, type) == 0);
static_assert(offsetof(MPEventRecord, portHandle) == 16);
static_assert(offsetof(MPEventRecord, data) == 24);
static_assert(offsetof(MPEventRecord, duration) == 32);
static_assert(offsetof(MPEventRecord, sequence) == 40);
static_assert(offsetof(MPEventRecord, count) == 48);
static_assert(offsetof(MPEventRecord, payloadLength) == 56);
static_assert(offsetof(MPEventRecord, payload) == 64);
static_assert(sizeof(MPEventRecord) == 72);

// What the host tells a filter about one batch of events (read only).
struct MPBatchContext
{
    UINT64 batchNumber;
    UINT64 time;       // host time stamp of the batch
    UINT64 eventCount; // events in the list, of every type
    BYTE flags;        // kMPConnect* bits: kMPConnectSysEx when the batch may carry system-exclusive events
    BYTE reserved[7];
};
static_assert(offsetof(MPBatchContext, flags) == 24);

// One port as the enumerator lists it, 32 bytes; name from CoTaskMemAlloc.
struct MPPortEntry
{
    UINT64 handle; // identifies the port in event records; never 0
    GUID id;       // identifies the port across rescans and sessions
    WCHAR* name;
};
static_assert(sizeof(MPPortEntry) == 32);

// A direction's ports: entries from CoTaskMemAlloc (null when count is 0). The receiver frees
// every entry's name, then the array.
struct MPPortList
{
    ULONG count;
    MPPortEntry* entries;
};

// Opaque handles of an event list walk.
struct MPEventHandle;
struct MPPositionHandle;
using MPEVENT = MPEventHandle*;
using MPPOSITION = MPPositionHandle*;

// ---- Identifiers ---------------------------------------------------------------------------
inline constexpr IID IID_IMPInitialise{0x57B3014D, 0x31F5, 0x4E4D, {0xB0, 0xCB, 0xFA, 0xE1, 0xAE, 0xBB, 0xD9, 0xB3}};
inline constexpr IID IID_IMPServices{0xC8BC514B, 0xD5C5, 0x4B9D, {0xA0, 0xD6, 0xF9, 0x91, 0x35, 0x63, 0x3A, 0xDC}};
inline constexpr IID IID_IMPNotificationSink{
    0x77033C5A, 0x691B, 0x4DDB, {0xBC, 0x15, 0xE7, 0x95, 0x2D, 0xDD, 0x07, 0x4F}};
inline constexpr IID IID_IMPEventFilter{0x77DF2DA2, 0xDB38, 0x4FEC, {0x87, 0x66, 0xA7, 0x61, 0x24, 0x0D, 0x03, 0x34}};
inline constexpr IID IID_IMPEventList{0xC0552F05, 0xCF6E, 0x411F, {0x80, 0x96, 0xB5, 0xF2, 0x41, 0xE1, 0xB3, 0x30}};
inline constexpr IID IID_IMPPortEnumerator{
    0x42E84B41, 0x2F2B, 0x4753, {0x97, 0x70, 0xF0, 0x30, 0x44, 0x9B, 0x27, 0x5B}};
inline constexpr IID IID_IMPPortManager{0x9B23ACA9, 0x0ACD, 0x431D, {0xBD, 0x97, 0x03, 0xD8, 0x24, 0x7F, 0xDD, 0xE8}};
inline constexpr IID IID_IMPMidiOutput{0x54EC9814, 0xE915, 0x4A09, {0xBB, 0x1C, 0x05, 0xF2, 0xFC, 0x00, 0x72, 0x10}};
inline constexpr IID IID_IMPOptions{0x43DAD73A, 0x810A, 0x4570, {0xBF, 0x11, 0xE2, 0xC7, 0x6D, 0x69, 0xB3, 0x9E}};
inline constexpr IID IID_IMPClientProgressHandler{
    0xC0E2D9D3, 0xB0A7, 0x45E6, {0x8F, 0xF7, 0xC9, 0x2C, 0x9D, 0xDC, 0xB7, 0x06}};

// The notification the host sends to IMPNotificationSink when its MIDI ports changed.
inline constexpr GUID MPNOTIFY_MidiPortsChanged{
    0x17372969, 0xC76E, 0x4170, {0x95, 0x11, 0xB2, 0xB3, 0x3F, 0xFC, 0xED, 0x99}};

// ---- Interfaces the host calls on the plug-in ----------------------------------------------
struct IMPClientProgressHandler;
struct IMPMidiOutput;
struct IMPEventList;

struct IMPInitialise : IUnknown
{
    // host: the host connection (asked for IMPPortEnumerator, IMPPortManager, IMPOptions and
    // IConnectionPointContainer); output: the host's MIDI output, may be null; flags: the
    // kMPConnect* bits the host offers, reduced by the client to those it wants.
    virtual HRESULT MPConnect(IUnknown* host, IMPMidiOutput* output, IUnknown* reserved1, DWORD_PTR reserved2,
                              DWORD* flags) = 0;
    virtual HRESULT MPDisconnect() = 0;
};

// IMPServices::synchronize's option word. Its lowest bit is the option the host's user chose
// from getSyncOptions' list. A host that runs with nobody at it (a command line) adds
// kUnattended: its call is the user's whole answer, so the editor asks nothing before the
// transfer; without it the editor may ask, with or without its page shown. A host that keeps no
// project of the session adds kFollowsConsole to a receive: once complete, the session's
// memories are what the console holds and count as unchanged, unless the editor keeps the session
// in a file of its own (it then differs from that file); a change of the session's own options,
// which the console does not hold, stays. A receive that stops part-way leaves an unchanged
// session unchanged and a changed one changed, unless the editor keeps the session in a file of
// its own, as for a completed one.
namespace SyncOption {
inline constexpr int kAll = 0;
inline constexpr int kCurrent = 1;
inline constexpr int kUnattended = 0x100;
inline constexpr int kFollowsConsole = 0x200;
} // namespace SyncOption

struct IMPServices : IUnknown
{
    // Blocks until the transfer ends; option: the SyncOption bits.
    virtual HRESULT synchronize(bool toConsole, IMPClientProgressHandler* progress, int option) = 0;
    virtual HRESULT intToText(int value, LPOLESTR* text) = 0;
    virtual HRESULT cancelSynchronization() = 0;
    virtual HRESULT getImageFiles(LPOLESTR* first, LPOLESTR* second) = 0;
    // options: ";"-separated names of the synchronize options.
    virtual HRESULT getSyncOptions(int* count, LPOLESTR* options, int* defaultIndex, bool* flag, DWORD* reserved) = 0;
};

// Also the interface of the host connection's connection point.
struct IMPNotificationSink : IUnknown
{
    virtual HRESULT OnNotify(REFGUID notification, DWORD_PTR param1, DWORD_PTR param2) = 0;
};

// Called on the host's MIDI thread with each batch of incoming events.
struct IMPEventFilter : IUnknown
{
    virtual HRESULT filterEvents(IMPEventList* events, const MPBatchContext* context) = 0;
    // Three kMPClass* masks describing the filter; shown by the host, not acted on.
    virtual HRESULT eventClasses(DWORD* first, DWORD* second, DWORD* third) = 0;
    // S_OK when the filter wants events of the kMPClass* classes in mask.
    virtual HRESULT acceptsClasses(DWORD mask) = 0;
};

// ---- Interfaces of the host ----------------------------------------------------------------
// One batch of events. A walk:
//   MPEVENT event; MPEventRecord* record; MPPOSITION position;
//   for (HRESULT hr = list->firstEvent(&event, &record, &position, kMPEventMidiMask);
//        hr == S_OK && event; hr = list->nextEvent(&event, &record, &position, kMPEventMidiMask)) { ... }
// Each call produces the next event whose type has a bit in typeMask: S_OK with event and
// record set and position at the following event (null after the last one); S_FALSE with all
// three null when there is none. nextEvent with a null position gives S_FALSE.
// A produced record's payload belongs to the receiver from then on (it frees it with
// CoTaskMemFree); the list frees the payloads it never handed over. A record produced a second
// time comes without its payload.
struct IMPEventList : IUnknown
{
    virtual HRESULT firstEvent(MPEVENT* event, MPEventRecord** record, MPPOSITION* position, DWORD typeMask) = 0;
    virtual HRESULT nextEvent(MPEVENT* event, MPEventRecord** record, MPPOSITION* position, DWORD typeMask) = 0;
};

struct IMPPortEnumerator : IUnknown
{
    // E_INVALIDARG for another direction, E_POINTER for a null list, E_OUTOFMEMORY (and an
    // empty list) when the task allocator fails.
    virtual HRESULT getPorts(DWORD direction, MPPortList* ports) = 0;
};

struct IMPPortManager : IUnknown
{
    // code kMPPortClose, kMPPortOpen or kMPPortChange for the port with that id, on behalf of
    // client (its identity; not referenced). Open: S_OK, or MP_E_UNKNOWNPORT. Close: S_OK, or
    // S_FALSE when the client did not have it open. E_INVALIDARG for another code or a null
    // client.
    virtual HRESULT portOperation(DWORD code, REFGUID portId, DWORD reserved1, REFCLSID clientId, IUnknown* client,
                                  DWORD_PTR reserved2) = 0;
};

struct IMPMidiOutput : IUnknown
{
    // Sends the events in order, each to its port; the payloads stay the caller's. S_OK when all
    // went out; else the code of the first that failed (MP_E_UNKNOWNPORT, MP_E_PORTNOTOPEN,
    // MP_E_BADEVENT, E_POINTER), and the events after it are not sent.
    virtual HRESULT sendEvents(const MPEventRecord* events, ULONG count) = 0;
};

struct IMPOptions : IUnknown
{
    virtual HRESULT getOptions(DWORD* options) = 0; // kMPOption* bits
};

// Progress of a transfer the host started (IMPServices::synchronize); callable on any thread.
struct IMPClientProgressHandler : IUnknown
{
    virtual HRESULT update(DWORD reserved, int done, int total, LPCOLESTR label) = 0;
    // The transfer ended with a failure code while waiting for the console.
    virtual HRESULT cancel(DWORD reserved, HRESULT code) = 0;
};
