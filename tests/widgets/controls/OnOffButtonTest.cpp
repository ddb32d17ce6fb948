// COnOffButton: the bound-control conventions (process kinds, echo, threads, visibility), the
// on value, inverted logic and bit masks, the triggers, the click delay and the GEQ question,
// channel-select keys with the stereo swap and the pair blink, and what the key shows.

#include "tests/support/ControlFixture.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/api/binding/TObserverProxy.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/COnOffButton.h"

#include <QBuffer>
#include <QDataStream>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTimer>

#include <thread>

namespace {

const QString kPhaseAddress = QStringLiteral("FEkInputPhase/kPhase");
// Used where a test needs a cell that can hold more than 0 and 1, such as clip values and bit
// masks.
const QString kFaderAddress = QStringLiteral("FEkInputFader");
// A list of nine addresses: the first five name the cell of the selected channel, the last four
// the selection cell of one remote each. The strip decides which one a key is bound to.
const QString kSelectAddress = QStringLiteral(
    "FEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;0CFEkBackupKeySelect/kKeySelectSelCh;"
    "08FEkBackupKeySelect/kKeySelectSelCh;02FEkBackupKeySelect/kKeySelectSelCh;10FEkBackupKeySelect/kKeySelectSelRmt1;"
    "10FEkBackupKeySelect/kKeySelectSelRmt2;10FEkBackupKeySelect/kKeySelectSelRmt3;10FEkBackupKeySelect/kKeySelectSelRmt4");

constexpr int kOnOffButtonChannel = 3;

// Counts the refresh events posted to the memory API.
class RefreshCounter : public QObject
{
public:
    int posted = 0;
    // Returns false so that the event still reaches the memory API; the counter watches and must
    // not swallow the refresh.
    bool eventFilter(QObject*, QEvent* event) override
    {
        posted += event->type() == TObserverProxy::kRefreshEventType;
        return false;
    }
};

class OnOffButtonTest : public ControlTest
{
protected:
    // A key of the channel strip's phase switch, with its pictures.
    COnOffButton* makeKey(const QString& address, const char* name = "phaseButton")
    {
        auto* key = new COnOffButton(&window, name);
        // The off picture also fixes the key's size, to which the other pictures are scaled.
        key->setOffState(picture("CS_PhaseOff.png"));
        key->setTrackingState(picture("CS_Phasetrack.png"));
        key->setOnState(picture("CS_PhaseOn.png"));
        // Only the address is set here. The tests attach the key themselves, so they can change
        // its settings or the cell first.
        key->setNamedAddress(address);
        return key;
    }
    int phase() { return cell(kInputPhase, 0, kOnOffButtonChannel); }
    // The values sent for this cell, in order. Tests compare the whole list, so an extra write
    // fails them just as a missing one does.
    std::vector<int32_t> phaseSent() { return sent(kInputPhase, 0, kOnOffButtonChannel); }
};

// Changes that come from the console are shown and not sent back; an echo would turn up in the
// list of sent values.
TEST_F(OnOffButtonTest, ARefreshShowsTheCellAndNeverWritesIt)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    attach(kOnOffButtonChannel);
    EXPECT_FALSE(key->isOn());
    consoleSets(kInputPhase, 0, kOnOffButtonChannel, 1);
    EXPECT_TRUE(key->isOn());
    consoleSets(kInputPhase, 0, kOnOffButtonChannel, 0);
    EXPECT_FALSE(key->isOn());
    EXPECT_TRUE(phaseSent().empty());
}

// Unlike a refresh, a default or a restored record changes the cell and is sent, as if the user
// had clicked.
TEST_F(OnOffButtonTest, DefaultAndRestoreWriteLikeAClick)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    attach(kOnOffButtonChannel);
    editorSets(kInputPhase, 0, kOnOffButtonChannel, 1);
    // Drops what the setup itself sent, so that the list below holds only the key's own writes.
    forgetSent();
    ASSERT_TRUE(key->isOn());

    key->setToDefault(0);
    EXPECT_FALSE(key->isOn());
    EXPECT_EQ(phase(), 0);
    EXPECT_EQ(phaseSent(), (std::vector<int32_t>{0}));

    // A record of this cell is restored and written; one of another cell shows the current value.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    TMemChange record;
    record.make(*key, 1, &out);
    // This record belongs to another cell and carries 0, the opposite of what the key shows by
    // then, so applying it by mistake would be noticed.
    record.make(*key, 0, &out, 5);
    // Back to the start, since both records were written through the same buffer that is now read.
    buffer.seek(0);
    QDataStream in(&buffer);
    key->restoreFromStream(in, 0);
    EXPECT_TRUE(key->isOn());
    EXPECT_EQ(phase(), 1);
    key->restoreFromStream(in, 0);
    EXPECT_TRUE(key->isOn());
    // Two values for three steps: 0 from the default, 1 from the first record and nothing from the
    // second.
    EXPECT_EQ(phaseSent(), (std::vector<int32_t>{0, 1}));
}

