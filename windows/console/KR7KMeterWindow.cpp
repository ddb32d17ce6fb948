/*
 * Shows the console's level and gain-reduction meters on four tabbed pages. The constructor builds
 * a few template meters from a table and languageChange gives the controls their texts and named
 * addresses; the meters are bound only in postInitialize, which turns the templates into rows and
 * attaches them. Each attached meter carries its channel in a dynamic property, and later changes
 * work from it: a new meter mode keeps the channel and swaps the address, a new pair mode keeps
 * the address and swaps the channel.
 */
#include "windows/console/KR7KMeterWindow.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CButtonGroup.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/console/ConsoleWindowSupport.h"

#include <QFrame>
#include <QStackedWidget>

#include <mutex>
#include <new>

using namespace ConsoleWindows;

namespace {

constexpr QSize kMeterFormSize{423, 609};
// attachMeter writes this property and meterChannel reads it; setMeterKind and applyPairMode have
// no other record of which channel a meter stands for.
constexpr const char* kChannelProperty = "meterChannel";
constexpr const char* kPlaceholder = "%1";

// Named-address lists of the channel meters (input, bus, AUX, matrix, stereo).
constexpr const char* kListA = "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;08FEkMeterAUXRaw/"
                               "kMeterChannel;00FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel";
constexpr const char* kListB = "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;08FEkMeterAUXRaw/"
                               "kMeterChannel;08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel";
constexpr const char* kListC = "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;0CFEkMeterAUXRaw/"
                               "kMeterChannel;08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel";
constexpr const char* kCompGRList = "FEkMeterInputRaw/kMeterCompGR;08FEkMeterBusRaw/kMeterCompGR;08FEkMeterAUXRaw/"
                                    "kMeterCompGR;00FEkMeterMatrixRaw/kMeterCompGR;02FEkMeterStereoRaw/kMeterCompGR";
constexpr const char* kGateGRAddress = "FEkMeterInputRaw/kMeterGateGR";

constexpr const char* kVerticalMeter = "Meter_Small_Vertical.png";
constexpr const char* kReductionMeter = "Meter_SampleGreen.png";
constexpr const char* kLyingMeter = "Meter_Horiz2.png";

// The template meters of the form.
struct TTemplate
{
    const char* name;
    // Index into the frames array of buildForm, so it must stay below kPageCount.
    int page;
    QRect geometry;
    // May contain %1, which cloneNumberedMeters replaces with a parameter number before the meter
    // is attached.
    const char* address;
    // A lying meter takes the horizontal picture and no reduction picture; the stereo page, where
    // these meters sit, has no reduction mode.
    bool lying;
};
// Each row is the first meter of a strip, or a meter that stands alone. The addresses of the input
// and master rows last only until postInitialize runs the mode slots, which write the current
// mode's address over them; the mode slots leave the effect and stereo rows alone.
constexpr TTemplate kTemplates[] = {
    {"meter_01", KR7KMeterWindow::kInputPage, {62, 57, 7, 72}, kListB, false},
    {"meter_25", KR7KMeterWindow::kInputPage, {62, 181, 7, 72}, kListA, false},
    {"meter_49", KR7KMeterWindow::kInputPage, {62, 306, 7, 72}, kListA, false},
    {"meter_bus_1", KR7KMeterWindow::kMasterPage, {62, 58, 7, 72}, kListA, false},
    {"meter_AUX_1", KR7KMeterWindow::kMasterPage, {62, 181, 7, 72}, kListA, false},
    {"meter_stereo_l", KR7KMeterWindow::kMasterPage, {364, 181, 7, 72}, kListA, false},
    {"meter_stereo_r", KR7KMeterWindow::kMasterPage, {374, 181, 7, 72}, kListA, false},
    {"effect_meter_1_input", KR7KMeterWindow::kEffectPage, {62, 58, 7, 72}, "FEkMeterEffectRaw/kMeterIn%1", false},
    {"effect_meter_1_output", KR7KMeterWindow::kEffectPage, {62, 182, 7, 72}, "FEkMeterEffectRaw/kMeterOut%1", false},
    {"effect_1_input", KR7KMeterWindow::kEffectPage, {233, 58, 7, 72}, "FEkMeterEffectRaw/kMeterIn1", false},
    {"effect_2_input", KR7KMeterWindow::kEffectPage, {247, 58, 7, 72}, "FEkMeterEffectRaw/kMeterIn2", false},
    {"effect_1_output", KR7KMeterWindow::kEffectPage, {233, 182, 7, 72}, "FEkMeterEffectRaw/kMeterOut1", false},
    {"effect_2_output", KR7KMeterWindow::kEffectPage, {247, 182, 7, 72}, "FEkMeterEffectRaw/kMeterOut2", false},
    {"stereo_meterL", KR7KMeterWindow::kStereoPage, {41, 101, 320, 7}, kListC, true},
    {"stereo_meterR", KR7KMeterWindow::kStereoPage, {41, 114, 320, 7}, kListC, true},
};

// The backgrounds of the pages; the input and master pages change theirs for gain reduction.
constexpr const char* kPageBackgrounds[KR7KMeterWindow::kPageCount] = {
    "MeterKR7KInputCH.png", "MeterSorrelMaster_2.png", "MeterSorrelEffect1-4_2.png", "Meter_Stereo.png"};
constexpr const char* kInputReductionBackground = "MeterKR7KinputCHGR.png";
constexpr const char* kMasterReductionBackground = "MeterSorrelMasterGR_2.png";

// Every meter a row builder makes or rebinds goes through here, so that it keeps the channel
// it stands for whatever its address resolves to.
void attachMeter(TMemAPIBasic& api, CMeter* meter, int channel)
{
    // The named address has to be set before this call, and a meter that was attached earlier is
    // unregistered first by the functions that rebind it.
    meter->setProperty(kChannelProperty, channel);
    api.attach(meter, channel);
}

// A nameless copy of the template at an offset from it, taking its address and pictures; null
// when it could not be made.
CMeter* copyMeter(QWidget* frame, const CMeter* model, const QString& address, int offset)
{
    auto* copy = new (std::nothrow) CMeter(frame);
    if (!copy)
        return nullptr;
    copy->setNamedAddress(address);
    copy->setMeterImage(model->meterImage());
    copy->setReductionImage(model->reductionImage());
    copy->move(model->x() + offset, model->y());
    // Qt leaves a child hidden when it is created after its parent was shown, so the copy is shown
    // explicitly.
    copy->show();
    return copy;
}

// A row of count meters at first, first + 1, ...: a gap of 6 after every eighth.
void cloneMeterStrip(QWidget* frame, TMemAPIBasic& api, CMeter* model, int first, int count)
{
    // The template itself is the first meter of the row; the loop therefore starts at 1 and makes
    // count - 1 copies.
    attachMeter(api, model, first);
    const int w = model->width();
    // With a width of 7 the pitch is 13: copy 7 lies 91 to the right of the template, copy 8 at 8
    // * 13 + 6 = 110 and copy 15 at 15 * 13 + 6 = 201. Place and channel both come from i, so a
    // copy that could not be made leaves a gap and the others keep theirs.
    for (int i = 1; i < count; ++i)
        if (CMeter* copy = copyMeter(frame, model, model->namedAddress(), i * (w + 6) + 6 * (i / 8)))
            attachMeter(api, copy, first + i);
}

// A row of count meters in groups of g.
void cloneMeterStripGrouped(QWidget* frame, TMemAPIBasic& api, CMeter* model, int first, int count, int g)
{
    attachMeter(api, model, first);
    const int w = model->width();
    // For a width of 7 and g = 4 the step is 7 * 2 + 2 = 16 and the gap 6: copies 1 to 3 lie at
    // 16, 32 and 48, copy 4 at 64 + 6 = 70. With g = 2 the step is 7 + 2 + 2 = 11 and the gap 3.
    // As g divides i below, it must not be 0.
    const int step = w * (g / 2) + (g == 2 ? 2 : 0) + 2;
    const int gap = g == 4 ? 6 : 3;
    for (int i = 1; i < count; ++i)
        if (CMeter* copy = copyMeter(frame, model, model->namedAddress(), i * step + gap * (i / g)))
            attachMeter(api, copy, first + i);
}

// A row of count meters k steps apart, with 4 more after each of d + 1 divisions.
void cloneMeterStripDivided(QWidget* frame, TMemAPIBasic& api, CMeter* model, int first, int count, int k, int d)
{
    attachMeter(api, model, first);
    const int w = model->width();
    // With k = 2 and a width of 7 the step is 28, which leaves room for a second strip in between:
    // effect_1_input has its meters at x = 233, 261 and 289, effect_2_input at 247, 275 and 303.
    const int step = k * (w + 7);
    // Meters per division. The test d < count keeps the quotient at 1 or more, so i / per cannot
    // divide by zero. For count 3 and d 0 it is 3, i / per stays 0 and no extra gap appears.
    const int per = d >= 0 && d < count ? count / (d + 1) : 1;
    for (int i = 1; i < count; ++i)
        if (CMeter* copy = copyMeter(frame, model, model->namedAddress(), i * step + 4 * (i / per)))
            attachMeter(api, copy, first + i);
}

// A row of count meters of one channel whose parameters are numbered start, start + 1, ... in
// the template's address.
void cloneNumberedMeters(QWidget* frame, TMemAPIBasic& api, CMeter* model, int channel, int start, int count, int k)
{
    // Saved before the template's own address is rewritten, because the copies need the text that
    // still has the placeholder.
    const QString address = model->namedAddress();
    model->unregisterObserver();
    model->setNamedAddress(QString(address).replace(QLatin1String(kPlaceholder), QString::number(start)));
    attachMeter(api, model, channel);
    const int step = k * (model->width() + 7);
    for (int i = 1; i < count; ++i) {
        // The number is in the address, not in the channel: with start 1 and count 8, "kMeterIn%1"
        // becomes kMeterIn1 on the template and kMeterIn2 to kMeterIn8 on the copies, all attached
        // at the same channel. QString::replace changes the string in place, hence the temporary.
        const QString numbered = QString(address).replace(QLatin1String(kPlaceholder), QString::number(start + i));
        if (CMeter* copy = copyMeter(frame, model, numbered, i * step))
            attachMeter(api, copy, channel);
    }
}

CRadioButton* radio(QWidget* group, const char* name, QRect geometry, int onValue, const char* off,
                    const char* tracking, const char* on)
{
    auto* button = new CRadioButton(group, name);
    button->setGeometry(geometry);
    // The buttons of a group share one named address, so this value is what tells them apart and
    // must differ within the group.
    button->setOnValue(onValue);
    button->setOffState(loadPixmap(QLatin1String(off)));
    button->setTrackingState(loadPixmap(QLatin1String(tracking)));
    button->setOnState(loadPixmap(QLatin1String(on)));
    return button;
}

CButtonGroup* buttonGroup(QWidget* frame, const char* name, QRect geometry)
{
    auto* group = new CButtonGroup(frame, name);
    group->setGeometry(geometry);
    group->setFlat(true);
    group->setTitle(QString());
    return group;
}

CPopup* pointSelector(QWidget* frame, const char* name)
{
    auto* popup = new CPopup(frame, name);
    popup->setGeometry(181, 27, 56, 14);
    setForeground(popup, QColor(165, 207, 211));
    setPaletteBackgroundColor(popup, QColor(49, 50, 119));
    popup->setButtonTextColor(QColor(165, 207, 211));
    popup->setFlat(true);
    popup->setColumnsCount(1);
    popup->setLabelSize(QSize(56, 14));
    return popup;
}

} // namespace

