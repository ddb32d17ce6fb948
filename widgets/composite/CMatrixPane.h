#pragma once
// What the parts of a patch matrix that show console cells share (the cell grid, CMatrixCanvas,
// and the title strips, CMatrixTitleCanvas): the matrix's metrics, a layout text taken from a
// label table of the memory API, and the binding. A pane watches the cells its layout names
// from its registration on (a table chosen before there was a memory API loads then) and
// repaints on a refresh; it writes only on a user's edit.
//
// Threads: GUI thread; process() from another thread asks the memory API for a refresh there.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

class CMatrixMetrics;
class CPatchMatrix;

class CMatrixPane : public QWidget, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    CMatrixPane(CMatrixMetrics* metrics, QWidget* parent);

    CPatchMatrix* matrix() const;
    int tableId() const { return m_tableId; }
    // Takes the layout of a label table (none for 0); without a memory API only the id.
    void setTableId(int id);

    void registerObserver() override;
    // Marks the pane's picture out of date and schedules a paint.
    virtual void invalidate() = 0;

signals:
    void mousePress();

protected:
    // The layout of a label table's texts.
    virtual void takeLayout(const QStringList& labels) = 0;
    // Starts or stops watching the cells the layout names.
    virtual void watchLayoutCells(bool watch) = 0;
    void removeObservers() override;
    // The part of the pane its view shows (the pane is a child of the view, moved as it
    // scrolls); the whole pane without a view.
    QRect visibleArea() const;

    CMatrixMetrics* m_metrics;
    int m_tableId = 0;
};
