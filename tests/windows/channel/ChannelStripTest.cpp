// The channel strip: which channel each strip of a layer shows, how its controls are bound and
// shown, its rows and names, against a memory API with its change worker.

#include "tests/support/ControlFixture.h"

#include "memory/api/cells/IEditorShell.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageLibrary.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CCompositeRouter.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CEqCurve.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/CThresholdMeter.h"
#include "widgets/controls/CurveSupport.h"
#include "windows/channel/ChannelStrip.h"
#include "windows/channel/ChannelStripRow.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QTest>

#include <functional>

namespace {

// Checks ChannelStrip widgets by changing memory cells or the strip's layer, letting the posted
// events run, and then reading back what the controls are bound to, what they show and which
// writes were sent. Most tests get their strip from the fixture's strip(), which builds, places,
// shows and binds it. A layer change only posts its binding, so a test has to call bind() before
// it looks at the result. Cells, strips and recorded writes are shared by the steps of a test, so
// many case tables depend on their order, and forgetSent() marks where the writes of interest
// begin.
constexpr int kType = 2;

// A strip that counts its bindings.
class CountingStrip : public ChannelStrip
{
public:
    using ChannelStrip::ChannelStrip;
    // Counts before handing on to the real binding. Only a binding that actually runs is counted,
    // not a layer change that was merely requested, and this is how a test tells merged requests
    // from separate ones.
    void doLayerChanged() override
    {
        ++bindings;
        ChannelStrip::doLayerChanged();
    }
    int bindings = 0;
};

// The editor shell's opener of the Selected Channel window, as the strip reaches it.
class OpenerShell final : public IEditorShell
{
public:
    void openEffectEditor(bool, int) override {}
    void toggleAutomixOnOffState() override {}
    QString windowTitle() const override { return QStringLiteral("KR7310"); }
    void openPatchLibrary(bool) override {}
    void openLibraryPage(ELibraryKind) override {}
    void doPairingDialog(int, QWidget*) override {}
    void offerSynchronisation() override {}
    void openSelectedChannelAt(int channel) override { opened.push_back(channel); }
    // Channels in the order they were opened, repeats kept, so a test can tell a second opening of
    // the same channel from none at all.
    std::vector<int> opened;
};

// Supplies the window that holds the strips and the lookups by object name. The strips are
// children of the window, so tests create them freely and do not delete them, apart from the one
// test about a strip that is closed early.
class ChannelStripTest : public ControlTest
{
protected:
    // Wide enough for a full layer: 16 strips of 37 pixels side by side, 592 pixels.
    ChannelStripTest() { window.resize(16 * 37, 700); }

    // A strip at a position, built as the layer container builds it, shown at a layer.
    CountingStrip* strip(int position, int layer, int type = kType)
    {
        // The object name carries the position, so a test can find a strip again through the
        // window: "ChannelStrip2" is the third strip. Two calls with the same position in one test
        // give two strips with one name, and such tests must keep the returned pointers.
        auto* s = new CountingStrip(&window, qPrintable(QStringLiteral("ChannelStrip%1").arg(position)));
        s->setStripType(type);
        s->postInitialize(f.api.get());
        s->setPosition(position);
        s->move(position * 37, 0);
        s->show();
        // Comes after the type, the API and the position are set, because the channel a strip
        // shows is worked out from its layer together with its position. Nothing is bound yet when
        // this returns; bind() on the next line makes it so.
        s->layerChanged(layer);
        bind();
        // The layer container stacks the rows once all strips are built.
        s->updateLayers();
        return s;
    }
    // The posted bindings run.
    void bind()
    {
        // Handling one posted event can post another, so a single pass might stop halfway. The
        // queue is turned several times, and once more after settle(), to pick up what the settled
        // changes posted to the widgets.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        f.settle();
        QCoreApplication::processEvents();
    }
    // The controls are QObjects and memory proxies at once, so the child is found as a QObject and
    // then cast across to its proxy side. The result is null for an unknown name or a child that
    // is no proxy, and callers use it unchecked, so the name must be one the strip has.
    static TMemProxy* proxy(QWidget* strip, const char* name)
    {
        return dynamic_cast<TMemProxy*>(strip->findChild<QObject*>(QString::fromLatin1(name)));
    }
    static QWidget* child(QWidget* strip, const char* name)
    {
        return strip->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // isVisibleTo asks whether the child would show if the strip did, so the answer does not
    // depend on the window being on screen. A strip without the child gives false too, the same as
    // a strip that hides it.
    static bool shownIn(QWidget* strip, const char* name)
    {
        QWidget* w = child(strip, name);
        return w && w->isVisibleTo(strip);
    }
    static QString label(QWidget* strip)
    {
        return strip->findChild<CLabelDisplay*>(QStringLiteral("chIndex_display"))->normalText();
    }
    static CNameEditor* nameField(QWidget* strip)
    {
        return strip->findChild<CNameEditor*>(QStringLiteral("chName_display"));
    }
    // The stacked height: the bottom of the "Fader" row.
    static int stackedHeight(QWidget* strip) { return child(strip, "Fader")->geometry().bottom() + 1; }
};

TEST_F(ChannelStripTest, LayerZeroBindsEveryStripToItsInput)
{
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        ChannelStrip* s = strip(i, 0);
        EXPECT_EQ(s->currentChannel(), i);
        EXPECT_EQ(proxy(s, "fader")->cellElement(), kInputFader);
        EXPECT_EQ(proxy(s, "fader")->channel(), i);
        EXPECT_EQ(proxy(s, "on")->cellElement(), kInputChannelOn);
        EXPECT_EQ(proxy(s, "on")->channel(), i);
        EXPECT_EQ(label(s), QString::number(i + 1));
        EXPECT_TRUE(shownIn(s, "pan"));
        EXPECT_TRUE(shownIn(s, "display_common"));
        EXPECT_TRUE(shownIn(s, "meter"));
    }
    // A strip edit reaches the memory of its own channel only.
    ChannelStrip* third = window.findChild<ChannelStrip*>(QStringLiteral("ChannelStrip2"));
    // The key starts lit, so one click takes the cell from 1 to 0 and sends exactly one write.
    // Channel numbers count from 0, which makes the third strip channel 2; its neighbour, channel
    // 1, must stay untouched.
    click(child(third, "on"));
    EXPECT_EQ(cell(kInputChannelOn, 0, 2), 0);
    EXPECT_EQ(sent(kInputChannelOn, 0, 2), (std::vector<int32_t>{0}));
    EXPECT_TRUE(sent(kInputChannelOn, 0, 1).empty());
}

TEST_F(ChannelStripTest, TheMasterLayerShowsAuxThenBusesWithoutPan)
{
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        ChannelStrip* s = strip(i, 3);
        const bool aux = i < 8;
        // Strips 0 to 7 are AUX 1 to 8 and strips 8 to 15 are buses 1 to 8. Strip 10, for example,
        // is labelled BUS3 (10 - 7) and bound to bus fader channel 2 (10 - 8).
        EXPECT_EQ(label(s), QStringLiteral("%1%2").arg(aux ? "AUX" : "BUS").arg(aux ? i + 1 : i - 7));
        EXPECT_EQ(proxy(s, "fader")->cellElement(), aux ? kAUXFader : kBusFader);
        EXPECT_EQ(proxy(s, "fader")->channel(), aux ? i : i - 8);
        for (const char* name : {"pan", "surroundFrame", "display_common", "phaseButton", "gateButton", "sourcePopup"})
            EXPECT_FALSE(shownIn(s, name)) << name;
        for (const char* name : {"fader", "meter", "solo", "select", "w_auto", "compButton", "eqButton"})
            EXPECT_TRUE(shownIn(s, name)) << name;
        EXPECT_FALSE(nameField(s)->isReadOnly());
    }
}

