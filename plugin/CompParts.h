#pragma once
// The aggregated parts of the editor object besides its event filter. Each counts and answers
// through the editor object (its controlling unknown), answers IUnknown and its own interface
// when the editor object asks it, and is deleted by the editor object's destructor when it
// releases the part's own reference.

#include "memory/api/document/SessionStream.h"
#include "platform/com/CComObjectRoot.h"
#include "platform/com/IPersistStream.h"
#include "platform/com/IPropertyPage.h"
#include "platform/host/MPInterfaces.h"

class CompIMPInitialise;

// Whole-memory synchronisation, option lists, image files, number texts. Any thread.
class CompIMPServices final : public CComObjectRoot, public IMPServices
{
public:
    CompIMPServices(IUnknown* outer, CompIMPInitialise* editor);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    // Blocks the calling thread until the transfer ends; its result is the HRESULT. A transfer
    // from the console that would replace what the console does not hold (edits made offline, an
    // opened session never sent) asks the user first (on the GUI thread, waited for), whether or
    // not the editor's page is shown; declined, nothing is transferred and the result is the
    // cancel code. A host with no user to ask passes SyncOption::kUnattended: its call decides.
    HRESULT synchronize(bool toConsole, IMPClientProgressHandler* progress, int option) override;
    HRESULT intToText(int value, LPOLESTR* text) override;
    // E_ABORT once the running transfer was told to stop.
    HRESULT cancelSynchronization() override;
    HRESULT getImageFiles(LPOLESTR* first, LPOLESTR* second) override;
    HRESULT getSyncOptions(int* count, LPOLESTR* options, int* defaultIndex, bool* flag, DWORD* reserved) override;

    // GUI thread: S_OK when a transfer from the console with or without all libraries may replace
    // what the console does not hold (there is nothing, or the user agrees), else E_ABORT.
    HRESULT confirmReceive(bool allLibraries);

private:
    ~CompIMPServices() override = default;
    IUnknown* findInterface(REFIID iid) override;

    CompIMPInitialise* m_editor;
};

// The host's project: the session document framed by its length. Any thread; nothing here is
// marshalled.
class CompIPersistStream final : public CComObjectRoot, public IPersistStream
{
public:
    // The largest document a project holds, also what GetSizeMax reports.
    static constexpr ULONGLONG kMaxDocumentBytes = ULONGLONG(::kMaxDocumentBytes);

    CompIPersistStream(IUnknown* outer, CompIMPInitialise* editor);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT GetClassID(CLSID* clsid) override;
    // S_OK when modified; E_FAIL when not (and without a memory API).
    HRESULT IsDirty() override;
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, BOOL clearDirty) override;
    HRESULT GetSizeMax(ULARGE_INTEGER* size) override;

private:
    ~CompIPersistStream() override = default;
    IUnknown* findInterface(REFIID iid) override;
    HRESULT readDocument(IStream* stream);

    CompIMPInitialise* m_editor;
};

// The host's notifications; only the change of its MIDI ports is handled.
class CompIMPNotificationSink final : public CComObjectRoot, public IMPNotificationSink
{
public:
    CompIMPNotificationSink(IUnknown* outer, CompIMPInitialise* editor);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    // Off the GUI thread the work is posted there and the answer is S_FALSE.
    HRESULT OnNotify(REFGUID notification, DWORD_PTR param1, DWORD_PTR param2) override;
    // GUI thread: the port lists are read again and the selected ports opened anew.
    HRESULT handlePortsChanged();

private:
    ~CompIMPNotificationSink() override = default;
    IUnknown* findInterface(REFIID iid) override;

    CompIMPInitialise* m_editor;
};

// The one property page the editor object offers.
class CompISpecifyPropertyPages final : public CComObjectRoot, public ISpecifyPropertyPages
{
public:
    explicit CompISpecifyPropertyPages(IUnknown* outer);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT GetPages(CAUUID* pages) override;

private:
    ~CompISpecifyPropertyPages() override = default;
    IUnknown* findInterface(REFIID iid) override;
};
