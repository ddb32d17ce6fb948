#include "windows/library/CLibTitleEdit.h"

#include <QKeyEvent>

CLibTitleEdit::CLibTitleEdit(QWidget* parent, const char* name) : CNameEditor(parent, name)
{
    setFrame(false);
    setMaxLength(kMaxTitleLength);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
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
