/*
 * Checks that item images which CKptDataEncoder lays out as nested big-endian records come back
 * unchanged through CKptDataDecoder, and that damaged bytes stop the reading. The round trips go
 * through two helpers: one runs begin, add and finish and copies the result out, the other runs
 * open and then next until it returns null. Damaged input is built by hand with two further
 * helpers that place file and data records at chosen offsets, since the encoder would not produce
 * it. The tests share no state beyond one constant item list.
 */
#include "memory/store/CKptDataDecoder.h"
#include "memory/store/CKptDataEncoder.h"
#include "memory/store/ItemImage.h"
#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Item
{
    uint8_t kind;
    uint32_t number;
    Bytes image;

    // Compares the image bytes too, so one EXPECT_EQ on a vector of items covers kind, number,
    // content and order.
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Item& item)
{
    // Without the cast to int the uint8_t kind would be printed as a character.
    return out << "{kind " << int(item.kind) << ", number " << item.number << ", " << hex(item.image) << "}";
}

// Bytes count up from the seed and wrap after 0xFF, so imageOf(3, 0xA0) is A0 A1 A2. Different
// seeds give neighbouring items different content, which exposes swapped or shifted images.
Bytes imageOf(uint32_t length, uint8_t seed)
{
    Bytes image(length);
    for (uint32_t i = 0; i < length; ++i)
        image[i] = uint8_t(seed + i);
    return image;
}

// Uses EXPECT rather than ASSERT because the ASSERT macros can't be used in a function that
// returns a value. The add call returns the number of image bytes taken, without padding, and 0
// for a refusal.
Bytes write(uint8_t rootKind, const std::vector<Item>& items)
{
    CKptDataEncoder encoder;
    EXPECT_TRUE(encoder.begin(kKptFormatId, rootKind));
    for (const Item& item : items)
        EXPECT_EQ(encoder.add(item.kind, item.number, item.image.data(), uint32_t(item.image.size())),
                  item.image.size());
    uint32_t size = 0;
    const uint8_t* bytes = encoder.finish(size);
    // Copied while the encoder still exists, so the result doesn't depend on how long the pointer
    // from finish stays valid.
    return Bytes(bytes, bytes + size);
}

// Goes on to call next even when open has failed, so callers also check that a failed open yields
// no items. Pass opened to tell a refused file from one that opened but held nothing readable.
std::vector<Item> readAll(const Bytes& bytes, bool* opened = nullptr)
{
    CKptDataDecoder decoder;
    const bool ok = decoder.open(kKptFormatId, bytes.data(), uint32_t(bytes.size()), 0);
    if (opened)
        *opened = ok;
    std::vector<Item> items;
    uint8_t kind = 0;
    uint32_t number = 0;
    uint32_t length = 0;
    while (const uint8_t* image = decoder.next(kind, number, length)) {
        // The decoder returns pointers into the caller's buffer, not copies, so both ends of the
        // image must lie inside it.
        EXPECT_GE(image, bytes.data());
        EXPECT_LE(image + length, bytes.data() + bytes.size());
        items.push_back({kind, number, Bytes(image, image + length)});
    }
    return items;
}

// The two scenes are adjacent and so share one child file, while the channel entry starts a
// second. Its five-byte image is the odd one that needs a pad byte. Tests that compare with this
// list rely on its order.
const std::vector<Item> kTwoKinds = {
    {kKptScene, 3, imageOf(6, 0x10)},
    {kKptScene, kKptCurrentItem, imageOf(4, 0x20)},
    {kKptChannelLibrary, 7, imageOf(5, 0x30)},
};

