#pragma once
// Reference count and interface lookup of a COM object that may be aggregated.
//
// The object's interfaces all go through the controlling unknown: the outer object's IUnknown
// when it is aggregated, else its own. An aggregating outer object holds the inner object's
// non-delegating unknown (innerUnknown()), which alone counts the inner object and answers its
// interfaces. A derived class implements IUnknown of its interfaces with the three delegating
// calls and names its interfaces in findInterface:
//
//   HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
//   ULONG AddRef() override { return delegatingAddRef(); }
//   ULONG Release() override { return delegatingRelease(); }
//   IUnknown* findInterface(REFIID iid) override { return iid == IID_IFoo ? static_cast<IFoo*>(this) : nullptr; }

#include "platform/com/ComBase.h"

#include <atomic>

class CComObjectRoot
{
public:
    CComObjectRoot(const CComObjectRoot&) = delete;
    CComObjectRoot& operator=(const CComObjectRoot&) = delete;

    // The non-delegating unknown: QueryInterface for IID_IUnknown gives it back, other
    // interfaces come from findInterface and are counted through the controlling unknown.
    IUnknown* innerUnknown() { return &m_inner; }
    // The outer object's unknown when aggregated, else innerUnknown().
    IUnknown* controllingUnknown() { return m_outer ? m_outer : &m_inner; }
    bool isAggregated() const { return m_outer != nullptr; }
    ULONG referenceCount() const { return m_count.load(); }

protected:
    // The count starts at 1: the creator holds the first reference (of the inner unknown).
    explicit CComObjectRoot(IUnknown* outer);
    virtual ~CComObjectRoot() = default;

    HRESULT delegatingQueryInterface(REFIID iid, void** object)
    {
        return controllingUnknown()->QueryInterface(iid, object);
    }
    ULONG delegatingAddRef() { return controllingUnknown()->AddRef(); }
    ULONG delegatingRelease() { return controllingUnknown()->Release(); }

    // The interface of this object that iid names, without a reference; null when unsupported.
    // IID_IUnknown never arrives here.
    virtual IUnknown* findInterface(REFIID iid) = 0;

private:
    class Inner final : public IUnknown
    {
    public:
        explicit Inner(CComObjectRoot& owner) : m_owner(owner) {}
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;

    private:
        CComObjectRoot& m_owner;
    };

    Inner m_inner;
    IUnknown* m_outer;
    std::atomic<ULONG> m_count{1};
};