// Saving reads the cell and does not write it. The size check rules out a second record, and
// reading the record back confirms element, channel and value.
TEST_F(OnOffButtonTest, SaveAppendsExactlyOneRecordAndNominalChangesNothing)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    attach(kOnOffButtonChannel);
    editorSets(kInputPhase, 0, kOnOffButtonChannel, 1);
    forgetSent();
    // The caller owns the returned buffer, hence the unique_ptr, and opens it again for reading.
    std::unique_ptr<QBuffer> snapshot(TMemProxy::snapshotToBuffer(key, 0));
    ASSERT_EQ(snapshot->size(), TMemChange::kStreamSize);
    snapshot->open(QIODevice::ReadOnly);
    QDataStream in(snapshot.get());
    TMemChange record;
    ASSERT_TRUE(record.read(&in));
    EXPECT_EQ(record.elementIndex(), kInputPhase);
    EXPECT_EQ(record.channel, kOnOffButtonChannel);
    EXPECT_EQ(record.value, 1);
    key->setToNominal(0);
    EXPECT_TRUE(key->isOn());
    EXPECT_EQ(phase(), 1);
    EXPECT_TRUE(phaseSent().empty());
}

// A notification off the GUI thread may only post a refresh, and further ones join the refresh
// already waiting: three calls, one event.
TEST_F(OnOffButtonTest, NotificationsFromOtherThreadsBecomeOneRefresh)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    attach(kOnOffButtonChannel);
    RefreshCounter counter;
    f.api->installEventFilter(&counter);
    // The cell changes where nobody is told, and three notifications arrive off the GUI thread.
    {
        // The cell is changed directly under the API's lock. The scope ends before the thread
        // starts, so the lock is free again by then.
        std::lock_guard lock(*f.api);
        f.api->memory()->element(kInputPhase)->setValueCore(kOnOffButtonChannel, 0, 1, 0);
    }
    std::thread notifier([&] {
        // Asking for the default would write 0 if it were carried out. The key ending up on, with
        // nothing sent, shows that only a refresh came of it.
        for (int i = 0; i < 3; ++i)
            key->process(nullptr, TMemProxy::kSetDefault, 0);
    });
    // The thread has finished before the first check, so the key is off because no event has run
    // yet, not because the calls are still on their way.
    notifier.join();
    EXPECT_FALSE(key->isOn()) << "no widget work off the GUI thread";
    runEvents();
    f.api->removeEventFilter(&counter);
    EXPECT_EQ(counter.posted, 1);
    EXPECT_TRUE(key->isOn()) << "the refresh shows the cell, whatever kind was asked";
    EXPECT_TRUE(phaseSent().empty());
}

