#pragma once
// The class objects of the two creatable classes. DllGetClassObject makes a fresh one for every
// call (none is cached); each holds only its reference count, which starts at 1.
//
// CreateInstance builds the object with the outer unknown as its controlling unknown. An
// aggregate may ask only for IUnknown (it must hold the inner object's own unknown):
// anything else gives CLASS_E_NOAGGREGATION and builds nothing.

#include "platform/com/IClassFactory.h"

#include <atomic>

class CompClassFactory : public IClassFactory
{
public:
    CompClassFactory(const CompClassFactory&) = delete;
    CompClassFactory& operator=(const CompClassFactory&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

protected:
    CompClassFactory() = default;
    virtual ~CompClassFactory() = default;
    // The new object's non-delegating unknown with one reference, or null when out of memory.
    virtual IUnknown* createObject(IUnknown* outer) = 0;

private:
    std::atomic<ULONG> m_count{1};
};

class CompIMPInitialiseFactory final : public CompClassFactory
{
protected:
    IUnknown* createObject(IUnknown* outer) override;
};

class CompIPropertyPageFactory final : public CompClassFactory
{
protected:
    IUnknown* createObject(IUnknown* outer) override;
};
