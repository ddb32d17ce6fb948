#include "platform/com/ComBase.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::u16string takeText(LPOLESTR text)
{
    std::u16string result = text ? std::u16string(text) : std::u16string();
    CoTaskMemFree(text);
    return result;
}

std::string narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

constexpr GUID kSample{0x0123ABCD, 0x4567, 0x89EF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};
} // namespace

TEST(ComBase, ResultCodesHaveTheWindowsValues)
{
    struct Case
    {
        HRESULT code;
        std::uint32_t value;
        const char* name;
    };
    const Case cases[] = {
        {S_OK, 0, "S_OK"},
        {S_FALSE, 1, "S_FALSE"},
        {E_NOTIMPL, 0x80004001, "E_NOTIMPL"},
        {E_NOINTERFACE, 0x80004002, "E_NOINTERFACE"},
        {E_POINTER, 0x80004003, "E_POINTER"},
        {E_ABORT, 0x80004004, "E_ABORT"},
        {E_FAIL, 0x80004005, "E_FAIL"},
        {E_UNEXPECTED, 0x8000FFFF, "E_UNEXPECTED"},
        {E_INVALIDARG, 0x80070057, "E_INVALIDARG"},
        {E_OUTOFMEMORY, 0x8007000E, "E_OUTOFMEMORY"},
        {CLASS_E_NOAGGREGATION, 0x80040110, "CLASS_E_NOAGGREGATION"},
        {CLASS_E_CLASSNOTAVAILABLE, 0x80040111, "CLASS_E_CLASSNOTAVAILABLE"},
        {SELFREG_E_CLASS, 0x80040201, "SELFREG_E_CLASS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<std::uint32_t>(c.code), c.value);
        EXPECT_EQ(SUCCEEDED(c.code), c.value < 0x80000000u);
        EXPECT_EQ(FAILED(c.code), c.value >= 0x80000000u);
    }
}

TEST(ComBase, StringFromClsidWritesTheBracedCapitalForm)
{
    struct Case
    {
        GUID guid;
        const char* text;
    };
    const Case cases[] = {
        {kSample, "{0123ABCD-4567-89EF-FEDC-BA9876543210}"},
        {GUID_NULL, "{00000000-0000-0000-0000-000000000000}"},
        {IID_IUnknown, "{00000000-0000-0000-C000-000000000046}"},
        {GUID{0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
         "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LPOLESTR text = nullptr;
        ASSERT_EQ(StringFromCLSID(c.guid, &text), S_OK);
        EXPECT_EQ(narrow(takeText(text)), c.text);
    }
    EXPECT_EQ(TaskMem::blocksInUse(), 0);
}

TEST(ComBase, ClsidFromStringReadsBackWhatWasWritten)
{
    LPOLESTR text = nullptr;
    ASSERT_EQ(StringFromCLSID(kSample, &text), S_OK);
    CLSID parsed{};
    EXPECT_EQ(CLSIDFromString(text, &parsed), S_OK);
    CoTaskMemFree(text);
    EXPECT_EQ(parsed, kSample);

    EXPECT_EQ(CLSIDFromString(u"{0123abcd-4567-89ef-fedc-ba9876543210}", &parsed), S_OK);
    EXPECT_EQ(parsed, kSample);
}

TEST(ComBase, ClsidFromStringRefusesMalformedText)
{
    const char16_t* bad[] = {
        u"",
        u"{0123ABCD-4567-89EF-FEDC-BA9876543210",
        u"0123ABCD-4567-89EF-FEDC-BA9876543210}",
        u"{0123ABCD-4567-89EF-FEDC-BA9876543210}x",
        u"{0123ABCD+4567-89EF-FEDC-BA9876543210}",
        u"{0123ABCG-4567-89EF-FEDC-BA9876543210}",
        u"{0123ABCD-4567-89EF-FEDCBA-9876543210}",
        u"KR7310.Editor",
    };
    for (const char16_t* text : bad) {
        SCOPED_TRACE(narrow(text));
        CLSID parsed = kSample;
        EXPECT_EQ(CLSIDFromString(text, &parsed), CO_E_CLASSSTRING);
        EXPECT_EQ(parsed, CLSID_NULL);
    }
    CLSID parsed{};
    EXPECT_EQ(CLSIDFromString(nullptr, &parsed), E_INVALIDARG);
    EXPECT_EQ(StringFromCLSID(kSample, nullptr), E_INVALIDARG);
}

TEST(ComBase, GuidsCompareByValue)
{
    GUID other = kSample;
    EXPECT_TRUE(IsEqualGUID(other, kSample));
    other.Data4[7] ^= 1;
    EXPECT_FALSE(IsEqualIID(other, kSample));
    EXPECT_NE(other, kSample);
    EXPECT_LT(kSample, other);
    EXPECT_LT(GUID_NULL, kSample);
}

TEST(ComBase, TaskAllocatorCountsBlocksAndCanBeMadeToFail)
{
    const long before = TaskMem::blocksInUse();
    void* empty = CoTaskMemAlloc(0);
    ASSERT_NE(empty, nullptr);
    void* block = CoTaskMemAlloc(64);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(TaskMem::blocksInUse(), before + 2);
    CoTaskMemFree(empty);
    CoTaskMemFree(block);
    CoTaskMemFree(nullptr);
    EXPECT_EQ(TaskMem::blocksInUse(), before);

    TaskMem::failAfter(1);
    void* first = CoTaskMemAlloc(8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(CoTaskMemAlloc(8), nullptr);
    void* third = CoTaskMemAlloc(8);
    EXPECT_NE(third, nullptr);
    CoTaskMemFree(first);
    CoTaskMemFree(third);

    TaskMem::failAfter(0);
    LPOLESTR text = reinterpret_cast<LPOLESTR>(1);
    EXPECT_EQ(StringFromCLSID(kSample, &text), E_OUTOFMEMORY);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(TaskMem::blocksInUse(), before);
}
