#include "plugin/CompIPropertyPage.h"

#include "plugin/PluginIds.h"
#include "plugin/PluginModule.h"

CompIPropertyPage::CompIPropertyPage(IUnknown* outer) : CComObjectRoot(outer)
{
    traceMessage("CompIPropertyPage::CompIPropertyPage() Constructor called - useCount: 1");
    PluginModule::objectCreated();
}

CompIPropertyPage::~CompIPropertyPage()
{
    PluginModule::objectDestroyed();
    if (m_editor)
        m_editor->Release();
}

IUnknown* CompIPropertyPage::findInterface(REFIID iid)
{
    return iid == IID_IPropertyPage ? static_cast<IPropertyPage*>(this) : nullptr;
}

IUnknown* CompIPropertyPage::editorObject() const
{
    std::lock_guard lock(m_mutex);
    return m_editor;
}

HRESULT CompIPropertyPage::SetPageSite(IPropertyPageSite*) { return S_OK; }

HRESULT CompIPropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    if (count >= 2)
        return S_OK;
    IUnknown* next = count == 1 && objects ? objects[0] : nullptr;
    IUnknown* previous = nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (next == m_editor)
            return S_OK;
        if (next)
            next->AddRef();
        previous = m_editor;
        m_editor = next;
    }
    // Outside the lock: the last reference may destroy the editor object.
    if (previous)
        previous->Release();
    return S_OK;
}

HRESULT CompIPropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (!info)
        return E_INVALIDARG;
    info->cb = sizeof(PROPPAGEINFO);
    info->pszTitle = toCoTaskMemString(QString::fromUtf16(kModelName));
    info->size = SIZE{kDefaultWidth, kDefaultHeight};
    info->pszDocString = toCoTaskMemString(QString());
    info->pszHelpFile = toCoTaskMemString(QString());
    info->dwHelpContext = 0;
    return S_OK;
}

HRESULT CompIPropertyPage::Activate(HWND, LPCRECT, BOOL) { return E_UNEXPECTED; }

HRESULT CompIPropertyPage::Deactivate() { return S_OK; }

HRESULT CompIPropertyPage::Show(UINT) { return E_UNEXPECTED; }

HRESULT CompIPropertyPage::Move(LPCRECT rect) { return rect ? S_OK : E_FAIL; }

HRESULT CompIPropertyPage::IsPageDirty() { return S_OK; }

HRESULT CompIPropertyPage::Apply() { return S_OK; }

HRESULT CompIPropertyPage::Help(LPCOLESTR) { return E_NOTIMPL; }

HRESULT CompIPropertyPage::TranslateAccelerator(MSG*) { return E_NOTIMPL; }
