#pragma once
// The synchronisation chooser: the direction of a whole synchronisation ("Console -> PC",
// preselected, or "PC -> Console") and whether the library slots go with it ("All Libs",
// checked). OK accepts, Cancel rejects; its caller sets the caption, runs it modally and
// deletes it. GUI thread.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class synchronization : public QDialog
{
    Q_OBJECT

public:
    enum EDirection { kConsoleToPC = 0, kPCToConsole = 1 };

    synchronization(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags);

    // Ids of the button group: kConsoleToPC, kPCToConsole; -1 when none is selected.
    QButtonGroup* direction_item = nullptr;
    QRadioButton* console2pc_item = nullptr;
    QRadioButton* pc2console_item = nullptr;
    QCheckBox* allLibs_item = nullptr;

protected:
    void languageChange();

private:
    QGroupBox* m_directionBox = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
