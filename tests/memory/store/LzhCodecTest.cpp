#include "memory/store/ItemLayouts.h"
#include "memory/store/LzhCodec.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Streams written field by field as the format describes them, most significant bit first,
// closed by sixteen zero bits of which only whole bytes are kept.
class StreamWriter
{
public:
    explicit StreamWriter(uint32_t length)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            m_bytes.push_back(uint8_t(length >> shift));
    }

    StreamWriter& bits(int count, uint32_t value)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_current = uint8_t(m_current << 1 | (value >> i & 1));
            if (++m_used == 8) {
                m_bytes.push_back(m_current);
                m_used = 0;
                m_current = 0;
            }
        }
        return *this;
    }

    // A code given as a string of '0' and '1'.
    StreamWriter& code(const char* pattern)
    {
        for (const char* c = pattern; *c; ++c)
            bits(1, *c == '1');
        return *this;
    }

    Bytes finish()
    {
        bits(16, 0);
        return m_bytes;
    }

private:
    Bytes m_bytes;
    uint8_t m_current = 0;
    int m_used = 0;
};

Bytes compress(const Bytes& input)
{
    Bytes out(2 * input.size() + 4096);
    const uint32_t length = lzhCompress(input.data(), uint32_t(input.size()), out.data(), uint32_t(out.size()));
    out.resize(length);
    return out;
}

// Expands into an output of exactly the announced size, so the sanitizer sees any write past it.
LzhStatus expand(const Bytes& stream, Bytes& out)
{
    uint32_t announced = 0;
    if (!lzhStreamLength(stream.data(), uint32_t(stream.size()), announced))
        return LzhStatus::NoHeader;
    out.assign(announced, 0xEE);
    uint32_t length = 0;
    const LzhStatus status = lzhDecompress(stream.data(), uint32_t(stream.size()), out.data(), announced, length);
    EXPECT_TRUE(status != LzhStatus::Ok || length == announced);
    return status;
}

Bytes roundTrip(const Bytes& input)
{
    const Bytes stream = compress(input);
    Bytes out;
    EXPECT_EQ(expand(stream, out), LzhStatus::Ok);
    return out;
}