// Pins the stored format itself, which a round trip alone can't do: a matching mistake in encoder
// and decoder would cancel out. Directory offsets count from the start of the buffer, so 0x28 is
// 40 and 0x6A is 106. The last record holds five image bytes but stores length 6 with pad flag 1.
TEST(KptContainerTest, ContainerIsLaidOutDepthFirstByteForByte)
{
    const Bytes bytes = write(kKptContainer, kTwoKinds);
    // Root: file, body (version, kind 0, flags 0x80, 2 children, format 0x0200), directory.
    // Child 16 at 40 with its two data records at 80 and 94; child 53 at 106 with one at 138.
    const std::string expected = "01 00 00 00 00 00 00 08  01 00 00 80 00 02 02 00  02 00 00 00 00 00 00 10 "
                                 "00 10 00 00 00 00 00 28  00 35 00 00 00 00 00 6A "
                                 "01 00 00 00 00 00 00 08  01 00 10 00 00 02 02 00  02 00 00 00 00 00 00 10 "
                                 "00 03 00 00 00 00 00 50  FF FE 00 00 00 00 00 5E "
                                 "03 00 00 00 00 00 00 06  10 11 12 13 14 15 "
                                 "03 00 00 00 00 00 00 04  20 21 22 23 "
                                 "01 00 00 00 00 00 00 08  01 00 35 00 00 01 02 00  02 00 00 00 00 00 00 08 "
                                 "00 07 00 00 00 00 00 8A "
                                 "03 01 00 00 00 00 00 06  30 31 32 33 34 00";
    EXPECT_EQ(hex(bytes), hex(::bytes(expected)));
    EXPECT_EQ(readAll(bytes), kTwoKinds);
}

// The encoder starts a new child file whenever the kind changes and doesn't return to an earlier
// one. Merging the two gate entries would save a file but change the reading order.
TEST(KptContainerTest, ItemsOfOneKindSplitByAnotherMakeThreeChildFiles)
{
    const std::vector<Item> items = {
        {kKptGateLibrary, 1, imageOf(8, 1)},
        {kKptEQLibrary, 2, imageOf(8, 2)},
        {kKptGateLibrary, 3, imageOf(8, 3)},
    };
    const Bytes bytes = write(kKptContainer, items);
    EXPECT_EQ(readWord(bytes.data() + 12), 3); // child count
    // Each child lists its kind as its directory number.
    for (uint32_t entry = 0; entry < 3; ++entry)
        EXPECT_EQ(readWord(bytes.data() + kKptFileFixedBytes + entry * kKptEntryBytes), items[entry].kind);
    EXPECT_EQ(readAll(bytes), items);
    // Three files of one record each: 24 + 3 x 8 + 3 x (24 + 8 + 8 + 8).
    EXPECT_EQ(bytes.size(), 24u + 24u + 3u * 48u);
}

// The stored length includes the pad byte, and the flag tells the decoder to take it off again: 4
// - 1 = 3. Without the flag the image would come back one byte too long.
TEST(KptContainerTest, OddImagesArePaddedAndReadBackUnpadded)
{
    const Item odd{kKptEffectLibrary, 4, imageOf(3, 0xA0)};
    const Bytes bytes = write(kKptEffectLibrary, {odd});
    // Plain file: 24 bytes, one entry, then the data record with pad flag 1 and length 4.
    EXPECT_EQ(hex(bytes.data() + 32, 12), "03 01 00 00 00 00 00 04 A0 A1 A2 00");
    EXPECT_EQ(readAll(bytes), std::vector<Item>{odd});
}