KR7KMeterWindow::KR7KMeterWindow(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "KR7KMeterWindow"));
    setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
    buildForm();
    // Needs the finished form, since it looks the widgets up by name, and has to come before
    // postInitialize, which attaches them by the addresses set here.
    languageChange();
    // The size must be final before init(), which fixes the window at the size it has then.
    resize(minimumSizeHint().expandedTo(kMeterFormSize));
    // These two connections form a ring: a new index reaches tabChanged, whose changeTab sets the
    // switcher's image again. The comparison with m_currentPage in tabChanged ends it.
    connect(tabSwitcher, &CPixmapSwitcher::indexChanged, this, &KR7KMeterWindow::tabChanged);
    connect(this, &KR7KMeterWindow::changeTab, tabSwitcher, &CPixmapSwitcher::setCurrentImage);
    init();
}

void KR7KMeterWindow::buildForm()
{
    tabSwitcher = new CPixmapSwitcher(this, "tabSwitcher");
    tabSwitcher->setGeometry(0, 0, 422, 41);
    tabSwitcher->setTabbed(true);
    tabSwitcher->setTabArea(QRect(18, 27, 384, 13));

    meterWidgetStack = new QStackedWidget(this);
    meterWidgetStack->setObjectName(QStringLiteral("meterWidgetStack"));
    // The stack starts at 40 and so covers the last of the switcher's 41 pixel rows; as the later
    // sibling it lies on top.
    meterWidgetStack->setGeometry(0, 40, 422, 564);
    const char* const kPages[kPageCount] = {"WPageInputCH", "WPageMaster", "WPageEffect1_2", "WPageStereo"};
    const char* const kFrames[kPageCount] = {"input_meter_frame", "master_meter_frame", "effectInOut1_4_frame",
                                             "frame4"};
    const char* const kPeakHold[kPageCount] = {"peakHoldButton1", "master_peekHold", "peakHoldButton1_2_2",
                                               "peakHoldButton1_2"};
    QFrame* frames[kPageCount] = {};
    // Pages are added in the order of their numbers, so a page's index in the stack equals its
    // number. The name arrays and kPageBackgrounds are indexed by the same number and must keep
    // that order.
    for (int page = 0; page < kPageCount; ++page) {
        auto* holder = new QWidget(meterWidgetStack);
        holder->setObjectName(QLatin1String(kPages[page]));
        meterWidgetStack->addWidget(holder);
        auto* frame = new QFrame(holder);
        frame->setObjectName(QLatin1String(kFrames[page]));
        frame->setGeometry(0, 0, 422, 564);
        frame->setFrameShape(QFrame::NoFrame);
        setPaletteBackgroundPixmap(frame, loadPixmap(QLatin1String(kPageBackgrounds[page])));
        frames[page] = frame;
        auto* peakHold = new COnOffButton(frame, kPeakHold[page]);
        peakHold->setGeometry(341, 27, 59, 14);
        setKeyPictures(peakHold, "MeterPeakHoldOff.png", "MeterPeakHoldDown.png", "MeterPeakHoldOn.png");
    }
    input_meter_frame = frames[kInputPage];
    master_meter_frame = frames[kMasterPage];
    effectInOut1_4_frame = frames[kEffectPage];
    frame4 = frames[kStereoPage];

    CButtonGroup* inputKinds = buttonGroup(input_meter_frame, "buttonGroup1", {14, 21, 164, 25});
    radio(inputKinds, "gateGRButton1", {6, 6, 46, 14}, kGateGR, "MeterGateGROff.png", "MeterGateGRDown.png",
          "MeterGateGROn.png");
    radio(inputKinds, "compGRButton1", {59, 6, 46, 14}, kCompGR, "MeterCompGROff_2.png", "MeterCompGRDown.png",
          "MeterCompGROn.png");
    radio(inputKinds, "levelButton1", {112, 6, 46, 14}, kLevel, "MeterLevelOff.png", "MeterLevelDown.png",
          "MeterLevelOn.png");
    CButtonGroup* masterKinds = buttonGroup(master_meter_frame, "master_button_group", {14, 27, 164, 16});
    radio(masterKinds, "compGRButton1_2", {59, 0, 46, 14}, kCompGR, "MeterCompGROff_2.png", "MeterCompGRDown.png",
          "MeterCompGROn.png");
    radio(masterKinds, "levelButton1_2", {112, 0, 46, 14}, kLevel, "MeterLevelOff.png", "MeterLevelDown.png",
          "MeterLevelOn.png");
    pointSelector(input_meter_frame, "cPopup1");
    pointSelector(master_meter_frame, "cPopup1_2");

    // The pictures set here are also those of the copies, since copyMeter takes them from the
    // template.
    for (const TTemplate& row : kTemplates) {
        auto* meter = new CMeter(frames[row.page], row.name);
        meter->setGeometry(row.geometry);
        meter->setMeterImage(loadPixmap(QLatin1String(row.lying ? kLyingMeter : kVerticalMeter)));
        if (!row.lying)
            meter->setReductionImage(loadPixmap(QLatin1String(kReductionMeter)));
    }
}

