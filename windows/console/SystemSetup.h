#pragma once
// The System Setup dialog: the editor's own settings for its link with the console (device
// number, which selections travel in each direction, the confirmations, window keys from the
// console, the meter switch) and the host's MIDI input and output port it uses. Everything but
// the meter switch is a session option, so it travels with the session and the host's project.
//
// One dialog per opening: the shell builds it (openEditor, which calls postInitialize), has the
// port object list the host's ports afresh, calls execute and deletes it. execute reads every
// control fresh, runs the dialog through the memory API's dialog runner, and on OK stores the
// options and selects the ports; Cancel changes nothing. GUI thread only.

#include <QDialog>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

class IMIDIPortAccessor;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TMemAPIBasic;

// One host port of a direction, as the lists offer it: the host's index, the id and the name
// without the index.
struct TPortEntry
{
    int64_t order = 0;
    QUuid id;
    QString name;
};
// Owns its entries: nothing to free by hand on any path out of the dialog.
using TPortList = std::vector<TPortEntry>;

// Fills an empty list with the ports of a direction, sorted by display name as text (the index
// is compared as text, so "10;..." comes before "2;..."). A list that holds entries, or no
// accessor, leaves it as it is.
void buildPortList(const IMIDIPortAccessor* accessor, bool output, TPortList& list);

class SystemSetup : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* kNotAssigned = "Not Assigned";
    static constexpr const char* kUnavailablePrefix = "N/A - ";

    SystemSetup(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags);
    ~SystemSetup() override;

    // The first call takes the memory API and connects the Help button; later calls do nothing.
    virtual void postInitialize(TMemAPIBasic& api);

    QComboBox* combobox_inp_item = nullptr;
    QComboBox* combobox_iout_tem = nullptr;
    QButtonGroup* console_device_id = nullptr;
    QCheckBox* cs_pc2console = nullptr;
    QCheckBox* cs_console2pc = nullptr;
    QCheckBox* ls_pc2console = nullptr;
    QCheckBox* ls_console2pc = nullptr;
    QCheckBox* confirmation_store = nullptr;
    QCheckBox* confirmation_recall = nullptr;
    QCheckBox* confirmation_patch = nullptr;
    QCheckBox* window_control_from_console = nullptr;
    QCheckBox* level_meter = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonOk = nullptr;
    QPushButton* buttonCancel = nullptr;

public slots:
    // Loads every control, runs the dialog modally and applies it on OK. Without a memory API
    // the dialog closes at once and nothing is read or written.
    void execute(IMIDIPortAccessor* portMapper);

protected slots:
    virtual void languageChange();

private:
    // What a port list shows and what its items stand for.
    struct TPortChoice
    {
        TPortList ports;
        QUuid current;
        QString storedName;
        int unavailableItem = -1;
    };
    void loadPortList(QComboBox* box, TPortChoice& choice, bool output);
    // The id and name the list's current item stands for.
    static std::pair<QUuid, QString> chosenPort(const QComboBox* box, const TPortChoice& choice);
    void apply(const TPortChoice& input, const TPortChoice& output);

    TMemAPIBasic* m_api = nullptr;
    QLabel* textLabel2 = nullptr;
    QLabel* textLabel2_2 = nullptr;
    QGroupBox* m_deviceBox = nullptr;
    QGroupBox* ChannelSelect = nullptr;
    QGroupBox* LayerSelect = nullptr;
    QGroupBox* Confirmation = nullptr;
    QGroupBox* ss_wc_group = nullptr;
    QGroupBox* ss_lm_group = nullptr;
    std::vector<QRadioButton*> m_deviceRadios;
};
