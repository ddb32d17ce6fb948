#pragma once
// The patch matrix: the grid editor of signal patching in the Patch Editor. One axis lists
// destinations, the other sources; each line (a row or a column, by the signal direction) is
// one console cell holding the patched position plus 1. The matrix is a composite: a column
// title strip, a row title strip and a scroll view holding the cell grid (CMatrixCanvas), all
// sharing one CMatrixMetrics. Its shape comes from three layout texts (MatrixSpec.h), normally
// label lists of the memory API chosen by the table-id properties.
//
// The two matrices named "cPatchMatrix3" and "cPatchMatrix4" under one parent are a mirrored
// pair: Tab passes the focus between them, a patch question pauses both hovers, and the form
// connects their row cursors and vertical scrolling.
//
// Threads: GUI thread only; notifications from other threads are re-posted there.
// Echo: the matrix never writes while it refreshes (kind 0); its own cell is not observed.

#include "memory/api/binding/BoundMembers.h"
#include "memory/api/binding/TMemProxy.h"

#include <QColor>
#include <QPixmap>
#include <QScrollArea>
#include <QWidget>

class CColTitleCanvas;
class CMatrixCanvas;
class CMatrixMetrics;
class CPatchMatrix;
class CRowTitleCanvas;

// The scroll view of the grid; it announces the scrolling axis by axis.
class CMatrixView : public QScrollArea
{
    Q_OBJECT

public:
    CMatrixView(CMatrixMetrics* metrics, QWidget* parent);

public slots:
    void contentsXYMoving(int x, int y);

signals:
    void contentsMoving(int x, int y);
    void contentsXMoving(int x);
    void contentsYMoving(int y);
    void viewportResized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CMatrixMetrics* m_metrics;
};

// The clipping strips of the titles.
class CColTitleView : public QWidget
{
public:
    using QWidget::QWidget;
};

class CRowTitleView : public QWidget
{
public:
    using QWidget::QWidget;
};

// Follows the resizes of the matrix's parent for an anchored matrix; never consumes them.
class TPatchEater : public QObject
{
public:
    explicit TPatchEater(CPatchMatrix* matrix) : m_matrix(matrix) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CPatchMatrix* m_matrix;
};

class CPatchMatrix : public QWidget, public TMemProxy
{
    Q_OBJECT
    KR_BOUND_PROPERTIES
    Q_PROPERTY(int rowTitlesTableId READ rowTitlesTableId WRITE setRowTitlesTableId)
    Q_PROPERTY(int colTitlesTableId READ colTitlesTableId WRITE setColTitlesTableId)
    Q_PROPERTY(int matrixTableId READ matrixTableId WRITE setMatrixTableId)
    Q_PROPERTY(QString rowTitles READ rowTitles WRITE setRowTitles)
    Q_PROPERTY(QString colTitles READ colTitles WRITE setColTitles)
    Q_PROPERTY(QPixmap ballImg READ ballImg WRITE setBallImg)
    Q_PROPERTY(ConnectDirection signalDirection READ signalDirection WRITE setSignalDirection)
    Q_PROPERTY(QColor colTitleFGColor READ colTitleFGColor WRITE setColTitleFGColor)
    Q_PROPERTY(QColor colTitleBGColor READ colTitleBGColor WRITE setColTitleBGColor)
    Q_PROPERTY(QColor rowTitle1BGColor READ rowTitle1BGColor WRITE setRowTitle1BGColor)
    Q_PROPERTY(QColor rowTitle1FGColor READ rowTitle1FGColor WRITE setRowTitle1FGColor)
    Q_PROPERTY(QColor rowTitle2BGColor READ rowTitle2BGColor WRITE setRowTitle2BGColor)
    Q_PROPERTY(QColor rowTitle2FGColor READ rowTitle2FGColor WRITE setRowTitle2FGColor)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize)
    Q_PROPERTY(int colTitleHeight READ colTitleHeight WRITE setColTitleHeight)
    Q_PROPERTY(int rowTitle1Width READ rowTitle1Width WRITE setRowTitle1Width)
    Q_PROPERTY(int rowTitle2Width READ rowTitle2Width WRITE setRowTitle2Width)
    Q_PROPERTY(ScrollBarSwMode vScrollBarSw READ vScrollBarSw WRITE setVScrollBarSw)
    Q_PROPERTY(ScrollBarSwMode hScrollBarSw READ hScrollBarSw WRITE setHScrollBarSw)
    Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
    Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
    Q_PROPERTY(int m_OutputPatch READ outputPatch WRITE setOutputPatch)

