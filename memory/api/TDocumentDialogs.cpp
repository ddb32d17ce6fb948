#include "memory/api/GuiThread.h"
#include "memory/api/IDocumentDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

IDocumentDialogs::EAnswer TDocumentDialogs::askSaveChanges(QWidget* parent, const QString& caption,
                                                           const QString& question, bool mustDecide)
{
    if (!isGuiThread())
        return kAnswerCancel;
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    QPushButton* cancel = mustDecide ? nullptr : box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes)
        return kAnswerYes;
    if (box.clickedButton() == no || mustDecide)
        return kAnswerNo;
    return kAnswerCancel;
}

bool TDocumentDialogs::confirmOverwrite(QWidget* parent, const QString& caption, const QString& question)
{
    if (!isGuiThread())
        return false;
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void TDocumentDialogs::showError(QWidget* parent, const QString& caption, const QString& message)
{
    if (isGuiThread())
        QMessageBox::critical(parent, caption, message);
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
    return QFileDialog::getOpenFileName(parent, caption, directory, filters, &selectedFilter);
}

TDocumentDialogs& TDocumentDialogs::instance()
{
    static TDocumentDialogs dialogs;
    return dialogs;
}