void KR7KMeterWindow::languageChange()
{
    setWindowTitle(tr("Meter"));
    tabSwitcher->setImageList(QStringLiteral(
        "MeterKR7KInputCH_tab.png;MeterKR7KMaster_tab.png;MeterKR7KEffect1-4_tab.png;MeterKR7KStereo_tab.png"));
    tabSwitcher->setPathPrefix(QStringLiteral("images/"));
    tabSwitcher->setUsesPalleteBitmap(true);
    // The peak-hold buttons of all pages share one address and so show one setting. The search
    // covers the whole window: a further COnOffButton would get this address too, unless a later
    // step gives it its own.
    for (COnOffButton* peakHold : findChildren<COnOffButton*>()) {
        peakHold->setText(QString());
        peakHold->setNamedAddress(QStringLiteral("FEkSetupMeterSetup/kMeterSetupPeakHold"));
    }
    // The names must match those given in buildForm, because the widget found is used at once; the
    // same goes for the lookups below.
    for (const char* name : {"gateGRButton1", "compGRButton1", "levelButton1"})
        findChild<CRadioButton*>(QLatin1String(name))
            ->setNamedAddress(QStringLiteral("00kSetupMeterSetup/kMeterSetupModeInput"));
    for (const char* name : {"compGRButton1_2", "levelButton1_2"})
        findChild<CRadioButton*>(QLatin1String(name))
            ->setNamedAddress(QStringLiteral("00kSetupMeterSetup/kMeterSetupModeMaster"));
    const struct
    {
        const char* name;
        const char* address;
    } kPoints[] = {{"cPopup1", "00kSetupMeterSetup/kMeterSetupInpPoint"},
                   {"cPopup1_2", "00kSetupMeterSetup/kMeterSetupOutPoint"}};
    for (const auto& row : kPoints) {
        auto* popup = findChild<CPopup*>(QLatin1String(row.name));
        popup->setLabels(tr("Pre EQ;Pre Fader;Post Fader"));
        popup->setText(tr("Pre EQ"));
        popup->setNamedAddress(QLatin1String(row.address));
    }
    for (const TTemplate& row : kTemplates)
        findChild<CMeter*>(QLatin1String(row.name))->setNamedAddress(QLatin1String(row.address));
}