// The solo cells of the masters share one element in which the buses come first. The strips run
// the other way round, AUX first, so strip 0 (AUX 1) binds channel 8 and strip 8 (bus 1) binds
// channel 0.
TEST_F(ChannelStripTest, AuxAndBusSoloKeysBindTheirOwnSoloCells)
{
    ChannelStrip* aux1 = strip(0, 3);
    ChannelStrip* bus1 = strip(8, 3);
    EXPECT_EQ(proxy(aux1, "solo")->cellElement(), kSetupSoloMasterOn);
    EXPECT_EQ(proxy(aux1, "solo")->channel(), 8);
    EXPECT_EQ(proxy(bus1, "solo")->cellElement(), kSetupSoloMasterOn);
    EXPECT_EQ(proxy(bus1, "solo")->channel(), 0);
}

TEST_F(ChannelStripTest, PairModeRebindsEveryStripOfTheLayer)
{
    // Set before the strips exist, so their first binding already follows pair mode: layer 0 then
    // shows the left members 0, 2, 4 and so on, and strip 1 gets channel 2. Its label stays 2, as
    // labels follow the place on the surface and not the channel.
    consoleSets(kScenePairMode, 0, 0, 1);
    std::vector<ChannelStrip*> strips;
    for (int i = 0; i < 16; ++i)
        strips.push_back(strip(i, 0));
    EXPECT_EQ(strips[1]->currentChannel(), 2);
    EXPECT_EQ(label(strips[1]), QStringLiteral("2"));
    EXPECT_EQ(proxy(strips[1], "fader")->channel(), 2);

    // No strip is told about this change. Each one has to notice the mode cell and post its own
    // rebinding, which bind() then runs.
    consoleSets(kScenePairMode, 0, 0, 0);
    bind();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strips[size_t(i)]->currentChannel(), i);
        EXPECT_EQ(label(strips[size_t(i)]), QString::number(i + 1));
    }
}