std::string hex(const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Data with repeats at every distance the window allows, and some noise between them.
Bytes textLike(uint32_t length, uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes data;
    data.reserve(length);
    while (data.size() < length) {
        if (data.size() > 16 && random() % 3 != 0) {
            const uint32_t back = 1 + random() % std::min<uint32_t>(uint32_t(data.size()), 1100);
            const uint32_t run = 3 + random() % 300;
            for (uint32_t i = 0; i < run && data.size() < length; ++i)
                data.push_back(data[data.size() - back]);
        } else {
            data.push_back(uint8_t('a' + random() % 26));
        }
    }
    return data;
}

Bytes noise(uint32_t length, uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes data(length);
    for (uint8_t& b : data)
        b = uint8_t(random());
    return data;
}

TEST(LzhCodec, EmptyInputGivesNoStreamAndAZeroHeaderExpandsToNothing)
{
    uint8_t out[8] = {};
    EXPECT_EQ(lzhCompress(out, 0, out, sizeof out), 0u);
    const uint8_t stream[] = {0, 0, 0, 0};
    uint32_t length = 99;
    EXPECT_EQ(lzhDecompress(stream, sizeof stream, out, 0, length), LzhStatus::Ok);
    EXPECT_EQ(length, 0u);
}

TEST(LzhCodec, RoundTripsAtTheWindowAndRefillBoundaries)
{
    struct Case
    {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"one byte", Bytes{'A'}},
        {"two bytes", Bytes{'A', 'B'}},
        {"three equal bytes", Bytes(3, 'z')},
        {"four equal bytes", Bytes(4, 'z')},
        {"one byte 255 times and more", Bytes(1000, 0)},
        {"1023 bytes", textLike(1023, 1)},
        {"1024 bytes", textLike(1024, 2)},
        {"1279 bytes", textLike(1279, 3)},
        {"1280 bytes", textLike(1280, 4)},
        {"2047 bytes", textLike(2047, 5)},
        {"2048 bytes", textLike(2048, 6)},
        {"2303 bytes", textLike(2303, 7)},
        {"2304 bytes", textLike(2304, 8)},
        {"several refills", textLike(9000, 9)},
        {"many blocks", textLike(70000, 10)},
        {"noise", noise(5000, 11)},
        {"noise across refills", noise(40000, 12)},
        {"runs of every length",
         [] {
             Bytes d;
             for (uint32_t run = 1; run < 300; ++run)
                 d.insert(d.end(), run, uint8_t(run));
             return d;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(roundTrip(c.data), c.data);
    }
}

TEST(LzhCodec, ASceneImageRoundTripsAndShrinks)
{
    BuiltMemory built;
    LayoutCollection scene(*built.memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true);
    scene.init();
    Bytes image(scene.itemSize());
    ASSERT_EQ(scene.readItem(0, 0, image.data(), true), kStatusOk);
    const Bytes stream = compress(image);
    ASSERT_FALSE(stream.empty());
    EXPECT_LT(stream.size(), image.size() / 4);
    Bytes out;
    ASSERT_EQ(expand(stream, out), LzhStatus::Ok);
    EXPECT_EQ(out, image);
}

TEST(LzhCodec, OneSymbolUsesTheSingleSymbolFormsOfAllThreeCodes)
{
    // One literal: T as 5 bits 0 and 5 bits 0, C as 9 bits 0 and the symbol, P as 4 bits 0
    // and 4 bits 0, the literal itself in zero bits.
    const Bytes expected =
        StreamWriter(1).bits(16, 1).bits(5, 0).bits(5, 0).bits(9, 0).bits(9, 'A').bits(4, 0).bits(4, 0).finish();
    EXPECT_EQ(hex(expected), "00 00 00 01 00 01 00 00 04 10 00 00");
    EXPECT_EQ(hex(compress(Bytes{'A'})), hex(expected));
    EXPECT_EQ(roundTrip(Bytes{'A'}), Bytes{'A'});
    // Three equal bytes are three literals of one symbol.
    EXPECT_EQ(
        hex(compress(Bytes(3, 'A'))),
        hex(StreamWriter(3).bits(16, 3).bits(5, 0).bits(5, 0).bits(9, 0).bits(9, 'A').bits(4, 0).bits(4, 0).finish()));
}

TEST(LzhCodec, ARunOfNineteenZeroLengthsIsSentAsOneZeroThenARunOfEighteen)
{
    // The streams are written one field per call, grouped as the format groups them.
    // clang-format off
    // "AU": two literals of one bit each, 65 and 85, so symbols 66-84 are a run of exactly 19
    // zero lengths. T frequencies 1, 1, 1, 2 give T lengths 3, 3, 2, 1.
    const Bytes expected = StreamWriter(2)
                               .bits(16, 2)
                               // T lengths: n = 4, then 3, 3, 2, no zeros after the third, 1.
                               .bits(5, 4).bits(3, 3).bits(3, 3).bits(3, 2).bits(2, 0).bits(3, 1)
                               // C lengths: n = 86; T codes T0 110, T1 111, T2 10, T3 0.
                               .bits(9, 86)
                               .code("10").bits(9, 65 - 20) // zeros 0-64
                               .code("0")                   // 65: length 1
                               .code("110").code("111").bits(4, 15) // zeros 66-84
                               .code("0")                   // 85: length 1
                               .bits(4, 0).bits(4, 0)       // no matches
                               .code("0").code("1")         // 'A', 'U'
                               .finish();
    EXPECT_EQ(hex(compress(Bytes{'A', 'U'})), hex(expected));
    Bytes out;
    ASSERT_EQ(expand(expected, out), LzhStatus::Ok);
    EXPECT_EQ(out, (Bytes{'A', 'U'}));
    // clang-format on
}

TEST(LzhCodec, FourEqualBytesAreALiteralAndAMatchAtDistanceOne)
{
    // The streams are written one field per call, grouped as the format groups them.
    // clang-format off
    // Symbols 'z' (122) and 256 (a match of three), one bit each; distance 1 is P symbol 0.
    const Bytes expected = StreamWriter(4)
                               .bits(16, 2)
                               .bits(5, 4).bits(3, 0).bits(3, 0).bits(3, 1).bits(2, 0).bits(3, 1) // T2 0, T3 1
                               .bits(9, 257)
                               .code("0").bits(9, 122 - 20) // zeros 0-121
                               .code("1")                   // 122: length 1
                               .code("0").bits(9, 133 - 20) // zeros 123-255
                               .code("1")                   // 256: length 1
                               .bits(4, 0).bits(4, 0)       // P: only symbol 0
                               .code("0").code("1")         // 'z', match of 3 at distance 1
                               .finish();
    EXPECT_EQ(hex(compress(Bytes(4, 'z'))), hex(expected));
    // clang-format on
}

TEST(LzhCodec, AMatchReachingBeforeTheStartIsRefused)
{
    // The streams are written one field per call, grouped as the format groups them.
    // clang-format off
    // 'x', then a match of three at the distance of one P symbol (every distance has it) and the
    // extra bits after it, all zero.
    const auto xThenMatchOfThree = [](uint32_t pSymbol, int extraBits) {
        StreamWriter stream(4);
        stream.bits(16, 2)
              .bits(5, 4).bits(3, 0).bits(3, 0).bits(3, 1).bits(2, 0).bits(3, 1)
              .bits(9, 257)
              .code("0").bits(9, 120 - 20)
              .code("1")
              .code("0").bits(9, 135 - 20)
              .code("1")
              .bits(4, 0).bits(4, pSymbol)
              .code("0").code("1").bits(extraBits, 0);
        return stream.finish();
    };
    // Distance 3: two bytes before the start and the 'x'.
    const Bytes twoBefore = xThenMatchOfThree(2, 1);
    // Distance 1 reads only the 'x': the fence is exact.
    const Bytes within = xThenMatchOfThree(0, 0);
    // Nothing but matches of 255 at distance 1, every code of zero bits: without the fence a
    // few bytes would stand for a whole scene of spaces.
    const Bytes onlyBefore = StreamWriter(1000)
                                 .bits(16, 4)
                                 .bits(5, 0).bits(5, 0)
                                 .bits(9, 0).bits(9, 508)
                                 .bits(4, 0).bits(4, 0)
                                 .finish();
    // clang-format on
    Bytes out;
    EXPECT_EQ(expand(twoBefore, out), LzhStatus::BeforeStart);
    EXPECT_EQ(expand(onlyBefore, out), LzhStatus::BeforeStart);
    ASSERT_EQ(expand(within, out), LzhStatus::Ok);
    EXPECT_EQ(std::string(out.begin(), out.end()), "xxxx");
}

TEST(LzhCodec, DataOpeningWithSpacesIsCodedWithoutReachingBeforeTheStart)
{
    // A coder whose window starts full of spaces could code these as matches into it; ours codes
    // the first byte as a literal and matches only what it has coded.
    struct Case
    {
        const char* what;
        Bytes data;
    };
    Bytes titled(300, ' ');
    std::memcpy(titled.data() + 16, "Scene", 5);
    const Case cases[] = {
        {"one space", Bytes(1, ' ')},
        {"three spaces", Bytes(3, ' ')},
        {"a window of spaces and more", Bytes(1500, ' ')},
        {"a blank title before text", titled},
        {"spaces after a first letter",
         [] {
             Bytes b(600, ' ');
             b[0] = 'a';
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(roundTrip(c.data), c.data);
    }
}

TEST(LzhCodec, AMatchOfTheLongestLengthRepeatsOneByte)
{
    const Bytes data(600, 'q');
    const Bytes stream = compress(data);
    EXPECT_LT(stream.size(), 24u);
    EXPECT_EQ(roundTrip(data), data);
}

TEST(LzhCodec, TheCompressorNeverWritesPastItsCapacity)
{
    const Bytes data = noise(3000, 5);
    const Bytes whole = compress(data);
    ASSERT_GT(whole.size(), data.size()); // noise does not compress
    for (uint32_t capacity : {0u, 3u, 4u, 100u, uint32_t(whole.size() - 1)}) {
        SCOPED_TRACE(capacity);
        Bytes out(whole.size() + 16, 0xEE);
        EXPECT_EQ(lzhCompress(data.data(), uint32_t(data.size()), out.data(), capacity), 0u);
        for (size_t i = capacity; i < out.size(); ++i)
            ASSERT_EQ(out[i], 0xEE) << i;
    }
    Bytes exact(whole.size());
    EXPECT_EQ(lzhCompress(data.data(), uint32_t(data.size()), exact.data(), uint32_t(exact.size())), whole.size());
    EXPECT_EQ(exact, whole);
}

TEST(LzhCodec, TheDecompressorRefusesWhatNoCompressorWrites)
{
    // The streams are written one field per call, grouped as the format groups them.
    // clang-format off
    struct Case
    {
        const char* what;
        Bytes stream;
        LzhStatus status;
    };
    const Bytes good = compress(textLike(3000, 21));
    Bytes cut = good;
    cut.resize(good.size() / 2);
    const Case cases[] = {
        {"three header bytes", Bytes{0, 0, 1}, LzhStatus::NoHeader},
        {"a block of no codes", StreamWriter(5).bits(16, 0).finish(), LzhStatus::EmptyBlock},
        {"no bits at all", Bytes{0, 0, 0, 5}, LzhStatus::Truncated},
        {"a T symbol beyond the alphabet", StreamWriter(1).bits(16, 1).bits(5, 0).bits(5, 19).finish(),
         LzhStatus::BadTable},
        {"more T lengths than T symbols", StreamWriter(1).bits(16, 1).bits(5, 20).finish(), LzhStatus::BadTable},
        {"a T length above 16",
         StreamWriter(1).bits(16, 1).bits(5, 2).code("11111111111110").finish(), LzhStatus::BadTable},
        {"oversubscribed T lengths",
         StreamWriter(1).bits(16, 1).bits(5, 3).bits(3, 1).bits(3, 1).bits(3, 1).bits(2, 0).finish(),
         LzhStatus::BadTable},
        {"incomplete T lengths", StreamWriter(1).bits(16, 1).bits(5, 1).bits(3, 1).finish(), LzhStatus::BadTable},
        {"a C symbol beyond the alphabet",
         StreamWriter(1).bits(16, 1).bits(5, 0).bits(5, 0).bits(9, 0).bits(9, 509).finish(), LzhStatus::BadTable},
        {"more C lengths than C symbols",
         StreamWriter(1).bits(16, 1).bits(5, 0).bits(5, 3).bits(9, 510).finish(), LzhStatus::BadTable},
        {"a zero run past the C table",
         StreamWriter(1).bits(16, 1).bits(5, 0).bits(5, 2).bits(9, 509).bits(9, 511).finish(), LzhStatus::BadTable},
        {"a P symbol beyond the alphabet",
         StreamWriter(1).bits(16, 1).bits(5, 0).bits(5, 0).bits(9, 0).bits(9, 'A').bits(4, 0).bits(4, 11).finish(),
         LzhStatus::BadTable},
        {"a stream cut in half", cut, LzhStatus::Truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes out;
        EXPECT_EQ(expand(c.stream, out), c.status);
    }
    // clang-format on
}

TEST(LzhCodec, TheDecompressorRefusesAnOutputTooSmallForTheHeader)
{
    const Bytes stream = compress(textLike(500, 3));
    Bytes out(499);
    uint32_t length = 0;
    EXPECT_EQ(lzhDecompress(stream.data(), uint32_t(stream.size()), out.data(), uint32_t(out.size()), length),
              LzhStatus::NoRoom);
}

TEST(LzhCodec, EveryPrefixOfAStreamIsRefusedOrExpandsWithoutReadingPastIt)
{
    const Bytes data = textLike(2500, 33);
    const Bytes stream = compress(data);
    for (size_t n = 0; n < stream.size(); ++n) {
        const Bytes prefix(stream.begin(), stream.begin() + long(n));
        Bytes out;
        const LzhStatus status = expand(prefix, out);
        if (status == LzhStatus::Ok) {
            ASSERT_EQ(out, data) << n;
        }
        // The trailer's last byte carries no bit of any code.
        if (n == stream.size() - 1) {
            EXPECT_EQ(status, LzhStatus::Ok);
        }
    }
}

} // namespace
