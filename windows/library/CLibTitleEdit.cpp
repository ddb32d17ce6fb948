#include "windows/library/CLibTitleEdit.h"

#include <QKeyEvent>

CLibTitleEdit::CLibTitleEdit(QWidget* parent, const char* name) : CNameEditor(parent, name)
{
    setFrame(false);
    setMaxLength(kMaxTitleLength);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    // The list's own text colour is pale for its dark rows; on the editor's white it is black.
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    hide();
}

void CLibTitleEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        emit tabPressed(event->modifiers() == Qt::ShiftModifier);
    CNameEditor::keyPressEvent(event);
}