TEST(KptContainerTest, ItemNumbersAreStoredAsTheirKindSays)
{
    struct Case
    {
        const char* what;
        uint8_t kind;
        uint32_t number;
        // The 16-bit number in the directory entry. Layers are stored one higher, so layer 5
        // becomes 6 and layer 0 becomes 1. Setup, program changes and control changes store 0
        // whatever number was given, and read back as kKptCurrentItem.
        uint16_t stored;
        uint32_t readBack;
    };
    const Case cases[] = {
        {"current scene", kKptScene, kKptCurrentItem, kKptStoredCurrent, kKptCurrentItem},
        {"scene 99", kKptScene, 99, 99, 99},
        {"current automix", kKptAutomix, kKptCurrentItem, kKptStoredCurrent, kKptCurrentItem},
        {"current input patch", kKptInPatchLibrary, kKptCurrentItem, kKptStoredCurrent, kKptCurrentItem},
        {"current surround monitor", kKptSurroundMonitorLibrary, kKptCurrentItem, kKptStoredCurrent, kKptCurrentItem},
        {"channel entry 129", kKptChannelLibrary, 129, 129, 129},
        {"user layer 0", kKptUdefLayers, 0, 1, 0},
        {"assignable layer 5", kKptAsgnLayers, 5, 6, 5},
        {"user key 9", kKptUdefKeys, 9, 9, 9},
        {"setup", kKptSetup, kKptCurrentItem, 0, kKptCurrentItem},
        {"program changes", kKptProgramChange, 0, 0, kKptCurrentItem},
        {"control changes", kKptControlChange, 3, 0, kKptCurrentItem},
        {"plug-in card 2", kKptPluginCard, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes image = imageOf(2, 0);
        CKptDataEncoder encoder;
        ASSERT_TRUE(encoder.begin(kKptFormatId, c.kind));
        ASSERT_EQ(encoder.add(c.kind, c.number, image.data(), 2), 2u);
        uint32_t size = 0;
        const uint8_t* written = encoder.finish(size);
        // The root is a plain file of the item's own kind, so its first directory entry follows
        // the fixed part directly, with no child file between.
        EXPECT_EQ(readWord(written + kKptFileFixedBytes), c.stored);
        EXPECT_EQ(readAll(Bytes(written, written + size)), (std::vector<Item>{{c.kind, c.readBack, image}}));
    }
}

// A number that doesn't fit must be refused, not cut to 16 bits: card 0x10000 would turn into card
// 0, and layer 0xFFFF, stored one higher, would wrap to 0.
TEST(KptContainerTest, WriterRefusesWhatItCannotStore)
{
    struct Case
    {
        const char* what;
        uint8_t root;
        uint8_t kind;
        uint32_t number;
    };
    const Case cases[] = {
        {"scene 257", kKptContainer, kKptScene, 257},
        {"EQ entry 256", kKptContainer, kKptEQLibrary, 256},
        {"channel entry 300", kKptContainer, kKptChannelLibrary, 300},
        {"user layer 0xFFFF", kKptContainer, kKptUdefLayers, 0xFFFF},
        {"plug-in card 0x10000", kKptContainer, kKptPluginCard, 0x10000},
        {"unknown kind 17", kKptContainer, 17, 0},
        {"a container as an item", kKptContainer, kKptContainer, 0},
        {"gate entry in an EQ file", kKptEQLibrary, kKptGateLibrary, 1},
    };
    const Bytes image = imageOf(4, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKptDataEncoder encoder;
        ASSERT_TRUE(encoder.begin(kKptFormatId, c.root));
        EXPECT_EQ(encoder.add(c.kind, c.number, image.data(), 4), 0u);
        uint32_t size = 0;
        encoder.finish(size);
        EXPECT_EQ(size, kKptFileFixedBytes) << "a refused item leaves no trace";
    }
    CKptDataEncoder encoder;
    EXPECT_FALSE(encoder.begin(kKptFormatId, 17));
    // Starts at 1 so that the check below proves finish sets the size to 0 when there is no tree.
    uint32_t size = 1;
    EXPECT_EQ(encoder.finish(size), nullptr);
    EXPECT_EQ(size, 0u);
    // A failed begin leaves the encoder usable. A null image and an empty one are both refused, in
    // keeping with 0 being the return value for refusal.
    ASSERT_TRUE(encoder.begin(kKptFormatId, kKptScene));
    EXPECT_EQ(encoder.add(kKptScene, 1, nullptr, 4), 0u);
    EXPECT_EQ(encoder.add(kKptScene, 1, image.data(), 0), 0u);
}

TEST(KptContainerTest, BeginDropsTheEarlierTree)
{
    CKptDataEncoder encoder;
    const Bytes image = imageOf(4, 0);
    ASSERT_TRUE(encoder.begin(kKptFormatId, kKptContainer));
    encoder.add(kKptScene, 1, image.data(), 4);
    uint32_t size = 0;
    encoder.finish(size);
    // If begin kept the old tree, scene 1 would still turn up beside the gate entry when the bytes
    // are read back.
    ASSERT_TRUE(encoder.begin(kKptFormatId, kKptGateLibrary));
    encoder.add(kKptGateLibrary, 2, image.data(), 4);
    const uint8_t* bytes = encoder.finish(size);
    EXPECT_EQ(readAll(Bytes(bytes, bytes + size)), (std::vector<Item>{{kKptGateLibrary, 2, image}}));
}

TEST(KptContainerTest, VersionsUpTo0x0100Open)
{
    Bytes bytes = write(kKptContainer, kTwoKinds);
    for (uint16_t version : {0x0000, 0x00FF, 0x0100}) {
        SCOPED_TRACE(version);
        // Patches the version of the root only, at byte 8; the child files keep the one the
        // encoder wrote.
        writeWord(bytes.data() + 8, version);
        bool opened = false;
        EXPECT_EQ(readAll(bytes, &opened).size(), 3u);
        EXPECT_TRUE(opened);
    }
    writeWord(bytes.data() + 8, 0x0101);
    bool opened = true;
    EXPECT_TRUE(readAll(bytes, &opened).empty());
    EXPECT_FALSE(opened);
}

// Open takes no expected kind and doesn't refuse on that ground. A caller that wants one
// particular kind has to compare rootKind itself.
TEST(KptContainerTest, PlainFileOfAnotherKindStillYieldsItsRecords)
{
    const std::vector<Item> channelEntries = {{kKptChannelLibrary, 3, imageOf(200, 1)}};
    const Bytes bytes = write(kKptChannelLibrary, channelEntries);
    CKptDataDecoder decoder;
    ASSERT_TRUE(decoder.open(kKptFormatId, bytes.data(), uint32_t(bytes.size()), 0));
    EXPECT_EQ(decoder.rootKind(), kKptChannelLibrary);
    EXPECT_EQ(readAll(bytes), channelEntries);
}

// An empty directory is valid in a plain file, whereas a container with one is refused in the
// malformed cases below.
TEST(KptContainerTest, EmptyPlainFileOpensWithoutRecords)
{
    const Bytes bytes = write(kKptAutomix, {});
    EXPECT_EQ(hex(bytes), "01 00 00 00 00 00 00 08 01 00 20 00 00 00 02 00 02 00 00 00 00 00 00 00");
    bool opened = false;
    EXPECT_TRUE(readAll(bytes, &opened).empty());
    EXPECT_TRUE(opened);
}

// A plain file at `at` with the given directory entries, each (number, offset).
void putPlainFile(Bytes& bytes, uint32_t at, uint8_t kind, const std::vector<std::pair<uint16_t, uint32_t>>& entries)
{
    const uint32_t end = at + kKptFileFixedBytes + kKptEntryBytes * uint32_t(entries.size());
    // Only ever grows the buffer, so records can be placed in any order. The new bytes are zero,
    // which the fields not written here rely on.
    if (bytes.size() < end)
        bytes.resize(end);
    // Taken after the resize, which may move the buffer.
    uint8_t* p = bytes.data() + at;
    p[0] = kKptTypeFile;
    writeLong(p + 4, kKptFileBodyBytes);
    writeWord(p + 8, kKptVersion);
    p[10] = kind;
    p[11] = kind == kKptContainer ? kKptContainerFlags : 0;
    writeWord(p + 12, uint16_t(entries.size()));
    writeWord(p + 14, kKptFormatId);
    p[16] = kKptTypeDirectory;
    // The directory length is in bytes, not entries: two entries give 16.
    writeLong(p + 20, kKptEntryBytes * uint32_t(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        writeWord(p + 24 + 8 * i, entries[i].first);
        writeLong(p + 28 + 8 * i, entries[i].second);
    }
}

// Leaves the pad flag alone and adds no pad byte, so callers pass images of even or zero length.
void putData(Bytes& bytes, uint32_t at, const Bytes& image)
{
    if (bytes.size() < at + 8 + image.size())
        bytes.resize(at + 8 + image.size());
    bytes[at] = kKptTypeData;
    writeLong(bytes.data() + at + 4, uint32_t(image.size()));
    std::copy(image.begin(), image.end(), bytes.begin() + at + 8);
}

TEST(KptContainerTest, MalformedContainersEndTheReadingWithoutCrashing)
{
    const Bytes image = imageOf(4, 0x40);
    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> build;
        // Whether open succeeds. It fails when the root is bad or when following first entries
        // down reaches no plain file; faults further on only show up in next.
        bool opens;
        // How many items come out before the reading ends, which may be more than 0 for a damaged
        // buffer.
        size_t records;
    };
    const std::vector<Case> cases = {
        {"well formed: a container with one child of one record",
         [&](Bytes& b) {
             // The sound layout that the other cases bend: a file with one entry takes 24 + 8 = 32
             // bytes, so the child starts at 32 and its data at 64.
             putPlainFile(b, 0, kKptContainer, {{kKptScene, 32}});
             putPlainFile(b, 32, kKptScene, {{1, 64}});
             putData(b, 64, image);
         },
         true, 1},
        {"container entry pointing at the container itself",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptContainer, {{kKptScene, 0}});
         },
         false, 0},
        {"second child pointing back at the root",
         [&](Bytes& b) {
             // The first child is read before the bad second entry is reached, so the file opens
             // and its one record still comes out.
             putPlainFile(b, 0, kKptContainer, {{kKptScene, 40}, {kKptScene, 0}});
             putPlainFile(b, 40, kKptScene, {{1, 72}});
             putData(b, 72, image);
         },
         true, 1},
        {"second child pointing back at the first",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptContainer, {{kKptScene, 40}, {kKptScene, 40}});
             putPlainFile(b, 40, kKptScene, {{1, 72}});
             putData(b, 72, image);
         },
         true, 1},
        {"nested container pointing at its parent",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptContainer, {{kKptScene, 32}});
             putPlainFile(b, 32, kKptContainer, {{kKptScene, 0}});
         },
         false, 0},
        {"data entry pointing into its own directory",
         [&](Bytes& b) {
             // Offset 24 is the first directory entry itself. The second entry names a sound
             // record, but the bad first one ends the reading before it.
             putPlainFile(b, 0, kKptScene, {{1, 24}, {2, 40}});
             putData(b, 40, image);
         },
         true, 0},
        {"two data entries naming one record",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptScene, {{1, 40}, {2, 40}});
             putData(b, 40, image);
         },
         true, 1},
        {"data entry past the end",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptScene, {{1, 0xFFFFFFF0}});
         },
         true, 0},
        {"data length past the end",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptScene, {{1, 32}});
             putData(b, 32, image);
             // In 32 bits, 40 + 0xFFFFFFFF wraps to 39, which would seem to lie inside the 44-byte
             // buffer. The bounds check must not be fooled by that sum.
             writeLong(b.data() + 36, 0xFFFFFFFF);
         },
         true, 0},
        {"directory longer than the buffer",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptScene, {{1, 32}});
             putData(b, 32, image);
             // A multiple of the entry size, so only its reach is wrong: 24 + 0xFFFFFFF8 wraps to
             // 16 in 32 bits.
             writeLong(b.data() + 20, 0xFFFFFFF8);
         },
         true, 0},
        {"record of type file in a plain directory",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptScene, {{1, 32}});
             putPlainFile(b, 32, kKptScene, {});
         },
         true, 0},
        {"pad flag 2",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptScene, {{1, 32}});
             putData(b, 32, image);
             b[33] = 2;
         },
         true, 0},
        {"pad flag on an empty body",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptScene, {{1, 32}});
             putData(b, 32, {});
             // Taking the pad off a length of 0 would wrap to 0xFFFFFFFF.
             b[33] = 1;
         },
         true, 0},
        {"user layer stored as 0, then layer 1",
         [&](Bytes& b) {
             // Layers are stored one higher, so a stored 0 stands for no layer. Unlike a bad
             // offset, it costs only its own item, and the second entry is still read.
             putPlainFile(b, 0, kKptUdefLayers, {{0, 40}, {2, 52}});
             putData(b, 40, image);
             putData(b, 52, image);
         },
         true, 1},
        {"plain file with flags", [&](Bytes& b) { putPlainFile(b, 0, kKptScene, {}), b[11] = 0x80; }, false, 0},
        {"container without flags",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptContainer, {{kKptScene, 32}});
             putPlainFile(b, 32, kKptScene, {});
             // Has to come after putPlainFile, which sets the container flags itself.
             b[11] = 0;
         },
         false, 0},
        {"container with an empty directory", [&](Bytes& b) { putPlainFile(b, 0, kKptContainer, {}); }, false, 0},
        {"container whose first entry has number 0",
         [&](Bytes& b) {
             putPlainFile(b, 0, kKptContainer, {{0, 32}});
             putPlainFile(b, 32, kKptScene, {});
         },
         false, 0},
        {"file length other than 8", [&](Bytes& b) { putPlainFile(b, 0, kKptScene, {}), b[7] = 9; }, false, 0},
        {"missing directory header", [&](Bytes& b) { putPlainFile(b, 0, kKptScene, {}), b[16] = 3; }, false, 0},
        {"buffer shorter than a file record", [&](Bytes& b) { b = ::bytes("01 00 00 00 00 00 00 08 01 00"); }, false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes;
        c.build(bytes);
        bool opened = false;
        EXPECT_EQ(readAll(bytes, &opened).size(), c.records);
        EXPECT_EQ(opened, c.opens);
    }
}

