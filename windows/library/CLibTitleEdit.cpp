#include "windows/library/CLibTitleEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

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
    // A character the console cannot show, or one past the sixteenth, is not taken: the user
    // hears and reads why instead of seeing the key do nothing.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        QApplication::beep();
        QToolTip::showText(mapToGlobal(QPoint(0, height())), refusedText(), this);
    });
    hide();
}

QString CLibTitleEdit::refusedText()
{
    return QStringLiteral("A title takes up to 16 characters the console can show: letters, digits, spaces and "
                          "the signs of ASCII but { } | and ~.");
}

void CLibTitleEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        emit tabPressed(event->modifiers() == Qt::ShiftModifier);
    CNameEditor::keyPressEvent(event);
}