void KR7KMeterWindow::init()
{
    // No page is current yet. As -1 differs from every tab index, the first tabChanged gets
    // through even for tab 0.
    m_currentPage = -1;
    setAttribute(Qt::WA_StaticContents);
    setFixedSize(size());
    // Maps a tab index to its index in the widget stack, one to one here; tabChanged also takes
    // its upper limit from this list.
    m_pageIds.clear();
    for (int page = 0; page < kPageCount; ++page)
        m_pageIds.append(page);
    // Mode 0 matches the straight order in which bindMeters attaches input channels 0 to 31, so a
    // console that starts in mode 0 needs no mapping.
    m_appliedPairMode = 0;
}

QFrame* KR7KMeterWindow::pageFrame(int page) const
{
    switch (page) {
    case kInputPage: return input_meter_frame;
    case kMasterPage: return master_meter_frame;
    case kEffectPage: return effectInOut1_4_frame;
    case kStereoPage: return frame4;
    default: return nullptr;
    }
}

// Returns -1 for a null pointer and for a meter that attachMeter has not handled yet.
int KR7KMeterWindow::meterChannel(const CMeter* meter)
{
    const QVariant channel = meter ? meter->property(kChannelProperty) : QVariant();
    return channel.isValid() ? channel.toInt() : -1;
}

