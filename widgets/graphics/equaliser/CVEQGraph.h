#pragma once
// The frequency-response display of the six-band equaliser add-on: on its label picture (the
// editor form sets "VEQGraphbackground.png") a level scale, a logarithmic frequency scale, the
// response of the whole equaliser in white, one curve per band in the band's colour and a
// handle per band. Dragging a handle edits the band's gain (up and down) and frequency
// (sideways) relative to where it was grabbed; zoom, flat and default are slots the editor
// connects.
//
// Binding: the named address kNamedAddress ("FEkEffect", without a parameter) attaches the
// graph at its effect unit; it watches parameters 16-41 (kEffectParam1-26) and the effect type
// of that unit and the console's sample rate (the memory API's internal notifier) and addresses
// the parameters itself. Each parameter goes through its mapper (VEQParam.h) into the model;
// the mappers are made from the cell ranges the effect catalogue gives for the unit's type, at
// the first refresh, at every refresh that finds another unit or type than they were made for,
// and whenever the editor asks (buildParamList). A re-attach lets go of the previous unit's
// parameters; the sample-rate connection is made once.
// Writes (a drag, flat, default) use all cell flags and go to the console; the graph redraws
// when they come back as refreshes. A press records the twelve band frequencies and gains as
// one undo step (through the editor's event filter), so one drag is one step. A change of the
// sample rate sends every band frequency to the console again (one step off, then back), with
// no undo step.
//
// Threads: GUI thread. A notification that arrives elsewhere becomes one posted refresh.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/graphics/equaliser/CVEQFilterModel.h"
#include "widgets/graphics/equaliser/VEQParam.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPolygon>
#include <QRect>
#include <QStringList>

#include <array>
#include <complex>
#include <memory>
#include <vector>

class CVEQGraph : public TPictureWidget<QLabel>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES

public:
    static constexpr const char* kNamedAddress = "FEkEffect";
    static constexpr const char* kBackgroundImage = "VEQGraphbackground.png";
    static constexpr const char* kHandleImage = "VEQPointer.png";
    // Handle frames, stacked: band b at b - 1, band b while dragged at b + 5.
    static constexpr int kHandleFrames = 12;

    explicit CVEQGraph(QWidget* parent = nullptr, const char* name = nullptr);
    ~CVEQGraph() override;

    // The size of the palette's background picture when there is one, else 40 x 30.
    QSize sizeHint() const override;
    // The 26 parameters of the unit and, once, the sample-rate notifier.
    void registerObserver() override;
    // Makes the 26 mappers anew from the cell ranges of the memory API for the unit's effect
    // type; the editor calls it when its unit holds the equaliser.
    void buildParamList(TMemAPIBasic* api);

    // Draws the whole graph into the back buffer (what a paint shows) and returns it.
    const QPixmap& render();

    const CVEQFilterModel& model() const { return m_model; }
    // The mapper of position 0-25, null before the list is built.
    const VEQParam* mapper(int position) const;
    QRect graphRect() const { return m_graphRect; }
    double levelTop() const { return m_levelTop; }
    double levelBottom() const { return m_levelBottom; }
    double frequencyLow() const { return m_frequencyLow; }
    double frequencyHigh() const { return m_frequencyHigh; }
    // Whether band 1 (band 6) has a gain: false draws its handle on 0 dB and keeps drags level.
    bool gainStatus(int band) const;
    int selectedBand() const { return m_selectedBand; }
    bool isDragging() const { return m_dragging; }
    // The centre of band b's handle (1-6) in widget coordinates, as it is drawn.
    QPoint handlePosition(int band) const;
    // The nine labels of the level scale, top to bottom.
    QStringList levelScaleTexts() const;
    // The frequency scale's ticks from the left: the column (0 at the graph's left edge) and the
    // label, empty for a minor tick.
    struct TFrequencyTick
    {
        int column;
        QString label;
    };
    std::vector<TFrequencyTick> frequencyScaleTicks() const;
    // Refreshes that reached the model, and paints.
    int refreshCount() const { return m_refreshes; }
    int paintCount() const { return m_paints; }

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
    // Pass-filter bands off, every gain to the middle of its raw range (0 dB).
    void doFlat();
    // kEffectParam1-27 to the defaults of the unit's type.
    void doDefault();
    // The console's sample rate changed: the model is redesigned at the new rate, and every band
    // frequency goes to the console again.
    void handle_sampleFreqChange(int code);
    // Halves the level span down to +-1.125 dB; doubles it up to +-72 dB.
    void doZoomIn();
    void doZoomOut();
    // The band-1 (band-6) type selector's value: types 2 and up (the shelves) have a gain.
    void setG1Status(int type);
    void setG6Status(int type);

signals:
    // For the editor form's connections; the graph emits neither.
    void setEq1SelDisabled(bool disabled);
    void setEq6SelDisabled(bool disabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void write(int param, int value);
    void writeEditValue();
    void hitTestBand(QPoint at, int band);
    void updateFrequencyRange();
    void drawLevelScale(QPainter& painter) const;
    void drawFrequencyScale(QPainter& painter) const;
    void drawCurves(QPainter& painter);
    // Pixel offsets in the graph from levels and frequencies; saturated, never undefined.
    int levelOffset(double level, int height) const;
    int frequencyOffset(double frequency, int width) const;

    // What the mappers were made for: their ranges are those of one effect type in one unit.
    struct TMapperSource
    {
        const TMemAPIBasic* api = nullptr;
        int unit = -1;
        int type = -1;
        bool operator==(const TMapperSource&) const = default;
    };
    TMapperSource mapperSource(TMemAPIBasic* api) const;

    QRect m_graphRect{28, 21, 474, 140};
    double m_levelTop = 18;
    double m_levelBottom = -18;
    double m_frequencyLow = 20;
    double m_frequencyHigh = 20000;
    CVEQFilterModel m_model;
    std::vector<std::unique_ptr<VEQParam>> m_mappers;
    TMapperSource m_mapperSource;
    bool m_resendingFrequencies = false;
    QPixmap m_handles;
    bool m_gainStatus1 = true;
    bool m_gainStatus6 = true;

    // The drag.
    int m_selectedBand = 0;
    bool m_dragging = false;
    bool m_gainEditable = false;
    QPoint m_pressAt;
    float m_dragStartFrequency = 0;
    float m_dragStartGain = 0;
    float m_hitFrequency = 0;
    float m_hitGain = 0;
    float m_hitQ = 0;
    int m_hitFrequencyIndex = -1;
    int m_hitGainIndex = -1;
    int m_hitQIndex = -1;
    int m_editModelIndex = -1;
    float m_editValue = 0;

    QPointer<QObject> m_sampleRateNotifier;
    // The curves by column, kept while the frequency axis, the sample rate and a band's design
    // stay: a drag redesigns one band, and only that band's curve and the whole one are read
    // again.
    struct TCurveCache
    {
        double low = 0;
        double high = 0;
        double rate = 0;
        int width = -1;
        std::vector<std::complex<double>> points;                            // where each column is read
        std::array<std::vector<double>, CVEQFilterModel::kBands + 1> levels; // dB, by part
        std::array<std::vector<std::complex<double>>, 4> peaks;              // k H of bands 2-5
        std::array<uint32_t, CVEQFilterModel::kBands> generation{};
        std::array<bool, CVEQFilterModel::kBands> valid{};
    };
    void updateCurveCache(int width);

    TCurveCache m_cache;
    std::array<QPolygon, CVEQFilterModel::kBands + 1> m_curves; // kept between paints
    int m_refreshes = 0;
    int m_paints = 0;
};