TEST_F(ChannelStripTest, PairedInputLayersNeverReachTheOutputChannels)
{
    ChannelStrip* s = strip(0, 0);
    struct Case
    {
        const char* what;
        int layer;
        int position;
        int channel;
        int label;
    };
    // In pair mode layer 1 holds the left members of the first 32 inputs and layer 2 the right
    // ones. Layer 3 has only 16 inputs left, so it holds both: strips 1 to 8 show 32, 34 up to 46,
    // and strips 9 to 16 show 33, 35 up to 47. The label is still 16 times the zero-based layer,
    // plus the strip number: channel 33 sits on strip 9 of layer 3 and reads 32 + 9 = 41.
    const Case cases[] = {
        {"layer 1, strip 2: the left member of the second pair", 0, 1, 2, 2},
        {"layer 1, strip 16", 0, 15, 30, 16},
        {"layer 2, strip 1: the right member of the first pair", 1, 0, 1, 17},
        {"layer 2, strip 16", 1, 15, 31, 32},
        {"layer 3, strip 1", 2, 0, 32, 33},
        {"layer 3, strip 8: the last left member", 2, 7, 46, 40},
        {"layer 3, strip 9: the first right member", 2, 8, 33, 41},
        {"layer 3, strip 16: the last input", 2, 15, 47, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int channel = s->channelForPosition(c.layer, c.position, true);
        EXPECT_EQ(channel, c.channel);
        EXPECT_EQ(ChannelStrip::inputLabelNumber(channel, true), c.label);
    }
    // Sixteen different channels per layer means no input is shown twice. The lower bounds come to
    // 0, 1 and 32, since the second layer starts at the right member of the first pair (16 - 15 =
    // 1). The upper bound is 48 because channels from there on are outputs.
    for (int layer = 0; layer < 3; ++layer) {
        std::set<int> shown;
        for (int position = 0; position < 16; ++position)
            shown.insert(s->channelForPosition(layer, position, true));
        EXPECT_EQ(shown.size(), 16u);
        EXPECT_GE(*shown.begin(), 16 * layer - (layer == 1 ? 15 : 0));
        EXPECT_LT(*shown.rbegin(), 48);
    }
}

TEST_F(ChannelStripTest, TheUserAssignableLayerShowsTheAssignedChannel)
{
    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, ChannelStrip::kRemoteTargetUserAssignable);
    consoleSets(kSetupUserAssignLayer, 0, 0, 0);
    struct Case
    {
        const char* what;
        int assigned;
        int channel;
        const char* label;
        bool nameEditable;
        bool fader;
        bool select;
        bool meter;
    };
    // Assignment codes and strip channels are numbered differently, so neither can stand for the
    // other. An input's code is its channel plus one (7 gives 6). Bus 4 has a lower code than AUX
    // 6 (100 against 110) but a higher channel (59 against 53). The group masters here lie 27
    // apart: 130 gives 103 and 133 gives 106.
    const Case cases[] = {
        {"input 7", 7, 6, "7", true, true, true, true},
        {"bus 4", 100, 59, "BUS4", true, true, true, true},
        {"AUX 6", 110, 53, "AUX6", true, true, true, true},
        {"input fader-group master 6", 130, 103, "GroupF", false, true, false, false},
        {"output fader-group master 1", 133, 106, "GroupQ", false, true, false, false},
        {"nothing assigned: the remote strip itself", 0, 68, "RMT-3", false, false, false, false},
    };
    CountingStrip* s = strip(2, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parameter is the strip's position, here 2. The strip is not called: it has to see
        // the new assignment itself and post a rebinding.
        consoleSets(kUserAssignableLayer, 2, 0, c.assigned);
        bind();
        EXPECT_EQ(s->currentChannel(), c.channel);
        EXPECT_EQ(label(s), QString::fromLatin1(c.label));
        EXPECT_EQ(!nameField(s)->isReadOnly(), c.nameEditable);
        EXPECT_EQ(shownIn(s, "fader"), c.fader);
        EXPECT_EQ(shownIn(s, "select"), c.select);
        EXPECT_EQ(shownIn(s, "meter"), c.meter);
    }
    // The label says GroupQ but the name field has the shorter GrpQ, and the fader is bound to
    // channel 0 of the output group masters. Clearing the assignment afterwards must also empty
    // the name field, so that no name is left over from the last channel.
    consoleSets(kUserAssignableLayer, 2, 0, 133);
    bind();
    EXPECT_EQ(nameField(s)->text(), QStringLiteral("GrpQ"));
    EXPECT_EQ(proxy(s, "fader")->cellElement(), kOutFaderGrpMaster);
    EXPECT_EQ(proxy(s, "fader")->channel(), 0);
    consoleSets(kUserAssignableLayer, 2, 0, 0);
    bind();
    EXPECT_EQ(nameField(s)->text(), QString());
}

TEST_F(ChannelStripTest, TheUserDefinedLayerEditsItsBanksShortNames)
{
    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 1, ChannelStrip::kRemoteTargetUserDefined);
    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteBank, 1, 2);
    ChannelStrip* s = strip(0, 5);
    // The label counts strips over the two remote layers: strip 3 of the first reads RMT-3, and
    // the second starts at RMT-17. The bank does not enter into it. It does choose the name cells:
    // bank 2 has 16 names before it in each of two banks, so strip 0 writes to channel 32.
    EXPECT_EQ(label(s), QStringLiteral("RMT-17"));
    for (const char* name : {"fader", "on", "select"})
        EXPECT_TRUE(shownIn(s, name)) << name;
    for (const char* name : {"meter", "solo", "onGray", "w_auto"})
        EXPECT_FALSE(shownIn(s, name)) << name;
    CNameEditor* field = nameField(s);
    ASSERT_FALSE(field->isReadOnly());
    forgetSent();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Ab"));
    QTest::keyClick(field, Qt::Key_Return);
    f.settle();
    EXPECT_EQ(sent(kSetupRemoteUDFBCName, 0, 32), (std::vector<int32_t>{'A'}));
    // A two-letter name is filled up with spaces, so the third character's cell is written as well
    // and nothing of a longer old name remains.
    EXPECT_EQ(sent(kSetupRemoteUDFBCName, 2, 32), (std::vector<int32_t>{' '}));
}

TEST_F(ChannelStripTest, OtherRemoteTargetsShowDawReadOnly)
{
    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, 3);
    ChannelStrip* s = strip(0, 4);
    EXPECT_EQ(nameField(s)->text(), QStringLiteral("DAW"));
    EXPECT_TRUE(nameField(s)->isReadOnly());
    // Both ON buttons are hidden here, unlike on the other strips, where exactly one of the two is
    // shown.
    for (const char* name : {"fader", "select", "on", "onGray", "solo", "meter"})
        EXPECT_FALSE(shownIn(s, name)) << name;
}

TEST_F(ChannelStripTest, TwoLayerChangesInOneTurnBindOnceToTheLast)
{
    CountingStrip* s = strip(5, 0);
    const int before = s->bindings;
    s->layerChanged(1);
    s->layerChanged(2);
    // The second request joins the one already waiting instead of queueing another. The strip then
    // binds once, to the layer asked for last: 2 * 16 + 5 = 37.
    EXPECT_EQ(s->pendingLayerEvents(), 1);
    bind();
    EXPECT_EQ(s->bindings, before + 1);
    EXPECT_EQ(s->currentChannel(), 37);
    EXPECT_EQ(s->pendingLayerEvents(), 0);
}

TEST_F(ChannelStripTest, AStripClosedBeforeItsBindingIsNeverTouched)
{
    auto* s = new CountingStrip(&window, "ChannelStrip0");
    s->setStripType(kType);
    s->postInitialize(f.api.get());
    s->layerChanged(1);
    // Makes sure a binding really is waiting when the strip is deleted; otherwise the rest would
    // prove nothing. The test passes by getting through bind() without the event reaching the
    // destroyed strip.
    ASSERT_EQ(s->pendingLayerEvents(), 1);
    delete s;
    bind();
    SUCCEED();
}