// A key is on when the cell equals its on value, not when it is merely non-zero. Clip 0 stands for
// an on value of 1, so a cell holding 2 reads off; inverted logic makes 0 the on value and 1 the
// off value.
TEST_F(OnOffButtonTest, OnValueAndInvertedLogicReadAndWrite)
{
    struct Case
    {
        const char* what;
        int boolClipValue;
        bool inverted;
        int cellValue;
        bool readsOn;
        int writesWhenOn;
        int writesWhenOff;
    };
    const Case cases[] = {
        {"clip 0 reads 1 as on", 0, false, 1, true, 1, 0},  {"clip 0 reads 2 as off", 0, false, 2, false, 1, 0},
        {"clip 5 reads 5 as on", 5, false, 5, true, 5, 0},  {"clip 5 reads 1 as off", 5, false, 1, false, 5, 0},
        {"inverted reads 0 as on", 0, true, 0, true, 0, 1}, {"inverted reads 1 as off", 0, true, 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto key = std::make_unique<COnOffButton>(&window, "fader");
        key->setNamedAddress(kFaderAddress);
        key->setBoolClipValue(c.boolClipValue);
        key->setInvertedLogic(c.inverted);
        // The cell gets its value before the key is attached, so attaching alone must make the key
        // read it.
        editorSets(kInputFader, 0, kOnOffButtonChannel, c.cellValue);
        f.api->attach(key.get(), kOnOffButtonChannel);
        EXPECT_EQ(key->isOn(), c.readsOn);
        forgetSent();
        // Two toggles write both states and end where the key began. With clip 5 and a cell of 1
        // the key reads off, so it sends 5 and then 0.
        key->setOn(!key->isOn());
        key->setOn(!key->isOn());
        const int first = c.readsOn ? c.writesWhenOff : c.writesWhenOn;
        const int second = c.readsOn ? c.writesWhenOn : c.writesWhenOff;
        EXPECT_EQ(sent(kInputFader, 0, kOnOffButtonChannel), (std::vector<int32_t>{first, second}));
    }
}

// The key owns only the bits of its mask. On channel 0 the cell's 5 is mask bit 4 plus the
// channel's own bit 1, and switching must leave that 1 in place.
TEST_F(OnOffButtonTest, BitMaskKeysShowAndEditTheirBitsAndAskFirst)
{
    COnOffButton* key = makeKey(kFaderAddress, "geqLink");
    key->setBitMask(4);
    editorSets(kInputFader, 0, 0, 5);
    attach(0);
    EXPECT_TRUE(key->isOn());

    // Switched off, the mask bit goes and the channel's own bit stays: 5 -> 1.
    forgetSent();
    // setOn() switches without a question; only the clicks further down bring up the box.
    key->setOn(false);
    EXPECT_EQ(cell(kInputFader, 0, 0), 1);
    key->setOn(true);
    EXPECT_EQ(cell(kInputFader, 0, 0), 5);

    // A click asks first; No leaves key and cell alone, Yes switches and writes.
    boxes.setNextAnswer(QMessageBox::No);
    click(key);
    // Asserted, because the lines below read the first entry and need it to exist.
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("Unlink GEQ?"));
    EXPECT_EQ(boxes.asked[0].caption, QStringLiteral("KR7310"));
    EXPECT_EQ(boxes.asked[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes.asked[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(boxes.asked[0].escapeButton, QMessageBox::No);
    EXPECT_TRUE(key->isOn());
    // After No the key must be released as well, not just left in its old state.
    EXPECT_FALSE(key->isDown());
    EXPECT_EQ(cell(kInputFader, 0, 0), 5);
    boxes.setNextAnswer(QMessageBox::Yes);
    click(key);
    EXPECT_FALSE(key->isOn());
    EXPECT_EQ(cell(kInputFader, 0, 0), 1);
    boxes.setNextAnswer(QMessageBox::Yes);
    click(key);
    // The question follows the state before the click: the last click unlinked the pair, so this
    // one offers to link it.
    EXPECT_EQ(boxes.asked.back().text, QStringLiteral("Link GEQ?"));
    EXPECT_EQ(cell(kInputFader, 0, 0), 5);

    // A mask that is the channel's own bit always reads on.
    COnOffButton own(&window, "own");
    own.setNamedAddress(kFaderAddress);
    // Channel 2 has own bit 1 << 2 = 4, the same as the mask. That bit counts as set, so the key
    // reads on although the cell holds 0.
    own.setBitMask(1 << 2);
    editorSets(kInputFader, 0, 2, 0);
    f.api->attach(&own, 2);
    EXPECT_TRUE(own.isOn());
}

// The triggers for on and off are separate. With only the on trigger moved to the press, the
// release that follows must not switch the key off again.
TEST_F(OnOffButtonTest, APushTriggerSwitchesAtThePressOnly)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    key->setOnStateTrigger(COnOffButton::buttonPush);
    attach(kOnOffButtonChannel);
    press(key);
    EXPECT_TRUE(key->isOn());
    // Lets the write arrive before the cell is read.
    f.settle();
    EXPECT_EQ(phase(), 1);
    release(key);
    EXPECT_TRUE(key->isOn());
    // The off trigger is still the release.
    press(key);
    EXPECT_TRUE(key->isOn());
    release(key);
    EXPECT_FALSE(key->isOn());
    // Two presses and two releases, but one write for each change of state.
    EXPECT_EQ(phaseSent(), (std::vector<int32_t>{1, 0}));
}

TEST_F(OnOffButtonTest, ThePressedLookLastsTheClickDelayAndDisabledUIIgnoresTheMouse)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    // Even with a delay of 0 the pressed look ends through the event loop, so it can still be seen
    // right after the release.
    key->setClickDelay(0);
    attach(kOnOffButtonChannel);
    press(key);
    EXPECT_TRUE(key->isPressedLook());
    EXPECT_EQ(key->currentPicture().toImage(), picture("CS_Phasetrack.png").toImage());
    // A second press while the look lasts is ignored.
    press(key);
    QTest::mouseRelease(key, Qt::LeftButton, {}, key->rect().center());
    EXPECT_TRUE(key->isOn()) << "the key switches at the release";
    EXPECT_TRUE(key->isPressedLook()) << "until the event loop runs again";
    runEvents();
    EXPECT_FALSE(key->isPressedLook());
    EXPECT_EQ(key->currentPicture().toImage(), picture("CS_PhaseOn.png").toImage());

    key->setDisabledUI(true);
    // The click changes neither the key nor the list of sent values; disabling stops the mouse
    // while updates from the console still get through.
    click(key);
    EXPECT_TRUE(key->isOn());
    EXPECT_EQ(phaseSent(), (std::vector<int32_t>{1}));
    consoleSets(kInputPhase, 0, kOnOffButtonChannel, 0);
    EXPECT_FALSE(key->isOn()) << "a refresh still shows";
}

// The click delay exists to keep the tracking picture in view. Without such a picture there is no
// pressed look, and the click switches straight away.
TEST_F(OnOffButtonTest, WithoutATrackingPictureTheKeySwitchesAtOnceWithoutDelay)
{
    auto* key = new COnOffButton(&window, "plain");
    key->setOffState(picture("CS_OnOff.png"));
    key->setOnState(picture("CS_OnOn.png"));
    key->setNamedAddress(kPhaseAddress);
    attach(kOnOffButtonChannel);
    click(key);
    EXPECT_TRUE(key->isOn());
    EXPECT_FALSE(key->isPressedLook());
}

// Attaching shows or hides a key depending on whether its address has a cell at the channel.
// Auto-hide turned off, or no address at all, leaves the visibility as it was.
TEST_F(OnOffButtonTest, VisibilityFollowsTheBindingUnlessAutoHideIsOff)
{
    struct Case
    {
        const char* what;
        const char* address;
        bool noAutoHide;
        bool visible;
    };
    const Case cases[] = {
        {"resolved shows", "FEkInputPhase/kPhase", false, true},
        {"unresolved hides", "FEkInputPhase/kPhase", false, false},
        {"unresolved stays with auto-hide off", "FEkInputPhase/kPhase", true, true},
        {"no address leaves it", "", false, true},
    };
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto key = std::make_unique<COnOffButton>(&window, "key");
        key->setNamedAddress(QString::fromLatin1(c.address));
        key->setDisableAutoHide(c.noAutoHide);
        // A child made after its parent was shown stays hidden until it is shown itself, so
        // without this the cases that expect a visible key would not start from one.
        key->show();
        // Channel 70 lies beyond the inputs the address covers, except in the first case.
        f.api->attach(key.get(), std::string(c.what) == "resolved shows" ? kOnOffButtonChannel : 70);
        EXPECT_EQ(key->isVisible(), c.visible);
    }
}

