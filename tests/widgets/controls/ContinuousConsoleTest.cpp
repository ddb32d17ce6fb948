// The continuous controls against the console emulator: a drag, a turn or a key leaves the
// editor as parameter changes on the wire and the console stores the last value; a change made
// on the console comes back through the host's MIDI thread and moves the control.

#include "ConsoleControlFixture.h"
#include "PointerGestures.h"

#include "memory/api/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CFader.h"

namespace {

constexpr int kChannel = 9;

TEST_F(ConsoleControlTest, ADraggedFaderIsStoredByTheConsoleAndAConsoleMoveMovesIt)
{
    auto* fader = new CFader(window.get(), "fader");
    fader->setThumbImage(loadPixmap(QStringLiteral("CS_FaderThumb.png")));
    fader->setGeometry(0, 0, 27, 114);
    fader->setFlipValues(true);
    fader->setNamedAddress(QStringLiteral("FEkInputFader"));
    api->attach(window.get(), kChannel);
    console().setValueAtConsole(kInputFader, 0, kChannel, 0);
    ASSERT_TRUE(shows([&] { return fader->handlePosition() == 100; }));

    const QPoint grip = fader->handleRect().center();
    gestures::drag(fader, {grip, grip - QPoint(0, 50), grip - QPoint(0, 100)});
    EXPECT_TRUE(consoleHolds(kInputFader, 0, kChannel, 1023));

    console().setValueAtConsole(kInputFader, 0, kChannel, 0);
    EXPECT_TRUE(shows([&] { return fader->handlePosition() == 100; }));
    EXPECT_EQ(api->getValue(kInputFader, 0, kChannel), 0);
}

} // namespace