TEST_F(ChannelStripTest, RowsStackWithoutGaps)
{
    ChannelStrip* s = strip(0, 0);
    EXPECT_EQ(s->sectionCount(), 10);
    EXPECT_STREQ(s->sectionName(0), "Source");
    EXPECT_STREQ(s->sectionName(9), "AUX5_8");
    EXPECT_EQ(s->sectionName(10), nullptr);
    EXPECT_EQ(stackedHeight(s), 620);
    // One bit per row, set for collapsed: 0x3FF closes all ten rows of this strip type. Collapsing
    // rows 8 and 9 one by one further down gives 0x300 in the same way.
    s->setState(0x3FF);
    EXPECT_EQ(stackedHeight(s), 313);
    EXPECT_FALSE(shownIn(s, "AuxTxt"));
    EXPECT_FALSE(shownIn(s, "Gate"));
    s->setState(0);
    s->collapseLayer(8, true);
    EXPECT_TRUE(shownIn(s, "AuxTxt"));
    // The AUX caption is shared by the AUX rows and goes only when the last of them is collapsed:
    // it survived row 8 alone. The rows below close the gap, which puts the fader row at 620 - 301
    // - 10 - 64 = 245.
    s->collapseLayer(9, true);
    EXPECT_FALSE(shownIn(s, "AuxTxt"));
    EXPECT_TRUE(s->isAuxTextHidden());
    EXPECT_EQ(s->getState(), 0x300u);
    EXPECT_EQ(child(s, "Fader")->y(), 620 - 301 - 10 - 64);

    ChannelStrip* zero = strip(1, 0, 0);
    EXPECT_EQ(zero->sectionCount(), 11);
    EXPECT_EQ(stackedHeight(zero), 649);
    // Strip type 0 has an eleventh row, a third group of AUX sends. The state that hid the caption
    // on the other type leaves it standing here, because row 10 is still open.
    zero->setState(0x300);
    EXPECT_TRUE(shownIn(zero, "AuxTxt"));
    zero->collapseLayer(10, true);
    EXPECT_FALSE(shownIn(zero, "AuxTxt"));
    EXPECT_FALSE(shownIn(s, "AUX9_12"));
}

TEST_F(ChannelStripTest, TheGrayOnButtonStandsInWhileTheInputIsMuted)
{
    ChannelStrip* s = strip(3, 0);
    struct Case
    {
        const char* what;
        int dspOn;
        int soloStatus;
        int inOut;
        int totalOn;
        int safe;
        bool gray;
    };
    // An input is gray when its DSP is off, whatever the solo state. With the DSP on, it is gray
    // only if solo is active, the in/out value is not 1, and the channel is neither soloed nor
    // solo safe. The last case shows the precedence: solo safe protects from solo muting but not
    // from a DSP that is off.
    const Case cases[] = {
        {"no solo", 1, 0, 0, 0, 0, false},
        {"DSP off", 0, 0, 0, 0, 0, true},
        {"soloed elsewhere, in/out 0", 1, 1, 0, 0, 0, true},
        {"soloed elsewhere, in/out 3", 1, 1, 3, 0, 0, true},
        {"soloed elsewhere, in/out 1", 1, 1, 1, 0, 0, false},
        {"this channel soloed", 1, 1, 0, 1, 0, false},
        {"solo safe", 1, 1, 0, 0, 1, false},
        {"DSP off while solo safe", 0, 1, 0, 0, 1, true},
    };
    const int inOutParam = param("kBackupSolo", "kSoloInOutGlobal");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The console's DSP follows the channel's ON key.
        consoleSets(kInputChannelOn, 0, 3, c.dspOn);
        consoleSets(kBackupSolo, inOutParam, 0, c.inOut);
        consoleSets(kSetupSolo, param("kSetupSolo", "kSoloStatus"), 0, c.soloStatus);
        consoleSets(kSetupSoloChOn, param("kSetupSoloChOn", "kSoloChTotalOn"), 3, c.totalOn);
        consoleSets(kSetupSoloChOn, param("kSetupSoloChOn", "kSoloChSafe"), 3, c.safe);
        // The DSP cell was not set directly but derived from the ON key, and the solo cells also
        // influence one another. Both inputs of the decision are checked here, so a case cannot
        // pass on values it did not mean to test.
        ASSERT_EQ(cell(kInputChannelDSPOn, 0, 3), c.dspOn);
        ASSERT_EQ(cell(kBackupSolo, inOutParam, 0), c.inOut);
        // Asks the strip to decide anew at once, so this table tests the decision alone. Whether
        // the strip also notices such changes by itself is the subject of the next test.
        s->handle_soloStatusChanged();
        EXPECT_EQ(shownIn(s, "onGray"), c.gray);
        EXPECT_EQ(shownIn(s, "on"), !c.gray);
    }
    // An AUX strip goes gray with its DSP only; a remote strip never does.
    ChannelStrip* aux = strip(0, 3);
    consoleSets(kAUXChannelOn, 0, 0, 0);
    aux->handle_soloStatusChanged();
    EXPECT_TRUE(shownIn(aux, "onGray"));
    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, ChannelStrip::kRemoteTargetUserDefined);
    ChannelStrip* remote = strip(4, 4);
    // The remote strip sits at position 4, and input channel 4 is the one switched off. A strip
    // that confused its position with an input channel would turn gray here.
    consoleSets(kInputChannelOn, 0, 4, 0);
    remote->handle_soloStatusChanged();
    EXPECT_FALSE(shownIn(remote, "onGray"));
    EXPECT_TRUE(shownIn(remote, "on"));
}

