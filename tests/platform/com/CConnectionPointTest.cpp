#include "platform/com/CConnectionPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr IID IID_ITestSink{0x2F9D3B10, 0x7A51, 0x4E0C, {0x9B, 0x3A, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}};

struct ITestSink : IUnknown
{
    virtual void ping(int value) = 0;
};

class Sink final : public ITestSink
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_ITestSink) {
            *object = static_cast<ITestSink*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    void ping(int value) override { pings.push_back(value); }

    ULONG count = 1;
    std::vector<int> pings;
};

class Container final : public IConnectionPointContainer
{
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** result) override
    {
        if (iid != IID_ITestSink)
            return CONNECT_E_NOCONNECTION;
        point.AddRef();
        *result = &point;
        return S_OK;
    }

    ULONG count = 1;
    CConnectionPoint point{*this, IID_ITestSink};
};
} // namespace

TEST(CConnectionPoint, AdviseHoldsTheSinkUntilUnadvise)
{
    Container container;
    Sink sink;
    IConnectionPoint* point = nullptr;
    ASSERT_EQ(container.FindConnectionPoint(IID_ITestSink, &point), S_OK);
    EXPECT_EQ(container.count, 2u);

    DWORD first = 0;
    DWORD second = 0;
    ASSERT_EQ(point->Advise(&sink, &first), S_OK);
    ASSERT_EQ(point->Advise(&sink, &second), S_OK);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(sink.count, 3u);

    container.point.forEachSink([](IUnknown* s) { static_cast<ITestSink*>(s)->ping(5); });
    EXPECT_EQ(sink.pings, (std::vector<int>{5, 5}));

    EXPECT_EQ(point->Unadvise(first), S_OK);
    EXPECT_EQ(point->Unadvise(first), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(container.point.sinkCount(), 1);
    EXPECT_EQ(point->Unadvise(second), S_OK);
    EXPECT_EQ(sink.count, 1u);

    IConnectionPointContainer* back = nullptr;
    ASSERT_EQ(point->GetConnectionPointContainer(&back), S_OK);
    EXPECT_EQ(back, &container);
    back->Release();
    IID iid{};
    ASSERT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IID_ITestSink);
    point->Release();
    EXPECT_EQ(container.count, 1u);
}

TEST(CConnectionPoint, RefusesASinkWithoutTheSinkInterface)
{
    Container container;
    Container notASink;
    DWORD cookie = 77;
    EXPECT_EQ(container.point.Advise(&notASink, &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(container.point.Advise(nullptr, &cookie), E_POINTER);
    EXPECT_EQ(container.point.sinkCount(), 0);
}

TEST(CConnectionPoint, DestructionReleasesSinksStillAdvised)
{
    Sink sink;
    {
        Container container;
        DWORD cookie = 0;
        ASSERT_EQ(container.point.Advise(&sink, &cookie), S_OK);
        EXPECT_EQ(sink.count, 2u);
    }
    EXPECT_EQ(sink.count, 1u);
}
