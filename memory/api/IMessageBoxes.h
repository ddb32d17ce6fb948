#pragma once
// The editor's modal message boxes (questions, warnings), asked through one interface so that
// tests can answer them. The memory API holds the one in use (TMemAPIBasic::messageBoxes);
// until another is set it shows real modal boxes. GUI thread only.

#include <QMessageBox>
#include <QString>

class QWidget;

class IMessageBoxes
{
public:
    // Shows a modal box and answers the button chosen; closing the box answers escapeButton.
    virtual QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            QMessageBox::StandardButton escapeButton) = 0;

protected:
    ~IMessageBoxes() = default;
};

// The real boxes: QMessageBox run modally.
IMessageBoxes& modalMessageBoxes();