TEST_F(ChannelStripTest, TheGrayOnButtonFollowsCellsOtherEditsDerive)
{
    // Nothing here calls the strip: the cells it watches change as the rules derive them from
    // edits made elsewhere (another window, a click on another control).
    editorSets(kSetupSolo, SoloParam::kSoloSolo, 0, 1);
    ChannelStrip* input4 = strip(3, 0);
    ChannelStrip* input5 = strip(4, 0);
    ChannelStrip* aux1 = strip(0, 3);
    const auto inOut = int(SoloStateParam::kSoloInOutGlobal);
    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool input4Gray;
        bool input5Gray;
        bool aux1Gray;
    };
    // The steps build on one another and cannot be reordered. Solo with the output kind mutes no
    // input; changing the kind to inputs grays both inputs but not the AUX; soloing input 4 then
    // frees that strip while input 5 stays gray. The last step flips the mode cell with 1 - value,
    // so it is a real change whichever mode was set.
    const Step steps[] = {
        {"input 4 switched off: its DSP goes off", [&] { editorSets(kInputChannelOn, 0, 3, 0); }, true, false, false},
        {"input 4 on again", [&] { editorSets(kInputChannelOn, 0, 3, 1); }, false, false, false},
        {"AUX 1 switched off", [&] { editorSets(kAUXChannelOn, 0, 0, 0); }, false, false, true},
        {"AUX 1 on again", [&] { editorSets(kAUXChannelOn, 0, 0, 1); }, false, false, false},
        {"solo on, output solo kind", [&] { editorSets(kSetupSolo, SoloParam::kSoloStatus, 0, 1); }, false, false,
         false},
        {"solo kind: inputs", [&] { editorSets(kBackupSolo, inOut, 0, 0); }, true, true, false},
        {"input 4's SOLO clicked: its total solo goes on", [&] { click(child(input4, "solo")); }, false, true, false},
        {"solo mode changed: every solo cleared, output kind again",
         [&] { editorSets(kSetupSolo, SoloParam::kSoloSel, 0, 1 - cell(kSetupSolo, SoloParam::kSoloSel, 0)); }, false,
         false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        for (const auto& [s, gray] :
             {std::pair{input4, step.input4Gray}, std::pair{input5, step.input5Gray}, std::pair{aux1, step.aux1Gray}}) {
            SCOPED_TRACE(label(s).toStdString());
            EXPECT_EQ(shownIn(s, "onGray"), gray);
            EXPECT_EQ(shownIn(s, "on"), !gray);
        }
    }
    // The last step wrote only the solo mode. The in/out kind returning to 1 and input 4's total
    // solo returning to 0 are derived from it, which is why every strip ends up with its normal
    // button.
    EXPECT_EQ(cell(kBackupSolo, inOut, 0), 1);
    EXPECT_EQ(cell(kSetupSoloChOn, SoloOnParam::kTotal, 3), 0);
}

