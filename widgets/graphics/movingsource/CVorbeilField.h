#pragma once
// The motion field of the Vorbeil editor (effect type 63): a map of the scene with the
// listener in the middle, on a zoomable ground whose pattern follows the air absorption, with
// a grid, the source's parabolic path through its vertex, the start, transit and end markers
// and, while the console is online and its time reference runs the effect, the moving source.
// The transit bearing and distance read above the field, the grid's scale below it.
//
// Pointing at the path shows a ring through the two curvature handles, a line towards the
// inside of the bend and four handles: the two curvature handles bend the path, the offset
// handle moves its vertex, the rotation handle turns it. A drag writes the unit's parameters
// as it goes (arrow keys nudge the held handle instead, and the pointer then no longer drags
// until the button is let go); the editor's event filter records the four path cells when the
// gesture starts, so one drag is one undo step. Short guide animations (150 ms, on an
// IApiClock) grow the ring, the rotation circle and the curvature arms.
//
// The geometry is computed by the model (CVorbeilFieldModel) when the editor asks for it
// (recalculate, setSpeed, setTimeCode, the zoom slots) and on every drag step; the unit's
// parameter changes only repaint, with the geometry as last computed. The walk writes the
// unit's frame path, which the pitch graph reads.
//
// Painting is double-buffered through the erase picture and never throws: a picture strip
// that is missing or too short skips its layer.
//
// Threads: GUI thread; process ignores calls from other threads.

#include "memory/api/binding/BoundMembers.h"
#include "memory/api/cells/TApiClock.h"
#include "widgets/graphics/movingsource/CVRBLMemProxy.h"
#include "widgets/graphics/movingsource/CVorbeilFieldModel.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CSimpleNotifier;
namespace VorbeilHelpers {
class CCircleSpreadAnimation;
class CLineStretchAnimation;
} // namespace VorbeilHelpers

class CVorbeilField : public TPictureWidget<QWidget>, public VorbeilHelpers::CVRBLMemProxy
{
    Q_OBJECT
    KR_BOUND_PROPERTIES

public:
    static constexpr const char* kPatternImage = "vrbl_bak_fld.png";
    static constexpr const char* kScaleLabelImage = "vrbl_txt_unt.png";
    static constexpr const char* kCurvatureHandleImage = "vrbl_hnd_crv.png";
    static constexpr const char* kOffsetHandleImage = "vrbl_hnd_ofs.png";
    static constexpr const char* kRotationHandleImage = "vrbl_hnd_rot.png";
    static constexpr const char* kListenerImage = "vrbl_pnt_lis.png";
    static constexpr const char* kStartImage = "vrbl_pnt_kys.png";
    static constexpr const char* kEndImage = "vrbl_pnt_kye.png";
    static constexpr const char* kTransitImage = "vrbl_pnt_tst.png";
    static constexpr const char* kSourceImage = "vrbl_pnt_src.png";
    static constexpr int kAnimationMs = 150;
    static constexpr int kMostAirAbsorption = 100;
    static constexpr int kMostPattern = 10;

    enum EAnimation : int { kRingAnimation, kRotationAnimation, kRearArmAnimation, kFrontArmAnimation };

    explicit CVorbeilField(QWidget* parent = nullptr, const char* name = nullptr);
    ~CVorbeilField() override;

    QSize sizeHint() const override { return {286, 282}; }
    // Fourteen notifiers that repaint the field; those of an earlier registration go.
    void registerObserver() override;
    // The clock of the guide animations (null: the steady clock).
    void setClock(IApiClock* clock);

    // The editor's model calls: the walk and all derived geometry, the hover test, a repaint.
    void recalculate();
    // The moving source's world position in the frame the console reports; none while the
    // frame path is empty. Return to zero (or play with the trigger flag) stands it on the first
    // point and writes the current frame 0.
    std::optional<VorbeilMaths::TWorldPoint> currentSourcePosition();
    const VorbeilMaths::CVorbeilFieldModel& model() const { return m_model; }

    // Pictures: the ground pattern of a number, the scale label of the grid step shown. Both
    // throw std::invalid_argument when the strip has no such frame.
    const QPixmap& patternPixmap(int number) const;
    const QPixmap& scaleLabelPixmap() const;
    // The picture of a handle (type 0-3) or point (type 0, the listener) in a state (0 or 1);
    // std::invalid_argument for any other pair.
    const QPixmap& handlePixmap(int type, int state) const;
    const QPixmap& pointPixmap(int type, int state) const;
    int patternCount() const { return int(m_patterns.size()); }
    // The pattern the ground shows: by air absorption and zoom slider.
    int patternNumber() const;
    int airAbsorption() const { return m_airAbsorption; }
    // How often the run's times were taken in again (setTimeCode), for the editor's tests.
    int timeCodeUpdates() const { return m_timeCodeUpdates; }