// Finds the copies as well as the templates, since both are children of the page's frame; a page
// number out of range gives an empty list.
QList<CMeter*> KR7KMeterWindow::meters(int page) const
{
    const QFrame* frame = pageFrame(page);
    return frame ? frame->findChildren<CMeter*>() : QList<CMeter*>();
}

// Runs once, before anything else is attached. A second run would lay new copies over the old
// ones, and the numbered templates would have no placeholder left. The copies have no name, so the
// lookup by name finds the templates alone.
void KR7KMeterWindow::bindMeters(TMemAPIBasic& api)
{
    const auto model = [this](const char* name) { return findChild<CMeter*>(QLatin1String(name)); };
    // The window numbers its meters through: inputs take channels 0 to 47 in three strips of 16,
    // the two master groups 48 to 55 and 56 to 63, and the stereo pair 64 and 65.
    cloneMeterStrip(input_meter_frame, api, model("meter_01"), 0, 16);
    cloneMeterStrip(input_meter_frame, api, model("meter_25"), 16, 16);
    cloneMeterStrip(input_meter_frame, api, model("meter_49"), 32, 16);
    cloneMeterStripGrouped(master_meter_frame, api, model("meter_AUX_1"), 48, 8, 4);
    cloneMeterStripGrouped(master_meter_frame, api, model("meter_bus_1"), 56, 8, 4);
    // With a count of 1 the loop makes no copy, so only the template is attached.
    cloneMeterStripGrouped(master_meter_frame, api, model("meter_stereo_l"), 64, 1, 4);
    cloneMeterStripGrouped(master_meter_frame, api, model("meter_stereo_r"), 65, 1, 4);
    // The stereo page shows the same two channels, 64 and 65, as the stereo pair of the master
    // page.
    attachMeter(api, model("stereo_meterL"), 64);
    attachMeter(api, model("stereo_meterR"), 65);
    cloneNumberedMeters(effectInOut1_4_frame, api, model("effect_meter_1_input"), 0, 1, 8, 1);
    cloneNumberedMeters(effectInOut1_4_frame, api, model("effect_meter_1_output"), 0, 1, 8, 1);
    for (const char* name : {"effect_1_input", "effect_2_input", "effect_1_output", "effect_2_output"})
        cloneMeterStripDivided(effectInOut1_4_frame, api, model(name), 1, 3, 2, 0);
}