TEST_F(ChannelStripTest, ThePatchPopupsOfferTheConsolesSources)
{
    ChannelStrip* s = strip(4, 0);
    auto* source = s->findChild<CPopup*>(QStringLiteral("sourcePopup"));
    auto* directOut = s->findChild<CPopup*>(QStringLiteral("sourcePopup_2"));
    struct Case
    {
        const char* what;
        CPopup* popup;
        int entries;
        const char* choice;
        int element;
        int param;
        int value;
    };
    // The value written is the entry's own code, not its place in the list, and codes need not
    // follow the labels: OMNI8 is 104, 2TD1L is 105, and OMNI9 comes only at 111. A mapping that
    // counted on from OMNI8 would patch the wrong output.
    const Case cases[] = {
        {"input patch BUS1", source, 87, "BUS1", kChannelInput, 0, 159},
        {"input patch AUX8", source, 87, "AUX8", kChannelInput, 0, 174},
        {"input patch FX3-1", source, 87, "FX3-1", kChannelInput, 0, 137},
        {"direct out 2TD1L", directOut, 49, "2TD1L", kDirectOut, 0, 105},
        {"direct out OMNI9", directOut, 49, "OMNI9", kDirectOut, 0, 111},
        {"direct out OMNI8", directOut, 49, "OMNI8", kDirectOut, 0, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is loaded when it is first shown.
        QTest::mouseClick(c.popup, Qt::LeftButton);
        ASSERT_NE(c.popup->popupItem(), nullptr);
        EXPECT_EQ(c.popup->entryCount(), c.entries);
        const int index = int(c.popup->labelList().indexOf(QString::fromLatin1(c.choice)));
        // indexOf gives -1 for a label that is not in the list. Stopping here keeps that from
        // being used as a cell number.
        ASSERT_GE(index, 0);
        forgetSent();
        QTest::mouseClick(c.popup->popupItem()->cell(index), Qt::LeftButton);
        // Deferred deletes wait for control to return to an event loop, which does not happen
        // inside a test body. They are carried out here so the next case does not begin with
        // leftovers of this popup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(sent(c.element, c.param, 4), (std::vector<int32_t>{c.value}));
        EXPECT_TRUE(boxes.asked.empty());
    }
    // A second binding trims nothing more.
    s->layerChanged(1);
    // Going away and back within one turn leaves a single binding, to the same channel as before,
    // which is enough to run the popup setup a second time. The counts and codes below must come
    // out unchanged.
    s->layerChanged(0);
    bind();
    EXPECT_EQ(source->entryCount(), 87);
    EXPECT_EQ(directOut->entryCount(), 49);
    const auto code = [](CPopup* popup, const char* label) {
        return popup->valueCodeAt(int(popup->labelList().indexOf(QString::fromLatin1(label))));
    };
    EXPECT_EQ(code(directOut, "OMNI9"), 111);
    EXPECT_EQ(code(directOut, "2TD1L"), 105);
    EXPECT_EQ(code(directOut, "OMNI8"), 104);
    EXPECT_EQ(code(source, "BUS1"), 159);
}

TEST_F(ChannelStripTest, PatchChoicesAskWhenTheOptionIsOnAndTheCurrentOneWritesNothing)
{
    ChannelStrip* s = strip(4, 0);
    auto* source = s->findChild<CPopup*>(QStringLiteral("sourcePopup"));
    f.api->sessionOptions().setValue(kSessionPatchConfirmation, 1);
    auto choose = [&](const char* label) {
        QTest::mouseClick(source, Qt::LeftButton);
        const int index = int(source->labelList().indexOf(QString::fromLatin1(label)));
        QTest::mouseClick(source->popupItem()->cell(index), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.settle();
    };
    forgetSent();
    // The answer has to be in place before the choice, because the question is asked while the
    // click is being handled.
    boxes.setNextAnswer(QMessageBox::No);
    choose("AD3");
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("Change Patch?"));
    EXPECT_TRUE(sent(kChannelInput, 0, 4).empty());
    boxes.setNextAnswer(QMessageBox::Yes);
    choose("AD3");
    EXPECT_EQ(sent(kChannelInput, 0, 4), (std::vector<int32_t>{3}));

    // Re-choosing the source already patched asks nothing and writes nothing: the console is
    // never briefly unpatched.
    boxes.asked.clear();
    forgetSent();
    // The box still has Yes as its last answer and the option is still on, so only the comparison
    // with the current source, 3, can keep this choice quiet.
    choose("AD3");
    EXPECT_TRUE(boxes.asked.empty());
    EXPECT_TRUE(sent(kChannelInput, 0, 4).empty());
    EXPECT_EQ(cell(kChannelInput, 0, 4), 3);
}

TEST_F(ChannelStripTest, ReturnWritesTheShortNameOnceAndEscapeRestoresIt)
{
    ChannelStrip* s = strip(4, 0);
    CNameEditor* field = nameField(s);
    // First a Return with nothing typed: the text equals the stored name, so none of the four
    // character cells may be written.
    forgetSent();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    f.settle();
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(sent(kInputChannelName, p, 4).empty()) << p;

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Kk"));
    QTest::keyClick(field, Qt::Key_Return);
    f.settle();
    const int expected[] = {'K', 'k', ' ', ' '};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(cell(kInputChannelName, p, 4), expected[p]) << p;
    // Exactly one write per character. Return also takes the focus away from the field, and that
    // must not store the same name a second time.
    EXPECT_EQ(sent(kInputChannelName, 0, 4), (std::vector<int32_t>{'K'}));
    EXPECT_EQ(sent(kInputChannelName, 1, 4), (std::vector<int32_t>{'k'}));
    EXPECT_FALSE(field->hasFocus());

    forgetSent();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Zz"));
    QTest::keyClick(field, Qt::Key_Escape);
    f.settle();
    EXPECT_EQ(field->text(), QStringLiteral("Kk"));
    EXPECT_TRUE(sent(kInputChannelName, 0, 4).empty());

    // A name changed elsewhere shows at once.
    consoleSets(kInputChannelName, 0, 4, 'V');
    EXPECT_EQ(field->text().left(1), QStringLiteral("V"));
}

TEST_F(ChannelStripTest, TypingLeftBehindByALayerChangeIsWrittenNowhere)
{
    // Gives the channel that strip 3 will show on the next layer (16 + 3 = 19) a letter of its
    // own, so the field can be seen to take over that name in place of the typed text.
    editorSets(kInputChannelName, 0, 19, 'N');
    ChannelStrip* s = strip(3, 0);
    CNameEditor* field = nameField(s);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Ab"));
    forgetSent();
    // The console switches the layer; the user's Return is already queued behind it.
    s->layerChanged(1);
    // Posted rather than sent, so it queues behind the binding and reaches the field when it
    // already belongs to channel 19. The text typed for channel 3 must then go to neither channel.
    // The event is allocated with new because the queue takes ownership of it.
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    bind();
    ASSERT_EQ(s->currentChannel(), 19);
    for (int channel : {3, 19}) {
        SCOPED_TRACE(channel);
        EXPECT_TRUE(sent(kInputChannelName, 0, channel).empty());
        EXPECT_TRUE(sent(kInputChannelName, 1, channel).empty());
    }
    EXPECT_EQ(cell(kInputChannelName, 0, 19), 'N');
    EXPECT_EQ(field->text().left(1), QStringLiteral("N"));
}

TEST_F(ChannelStripTest, DoubleClickingTheLabelOpensTheSelectedChannelWindow)
{
    OpenerShell shell;
    f.api->setEditorShell(&shell);
    ChannelStrip* input5 = strip(4, 0);
    QTest::mouseDClick(child(input5, "chIndex_display"), Qt::LeftButton);
    EXPECT_EQ(shell.opened, (std::vector<int>{4}));
    // The strip's own surface opens the window too, not just the label. The point lies in the last
    // pixel column of the 37-pixel strip.
    QTest::mouseDClick(input5, Qt::LeftButton, {}, QPoint(36, 250));
    EXPECT_EQ(shell.opened, (std::vector<int>{4, 4}));

    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, ChannelStrip::kRemoteTargetUserAssignable);
    // Code 126 is a fader-group master, channel 99, while strip 2 stays unassigned and shows
    // remote channel 68. Neither is a channel the Selected Channel window is opened for, so the
    // count stays at the two openings made above.
    consoleSets(kUserAssignableLayer, 1, 0, 126);
    ChannelStrip* master = strip(1, 4);
    ASSERT_EQ(master->currentChannel(), 99);
    ChannelStrip* remote = strip(2, 4);
    ASSERT_EQ(remote->currentChannel(), 68);
    for (ChannelStrip* s : {master, remote})
        QTest::mouseDClick(child(s, "chIndex_display"), Qt::LeftButton);
    EXPECT_EQ(shell.opened.size(), 2u);
    // The shell lives on this test's stack, so the API must let go of it before the test returns.
    f.api->setEditorShell(nullptr);
}

