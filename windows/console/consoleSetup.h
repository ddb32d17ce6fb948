#pragma once
// The Console Setup dialog: three settings that live in the console's own memory, the scene's
// surround mode, the pair mode of inputs 1-32 and the eight channel-copy flags (what a channel
// copy carries; ALL stands for every group and excludes the seven others). postInitialize reads
// them once; OK writes back, and so sends to the console, only what the user changed while the
// dialog was open, plus a stored value the dialog cannot show as it is (a pair mode other than 0
// or 1 goes back as horizontal, a flag beside ALL as cleared). A change the console made
// meanwhile to a setting the user left alone survives. Cancel writes nothing.
//
// One dialog per opening: the shell builds it (openEditor, which calls postInitialize), runs it
// modally and deletes it. GUI thread only.

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TMemAPIBasic;

class consoleSetup : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kCopyFlagCount = 8;
    // The channel-copy flags are kSetupPreference channels 23 (ALL) to 30 (EQ).
    static constexpr int kFirstCopyFlag = 23;

    consoleSetup(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags);
    ~consoleSetup() override;

    // Loads the settings; only the first call does anything.
    virtual void postInitialize(TMemAPIBasic& api);

    QButtonGroup* cs_surround_item = nullptr; // ids 0-3: stereo, 3-1, 5.1, 6.1
    QButtonGroup* cs_pair_item = nullptr;     // ids 0 horizontal, 1 vertical
    QGroupBox* cs_surround_box = nullptr;
    QGroupBox* cs_pair_box = nullptr;
    QGroupBox* cs_pair_kr9620 = nullptr; // deleted by postInitialize
    QGroupBox* cs_ch_copy = nullptr;
    std::array<QRadioButton*, 4> cs_radio{};
    QRadioButton* cs_pair_Hor = nullptr;
    QRadioButton* cs_pair_Ver = nullptr;
    // ALL, Fader, ON, PAN, SURR, AUX, AUX ON, EQ.
    std::array<QCheckBox*, kCopyFlagCount> cs_ch_copy_flags{};
    QPushButton* ok_item = nullptr;
    QPushButton* cancel_item = nullptr;

public slots:
    virtual void handle_cancel();
    virtual void handle_ok();
    virtual void cs_ch_copy_all_clicked();
    virtual void cs_ch_copy_else_clicked();

protected slots:
    virtual void languageChange();

private:
    // What the controls showed right after loading, and the values they were loaded from.
    struct TLoaded
    {
        int surroundMode = 0;
        int surroundShown = 0;
        int pairMode = 0;
        int pairShown = 0;
        std::array<int, kCopyFlagCount> flags{};
        std::array<bool, kCopyFlagCount> flagsShown{};
    };
    // One cell written with the user's flags and sent.
    void write(int element, int param, int channel, int value);

    TMemAPIBasic* m_api = nullptr;
    TLoaded m_loaded;
    QFrame* frame4 = nullptr;
    QRadioButton* cs_pair_Hor_2 = nullptr;
    QRadioButton* cs_pair_Ver_2 = nullptr;
};
