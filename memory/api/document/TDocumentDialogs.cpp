/*
 * Puts up the questions, the error box and the file pickers a document needs, and turns their
 * results into plain values. Off the GUI thread nothing is shown, and the caller gets the answer
 * that commits to least: cancel, no, or an empty name. Message boxes go through the standard
 * dialog runner, the file pickers straight to Qt's static functions.
 */
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/document/IDocumentDialogs.h"

#include <QFileDialog>

IDocumentDialogs::EAnswer TDocumentDialogs::askSaveChanges(QWidget* parent, const QString& caption,
                                                           const QString& question, bool mustDecide)
{
    // Cancel comes back here even with mustDecide set, so a caller that offers no Cancel must
    // still handle it.
    if (!isGuiThread())
        return kAnswerCancel;
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (!mustDecide)
        buttons |= QMessageBox::Cancel;
    const QMessageBox::StandardButton answer =
        askMessageBox(standardDialogRunner(), parent, QMessageBox::Question, caption, question, buttons,
                      QMessageBox::Yes, mustDecide ? QMessageBox::No : QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return kAnswerYes;
    // With no Cancel on offer, whatever is not Yes counts as No, so on the GUI thread mustDecide
    // yields only Yes or No.
    if (answer == QMessageBox::No || mustDecide)
        return kAnswerNo;
    return kAnswerCancel;
}

bool TDocumentDialogs::confirmOverwrite(QWidget* parent, const QString& caption, const QString& question)
{
    if (!isGuiThread())
        return false;
    return askMessageBox(standardDialogRunner(), parent, QMessageBox::Question, caption, question,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No)
        == QMessageBox::Yes;
}

void TDocumentDialogs::showError(QWidget* parent, const QString& caption, const QString& message)
{
    if (isGuiThread())
        askMessageBox(standardDialogRunner(), parent, QMessageBox::Critical, caption, message, QMessageBox::Ok,
                      QMessageBox::Ok, QMessageBox::NoButton);
}

QString TDocumentDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                       const QString& filters, QString& selectedFilter)
{
    if (!isGuiThread())
        return {};
    // The document asks its own overwrite question.
    return QFileDialog::getSaveFileName(parent, caption, proposed, filters, &selectedFilter,
                                        QFileDialog::DontConfirmOverwrite);
}

QString TDocumentDialogs::openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                       const QString& filters, QString& selectedFilter)
{
    if (!isGuiThread())
        return {};
    // A cancelled dialog gives a null string, the same empty result as a call off the GUI thread.
    return QFileDialog::getOpenFileName(parent, caption, directory, filters, &selectedFilter);
}

TDocumentDialogs& TDocumentDialogs::instance()
{
    static TDocumentDialogs dialogs;
    return dialogs;
}
