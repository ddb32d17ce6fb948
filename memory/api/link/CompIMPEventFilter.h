#pragma once
// The editor object's MIDI event filter: the host pushes every batch of incoming MIDI events
// through it on the host's MIDI thread. It keeps the system-exclusive messages of the port
// object's selected input port, hands each one with its F0 put back to the port object (which
// passes it to the memory API's decoder), and frees every payload it is handed.
//
// Lock order: the filter's mutex is held for a whole batch, so the decoding runs inside it;
// the decoder then takes the API mutex. The receiver is changed only under the same mutex, so
// once setReceiver returns no event reaches the old port object.

#include "memory/api/link/IMIDIEditorObject.h"
#include "platform/com/CComObjectRoot.h"
#include "platform/host/MPInterfaces.h"

#include <memory>
#include <mutex>

class TInputOutput;

class CompIMPEventFilter : public CComObjectRoot, public IMPEventFilter
{
public:
    // outer: the editor object's unknown when aggregated, else null (the filter counts itself).
    CompIMPEventFilter(IUnknown* outer, IMIDIEditorObject* editor);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT filterEvents(IMPEventList* events, const MPBatchContext* context) override;
    HRESULT eventClasses(DWORD* first, DWORD* second, DWORD* third) override;
    HRESULT acceptsClasses(DWORD mask) override;

    void init();
    void setReceiver(TInputOutput* receiver);
    TInputOutput* receiver();

protected:
    ~CompIMPEventFilter() override;
    IUnknown* findInterface(REFIID iid) override;

private:
    void pass(const MPEventRecord& record, TInputOutput& receiver);

    IMIDIEditorObject* m_editor;
    TMIDIReaderRefConInterface* m_memAPI = nullptr;
    TInputOutput* m_receiver = nullptr;
    std::unique_ptr<std::recursive_mutex> m_lock;
};
