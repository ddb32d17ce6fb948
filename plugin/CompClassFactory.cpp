/*
 * Creates the plugin's COM objects. CreateInstance handles arguments, aggregation and reference
 * counts for both factories, and their createObject only builds the object.
 */
#include "plugin/CompClassFactory.h"

#include "plugin/CompIMPInitialise.h"
#include "plugin/CompIPropertyPage.h"
#include "plugin/PluginModule.h"

#include <new>

HRESULT CompClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CompClassFactory::AddRef() { return ++m_count; }

ULONG CompClassFactory::Release()
{
    // Kept in a local because m_count is gone after the delete.
    const ULONG count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

HRESULT CompClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer && iid != IID_IUnknown)
        return CLASS_E_NOAGGREGATION;
    IUnknown* created = createObject(outer);
    if (!created)
        return E_OUTOFMEMORY;
    // QueryInterface adds the caller's reference and Release drops the one from creation, so an
    // unsupported iid destroys the new object here.
    const HRESULT result = created->QueryInterface(iid, object);
    created->Release();
    return result;
}

HRESULT CompClassFactory::LockServer(BOOL lock)
{
    PluginModule::lockServer(lock == TRUE);
    return S_OK;
}

IUnknown* CompIMPInitialiseFactory::createObject(IUnknown* outer)
{
    // With nothrow, a failed allocation becomes null and then E_OUTOFMEMORY.
    auto* editor = new (std::nothrow) CompIMPInitialise(outer);
    return editor ? editor->innerUnknown() : nullptr;
}

IUnknown* CompIPropertyPageFactory::createObject(IUnknown* outer)
{
    auto* page = new (std::nothrow) CompIPropertyPage(outer);
    return page ? page->innerUnknown() : nullptr;
}
