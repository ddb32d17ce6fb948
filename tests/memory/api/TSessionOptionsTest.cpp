/*
 * Checks the session's option store with an options object that counts its modified callbacks.
 * Edits go in through setValue and come back as single values, as cached bits and device number,
 * and as a byte block that write produces and read takes back. The tests pin what separates these
 * paths: an edit marks the session but a read does not, a stored default differs from an absent
 * value, and a refused block leaves values and caches alone.
 */
#include "memory/api/document/SessionStream.h"
#include "memory/api/document/TSessionOptions.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

class SessionOptions : public ::testing::Test
{
protected:
    // Members initialise in declaration order, so the counter is zero before the options object
    // gets the callback that adds to it.
    int modifiedMarks = 0;
    TSessionOptions options{[this] { ++modifiedMarks; }};

    // The stream version is pinned before the first byte, because QDataStream's encoding of a
    // QVariant depends on it and the tests compare the result with fixed hex text.
    QByteArray written(const TSessionOptions& from)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        from.write(out);
        return bytes;
    }

    // Has to pin the same version as written. A true keepPorts leaves the port ids already in
    // options alone, but not the port names.
    bool read(const QByteArray& bytes, bool keepPorts)
    {
        QDataStream in(bytes);
        pinSessionStreamVersion(in);
        return options.read(in, keepPorts);
    }
};

TEST_F(SessionOptions, FreshOptionsAreTheDefaultsAndCacheThem)
{
    // Five option bits are on by default. Clearing kSessionChSelectToConsole in the next test
    // gives 0x1E, so that option is bit 0.
    EXPECT_EQ(options.bits(), 0x1F);
    EXPECT_EQ(options.deviceNumber(), 0);
    EXPECT_EQ(options.value(kSessionChSelectToConsole), QVariant(1));
    EXPECT_EQ(options.value(kSessionPatchConfirmation), QVariant(0));
    EXPECT_EQ(options.value(kSessionStoreConfirmation), QVariant(1));
    EXPECT_TRUE(options.uuidValue(false).isNull());
    EXPECT_FALSE(options.value(kSessionMidiInputName).isValid());
    EXPECT_FALSE(options.value(99).isValid());
    EXPECT_TRUE(options.currentValues().empty());
}

TEST_F(SessionOptions, AChangeRefreshesItsCachedBitAndMarksTheSessionOnce)
{
    options.setValue(kSessionChSelectToConsole, 0);
    EXPECT_EQ(options.bits(), 0x1E);
    EXPECT_EQ(modifiedMarks, 1);
    options.setValue(kSessionChSelectToConsole, 0);
    EXPECT_EQ(modifiedMarks, 1);

    // The sound mode counts its low byte only.
    options.setValue(kSessionSoundMode, 0x100);
    EXPECT_FALSE(options.has(kOptionSoundMode));
    options.setValue(kSessionSoundMode, 1);
    EXPECT_TRUE(options.has(kOptionSoundMode));
    options.setValue(kSessionDeviceNumber, 5);
    EXPECT_EQ(options.deviceNumber(), 5);
}

TEST_F(SessionOptions, SettingADefaultStoresIt)
{
    // A fresh object already reports 1 for this key. Setting it still counts as an edit, since the
    // key goes from absent to stored and so enters the written block.
    options.setValue(kSessionStoreConfirmation, 1);
    EXPECT_EQ(modifiedMarks, 1);
    EXPECT_EQ(options.currentValues().size(), 1u);
}

TEST_F(SessionOptions, BlockHoldsOnlyTheOptionsSetInKeyOrder)
{
    // The first eight bytes are the pair count as an int variant: the type word 0x10, then the
    // number 0. A pair puts its value variant before its four-byte key.
    EXPECT_EQ(written(options).toHex(' '), "00 00 00 10 00 00 00 00");
    options.setValue(kSessionStoreConfirmation, 0);
    // QVariant(int 1), then QVariant(int 0) and key 7.
    EXPECT_EQ(written(options).toHex(' '), "00 00 00 10 00 00 00 01 00 00 00 10 00 00 00 00 00 00 00 07");

    options.setValue(kSessionDeviceNumber, 3);
    TSessionOptions copy{[] {}};
    QByteArray bytes = written(options);
    QDataStream in(bytes);
    pinSessionStreamVersion(in);
    ASSERT_TRUE(copy.read(in, false));
    EXPECT_EQ(copy.currentValues(), options.currentValues());
    EXPECT_EQ(copy.deviceNumber(), 3);
}