TEST_F(OnOffButtonTest, PicturesFixTheSizeAndAreScaledToTheOffPicture)
{
    // Starts from an empty cache, so that the entry found at the end must come from this test.
    QPixmapCache::clear();
    COnOffButton* key = makeKey(kPhaseAddress);
    EXPECT_EQ(key->size(), QSize(27, 9));
    EXPECT_EQ(key->minimumSize(), QSize(27, 9));
    // A larger pressed picture is scaled to the key once, under the key's name.
    COnOffButton other(&window, "scaledKey");
    // Set before the off picture, when the size is not known yet. The scaling has to happen once
    // the off picture arrives.
    other.setTrackingState(picture("4311_CH_22-2.png"));
    other.setOffState(picture("CS_PhaseOff.png"));
    EXPECT_EQ(other.trackingState().size(), QSize(27, 9));
    QPixmap cached;
    // The cache key is made of the kind of picture, the key's name, the source picture and the
    // target size, so a change in one of them gives a new entry.
    const QString cacheKey = COnOffButton::scaledPictureKey(
        COnOffButton::kTrackingStateCachePrefix, QStringLiteral("scaledKey"), picture("4311_CH_22-2.png"), QSize(27, 9));
    EXPECT_TRUE(cacheKey.startsWith(QStringLiteral("COnOffButton/trackingStateCache/scaledKey/")));
    EXPECT_TRUE(QPixmapCache::find(cacheKey, &cached));
}