TEST_F(ChannelStripTest, TheSoundModeSwitchesPanAndSurroundPad)
{
    ChannelStrip* input = strip(0, 0);
    ChannelStrip* aux = strip(1, 3);
    EXPECT_TRUE(shownIn(input, "pan"));
    EXPECT_FALSE(shownIn(input, "surroundFrame"));
    auto* common = input->findChild<CLabelDisplay*>(QStringLiteral("display_common"));
    consoleSets(kInputChannelPan, 0, 0, 20);
    runEvents();
    EXPECT_EQ(common->normalText(), QStringLiteral("R20"));

    consoleSets(kSceneSurroundMode, 0, 0, SurroundMode::k31);
    // Asked of both strips, but only the input has a pan to exchange for the pad; the AUX shows
    // neither, as checked below. The LFE control is a separate matter: it follows the surround
    // mode cell by itself, hidden in 3-1, shown in 5.1 and hidden again in stereo.
    input->setSurroundShown(true);
    aux->setSurroundShown(true);
    EXPECT_FALSE(shownIn(input, "pan"));
    EXPECT_TRUE(shownIn(input, "surroundFrame"));
    EXPECT_FALSE(shownIn(input, "layer_surroundLFE"));
    consoleSets(kSceneSurroundMode, 0, 0, SurroundMode::k51);
    EXPECT_TRUE(shownIn(input, "layer_surroundLFE"));
    // The pad shown, the pan no longer speaks into the display.
    consoleSets(kInputChannelPan, 0, 0, 90);
    runEvents();
    EXPECT_EQ(common->normalText(), QStringLiteral("R20"));
    consoleSets(kSceneSurroundMode, 0, 0, SurroundMode::kStereo);
    EXPECT_FALSE(shownIn(input, "layer_surroundLFE"));
    for (const char* name : {"pan", "surroundFrame"})
        EXPECT_FALSE(shownIn(aux, name)) << name;
    // A new binding keeps the pad.
    input->layerChanged(1);
    bind();
    EXPECT_TRUE(shownIn(input, "surroundFrame"));
}

TEST_F(ChannelStripTest, TheRoutingGridFitsItsFrame)
{
    ChannelStrip* s = strip(0, 0);
    auto* grid = s->findChild<CCompositeRouter*>(QStringLiteral("CompositeRouter"));
    // The grid's size alone would not show a key that reaches past the edge and is cut off, so
    // each key's rectangle is checked against the frame as well.
    EXPECT_EQ(grid->size(), QSize(37, 36));
    for (CRouterChild* key : grid->routerChildren())
        EXPECT_TRUE(QRect(0, 0, 37, 36).contains(key->rect())) << key->index();
    EXPECT_EQ(grid->buttonPicture(false, false, 0).size(), QSize(9, 8));
}

TEST_F(ChannelStripTest, TheRoutingRowsCaptionShowsOnEveryStripClass)
{
    struct Case
    {
        const char* what;
        int position;
        int layer;
    };
    const Case cases[] = {{"input, under the grid", 0, 0}, {"AUX", 1, 3}, {"bus", 8, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelStrip* s = strip(c.position, c.layer);
        auto* row = s->findChild<ChannelStripRow*>(QStringLiteral("Routing"));
        ASSERT_TRUE(row && row->value() >= 0);
        // The row keeps its picture names in one list separated by semicolons, and its value is
        // the index of the one on show. The same name finds the drawing recipe in the library, so
        // the picture can be drawn again with and without its caption.
        const QString name = row->imageList().split(QLatin1Char(';')).value(row->value());
        const TImageSpec* spec = CImageLibrary::builtIn().find(name);
        ASSERT_TRUE(spec) << name.toStdString();
        TImageSpec bare = *spec;
        bare.caption = "";
        // All three images are brought to one pixel format, so that equal colours compare equal
        // pixel by pixel.
        const QImage withCaption = CImageLibrary::draw(*spec).convertToFormat(QImage::Format_RGB32);
        const QImage without = CImageLibrary::draw(bare).convertToFormat(QImage::Format_RGB32);
        const QImage face = row->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(face.size(), withCaption.size());
        // Every pixel the caption adds to the picture shows in the row as drawn.
        int inked = 0;
        int covered = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (withCaption.pixel(x, y) == without.pixel(x, y))
                    continue;
                // A pixel that differs between the two drawings belongs to the caption. The row is
                // grabbed with its child controls, so a control lying over the caption changes
                // such a pixel and is counted as covering it.
                ++inked;
                covered += face.pixel(x, y) != withCaption.pixel(x, y) ? 1 : 0;
            }
        }
        // Without a minimum of ink, a picture that draws no caption at all would pass with nothing
        // covered.
        EXPECT_GT(inked, 30) << name.toStdString();
        EXPECT_EQ(covered, 0) << name.toStdString();
    }
}

TEST_F(ChannelStripTest, StripsOfOneClassShareTheLookOfEachRow)
{
    ChannelStrip* first = strip(0, 0);
    ChannelStrip* second = strip(1, 0);
    ChannelStrip* aux = strip(2, 3);
    const QList<ChannelStripRow*> rows = first->findChildren<ChannelStripRow*>();
    ASSERT_FALSE(rows.isEmpty());
    int differFromAux = 0;
    for (ChannelStripRow* row : rows) {
        SCOPED_TRACE(row->objectName().toStdString());
        auto* twin = second->findChild<ChannelStripRow*>(row->objectName());
        ASSERT_TRUE(twin);
        const QPixmap look = paletteBackgroundPixmap(row);
        if (look.isNull())
            continue;
        // One picture held for both strips, not an equal copy each.
        EXPECT_EQ(paletteBackgroundPixmap(twin).cacheKey(), look.cacheKey());
        // Here the contents are compared and not the cache keys: two pictures held separately
        // could still look alike. Not every row has to differ between the classes, so the
        // differences are only counted.
        if (auto* auxRow = aux->findChild<ChannelStripRow*>(row->objectName()))
            differFromAux += paletteBackgroundPixmap(auxRow).toImage() != look.toImage() ? 1 : 0;
    }
    // Rows whose class picture differs show their own look.
    EXPECT_GT(differFromAux, 0);
}