public:
    enum ConnectDirection { RowToCol = 0, ColToRow = 1, OneToOne = 2 };
    Q_ENUM(ConnectDirection)
    enum ScrollBarSwMode { Auto = 0, AlwaysOff = 1, AlwaysOn = 2 };
    Q_ENUM(ScrollBarSwMode)

    // The names of the mirrored pair.
    static const char* const kPairFirstName;  // "cPatchMatrix3"
    static const char* const kPairSecondName; // "cPatchMatrix4"
    static const char* const kDefaultRowTitles;
    static const char* const kDefaultColTitles;

    explicit CPatchMatrix(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPatchMatrix() override;

    CMatrixMetrics* metrics() const { return m_metrics; }
    CMatrixCanvas* canvas() const { return m_canvas; }
    CMatrixView* matrixView() const { return m_view; }
    CColTitleCanvas* colTitleCanvas() const { return m_colCanvas; }
    CRowTitleCanvas* rowTitleCanvas() const { return m_rowCanvas; }
    QWidget* colTitleView() const { return m_colView; }
    QWidget* rowTitleView() const { return m_rowView; }
    // The other matrix of the mirrored pair among the parent's children, or null.
    CPatchMatrix* sibling() const;
    bool isPairMember() const;

    void registerObserver() override;

    int rowTitlesTableId() const;
    int colTitlesTableId() const;
    int matrixTableId() const;
    QString rowTitles() const;
    QString colTitles() const;
    QPixmap ballImg() const;
    ConnectDirection signalDirection() const;
    QColor colTitleFGColor() const;
    QColor colTitleBGColor() const;
    QColor rowTitle1BGColor() const;
    QColor rowTitle1FGColor() const;
    QColor rowTitle2BGColor() const;
    QColor rowTitle2FGColor() const;
    int cellSize() const;
    int colTitleHeight() const;
    int rowTitle1Width() const;
    int rowTitle2Width() const;
    ScrollBarSwMode vScrollBarSw() const;
    ScrollBarSwMode hScrollBarSw() const;
    bool anchor() const { return m_anchor; }
    int anchorMarginRight() const { return m_anchorMarginRight; }
    int anchorMarginBottom() const { return m_anchorMarginBottom; }
    int outputPatch() const { return m_outputPatch; }
    void setOutputPatch(int value) { m_outputPatch = value; }

    virtual void setColTitles(const QString& spec);
    virtual void setBallImg(const QPixmap& ball);
    virtual void setSignalDirection(ConnectDirection direction);
    virtual void setColTitleFGColor(const QColor& colour);
    virtual void setColTitleBGColor(const QColor& colour);
    virtual void setRowTitle1BGColor(const QColor& colour);
    virtual void setRowTitle1FGColor(const QColor& colour);
    virtual void setRowTitle2BGColor(const QColor& colour);
    virtual void setRowTitle2FGColor(const QColor& colour);
    virtual void setCellSize(int size);
    virtual void setColTitleHeight(int height);
    virtual void setRowTitle1Width(int width);
    virtual void setRowTitle2Width(int width);
    virtual void setVScrollBarSw(ScrollBarSwMode mode);
    virtual void setHScrollBarSw(ScrollBarSwMode mode);
    virtual void setAnchor(bool on);
    virtual void setAnchorMarginRight(int margin);
    virtual void setAnchorMarginBottom(int margin);

    // Layout passes.
    void layoutRowTitles();
    void layoutColTitles();
    void layoutMatrix();
    void countColumns();
    void countRows();
    void sizeViewToFreeArea();
    void anchorResize();
    // The question before a patch change; true when the change may go ahead. The hover of
    // the matrix and of its sibling stands still while it is open.
    bool confirmPatchChange(QWidget* parent, bool pauseHover);

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override;
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
    void clearPatch();
    void handlePairModeChange(int mode0, int mode1);
    void setRowTitlesTableId(int id);
    void setColTitlesTableId(int id);
    void setMatrixTableId(int id);
    void openInPatchLib();
    void openOutPatchLib();
    void setRowTitles(const QString& spec);
    void setVScroll(int value);
    void setHScroll(int value);
    void vScrollForInternal(int value) { emit vScrollSignal(value); }
    void hScrollForInternal(int value) { emit hScrollSignal(value); }
    void matrixChanged(int unused, int value);
    void rowTitleChanged(int, QString) {}
    void colTitleChanged(int, int, QString) {}
    void moveVerticalCursor(int row);
    void emitLineCursorMoveSignal(int row) { emit lineCursorMoveSignal(row); }
    void h_vc(int);

signals:
    void focusOut();
    void vScrollSignal(int y);
    void hScrollSignal(int x);
    void lineCursorMoveSignal(int row);

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayoutAll(bool repaintRowTitles);
    void fitTitleViews();
    void takeFocus();
    void pressSpace(QKeyEvent* event);
    void takeFocusPolicyFromTabContainer();

    CMatrixView* m_view = nullptr;
    CMatrixCanvas* m_canvas = nullptr;
    CColTitleView* m_colView = nullptr;
    CColTitleCanvas* m_colCanvas = nullptr;
    CRowTitleView* m_rowView = nullptr;
    CRowTitleCanvas* m_rowCanvas = nullptr;
    bool m_anchor = false;
    CMatrixMetrics* m_metrics = nullptr;
    int m_anchorMarginRight = 10;
    int m_anchorMarginBottom = 10;
    TPatchEater* m_eater = nullptr;
    int m_outputPatch = 1;
};
