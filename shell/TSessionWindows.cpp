/*
 * Turns the shell's open editor windows into a flat list for the session and rebuilds them from
 * it. Each window takes four consecutive values: type text, frame rectangle, private data and id.
 * Capturing appends them in that order and restoring reads them by position, so both sides must
 * change together. The remaining methods pass requests on to the shell or the menus.
 */
#include "shell/TSessionWindows.h"

#include "shell/EditorWindowTypes.h"
#include "shell/IPersistPrivateData.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// The id a window is reopened with: its layer, channel or effect unit.
QVariant windowId(const QWidget* window)
{
    // The first valid property wins; with none set the id stays invalid, which restoring turns
    // into -1.
    for (const char* name : {"layerId", "channelId", "effectUnitId"}) {
        const QVariant id = window->property(name);
        if (id.isValid())
            return id;
    }
    return {};
}

void appendRecord(QList<QVariant>& records, QWidget* window, const QRect& frame)
{
    // Keeps what follows the first semicolon, so "Strip;12" gives "12"; a name without one is
    // taken whole.
    const QString name = window->objectName();
    const qsizetype separator = name.indexOf(QLatin1Char(';'));
    QString type = separator >= 0 ? name.mid(separator + 1) : name;
    if (type.isEmpty())
        type = QStringLiteral("0");
    // Stays invalid for a window without private data, yet is still appended to keep the stride of
    // four.
    QVariant privateData;
    if (auto* persist = dynamic_cast<IPersistPrivateData*>(window))
        persist->getPrivateData(privateData);
    records << QVariant(type) << QVariant(frame) << privateData << windowId(window);
}

bool explicitlyHidden(const QWidget* widget)
{
    // A widget that was never shown also reports isHidden(), so the attribute is needed to pick
    // out those hidden by an explicit call.
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

QList<QVariant> TSessionWindows::captureWindowStates()
{
    QList<QVariant> records;
    if (auto* area = qobject_cast<QMdiArea*>(m_shell.workspace())) {
        // Bottom to top, so that reopening in list order opens the topmost window last.
        for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::StackingOrder)) {
            QWidget* window = frame->widget();
            if (window && !explicitlyHidden(frame) && !explicitlyHidden(window))
                appendRecord(records, window, frame->geometry());
        }
    }
    // The master section docked in the main window comes last, at its dock's extent.
    for (QWidget* window : m_shell.primaryWindows()) {
        if (auto* dock = qobject_cast<QDockWidget*>(window->parentWidget()); dock && !explicitlyHidden(dock))
            appendRecord(records, window, dock->geometry());
    }
    return records;
}

QRect TSessionWindows::boundedGeometry(const QRect& stored)
{
    const QPoint corner(std::clamp(stored.x(), -kFarthestCorner, kFarthestCorner),
                        std::clamp(stored.y(), -kFarthestCorner, kFarthestCorner));
    // A value that holds no rectangle arrives as 0 by 0 and leaves as 1 by 1.
    const QSize size(std::clamp(stored.width(), 1, kLargestSide), std::clamp(stored.height(), 1, kLargestSide));
    return {corner, size};
}

void TSessionWindows::restoreWindowStates(const QList<QVariant>& records)
{
    m_shell.closeEditorWindows(false, true);
    // The closed windows go before the new ones come.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // An incomplete record at the end is ignored: ten values yield two records.
    for (qsizetype i = 0; i + 3 < records.size(); i += 4) {
        bool ok = false;
        const int type = records[i].toString().toInt(&ok);
        if (!ok)
            continue;
        const QRect geometry = boundedGeometry(records[i + 1].toRect());
        const int id = records[i + 3].isValid() ? records[i + 3].toInt() : -1;
        QWidget* window = m_shell.openWindowByType(type, &geometry, id);
        if (!window || !records[i + 2].isValid())
            continue;
        if (auto* persist = dynamic_cast<IPersistPrivateData*>(window))
            persist->setPrivateData(records[i + 2]);
    }
}

void TSessionWindows::closeEditorWindows(bool keepLibraryWindow)
{
    m_shell.closeEditorWindows(keepLibraryWindow, true);
}

bool TSessionWindows::checkAutomixPlayback() { return m_menus.checkAutomixPlayback(); }

bool TSessionWindows::maybeSaveLibraryWindow(bool& libraryOpen)
{
    // Settled before the prompt, so the caller learns it whatever the answer.
    libraryOpen = false;
    for (QWidget* window : m_shell.primaryWindows())
        libraryOpen = libraryOpen || window->inherits("Library");
    return !m_menus.libraryWindowCancelsSave(false);
}

void TSessionWindows::openMixerWindow() { m_shell.editor_mixer(kOpenOrRaise); }

void TSessionWindows::redrawLibraryLists() { m_menus.redrawLibList(); }