void KR7KMeterWindow::postInitialize(TMemAPIBasic& api)
{
    bindMeters(api);
    // Must be set before the slots are called below, because setMeterKind and applyPairMode return
    // without it; bindMeters gets the API as an argument and has tagged every meter with its
    // channel by now.
    m_api = &api;
    const struct
    {
        const char* address;
        void (KR7KMeterWindow::*slot)(int);
    } kModes[] = {
        {"00kSetupMeterSetup/kMeterSetupModeInput", &KR7KMeterWindow::handle_meterModeInputChange},
        {"00kSetupMeterSetup/kMeterSetupModeMaster", &KR7KMeterWindow::handle_meterModeMasterChange},
    };
    for (const auto& mode : kModes) {
        auto* notifier = new CSimpleNotifier(this);
        notifier->setNamedAddress(QLatin1String(mode.address));
        // Attached first, so that the notifier's value can be passed to the slot by hand and the
        // page opens in the console's current mode. The signal is connected after that and brings
        // the later changes.
        api.attach(notifier, 0);
        (this->*mode.slot)(notifier->value());
        connect(notifier, &CSimpleNotifier::valueChanged, this, mode.slot);
    }
    auto* pairMode = new CSimpleNotifier(this);
    pairMode->setNamedAddress(pairModeAddress(0));
    api.attach(pairMode, 0);
    // Comes after the mode slots, which keep each meter's channel, so the order of these two steps
    // does not change the result: one sets addresses, the other channels.
    handle_pairModeChange(pairMode->value(), pairMode);
    connect(pairMode, &CSimpleNotifier::valueChangedObj, this, &KR7KMeterWindow::handle_pairModeChange);
}