// Name, kind and size are the same for red and blue; only the source picture differs. A cache that
// went by the name alone would give the blue key the red picture.
TEST_F(OnOffButtonTest, KeysOfOneNameShareScaledPicturesOnlyWhenThePicturesAreTheSame)
{
    QPixmapCache::clear();
    const QPixmap off = picture("CS_PhaseOff.png");
    const auto filled = [](QColor colour) {
        // Larger than the 27 by 9 key, so that it has to be scaled and goes through the cache.
        QPixmap large(60, 20);
        large.fill(colour);
        return large;
    };
    COnOffButton red(&window, "twin");
    red.setOffState(off);
    red.setOnState(filled(Qt::red));
    COnOffButton blue(&window, "twin");
    blue.setOffState(off);
    blue.setOnState(filled(Qt::blue));
    EXPECT_EQ(red.onState().toImage().pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(blue.onState().toImage().pixelColor(3, 3), QColor(Qt::blue)) << "the red key's cached picture";
    // The same picture on a key of the same name comes from the cache.
    const QPixmap shared = filled(Qt::green);
    COnOffButton first(&window, "twin");
    first.setOffState(off);
    first.setOnState(shared);
    COnOffButton second(&window, "twin");
    second.setOffState(off);
    second.setOnState(shared);
    // Equal cache keys mean that both keys hold the same pixmap, not just two that look alike.
    EXPECT_EQ(first.onState().cacheKey(), second.onState().cacheKey());
}

// The backing picture can be made on request, without a paint event, and shows the present state,
// here on.
TEST_F(OnOffButtonTest, TheErasePictureSlotMakesThePictureOfTheLookWithoutPainting)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    key->setChecked(true);
    key->clearErasePixmap();
    ASSERT_FALSE(key->hasErasePixmap());
    key->updateErasePixmapSlot();
    ASSERT_TRUE(key->hasErasePixmap());
    const QImage backing = key->erasePixmap().toImage();
    // Converted first, because the backing may have another pixel format and images of different
    // formats compare unequal.
    EXPECT_EQ(backing, picture("CS_PhaseOn.png").toImage().convertToFormat(backing.format()));
    // A key without pictures gets a blank one of its size and still paints the toolkit's button.
    COnOffButton bare(&window, "bare");
    bare.resize(30, 12);
    bare.setText(QStringLiteral("ON"));
    bare.updateErasePixmapSlot();
    EXPECT_EQ(bare.erasePixmap().size(), QSize(30, 12));
    const QImage drawn = shown(&bare);
    // How the toolkit's button looks depends on the style, so the test asks only whether something
    // was painted: one fully opaque pixel is enough.
    bool anyOpaque = false;
    for (int y = 0; y < drawn.height() && !anyOpaque; ++y)
        for (int x = 0; x < drawn.width() && !anyOpaque; ++x)
            anyOpaque = drawn.pixelColor(x, y).alpha() == 255;
    EXPECT_TRUE(anyOpaque);
}