TEST_F(SessionOptions, EmptyBlockBringsEveryOptionBackToItsDefault)
{
    options.setValue(kSessionChSelectFromConsole, 0);
    options.setValue(kSessionDeviceNumber, 6);
    options.setValue(kSessionPatchConfirmation, 1);
    const int marks = modifiedMarks;

    ASSERT_TRUE(read(QByteArray::fromHex("0000001000000000"), false));
    EXPECT_TRUE(options.currentValues().empty());
    EXPECT_EQ(options.value(kSessionPatchConfirmation), QVariant(0));
    // The console link acts on what the user now sees.
    EXPECT_EQ(options.bits(), 0x1F);
    EXPECT_EQ(options.deviceNumber(), 0);
    // Reading is not an edit.
    EXPECT_EQ(modifiedMarks, marks);
}

TEST_F(SessionOptions, EditorFileKeepsThePortsButTakesTheirNamesProjectTakesAll)
{
    const QString mine = QUuid::createUuid().toString();
    const QString theirs = QUuid::createUuid().toString();
    TSessionOptions stored{[] {}};
    stored.setValue(kSessionMidiInputPort, theirs);
    stored.setValue(kSessionMidiOutputPort, theirs);
    stored.setValue(kSessionMidiInputName, QStringLiteral("Their in"));
    stored.setValue(kSessionMidiOutputName, QStringLiteral("Their out"));
    const QByteArray block = written(stored);

    struct Case
    {
        const char* what;
        bool keepPorts;
        QString expectedPort;
    };
    const Case cases[] = {{"editor file", true, mine}, {"host project", false, theirs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options.setValue(kSessionMidiInputPort, mine);
        options.setValue(kSessionMidiOutputPort, mine);
        ASSERT_TRUE(read(block, c.keepPorts));
        EXPECT_EQ(options.value(kSessionMidiInputPort).toString(), c.expectedPort);
        EXPECT_EQ(options.uuidValue(true), QUuid::fromString(c.expectedPort));
        EXPECT_EQ(options.value(kSessionMidiInputName).toString(), QStringLiteral("Their in"));
        EXPECT_EQ(options.value(kSessionMidiOutputName).toString(), QStringLiteral("Their out"));
    }
}

TEST_F(SessionOptions, BrokenBlockChangesNothing)
{
    struct Case
    {
        const char* what;
        const char* hex;
    };
    // The cases fail at different depths: in the count, in a value, in a key after a whole value,
    // or in the second pair after a complete first one. The second-pair case shows that a good
    // pair is not applied before the whole block has been read.
    const Case cases[] = {
        {"count of 2^31 - 1", "000000107fffffff"},
        {"negative count", "00000010ffffffff"},
        {"count is no number", "000000030000000400310032"},
        {"second pair missing", "00000010000000020000001000000000000000070000001000"},
        {"key cut short", "0000001000000001000000100000000000"},
        {"value nests variants", "000000100000000100000002000000010000001000000000"},
        {"empty", ""},
    };
    // Both edits leave non-default values, so a reset to defaults before the failure would show up
    // as well as a half-loaded block.
    options.setValue(kSessionDeviceNumber, 4);
    options.setValue(kSessionWindowControl, 0);
    const TSessionOptions::Values before = options.currentValues();
    const uint8_t bitsBefore = options.bits();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read(QByteArray::fromHex(c.hex), false));
        EXPECT_EQ(options.currentValues(), before);
        EXPECT_EQ(options.bits(), bitsBefore);
        EXPECT_EQ(options.deviceNumber(), 4);
    }
}

} // namespace
