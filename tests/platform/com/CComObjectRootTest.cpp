#include "platform/com/CComObjectRoot.h"

#include <gtest/gtest.h>

namespace {
constexpr IID IID_IFoo{0x6C1E0A01, 0x1D2B, 0x4C3D, {0x8E, 0x4F, 0x50, 0x61, 0x72, 0x83, 0x94, 0xA5}};
constexpr IID IID_IBar{0x6C1E0A02, 0x1D2B, 0x4C3D, {0x8E, 0x4F, 0x50, 0x61, 0x72, 0x83, 0x94, 0xA5}};

struct IFoo : IUnknown
{
    virtual int foo() = 0;
};
struct IBar : IUnknown
{
    virtual int bar() = 0;
};

// The aggregatable inner object.
class Foo final : public CComObjectRoot, public IFoo
{
public:
    Foo(IUnknown* outer, bool& destroyed) : CComObjectRoot(outer), m_destroyed(destroyed) {}
    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }
    int foo() override { return 7; }

private:
    ~Foo() override { m_destroyed = true; }
    IUnknown* findInterface(REFIID iid) override { return iid == IID_IFoo ? static_cast<IFoo*>(this) : nullptr; }
    bool& m_destroyed;
};

// An outer object that aggregates a Foo and exposes its IFoo as its own.
class Bar final : public CComObjectRoot, public IBar
{
public:
    Bar(bool& destroyed, bool& innerDestroyed) : CComObjectRoot(nullptr), m_destroyed(destroyed)
    {
        Foo* foo = new Foo(controllingUnknown(), innerDestroyed);
        m_inner = foo->innerUnknown();
    }
    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }
    int bar() override { return 11; }
    IUnknown* inner() const { return m_inner; }

private:
    ~Bar() override
    {
        m_inner->Release();
        m_destroyed = true;
    }
    IUnknown* findInterface(REFIID iid) override
    {
        if (iid == IID_IBar)
            return static_cast<IBar*>(this);
        if (iid == IID_IFoo) {
            // The inner object's interface, counted on this object: hand it out without the
            // reference the inner QueryInterface took (the root adds the caller's).
            void* foo = nullptr;
            m_inner->QueryInterface(IID_IFoo, &foo);
            static_cast<IUnknown*>(foo)->Release();
            return static_cast<IUnknown*>(foo);
        }
        return nullptr;
    }
    IUnknown* m_inner = nullptr;
    bool& m_destroyed;
};
} // namespace

TEST(CComObjectRoot, StandaloneObjectCountsItselfAndDiesAtZero)
{
    bool destroyed = false;
    Foo* foo = new Foo(nullptr, destroyed);
    EXPECT_FALSE(foo->isAggregated());
    EXPECT_EQ(foo->controllingUnknown(), foo->innerUnknown());

    IFoo* asFoo = nullptr;
    ASSERT_EQ(foo->QueryInterface(IID_IFoo, reinterpret_cast<void**>(&asFoo)), S_OK);
    EXPECT_EQ(asFoo, static_cast<IFoo*>(foo));
    EXPECT_EQ(foo->referenceCount(), 2u);

    IUnknown* unknown = nullptr;
    ASSERT_EQ(asFoo->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    EXPECT_EQ(unknown, foo->innerUnknown());

    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(asFoo->QueryInterface(IID_IBar, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);

    EXPECT_EQ(unknown->Release(), 2u);
    EXPECT_EQ(asFoo->Release(), 1u);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(foo->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST(CComObjectRoot, AggregatedObjectCountsOnItsOuterAndAnswersItsInterfaces)
{
    bool outerDestroyed = false;
    bool innerDestroyed = false;
    Bar* bar = new Bar(outerDestroyed, innerDestroyed);

    IFoo* foo = nullptr;
    ASSERT_EQ(bar->QueryInterface(IID_IFoo, reinterpret_cast<void**>(&foo)), S_OK);
    EXPECT_EQ(foo->foo(), 7);
    EXPECT_EQ(bar->referenceCount(), 2u);

    // Every interface of the aggregate is reachable from the inner object's interface, and
    // IUnknown is the outer object's.
    IBar* back = nullptr;
    ASSERT_EQ(foo->QueryInterface(IID_IBar, reinterpret_cast<void**>(&back)), S_OK);
    EXPECT_EQ(back, static_cast<IBar*>(bar));
    IUnknown* identity = nullptr;
    ASSERT_EQ(foo->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, bar->innerUnknown());
    EXPECT_EQ(bar->referenceCount(), 4u);

    identity->Release();
    back->Release();
    foo->AddRef();
    EXPECT_EQ(bar->referenceCount(), 3u);
    foo->Release();
    foo->Release();
    EXPECT_FALSE(outerDestroyed);
    EXPECT_FALSE(innerDestroyed);

    bar->Release();
    EXPECT_TRUE(outerDestroyed);
    EXPECT_TRUE(innerDestroyed);
}
