// The channel-strip composites at the rates a show drives them: a drag step of the surround pan
// pad (both cells written under one dispatch, the worker woken), the routing grid redrawn in 5.1
// (each key's surround picture looked up in the memory), the send bars redrawn over a form's
// picture, and one console clock message taken by the time display on the MIDI thread's side
// (read and stored, a refresh asked for). A channel strip holds one grid and three bar columns,
// a mixer layer sixteen strips; the console sends its clock every 40 ms.

#include "GuiBenchApi.h"
#include "QtBenchMain.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"
#include "platform/host/CImageServer.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CCompositeRouter.h"
#include "widgets/controls/CSurround.h"
#include "widgets/controls/CTimeDisplay.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kChannel = 3;

// A memory API with a port that swallows what it sends, and the host's servers around it.
class BenchApi : public GuiBenchApi
{
public:
    ~BenchApi() { window.reset(); }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

QString list(const char* pattern, const char* look)
{
    QStringList names;
    for (int bus = 1; bus <= 8; ++bus)
        names << QString::fromLatin1(pattern).arg(bus).arg(QString::fromLatin1(look));
    return names.join(QLatin1Char(';'));
}

void BM_SurroundPadDragStep(benchmark::State& state)
{
    BenchApi b;
    auto* pad = new CSurround(b.window.get(), "pad");
    QPixmap field(64, 64);
    field.fill(Qt::darkGray);
    QPixmap mark(8, 8);
    mark.fill(Qt::yellow);
    pad->setPixmapBgnd(field);
    pad->setPixmapMain(mark);
    pad->setNamedAddress(QStringLiteral("FEkInputSurround"));
    b.api->attach(b.window.get(), kChannel);
    const QPoint centre = pad->markPlacement({0, 0}) + QPoint(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pad, &press);
    int step = 0;
    for (auto _ : state) {
        // Every step lands on a new rounded position, so both cells are written each time.
        const QPoint at = centre + QPoint(step % 2 == 0 ? 10 : -10, step % 2 == 0 ? -7 : 7);
        ++step;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pad, &move);
    }
    if (pad->position() == QPoint()
        || b.api->getValue(kInputSurround, SurroundParam::kSurroundX, kChannel) != pad->position().x())
        state.SkipWithError("the pad's position did not reach the memory");
}
BENCHMARK(BM_SurroundPadDragStep)->Unit(benchmark::kMicrosecond);

void BM_RoutingGridRepaint(benchmark::State& state)
{
    BenchApi b;
    auto* grid = new CCompositeRouter(b.window.get(), "routing");
    grid->setNumChildren(8);
    grid->setNumColumns(2);
    grid->setMargin(5);
    grid->setPaddingH(9);
    grid->setPaddingV(1);
    grid->setHeaderSpace(1);
    grid->setOffImageList(list("CS_Routing%1%2.png", "Off"));
    grid->setOnImageList(list("CS_Routing%1%2.png", "On"));
    grid->setTrackingImageList(list("CS_Routing%1%2.png", "track"));
    grid->setOffImageList2(QStringLiteral("LY_RLOff.png;LY_RROff.png;LY_RLsOff.png;LY_RRsOff.png;LY_RCOff.png;"
                                          "LY_RBsOff.png;LY_RLfeOff.png;LY_RSOff.png"));
    grid->setChildNamedAddressPrefix(QStringLiteral("kRoutingBus%1"));
    grid->setNamedAddress(QStringLiteral("FEkInputRouting/"));
    b.api->attach(b.window.get(), kChannel);
    b.api->setValue(kSceneSurroundMode, 0, 0, SurroundMode::k51, TMemAPIBasic::allCellFlags(), 0);
    for (auto _ : state)
        grid->handle_surroundModeChange(0);
}
BENCHMARK(BM_RoutingGridRepaint)->Unit(benchmark::kMicrosecond);

void BM_SendBarsRepaint(benchmark::State& state)
{
    BenchApi b;
    setPaletteBackgroundPixmap(b.window.get(), loadPixmap(QStringLiteral("EQBack.png")));
    auto* bars = new CCompositeAux(b.window.get(), "aux");
    bars->setThumbImage(loadPixmap(QStringLiteral("2911_OVc_26-2.png")));
    bars->setOffPreFader(loadPixmap(QStringLiteral("AUX_greenoutline.png")));
    bars->setOnPreFader(loadPixmap(QStringLiteral("AUX_solidgreen.png")));
    bars->setOffPostFader(loadPixmap(QStringLiteral("AUX_orangeoutline.png")));
    bars->setNumChildren(4);
    bars->setHeaderSpace(1);
    bars->setSeparation(7);
    bars->setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On"));
    bars->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1Level"));
    bars->setGeometry(4, 4, 50, 30);
    b.api->attach(b.window.get(), kChannel);
    int value = 0;
    for (auto _ : state)
        bars->valueChange(value++);
}
BENCHMARK(BM_SendBarsRepaint)->Unit(benchmark::kMicrosecond);

void BM_ClockMessageTakenByTheTimeDisplay(benchmark::State& state)
{
    BenchApi b;
    auto* display = new CTimeDisplay(b.window.get(), "time");
    b.api->attach(b.window.get(), 0);
    b.api->setTimeRequest(true, display);
    uint8_t message[NS_Sysex::kSysexShortCapacity];
    NS_Sysex::ClockData clock;
    uint8_t frames = 0;
    for (auto _ : state) {
        clock.time = {1, 2, 3, frames};
        frames = uint8_t((frames + 1) % 30);
        const int length = NS_Sysex::buildClockData(message, 0, clock);
        b.api->receive(length, message);
    }
    QCoreApplication::processEvents();
    if (display->clockRecord().bytes[1] != 1)
        state.SkipWithError("the display did not take the clock");
}
BENCHMARK(BM_ClockMessageTakenByTheTimeDisplay)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