TEST_F(ChannelStripTest, TheAuxBarsAndTheGateLampFitTheirFrames)
{
    ChannelStrip* s = strip(0, 0);
    auto* sends = s->findChild<CCompositeAux*>(QStringLiteral("CompositeAux1"));
    ASSERT_EQ(sends->width(), 38);
    // QRect::right() is the last column inside the rectangle, so a bar may reach column 37 of the
    // 38-pixel frame but no further.
    for (CAuxChild* bar : sends->auxChildren())
        EXPECT_LE(bar->rect().right(), sends->width() - 1) << bar->rect().x();
    // Every level shows: three quarters of the range and the whole range draw different bars.
    const int level = param("kInputAUX", "kAUX1Level");
    consoleSets(kInputAUX, param("kInputAUX", "kAUX1On"), 0, 1);
    const int max = f.api->getMax(kInputAUX, level, 0);
    consoleSets(kInputAUX, level, 0, max * 3 / 4);
    runEvents();
    const QImage threeQuarters = sends->grab().toImage();
    consoleSets(kInputAUX, level, 0, max);
    runEvents();
    // Equal pictures would mean that the bar is already full, or cut off, at three quarters, so
    // the top of the range could not be read.
    EXPECT_NE(sends->grab().toImage(), threeQuarters);

    auto* lamp = s->findChild<CThresholdMeter*>(QStringLiteral("cThresholdMeter2"));
    EXPECT_EQ(lamp->size(), QSize(21, 5));
    for (const char* name : {"CS_GTOff.png", "CS_GTGreen.png", "CS_GTRed.png"})
        EXPECT_EQ(picture(name).size(), lamp->size()) << name;
}

TEST_F(ChannelStripTest, TheEqResponseShowsBeforeItsFirstRedrawRuns)
{
    // A window that just opened paints before the EQ's posted redraw has run.
    auto* s = new ChannelStrip(&window, "ChannelStrip0");
    s->setStripType(kType);
    s->show();
    auto* eq = s->findChild<CEqCurve*>(QStringLiteral("eq_curve"));
    // The strip has neither an API nor a layer, and no redraw is waiting. What the grab below
    // shows must therefore come from the paint itself and not from work posted earlier.
    ASSERT_FALSE(eq->isRedrawPosted());
    const QImage face = eq->grab().toImage();
    const QImage ground = picture("12030_OVc_22.png").toImage();
    ASSERT_FALSE(ground.isNull());
    EXPECT_EQ(face.pixelColor(1, 1), ground.pixelColor(1, 1));
    // An unbound EQ is flat: its line runs along the middle.
    EXPECT_EQ(face.pixelColor(eq->width() / 2, eq->height() / 2), kCurveColour);
}

TEST_F(ChannelStripTest, ValueTextsShowWholeInTheirFields)
{
    ChannelStrip* s = strip(0, 0);
    auto* threshold = s->findChild<CTextSlider*>(QStringLiteral("routingTextSlider"));
    auto* level = s->findChild<CLabelDisplay*>(QStringLiteral("fader_display"));
    // The cell counts tenths of a decibel: -265 reads -26.5dB.
    editorSets(kInputGate, GateParam::kGateThreshold, 0, -265);
    editorSets(kInputFader, 0, 0, 200);
    struct Case
    {
        const char* what;
        QWidget* field;
        QString text;
    };
    const Case cases[] = {
        {"gate threshold", threshold, threshold->valueText()},
        {"fader level", level, level->normalText()},
    };
    const QColor ground(49, 50, 119);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.text.isEmpty());
        const QImage face = c.field->grab().toImage();
        // The loop finds the first and last columns that contain something other than the field's
        // background. A blank field leaves the start values, width and -1, so the last check below
        // fails for it as it should.
        int first = face.width();
        int last = -1;
        for (int x = 0; x < face.width(); ++x) {
            for (int y = 0; y < face.height(); ++y) {
                if (face.pixelColor(x, y) != ground) {
                    first = std::min(first, x);
                    last = x;
                }
            }
        }
        // Cut at the field's edges, a text's ink would reach both; whole, it keeps off them and
        // still fills most of the field.
        EXPECT_GT(first, 0) << c.text.toStdString();
        EXPECT_LT(last, face.width() - 1) << c.text.toStdString();
        EXPECT_GT(last - first, face.width() / 2) << c.text.toStdString();
    }
    EXPECT_EQ(threshold->valueText(), QStringLiteral("-26.5dB"));
}

TEST_F(ChannelStripTest, RendersEveryChannelClassIntoTheGallery)
{
    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, ChannelStrip::kRemoteTargetUserAssignable);
    // Makes strip 3 of the first remote layer a group master. Strip 4 is left unassigned and so
    // appears as RMT-5, giving the sheet both kinds from the same layer.
    consoleSets(kUserAssignableLayer, 3, 0, 133);
    consoleSets(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 1, ChannelStrip::kRemoteTargetUserDefined);
    consoleSets(kInputFader, 0, 0, 200);
    consoleSets(kInputChannelOn, 0, 0, 1);
    CGallerySheet sheet(QStringLiteral("windows/ChannelStrip"));
    sheet.setZoom(2);
    struct Shown
    {
        const char* caption;
        int position;
        int layer;
    };
    const Shown shownStrips[] = {{"input 1", 0, 0}, {"AUX 2", 1, 3},        {"bus 1", 8, 3},
                                 {"GroupQ", 3, 4},  {"remote RMT-5", 4, 4}, {"user-defined", 5, 5}};
    for (const Shown& c : shownStrips) {
        ChannelStrip* s = strip(c.position, c.layer);
        // Trims the strip to its stacked rows, so the sheet has no empty area below the fader.
        s->resize(37, stackedHeight(s));
        sheet.add(QString::fromLatin1(c.caption), s);
    }
    EXPECT_EQ(sheet.count(), 6);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
