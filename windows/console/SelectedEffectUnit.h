#pragma once
// The pairing chooser: how two neighbouring channels become a stereo pair. The first two
// buttons carry "%1 -> %2" and "%2 -> %1", whose placeholders the caller fills with the two
// channel names; each of the first three buttons stores its mode and accepts, Cancel rejects.
// GUI thread.

#include <QDialog>

class QGroupBox;
class QPushButton;
class TMemAPIBasic;

class SelectedEffectUnit : public QDialog
{
    Q_OBJECT

public:
    enum EPairingMode { kNoPairing = 0, kLeftToRight = 1, kRightToLeft = 2, kResetBoth = 3 };

    SelectedEffectUnit(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags);

    // The mode chosen: kNoPairing until one of the first three buttons is pressed.
    int pairingMode() const { return m_mode; }
    TMemAPIBasic* memoryAPI() const { return m_api; }

    QPushButton* left2right_button = nullptr;
    QPushButton* right2left_button = nullptr;
    QPushButton* resetBoth_button = nullptr;
    QPushButton* cancel_button = nullptr;

public slots:
    // Keeps the memory API; the chooser itself reads nothing of it.
    void postInitialize(TMemAPIBasic& server);
    void setLeft2Right() { choose(kLeftToRight); }
    void setRight2Left() { choose(kRightToLeft); }
    void setResetBoth() { choose(kResetBoth); }

protected slots:
    void languageChange();

private:
    void choose(int mode);

    int m_mode = kNoPairing;
    TMemAPIBasic* m_api = nullptr;
    QGroupBox* m_box = nullptr;
};