// When picture and key have the same size nothing has to be composed, so the backing is the shared
// pixmap itself. Many keys of one kind then need no copies of their own.
TEST_F(OnOffButtonTest, AKeyOfItsPicturesSizeKeepsTheSharedPictureAsItsLook)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    COnOffButton* twin = makeKey(kPhaseAddress);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        for (COnOffButton* k : {key, twin}) {
            k->setChecked(on);
            k->updateErasePixmapSlot();
        }
        // The sharing below holds only for equal sizes, so that is made sure of first.
        ASSERT_EQ(key->currentPicture().size(), key->size());
        EXPECT_EQ(key->erasePixmap().cacheKey(), key->currentPicture().cacheKey());
        EXPECT_EQ(twin->erasePixmap().cacheKey(), key->erasePixmap().cacheKey());
        const QImage drawn = shown(key);
        EXPECT_EQ(drawn, key->currentPicture().toImage().convertToFormat(drawn.format()));
    }
}

TEST_F(OnOffButtonTest, EachLookShowsItsOwnPicture)
{
    COnOffButton* key = makeKey(kPhaseAddress);
    // Long enough that the pressed look does not run out while its picture is taken.
    key->setClickDelay(1000);
    attach(kOnOffButtonChannel);
    CGallerySheet sheet(QStringLiteral("controls/COnOffButton"));
    sheet.setZoom(3);
    const QImage off = shown(key);
    sheet.add(QStringLiteral("off"), off);
    press(key);
    const QImage pressed = shown(key);
    sheet.add(QStringLiteral("pressed"), pressed);
    release(key);
    // Ends the pressed look by hand instead of waiting out the second.
    key->clickDelayDone();
    const QImage on = shown(key);
    sheet.add(QStringLiteral("on"), on);
    EXPECT_EQ(off, picture("CS_PhaseOff.png").toImage().convertToFormat(off.format()));
    EXPECT_EQ(pressed, picture("CS_Phasetrack.png").toImage().convertToFormat(off.format()));
    EXPECT_EQ(on, picture("CS_PhaseOn.png").toImage().convertToFormat(off.format()));
    // Guards against pictures that are all alike, with which the three comparisons above would
    // prove little.
    EXPECT_NE(off, on);
    EXPECT_NE(off, pressed);
    EXPECT_NE(on, pressed);
    // A key without pictures is the toolkit's own button.
    COnOffButton bare(&window, "bare");
    bare.setText(QStringLiteral("ON"));
    bare.resize(40, 16);
    sheet.add(QStringLiteral("no pictures"), &bare);
    EXPECT_FALSE(sheet.save().isEmpty());
}

// ---- channel-select keys

class SelectKeyTest : public OnOffButtonTest
{
protected:
    COnOffButton* makeSelectKey(int strip)
    {
        // Made without a parent, so the keys list owns it and not the window.
        auto* key = new COnOffButton(nullptr, "select");
        key->setOffState(picture("CS_SelectOff.png"));
        key->setTrackingState(picture("CS_Selecttrack.png"));
        key->setOnState(picture("CS_SelectOn.png"));
        // Select mode is on before the key is attached, so the strip is taken as the channel to
        // select and not as the cell's channel.
        key->setSelectMode(true);
        key->setClickDelay(0);
        key->setNamedAddress(kSelectAddress);
        keys.emplace_back(key);
        f.api->attach(key, strip);
        return key;
    }
    void select(int strip)
    {
        // The selection is made through the API and settled, so the keys have followed it when
        // this returns.
        f.api->setSelectedChannel(strip);
        f.settle();
    }
    int selected() { return f.api->selectedChannel(); }
    void pair(int element, int channel, bool on) { editorSets(element, 0, channel, on ? 1 : 0); }

    // Members of the derived fixture are destroyed before those of its base, so the keys are gone
    // while the API they are attached to still exists.
    std::vector<std::unique_ptr<COnOffButton>> keys;
};

// Select keys share one cell that holds the number of the selected channel. Hence channel() is 0
// for strip 6, and the key is on while the cell equals its own number.
TEST_F(SelectKeyTest, AKeySelectsItsChannelAndCannotBeSwitchedOff)
{
    COnOffButton* six = makeSelectKey(6);
    COnOffButton* seven = makeSelectKey(7);
    EXPECT_EQ(six->selectChannel(), 6);
    EXPECT_EQ(six->channel(), 0);
    select(6);
    EXPECT_TRUE(six->isOn());
    EXPECT_FALSE(seven->isOn());

    click(seven);
    EXPECT_EQ(selected(), 7);
    EXPECT_TRUE(seven->isOn());
    EXPECT_FALSE(six->isOn());
    // A second click must leave the key on, since one channel has to stay selected.
    click(seven);
    EXPECT_TRUE(seven->isOn());
    EXPECT_EQ(selected(), 7);
}

