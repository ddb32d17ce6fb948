#include "hostapp/StartUpAfterFirstPaint.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A page that counts its paints.
class TPage : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

// The start-up step waits for the page's first paint, which the user waits for, and a page that
// never paints still starts it. Each wait is bounded by seconds where a step that never starts
// would wait for ever (the painted case's latest wait is minutes, so only the paint can start it).
TEST(StartUpAfterFirstPaint, StartsOnceThePageHasPaintedOrAfterItsLatestWaitWhenItNeverPaints)
{
    struct Case
    {
        const char* what;
        bool shown;
        std::chrono::milliseconds latest;
    };
    const Case cases[] = {
        {"a page that paints", true, 10min},
        {"a page kept off the screen", false, 300ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QObject owner;
        TPage page;
        page.resize(200, 100);
        int runs = 0;
        int paintsAtStart = -1;
        new StartUpAfterFirstPaint(&owner, [&page]() -> QWidget* { return &page; }, [&] {
            ++runs;
            paintsAtStart = page.paints;
        }, c.latest);
        if (c.shown)
            page.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 20000));
        if (c.shown)
            EXPECT_GT(paintsAtStart, 0) << "started before the first paint";
        else
            EXPECT_EQ(paintsAtStart, 0);
        // Later paints start nothing more.
        page.show();
        page.update();
        QTest::qWait(50);
        EXPECT_EQ(runs, 1);
    }
}