TEST(KptContainerTest, NestingDeeperThanTheLimitIsRefused)
{
    // Containers nested `depth` deep, the innermost holding one scene record.
    const auto nested = [](uint32_t depth) {
        Bytes b;
        uint32_t at = 0;
        // Depth counts the innermost plain file too: nested(2) is a container at 0, a scene file
        // at 32 and data at 64. The entries say scene even where the file below is another
        // container, and the decoder doesn't insist that they agree.
        for (uint32_t level = 1; level < depth; ++level, at += 32)
            putPlainFile(b, at, kKptContainer, {{kKptScene, at + 32}});
        putPlainFile(b, at, kKptScene, {{1, at + 32}});
        putData(b, at + 32, imageOf(2, 0));
        return b;
    };
    bool opened = false;
    EXPECT_EQ(readAll(nested(kKptMaxDepth), &opened).size(), 1u);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(readAll(nested(kKptMaxDepth + 1), &opened).empty());
    EXPECT_FALSE(opened);
    // Far past the limit, so that a decoder descending one call per level without a bound would
    // show up here.
    EXPECT_TRUE(readAll(nested(5000), &opened).empty());
}

TEST(KptContainerTest, EveryTruncationReadsOnlyWhatIsWhole)
{
    const Bytes whole = write(kKptContainer, kTwoKinds);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        // A copy of exactly the cut size, so reading past the cut leaves the vector's storage
        // instead of finding the rest of the file.
        const std::vector<Item> items = readAll(Bytes(whole.begin(), whole.begin() + long(cut)));
        // Must be an ASSERT, because the loop below indexes kTwoKinds by the same count. Getting
        // fewer items is fine, but those returned must be the first ones, unaltered.
        ASSERT_LE(items.size(), kTwoKinds.size());
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i], kTwoKinds[i]);
    }
}

TEST(KptContainerTest, ReadingStartsAtTheGivenOffset)
{
    Bytes bytes(6, 0xEE);
    // Offsets count from the buffer's first byte, so a file behind a prefix names them so.
    putPlainFile(bytes, 6, kKptScene, {{1, 38}});
    putData(bytes, 38, imageOf(2, 9));
    CKptDataDecoder decoder;
    ASSERT_TRUE(decoder.open(kKptFormatId, bytes.data(), uint32_t(bytes.size()), 6));
    uint8_t kind = 0;
    uint32_t number = 0;
    uint32_t length = 0;
    ASSERT_NE(decoder.next(kind, number, length), nullptr);
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(decoder.next(kind, number, length), nullptr);
    // One byte further on, offset 7 holds a zero where the file type should be. The failed open
    // must leave next with nothing to return, which readAll depends on.
    EXPECT_FALSE(decoder.open(kKptFormatId, bytes.data(), uint32_t(bytes.size()), 7));
    EXPECT_EQ(decoder.next(kind, number, length), nullptr);
}

} // namespace