// One key serves channels 64 and 65. A click on it while it is on moves the selection to the other
// side, and the side is kept in a cell of its own.
TEST_F(SelectKeyTest, TheStereoKeySwapsTheSidesOfThePair)
{
    COnOffButton* stereo = makeSelectKey(64);
    EXPECT_EQ(stereo->selectChannel(), 64);
    select(64);
    ASSERT_EQ(cell(kBackupKeySelect, kKeySelectSelStereo, 0), 0);
    ASSERT_TRUE(stereo->isOn());
    click(stereo);
    EXPECT_EQ(selected(), 65);
    EXPECT_EQ(cell(kBackupKeySelect, kKeySelectSelStereo, 0), 1);
}

// Strip 69 belongs to a remote layer, so its key compares the selection kept for that layer,
// counted from 0: 3 is the fourth strip.
TEST_F(SelectKeyTest, OnARemoteLayerTheKeyReadsTheLayersSelection)
{
    COnOffButton* remote = makeSelectKey(69);
    EXPECT_EQ(remote->selectChannel(), 69);
    struct Case
    {
        const char* what;
        // Decides which selection counts. On the user layer the layer's own cell is passed over,
        // so its 3 does not light the key while channel 5 is selected.
        int target; // of remote 1
        int selectedInLayer;
        int selectedChannel;
        bool on;
    };
    const Case cases[] = {
        {"the layer's fourth strip", 0, 3, 0, true},
        {"another strip of the layer", 0, 4, 0, false},
        {"a remote on the user layer follows the channel selection", SetupRemoteParam::kTargetUserLayer, 3, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editorSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, c.target);
        editorSets(kBackupKeySelect, kKeySelectSelRmt1, 0, c.selectedInLayer);
        editorSets(kBackupKeySelect, kKeySelectSelCh, 0, c.selectedChannel);
        editorSets(kBackupKeySelect, kKeySelectLayer, 0, KeySelectParam::kFirstRemoteLayer);
        // Four cells have changed, and the key depends on all of them together, so it is told to
        // read again once they are all in place.
        remote->reloadMemoryAPIValues();
        EXPECT_EQ(remote->isOn(), c.on);
    }
}

// In a pair the key of the selected channel is lit steadily and its partner blinks. With 6 and 7
// paired, key 6 blinks while 7 is selected and stops when 6 itself or an unrelated channel such as
// 20 is chosen.
TEST_F(SelectKeyTest, ThePairedKeyBlinksWhileItsPartnerIsSelected)
{
    COnOffButton* six = makeSelectKey(6);
    COnOffButton* stereo = makeSelectKey(64);
    pair(kInputPair, 6, true);
    EXPECT_TRUE(six->pairMode());
    select(7);
    EXPECT_TRUE(six->isBlinking());
    QTimer* blink = f.api->startAutomixBlink();
    ASSERT_NE(blink, nullptr);
    // The blinking key follows the shared phase.
    const bool phase = f.api->blinkPhase();
    EXPECT_EQ(six->currentPicture().toImage(), picture(phase ? "CS_SelectOn.png" : "CS_SelectOff.png").toImage());
    // Fires the timer's signal directly, so one blink step happens at once and the test does not
    // have to wait for it.
    QMetaObject::invokeMethod(blink, "timeout", Qt::DirectConnection);
    EXPECT_EQ(six->currentPicture().toImage(), picture(!phase ? "CS_SelectOn.png" : "CS_SelectOff.png").toImage());

    select(6);
    EXPECT_FALSE(six->isBlinking());
    select(7);
    EXPECT_TRUE(six->isBlinking());
    select(20);
    EXPECT_FALSE(six->isBlinking());
    // Unpaired, it never blinks.
    select(7);
    pair(kInputPair, 6, false);
    EXPECT_FALSE(six->isBlinking());
    // The stereo keys never blink.
    pair(kStereoPair, 0, true);
    select(65);
    EXPECT_FALSE(stereo->isBlinking());
}

} // namespace