    // Where a picture placed on a point has its top-left corner.
    static QPoint centeredOrigin(const QPoint& point, const QSize& size);
    static void drawCenteredPixmap(QPainter* painter, const QPoint& point, const QPixmap& image);
    // The bearing and the distance as the labels write them.
    static QString directionText(int bearing, int distance);
    static QString distanceText(int distance);

    // Hit testing: a handle's square (throws for a type outside 0-3), the handle under a point.
    QRect handleRect(int type);
    int handleAt(const QPoint& point);
    QPoint handlePixel(int type);

    // The pointer.
    int pressedHandle() const { return m_pressed; }
    int hoveredHandle() const { return m_hovered; }
    bool isDragging() const { return m_dragging; }
    bool isInside() const { return m_inside; }
    bool isKeyNudged() const { return m_keyNudged; }
    bool isAnimationRunning(EAnimation animation) const;

    // What the last paint drew.
    struct TPaintRecord
    {
        std::vector<std::pair<int, int>> handles; // type, state
        QColor pathColour;                        // at the path's start
        bool ring = false;
        QColor ringColour;
        bool directionLine = false;
        bool rotationCircle = false;
        bool arms = false;
        bool source = false;
        QPoint sourcePixel;
        int pattern = -1;
        double scaleLabel = -1; // the grid step of the label drawn
        int skippedLayers = 0;  // layers whose picture was missing
    };
    const TPaintRecord& lastPaint() const { return m_record; }
    // Draws the whole field into the erase picture, as a paint does, and returns it.
    const QPixmap& render();
    // Draws the layers with this painter (null: nothing, counted as a skipped layer).
    void drawLayers(QPainter* painter);

public slots:
    // Kind 3 (save) appends the vertex, angle and curvature; every other kind does nothing.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() {}
    void getZoom(double zoom);
    void setZoom(double slider);
    void setZoom(int slider);
    void zoomFitAct();
    void calcPoints();
    void setSpeed();
    void setTimeCode();
    bool setAirAbsorption(int airAbs);

signals:
    void setZoomSlider(int slider);

protected:
    // Paints everything now.
    virtual void paintBuffered();
    // The layers; each throws VorbeilHelpers::NullPointerException for a null painter.
    virtual void drawPositionLabels(QPainter* painter);
    virtual void drawZoomScale(QPainter* painter);
    virtual void drawGroundPattern(QPainter* painter);
    virtual void drawOriginMark(QPainter* painter);
    virtual void drawGrid(QPainter* painter);
    virtual void drawPath(QPainter* painter);
    virtual void drawMarkers(QPainter* painter);
    virtual void drawKeyPoints(QPainter* painter);
    virtual void drawStartCircle(QPainter* painter);
    virtual void drawStartRing(QPainter* painter);
    virtual void drawStartLines(QPainter* painter);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadPictures();
    void releaseNotifiers();
    // A drag step or a key: the geometry again, the hover test, a deferred repaint.
    void afterEdit();
    void applyWrites(const std::vector<VorbeilMaths::TParamWrite>& writes);
    void updateHover(const QPoint& point);
    // The hover animation of a handle, forward or in reverse.
    void startHoverAnimation(int handle, bool reverse);
    QPoint vertexPixel();
    QPoint pixel(VorbeilMaths::TWorldPoint p) const;
    template <class Layer>
    void safely(Layer layer);

    VorbeilMaths::CVorbeilFieldModel m_model;
    int m_airAbsorption = 0;
    int m_timeCodeUpdates = 0;

    // The pointer.
    int m_pressed = VorbeilMaths::kNoHandle;
    int m_hovered = VorbeilMaths::kNoHandle;
    bool m_dragging = false;
    bool m_inside = false;
    bool m_keyNudged = false;
    QPoint m_lastPointer;

    // The band of the pattern strip that holds a pattern; thrown for a number it lacks.
    QRect patternSource(int number) const;

    // Pictures: the strip of the patterns (drawn from in place), each pattern cut from it only
    // when asked for alone; handles and points by (type, state), scale labels by grid step.
    QPixmap m_patternStrip;
    int m_patternCount = 0;
    mutable std::vector<QPixmap> m_patterns;
    std::map<std::pair<int, int>, QPixmap> m_handleImages;
    std::map<std::pair<int, int>, QPixmap> m_pointImages;
    std::map<double, QPixmap> m_scaleLabels;
    QPixmap m_startImage;
    QPixmap m_endImage;
    QPixmap m_transitImage;
    QPixmap m_sourceImage;

    std::unique_ptr<VorbeilHelpers::CCircleSpreadAnimation> m_ring;
    std::unique_ptr<VorbeilHelpers::CCircleSpreadAnimation> m_rotationCircle;
    std::unique_ptr<VorbeilHelpers::CLineStretchAnimation> m_rearArm;
    std::unique_ptr<VorbeilHelpers::CLineStretchAnimation> m_frontArm;

    // The four cells the undo records keep, then the ten that only repaint.
    QList<QPointer<CSimpleNotifier>> m_keptNotifiers;
    QList<QPointer<CSimpleNotifier>> m_otherNotifiers;
    TPaintRecord m_record;
};
