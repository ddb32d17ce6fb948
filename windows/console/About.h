#pragma once
// The about box: the editor's icon, its product line (placeholders %1 for the model name and
// %2 for the version, which the caller fills), the maker's notice and the two technology logos
// with their notices, each at a fixed place; OK closes it. Fixed size. GUI thread.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class About : public QDialog
{
    Q_OBJECT

public:
    About(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags);

    QPushButton* OKButton = nullptr;
    QLabel* about_editor_icon = nullptr;
    QLabel* VersionTextLabel = nullptr;
    QLabel* CopyrightTextLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* PQT2_icon = nullptr;
    QLabel* PQT2TxtLabel = nullptr;
    QFrame* line2 = nullptr;
    QLabel* BRRecall_icon = nullptr;
    QLabel* BRRecallTextLabel = nullptr;

protected slots:
    void languageChange();
};
