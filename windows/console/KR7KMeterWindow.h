#pragma once
// The meter window: the console's live meters on four pages chosen by a picture tab strip: the
// 48 input channels, the master section (AUX 1-8, buses 1-8, stereo L and R), the inputs and
// outputs of the four effect units, and a lying stereo pair. The form places one template meter
// per row; binding the window clones each template into its row (at the offsets the console's
// pictures are drawn for) and attaches every copy at its own channel or parameter.
//
// The console's meter setup decides what the input and master meters show: the level, the
// compressor's or (inputs only) the gate's gain reduction, each with its own background; the
// scene pair mode A reorders the meters of inputs 1-32 so that the two channels of a pair stand
// one above the other. Both re-bind every meter of a page under one hold of the API mutex, and
// each meter keeps the channel it stands for (meterChannel) through both.
//
// The shell opens it as window type 29 through MeterWindowHelper, attaches it at channel 0 and
// calls postInitialize once; the page shown is the window's private data. The window writes no
// cell itself: its radios, point selectors and peak-hold keys are bound controls.
// Threads: GUI thread only (notifier slots run there; the meters take their data from the meter
// service).

#include <QList>
#include <QWidget>

class CMeter;
class CPixmapSwitcher;
class CSimpleNotifier;
class QFrame;
class QStackedWidget;
class TMemAPIBasic;

class KR7KMeterWindow : public QWidget
{
    Q_OBJECT

public:
    enum EPage { kInputPage = 0, kMasterPage = 1, kEffectPage = 2, kStereoPage = 3, kPageCount = 4 };
    // Meter kinds of the console's meter setup.
    enum EMeterKind { kLevel = 0, kCompGR = 1, kGateGR = 2 };

    KR7KMeterWindow(QWidget* parent, const char* name = nullptr, Qt::WindowFlags flags = {});

    TMemAPIBasic* memoryAPI() const { return m_api; }
    // The page chosen last; -1 until one is.
    int currentPage() const { return m_currentPage; }
    int appliedPairMode() const { return m_appliedPairMode; }
    QFrame* pageFrame(int page) const;
    CPixmapSwitcher* tabStrip() const { return tabSwitcher; }
    QStackedWidget* pageStack() const { return meterWidgetStack; }

    // The channel (or effect unit) a meter was last attached at by this window; -1 for a meter
    // it never attached.
    static int meterChannel(const CMeter* meter);
    // Every meter of a page's frame.
    QList<CMeter*> meters(int page) const;

public slots:
    virtual void tabChanged(int index);
    virtual void postInitialize(TMemAPIBasic& api);
    virtual void handle_pairModeChange(int value, CSimpleNotifier* notifier);
    virtual void handle_meterModeInputChange(int kind);
    virtual void handle_meterModeMasterChange(int kind);
    virtual void applyPairMode(QWidget* frame, quint16 first, quint16 end, bool vertical);
    virtual void setMeterKind(QWidget* frame, int kind);
    virtual void languageChange();

signals:
    void changeTab(int index);

private:
    void buildForm();
    void init();
    void bindMeters(TMemAPIBasic& api);

    QList<int> m_pageIds;
    int m_currentPage = -1;
    TMemAPIBasic* m_api = nullptr;
    int m_appliedPairMode = 0;

    CPixmapSwitcher* tabSwitcher = nullptr;
    QStackedWidget* meterWidgetStack = nullptr;
    QFrame* input_meter_frame = nullptr;
    QFrame* master_meter_frame = nullptr;
    QFrame* effectInOut1_4_frame = nullptr;
    QFrame* frame4 = nullptr;
};
