#include "platform/com/CMemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(CMemoryStream, WritesAndReadsBackAndReportsAShortRead)
{
    CMemoryStream* stream = new CMemoryStream;
    const std::uint8_t bytes[] = {0, 0, 0, 3, 0xA, 0xB, 0xC};
    ULONG written = 0;
    ASSERT_EQ(stream->Write(bytes, sizeof bytes, &written), S_OK);
    EXPECT_EQ(written, sizeof bytes);
    EXPECT_EQ(stream->contents(), std::vector<std::uint8_t>(std::begin(bytes), std::end(bytes)));

    ULARGE_INTEGER position{99};
    ASSERT_EQ(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, &position), S_OK);
    EXPECT_EQ(position.QuadPart, 0u);

    std::uint8_t head[4] = {};
    ULONG read = 0;
    EXPECT_EQ(stream->Read(head, 4, &read), S_OK);
    EXPECT_EQ(read, 4u);
    EXPECT_EQ(head[3], 3);

    std::uint8_t rest[8] = {};
    EXPECT_EQ(stream->Read(rest, 8, &read), S_FALSE);
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(rest[2], 0xC);
    EXPECT_EQ(stream->Read(rest, 1, &read), S_FALSE);
    EXPECT_EQ(read, 0u);
    stream->Release();
}

TEST(CMemoryStream, SeekAndSizeFollowTheStreamRules)
{
    CMemoryStream* stream = new CMemoryStream({1, 2, 3, 4});
    ULARGE_INTEGER position{};
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{-1}, STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position.QuadPart, 3u);
    const struct
    {
        std::int64_t move;
        DWORD origin;
    } kBeforeTheStart[] = {
        {-4, STREAM_SEEK_CUR},
        {-5, STREAM_SEEK_END},
        {INT64_MIN, STREAM_SEEK_SET},
        {INT64_MIN, STREAM_SEEK_CUR},
    };
    for (const auto& c : kBeforeTheStart) {
        SCOPED_TRACE(c.move);
        EXPECT_EQ(stream->Seek(LARGE_INTEGER{c.move}, c.origin, &position), STG_E_INVALIDFUNCTION);
        EXPECT_EQ(stream->position(), 3u);
    }
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{0}, 7, nullptr), STG_E_INVALIDFUNCTION);

    // Writing past the end fills the gap with zeros.
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{6}, STREAM_SEEK_SET, nullptr), S_OK);
    const std::uint8_t nine = 9;
    EXPECT_EQ(stream->Write(&nine, 1, nullptr), S_OK);
    EXPECT_EQ(stream->contents(), (std::vector<std::uint8_t>{1, 2, 3, 4, 0, 0, 9}));

    EXPECT_EQ(stream->SetSize(ULARGE_INTEGER{2}), S_OK);
    EXPECT_EQ(stream->contents(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{INT64_MAX}, STREAM_SEEK_SET, nullptr), S_OK);
    EXPECT_EQ(stream->Write(&nine, 1, nullptr), STG_E_MEDIUMFULL);

    IStream* asStream = nullptr;
    ASSERT_EQ(stream->QueryInterface(IID_IStream, reinterpret_cast<void**>(&asStream)), S_OK);
    EXPECT_EQ(asStream->Release(), 1u);
    void* none = nullptr;
    EXPECT_EQ(stream->QueryInterface(IID_IPersistStream, &none), E_NOINTERFACE);
    EXPECT_EQ(stream->Release(), 0u);
}