// The page's picture changes before the meters are bound again: a meter's face holds the part of
// the picture behind it, taken when it is drawn, and a silent meter is not drawn again until its
// level moves.
void KR7KMeterWindow::handle_meterModeInputChange(int kind)
{
    // Both reduction kinds share one background; only kLevel brings back the picture the page was
    // built with.
    setPaletteBackgroundPixmap(
        input_meter_frame,
        loadPixmap(QLatin1String(kind != kLevel ? kInputReductionBackground : kPageBackgrounds[kInputPage])));
    setMeterKind(input_meter_frame, kind);
}

// Works as for the input page, picture first and meters second. The master page offers no gate
// button, as gate reduction has an address for inputs only.
void KR7KMeterWindow::handle_meterModeMasterChange(int kind)
{
    setPaletteBackgroundPixmap(
        master_meter_frame,
        loadPixmap(QLatin1String(kind != kLevel ? kMasterReductionBackground : kPageBackgrounds[kMasterPage])));
    setMeterKind(master_meter_frame, kind);
}

void KR7KMeterWindow::setMeterKind(QWidget* frame, int kind)
{
    if (!m_api || !frame)
        return;
    // Level is the default: a kind other than kCompGR and kGateGR gets the level list with
    // reduction mode off.
    const char* address = kListA;
    bool reduction = false;
    if (kind == kCompGR) {
        address = kCompGRList;
        reduction = true;
    } else if (kind == kGateGR) {
        address = kGateGRAddress;
        reduction = true;
    }
    const QString text = QLatin1String(address);
    // Held over the whole loop, so that other holders of this lock find either the old bindings or
    // the new ones, not a mixture.
    std::lock_guard lock(*m_api);
    for (CMeter* meter : frame->findChildren<CMeter*>()) {
        // Read from the property, so a channel that applyPairMode has moved stays moved when the
        // mode changes.
        const int channel = meterChannel(meter);
        // The old binding is dropped before the address changes; attachMeter then binds the meter
        // under the new address.
        meter->unregisterObserver();
        meter->setNamedAddress(text);
        meter->setReductionMode(reduction);
        attachMeter(*m_api, meter, channel);
    }
}

void KR7KMeterWindow::handle_pairModeChange(int value, CSimpleNotifier* notifier)
{
    // Only pair mode A, attached at channel 0, concerns this window. A repeated value is dropped,
    // because applyPairMode starts from the channels the meters hold now and would map them a
    // second time.
    if (!notifier || notifier->channel() != 0 || value == m_appliedPairMode)
        return;
    // Covers the first block of 32 channels; the third input strip, channels 32 to 47, stays as
    // bindMeters attached it.
    applyPairMode(input_meter_frame, 0, 32, value != 0);
    m_appliedPairMode = value;
}

void KR7KMeterWindow::applyPairMode(QWidget* frame, quint16 first, quint16 end, bool vertical)
{
    if (!m_api || !frame)
        return;
    std::lock_guard lock(*m_api);
    for (CMeter* meter : frame->findChildren<CMeter*>()) {
        const int channel = meterChannel(meter);
        // The end is exclusive. A meter without a channel reads as -1 and is skipped here too.
        if (channel < first || channel >= end)
            continue;
        meter->unregisterObserver();
        // attachMeter stores the mapped channel as the meter's new one, and the next change of
        // mode starts from that.
        attachMeter(*m_api, meter, mapPairChannel(channel, vertical, true));
    }
}

void KR7KMeterWindow::tabChanged(int index)
{
    if (index == m_currentPage || index < 0 || index >= m_pageIds.size())
        return;
    // Set before changeTab is emitted: if the switcher reports the same index back, the test above
    // returns and the signals do not circle.
    m_currentPage = index;
    meterWidgetStack->setCurrentIndex(m_pageIds[index]);
    emit changeTab(index);
}
