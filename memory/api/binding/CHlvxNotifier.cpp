/*
 * Moves a value between a cell and valueChanged, re-posting a refresh that arrives off the GUI
 * thread.
 */
#include "memory/api/binding/CHlvxNotifier.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"

CHlvxNotifier::CHlvxNotifier(QObject* parent, const char* name) : CSimpleNotifier(parent, name) {}

void CHlvxNotifier::setValue(int value)
{
    m_value = value;
    if (isResolved() && isAttached() && busyDepth() == 0)
        writeCell(value);
}

void CHlvxNotifier::process(const UINT8*, int kind, UInt32)
{
    if (kind != kRefresh || !isResolved() || !isAttached())
        return;
    if (!isGuiThread()) {
        m_api->postRefresh(this);
        return;
    }
    // The value comes from the cell, not from the data argument, so a refresh posted without data
    // works equally well.
    m_value = m_api->getValue(cellElement(), parameter(), channel());
    emit valueChanged(m_value);
}
