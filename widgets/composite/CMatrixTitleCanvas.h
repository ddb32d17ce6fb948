#pragma once
// The title strips of a patch matrix: CColTitleCanvas above the grid (group, number and
// rotated name bands) and CRowTitleCanvas left of it (label and name columns). Each is as long
// as the grid and sits in a clipping view that the matrix's scrolling moves it in. Both show the
// names the console stores for titled lines, watch those names, and let the user retype one in
// a CPopUpTitleDlg opened by a press on the line's title.
//
// Drawing: each strip keeps the part of its picture visible in its view in a back-buffer image
// of that part's size; the cursor's highlight is an exclusive-or fill on that image (drawing it
// twice restores the picture), so a cursor move repaints two title cells, not the strip.
//
// Threads: as every matrix pane (CMatrixPane).
// Editing: a press on another line while the editor is open first accepts the typed name into
// the line it was typed for, so closing the editor never drops a name as if it were accepted.

#include "widgets/composite/CMatrixPane.h"
#include "widgets/composite/MatrixSpec.h"

#include <QColor>
#include <QImage>

class CPopUpTitleDlg;

class CMatrixTitleCanvas : public CMatrixPane
{
    Q_OBJECT

public:
    // Highlighted title cells show their background colour exclusive-or this.
    static constexpr QRgb kHighlightXor = 0xD8C8C8;

    CMatrixTitleCanvas(CMatrixMetrics* metrics, QWidget* parent);
    ~CMatrixTitleCanvas() override;

    const QList<MatrixTitleElement>& titles() const { return m_titles; }
    QString titleSpec() const { return m_titleSpec; }
    // Stores the title layout text and parses it when a memory API is there.
    void setTitleSpec(const QString& spec);
    int titleCount() const { return MatrixSpec::titleCount(m_titles); }
    // The stored name of a line; the null string for a line without one.
    QString titleText(int index);
    CPopUpTitleDlg* editDialog() const { return m_editDialog; }
    int editingIndex() const { return m_editingIndex; }

    // Moves the cursor's highlight from one line to another on the buffer and repaints the
    // two cells.
    virtual void moveHighlight(int from, int to);
    // The whole strip's picture as its buffer holds it, the buffer growing to the whole strip
    // (drawn first where out of date).
    QImage titleImage();
    // Marks the buffer out of date and schedules a paint.
    void invalidate() override;

public slots:
    void reverseTitle(QPainter& painter, int index);
    void fixEditedTitle();
    void cancelEditedTitle();

protected:
    // The cells the highlight of a line covers, with their background colours.
    struct HighlightCell
    {
        QRect rect;
        QColor background;
    };
    virtual QList<HighlightCell> highlightCells(int index) const = 0;
    virtual void drawTitles(QPainter& painter, const QRect& clip) = 0;
    // Where the names editor of a line opens, in canvas coordinates.
    virtual QPoint editorPosition(int index) const = 0;

    // Opens the editor on a line (the cursor has moved there already); a line without a
    // stored name leaves it closed.
    void openEditor(int index);
    // Accepts a name still open in the editor before a press moves elsewhere.
    void settleOpenEditor();
    void hideEditor(bool forgetLine);
    bool pairMode() const;
    void takeLayout(const QStringList& labels) override;
    void watchLayoutCells(bool watch) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QList<MatrixTitleElement> m_titles;
    CPopUpTitleDlg* m_editDialog;
    int m_editingIndex = -1;
    QString m_titleSpec;

private:
    bool ensureBuffer(const QRect& area);

    QImage m_buffer;
    QRect m_validRect; // the part of the canvas m_buffer holds; null: none
};

class CColTitleCanvas : public CMatrixTitleCanvas
{
    Q_OBJECT

public:
    CColTitleCanvas(CMatrixMetrics* metrics, QWidget* parent);

    int editingColumn() const { return m_editingIndex; }
    QColor colTitleFGColor() const { return m_fg; }
    QColor colTitleBGColor() const { return m_bg; }
    void setColTitleFGColor(const QColor& colour);
    void setColTitleBGColor(const QColor& colour);
    void moveHighlight(int from, int to) override;

public slots:
    void sltHorScroll(int x);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QList<HighlightCell> highlightCells(int index) const override;
    void drawTitles(QPainter& painter, const QRect& clip) override;
    QPoint editorPosition(int index) const override;

private:
    QColor m_fg{0xDE, 0xDF, 0xDE};
    QColor m_bg{0x39, 0x38, 0x39};
};

class CRowTitleCanvas : public CMatrixTitleCanvas
{
    Q_OBJECT

public:
    CRowTitleCanvas(CMatrixMetrics* metrics, QWidget* parent);

    int editingRow() const { return m_editingIndex; }
    QColor rowTitle1FGColor() const { return m_fg1; }
    QColor rowTitle1BGColor() const { return m_bg1; }
    QColor rowTitle2FGColor() const { return m_fg2; }
    QColor rowTitle2BGColor() const { return m_bg2; }
    void setRowTitle1FGColor(const QColor& colour);
    void setRowTitle1BGColor(const QColor& colour);
    void setRowTitle2FGColor(const QColor& colour);
    void setRowTitle2BGColor(const QColor& colour);

public slots:
    void sltVerScroll(int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QList<HighlightCell> highlightCells(int index) const override;
    void drawTitles(QPainter& painter, const QRect& clip) override;
    QPoint editorPosition(int index) const override;

private:
    QColor m_fg1{0xC6, 0x82, 0x00};
    QColor m_bg1{0x18, 0x1C, 0x21};
    QColor m_fg2{0xA5, 0xD3, 0xDE};
    QColor m_bg2{0x31, 0x30, 0x73};
};
