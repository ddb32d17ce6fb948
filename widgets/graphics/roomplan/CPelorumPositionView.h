#pragma once
// The room plan of the Pelorum surround effect (effect type 62, room early reflections): over a
// 281 x 281 field it draws the room's outline with a metre grid, the sound source and the
// listener with their headings and, when the effect's automation moves one of them, the start
// and key positions of the movement with the path between them, the listener's loudspeakers
// and the lit position marks. The user selects objects (click, Shift-click, rubber band),
// moves them, scales them with Control and turns them with Alt about a pivot (the modifier may
// change in the middle of a gesture), aims the headings, reshapes the room at its corners and
// drags the path; arrow keys nudge the same.
//
// Positions are room units 0-126 (63 the centre, front up). Source and listener are drawn
// within the room's reach; a stored position beyond it stays in the memory and shows as a ghost.
//
// Binding: the named address kNamedAddress attaches the view at its effect unit; registration
// makes one notifier per parameter read (eleven of them are the cells an undo step saves) and
// one for the scene's surround mode, replacing those of an earlier registration. Every edit is
// written at once with all cell flags and sent to the console; the view ignores the echo of its
// own writes and rebuilds itself once after them.
//
// Undo: the proxy's disabledUI stays set, so the memory API's filter, run by the toolkit, leaves
// the view alone; event() runs the memory API's filter itself with the flag cleared (never for
// a Control or Alt key), so that each mouse gesture and each run of keys is one undo step.
//
// Marks: the process-wide mark store (CPelorumMarkStore); setMark stores the selected objects'
// positions, the three light slots choose which marks this view draws.
//
// Fades (heading rays, guides, room handles) advance one of their 16 steps per repaint, driven
// by a zero-interval timer on an IApiClock, the process's steady clock unless setClock gives
// another.
//
// Threads: GUI thread only; process ignores calls from other threads.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/graphics/roomplan/PelorumGeometry.h"
#include "widgets/toolkit/TAnimationTimer.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QCursor>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPolygon>
#include <QRect>

#include <array>
#include <optional>

class CSimpleNotifier;
class QKeyEvent;

class CPelorumPositionView : public TPictureWidget<QFrame>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES

public:
    static constexpr const char* kNamedAddress = "FEkEffect/";
    static constexpr int kObjectCount = 5;
    static constexpr int kMarkCount = 10;
    static constexpr int kFadeSteps = 16;

    // Objects, by index: the same indexes serve the selection, the drawing order and the marks.
    enum EObject : int { kSource = 0, kListener = 1, kStart = 2, kKey1 = 3, kKey2 = 4 };
    // What a gesture holds.
    enum ETarget : int {
        kTargetRoomHandle = 5,
        kTargetPathHandle = 6,
        kTargetSourceGhost = 7,
        kTargetListenerGhost = 8,
        kTargetSourceHeading = 9,
        kTargetListenerHeading = 10,
        kTargetStartHeading = 11,
        kTargetNone = 12,
    };
    enum ETransform : int { kTransformMove = 0, kTransformScale = 1, kTransformRotate = 2, kNoTransform = 3 };
    enum EFade : int { kFadeSourceRay, kFadeListenerRay, kFadeStartRay, kFadeScaleGuides, kFadeRotationGuides,
                       kFadeRoomHandles, kFadeCount };
    enum EFadeState : int { kFadingIn = 0, kFadingOut = 1, kShown = 2, kHidden = 3 };
    // The effect's parameters the view reads (kEffectParamN).
    enum EParam : int {
        kSrcLr = 1, kSrcFr = 2, kSrcDir = 3, kSrcType = 4, kLisLr = 5, kLisFr = 6, kLisDir = 7, kScale = 9,
        kAspect = 10, kSrcMode = 13, kLisMode = 14, kIniDir = 18, kAuto = 19, kPbMode = 20, kKey1Frame = 22,
        kKey2Frame = 23, kSmooth = 24, kStartPos = 30, kKey1Pos = 31, kKey2Pos = 32,
    };
    // AUTO: which object the effect moves.
    enum EAuto : int { kAutoSource = 0, kAutoOff = 1, kAutoListener = 2 };
    static constexpr int kModeForward = 1;
    static constexpr int kModeLocked = 2;
    static constexpr int kPlayLoop = 2;

    // The pictures (from the host's image library, else "images/").
    static constexpr const char* kSourceImage = "plrm_pnt_src.png";
    static constexpr const char* kListenerImage = "plrm_pnt_lis.png";
    static constexpr const char* kSourceGhostImage = "plrm_pnt_sgh.png";
    static constexpr const char* kListenerGhostImage = "plrm_pnt_lgh.png";
    static constexpr const char* kSourceKeyImages[3] = {"plrm_pnt_sks.png", "plrm_pnt_sk1.png", "plrm_pnt_sk2.png"};
    static constexpr const char* kListenerKeyImages[3] = {"plrm_pnt_lks.png", "plrm_pnt_lk1.png", "plrm_pnt_lk2.png"};
    static constexpr const char* kRoomHandleImage = "plrm_hnd_rom.png";
    static constexpr const char* kPathHandleImage = "plrm_hnd_trj.png";
    static constexpr const char* kShiftImage = "plrm_idc_sft.png";
    static constexpr const char* kControlImage = "plrm_idc_ctr.png";
    static constexpr const char* kAltImage = "plrm_idc_alt.png";
    static constexpr const char* kLeftNameImage = "plrm_idc_name_l.png";
    static constexpr const char* kRightNameImage = "plrm_idc_name_r.png";
    static constexpr const char* kShiftCursorImage = "plrm_cur_arw_sft.png";
    static constexpr int kPointSize = 19;
    static constexpr int kHandleSize = 9;

    explicit CPelorumPositionView(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPelorumPositionView() override;

    QSize sizeHint() const override { return {322, 322}; }
    // One notifier per parameter read; those of an earlier registration go.
    void registerObserver() override;
    // The clock of the fade timer (null: the steady clock).
    void setClock(IApiClock* clock);
    // Draws the whole view into its back buffer (one repaint, one fade step) and returns it.
    const QPixmap& render();

    // The mark store, as the editor and the buttons read it.
    static int markPointCount(int mark);
    static int markPointX(int mark, int point);
    static int markPointY(int mark, int point);

    // The model, as drawn.
    bool valuesLoaded() const { return m_valuesLoaded; }
    int positionLr(int object) const { return m_lr[size_t(object)]; }
    int positionFr(int object) const { return m_fr[size_t(object)]; }
    // Source and listener as stored (before the room's reach clamps them).
    int storedLr(int object) const { return m_storedLr[size_t(object)]; }
    int storedFr(int object) const { return m_storedFr[size_t(object)]; }
    QPoint pixel(int object) const { return {m_px[size_t(object)], m_py[size_t(object)]}; }
    QPoint ghostPixel(int object) const { return {m_gx[size_t(object)], m_gy[size_t(object)]}; }
    QRect roomRect() const { return m_room; }
    int halfWidth() const { return m_halfWidth; }
    int halfDepth() const { return m_halfDepth; }
    float pixelsPerMetre() const { return m_ppm; }
    int heading(int object) const { return m_heading[size_t(object)]; }
    bool isShown(int object) const { return m_shown[size_t(object)]; }
    bool isSelected(int object) const { return m_selected[size_t(object)]; }
    int selectedCount() const { return m_selectedCount; }
    bool hasHeadingHandle(int object) const { return m_triangleShown[size_t(object)]; }
    QPolygon headingTriangle(int object) const { return m_triangle[size_t(object)]; }
    // Top-most first: objects 0-4, 5 the room handles, 6 the path handles.
    const std::array<int, 7>& drawingOrder() const { return m_order; }
    int dragTarget() const { return m_dragTarget; }
    int pressTarget() const { return m_pressTarget; }
    int transformMode() const { return m_transformMode; }
    bool isScaleMode() const { return m_scaleMode; }
    bool isRotateMode() const { return m_rotateMode; }
    bool isShiftCursor() const { return m_shiftCursor; }
    bool isMouseInside() const { return m_mouseInside; }
    int fadeState(int fade) const { return m_fadeState[size_t(fade)]; }
    int fadeCounter(int fade) const { return m_fadeCount[size_t(fade)]; }
    bool isFadeTimerRunning() const { return m_fadeTimer.isActive(); }
    QRect rubberBand() const { return m_band; }
    QPoint pivotPixel() const { return {m_pivotPx, m_pivotPy}; }
    // The path handles of the last paint.
    int pathHandleCount() const { return m_pathHandleCount; }
    QPoint pathHandle(int i) const { return m_pathHandles[size_t(i)]; }
    bool isMarkLit(int mark) const { return mark >= 0 && mark < kMarkCount && m_markLit[size_t(mark)]; }
    bool isMarkHighlighted(int mark) const { return mark >= 0 && mark < kMarkCount && m_markHigh[size_t(mark)]; }
    // The information bar of the last paint: the two objects and the texts between them.
    int leftObject() const { return m_infoLeft; }
    int rightObject() const { return m_infoRight; }
    QString bearingText(bool ofRight) const { return ofRight ? m_bearingRightText : m_bearingLeftText; }
    QString distanceText() const { return m_distanceText; }
    // The grid lines of the last paint, each side of the centre.
    int gridLinesLeft() const { return m_gridLeft; }
    int gridLinesRight() const { return m_gridRight; }
    // The loudspeakers of the last paint: true when drawn as circles.
    bool speakersAsCircles() const { return m_speakerCircles; }
    int speakerCount() const { return m_speakerCount; }
    int paintCount() const { return m_paints; }

public slots:
    // Kind 3 (save) appends the eleven edited cells; every other kind does nothing.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { valueChange(); }
    void markChange(int mark);
    void valueChange() { valueChange(false); }
    // immediate: the view's own call after it wrote; repaints at once and keeps the gesture.
    void valueChange(bool immediate);
    // Stores every selected object's position as the mark (an empty mark without a selection).
    void setMark(int mark);
    void lightsOffMark(int mark);
    void lightsOnMark(int mark);
    void highlightMark(int mark);

signals:
    void markChanged(int mark);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TGroup
    {
        int count = 0;
        std::array<int, kObjectCount> object{};
        std::array<int, kObjectCount> px{};
        std::array<int, kObjectCount> py{};
        std::array<int, kObjectCount> ux{};
        std::array<int, kObjectCount> uy{};
    };

    // Model (CPelorumPositionView.cpp).
    int read(int param) const;
    void write(int param, int value);
    void writePosition(int object, int lr, int fr);
    void computePixels();
    void computeTriangles();
    bool startHeadingShown() const;
    void releaseNotifiers();
    bool selectedAny() const { return m_selectedCount > 0; }
    void deselectAll();
    void select(int object, bool on);
    void toTop(int entry);
    void toBottom(int entry);

    // Drawing (CPelorumPositionViewDrawing.cpp).
    void loadImages();
    void paintPlan(QPainter& painter);
    void advanceFades();
    void drawGrid(QPainter& painter);
    void drawBevel(QPainter& painter);
    void drawInfoBar(QPainter& painter);
    void drawIndicators(QPainter& painter);
    void drawPath(QPainter& painter);
    void drawSegment(QPainter& painter, int a, int b, int n0, int n3, int third, const QColor& colour);
    void drawLengthLabel(QPainter& painter, int a, int b, QPoint handle, QPointF direction, int third);
    void drawObjects(QPainter& painter);
    void drawObject(QPainter& painter, int entry);
    void drawSpeakers(QPainter& painter);
    void drawGuides(QPainter& painter);
    void drawMarks(QPainter& painter);
    void drawFrame(QPainter& painter, const QPixmap& strip, int frameHeight, int frame, QPoint at) const;
    bool overlapsObject(const QRect& rect) const;

    // Editing (CPelorumPositionViewEditing.cpp).
    void fade(int which, bool in);
    void syncModifiers(Qt::KeyboardModifiers modifiers);
    void enterMode(bool rotate);
    void leaveMode(bool rotate);
    void setShiftCursor(bool on);
    void gatherGroup();
    void recordGestureStart();
    int mouseAngle(QPoint at) const;
    void takeSnapshot() { m_snapshot = m_group; }
    bool pointHit(int object, QPoint at, bool ghost, int passedOver = -1) const;
    int hitHeading(QPoint at) const;
    bool headingEditable(int object) const;
    bool onRoomCorner(QPoint at) const;
    int hitPathHandle(QPoint at) const;
    bool updateHover();
    bool transform();
    bool moveBy(int du, int dv);
    bool scaleBy(double f);
    bool rotateBy(int d);
    bool aimHeading();
    bool reshapeRoom();
    bool updateBand();
    bool inBand(int object, const QRect& band) const;
    void dropTargetNotUnder();
    void arrowKey(int key);
    void leaveView();
    void refreshGroupAfterOutsideChange(const std::array<bool, kObjectCount>& moved);
    std::optional<QPoint> referencePixel() const;
    void switchToGhostTarget();

    // Images.
    QPixmap m_sourceImage;
    QPixmap m_listenerImage;
    QPixmap m_sourceGhost;
    QPixmap m_listenerGhost;
    std::array<QPixmap, 3> m_sourceKeys;
    std::array<QPixmap, 3> m_listenerKeys;
    QPixmap m_roomHandle;
    QPixmap m_pathHandleImage;
    std::array<QPixmap, 3> m_indicators;
    QPixmap m_leftNames;
    QPixmap m_rightNames;
    QPixmap m_bandPattern;
    QCursor m_shiftCursorShape;

    // Model.
    std::array<int, kObjectCount> m_lr{};
    std::array<int, kObjectCount> m_fr{};
    std::array<int, 2> m_storedLr{};
    std::array<int, 2> m_storedFr{};
    std::array<int, kObjectCount> m_px{};
    std::array<int, kObjectCount> m_py{};
    std::array<int, 2> m_gx{};
    std::array<int, 2> m_gy{};
    std::array<int, 3> m_heading{};
    std::array<QPolygon, 3> m_triangle;
    std::array<bool, 3> m_triangleShown{};
    int m_srcType = 0;
    int m_scale = 0;
    int m_aspect = 0;
    int m_srcMode = 0;
    int m_lisMode = 0;
    int m_auto = 0;
    int m_pbMode = 0;
    int m_key1Frame = 0;
    int m_key2Frame = 0;
    int m_smooth = 0;
    int m_surroundMode = 0;
    float m_ppm = 0;
    QRect m_room;
    int m_halfWidth = 0;
    int m_halfDepth = 0;
    std::array<bool, kObjectCount> m_shown{true, true, false, false, false};
    std::array<bool, kObjectCount> m_selected{};
    int m_selectedCount = 0;
    std::array<bool, kObjectCount> m_inBand{};
    std::array<bool, 2> m_ghostHover{};
    bool m_pathHover = false;
    std::array<bool, kMarkCount> m_markLit{};
    std::array<bool, kMarkCount> m_markHigh{};
    bool m_valuesLoaded = false;
    std::array<int, 7> m_order{0, 1, 2, 3, 4, 5, 6};
    int m_dragTarget = kTargetNone;
    int m_pressTarget = kTargetNone;
    int m_transformMode = kNoTransform;
    std::array<int, kFadeCount> m_fadeState{kHidden, kHidden, kHidden, kHidden, kHidden, kHidden};
    std::array<int, kFadeCount> m_fadeCount{};
    // Recent distinct positions of source and listener, newest last, for the FORWRD heading.
    std::array<int, 2> m_historyCount{};
    std::array<std::array<QPoint, 4>, 2> m_history{};

    // The gesture.
    QRect m_band;
    std::array<QPoint, 3> m_pathHandles{};
    int m_pathHandleCount = 0;
    int m_hoveredHandle = 0;
    QPoint m_mouse;
    QPoint m_press;
    bool m_mouseInside = false;
    bool m_moved = false;
    bool m_shiftHeld = false;
    bool m_ctrlHeld = false;
    bool m_altHeld = false;
    bool m_shiftCursor = false;
    bool m_scaleMode = false;
    bool m_rotateMode = false;
    bool m_observing = true;
    bool m_keyHandled = false;
    bool m_keyboardEdit = false;
    bool m_keysAccepted = false;
    int m_lastModifierKey = 0;
    TGroup m_group;
    TGroup m_snapshot;
    std::array<int, kObjectCount> m_startPx{};
    std::array<int, kObjectCount> m_startPy{};
    std::array<int, kObjectCount> m_startUx{};
    std::array<int, kObjectCount> m_startUy{};
    QPoint m_handleStart;
    int m_pivotPx = PelorumGeometry::kCentre;
    int m_pivotPy = PelorumGeometry::kCentre;
    int m_pivotUx = PelorumGeometry::kPositionCentre;
    int m_pivotUy = PelorumGeometry::kPositionCentre;
    int m_startAngle = 0;
    int m_currentAngle = 0;
    std::array<int, 2> m_cornerSign{};
    // The shell's filter runs inside event(): it hands a key press back for its snapshots.
    bool m_inFilter = false;
    bool m_filterHandledKey = false;

    // The last paint's information bar, grid and speakers.
    int m_infoLeft = kListener;
    int m_infoRight = kSource;
    QString m_bearingLeftText;
    QString m_bearingRightText;
    QString m_distanceText;
    int m_gridLeft = 0;
    int m_gridRight = 0;
    bool m_speakerCircles = false;
    int m_speakerCount = 0;
    int m_paints = 0;

    TAnimationTimer m_fadeTimer{[this] { fadeTick(); }};
    void fadeTick();

    // The eleven cells an undo step saves, in order; then every notifier.
    QList<QPointer<CSimpleNotifier>> m_savedNotifiers;
    QList<QPointer<CSimpleNotifier>> m_notifiers;
};
