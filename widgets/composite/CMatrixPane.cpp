/*
 * Ties a pane's layout to its binding: a label table supplies the layout, and registration loads
 * it before the cells it names are watched.
 */
#include "widgets/composite/CMatrixPane.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/composite/CMatrixMetrics.h"

CMatrixPane::CMatrixPane(CMatrixMetrics* metrics, QWidget* parent) : QWidget(parent), m_metrics(metrics)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPatchMatrix* CMatrixPane::matrix() const { return m_metrics->owner; }

QRect CMatrixPane::visibleArea() const
{
    const QWidget* view = parentWidget();
    if (!view)
        return rect();
    // A pane scrolled by 40 pixels sits at -40, so its visible part starts at 40.
    return QRect(-pos(), view->size()).intersected(rect());
}

void CMatrixPane::setTableId(int id)
{
    if (id == m_tableId)
        return;
    m_tableId = id;
    if (!m_api)
        return;
    QStringList labels;
    if (id > 0)
        m_api->valueLabels(id, labels);
    takeLayout(labels);
}

void CMatrixPane::registerObserver()
{
    if (!isBound())
        return;
    m_proxyFlags |= kConnected;
    if (m_tableId >= 0) {
        // A table chosen before the memory API was there loads now.
        const int id = m_tableId;
        // The changed sign gets past setTableId's equality test; for id 0 it changes nothing, and
        // no layout is taken.
        m_tableId = -id;
        setTableId(id);
    }
    TBusyScope busy(*this);
    watchLayoutCells(true);
}

void CMatrixPane::removeObservers()
{
    TBusyScope busy(*this);
    watchLayoutCells(false);
}

void CMatrixPane::process(const UINT8*, int kind, UInt32)
{
    // Only a registered pane shows the console's cells.
    if (isConnected() && acceptNotification() && kind == kRefresh)
        invalidate();
}
