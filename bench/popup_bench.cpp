// The popup selector as the user meets it: how long the popup window takes to be built, placed,
// laid out, painted and taken down for lists of the sizes the console windows use (a dozen surround modes or
// channels, the 139 outputs of the Insert OUT, the 179 sources of an input patch), and how long
// a bound popup takes to show a value the console changed (the memory API's write, the
// notification and the popup's lookup of the value code among its entries and its redraw).

#include "NullPort.h"
#include "QtBenchMain.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"
#include "widgets/composite/CPopup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString labels(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("SRC%1").arg(i);
    return texts.join(QLatin1Char(';'));
}

void BM_OpenAndClosePopupWindow(benchmark::State& state)
{
    QWidget window;
    auto* popup = new CPopup(&window, "popup");
    popup->setLabels(labels(int(state.range(0))));
    for (auto _ : state) {
        popup->dynamicPopup();
        // Laid out and painted, as the event loop does before the user sees it.
        QCoreApplication::processEvents();
        popup->popupItem()->cancelClose();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenAndClosePopupWindow)->Arg(12)->Arg(139)->Arg(179)->Unit(benchmark::kMicrosecond);

void BM_BoundPopupShowsAConsoleChange(benchmark::State& state)
{
    CAppServer::Instance();
    {
        std::unique_ptr<TMemAPI> api(createMemAPI(nullptr));
        api->setMidiPort(new NullPort);
        QWidget window;
        auto* popup = new CPopup(&window, "inputPatch");
        popup->setLabels(labels(179));
        popup->removeMenuEntry(178); // a code list, as the patch forms have
        popup->setNamedAddress(QStringLiteral("FEkChannelInput/kChannelIn"));
        api->attach(&window, 4);
        int value = 0;
        for (auto _ : state) {
            value = value == 170 ? 3 : 170;
            api->setValueFromConsole(kChannelInput, 0, ~4, value, TMemAPIBasic::allFlagsButTransmit());
            api->scanElement(kChannelInput);
            benchmark::DoNotOptimize(popup->currentIndex());
        }
        if (popup->currentIndex() != value)
            state.SkipWithError("the popup did not follow the console");
        api->shutdown();
    }
    CAppServer::release();
}
BENCHMARK(BM_BoundPopupShowsAConsoleChange)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
