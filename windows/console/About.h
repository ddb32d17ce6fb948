#pragma once
// The about box: the editor's icon, its product line (placeholders %1 for the model name and
// %2 for the version, which the caller fills) and an OK button that closes it. Fixed size.
// GUI thread.

#include <QDialog>

class QLabel;
class QPushButton;

class About : public QDialog
{
    Q_OBJECT

public:
    About(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags);

    QLabel* about_editor_icon = nullptr;
    QLabel* VersionTextLabel = nullptr;

protected:
    void languageChange();

private:
    QLabel* m_description = nullptr;
    QPushButton* m_ok = nullptr;
};
