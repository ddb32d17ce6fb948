#pragma once
// The editor object's property page, as the host creates it through the page's class factory:
// it counts itself among the module's live objects, holds the editor object the host gives it
// and tells the host its title and size. Embedding the editor's workspace into the host's
// window (Activate, Show, Move, Deactivate) is not built yet: Activate makes no window and
// answers E_UNEXPECTED, as it does for a page that cannot show anything.
//
// Threads: the host may call it on any thread; nothing here touches a window yet.

#include "platform/com/CComObjectRoot.h"
#include "platform/com/IPropertyPage.h"

#include <mutex>

class CompIPropertyPage final : public CComObjectRoot, public IPropertyPage
{
public:
    static constexpr LONG kDefaultWidth = 996;
    static constexpr LONG kDefaultHeight = 716;

    explicit CompIPropertyPage(IUnknown* outer);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT SetPageSite(IPropertyPageSite* site) override;
    HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    HRESULT Deactivate() override;
    HRESULT GetPageInfo(PROPPAGEINFO* info) override;
    // One object: it becomes the page's editor object; none: the page lets go of it; two or
    // more: ignored.
    HRESULT SetObjects(ULONG count, IUnknown** objects) override;
    HRESULT Show(UINT command) override;
    HRESULT Move(LPCRECT rect) override;
    HRESULT IsPageDirty() override;
    HRESULT Apply() override;
    HRESULT Help(LPCOLESTR helpDir) override;
    HRESULT TranslateAccelerator(MSG* message) override;

    // The editor object the host gave the page, not referenced for the caller; null when none.
    IUnknown* editorObject() const;

private:
    ~CompIPropertyPage() override;
    IUnknown* findInterface(REFIID iid) override;

    mutable std::mutex m_mutex;
    IUnknown* m_editor = nullptr;
};
