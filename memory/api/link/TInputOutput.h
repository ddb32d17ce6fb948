#pragma once
// The MIDI port object: one per host connection. It lists the host's MIDI ports of both
// directions, opens and closes the editor's input and output port at the host, names the
// ports for the setup dialog, sends complete system-exclusive messages to the selected output
// port and forwards incoming ones (from the event filter) to its reader, the memory API.
//
// Threads: selections and port lists change on the GUI thread; the MIDI thread reads the input
// handle and the sending threads the output handle, each one atomic word. The reader is set
// before the event filter is given this object and is not changed while it holds it.

#include "memory/api/link/IMIDIEditorObject.h"
#include "memory/api/link/IMIDIPortAccessor.h"
#include "memory/api/link/TMIDIProxyInOut.h"
#include "platform/host/MPInterfaces.h"

#include <QObject>

#include <atomic>

class TInputOutput : public QObject, public TMIDIProxyInOut, public IMIDIPortAccessor
{
public:
    // output: the host's MIDI output, referenced by the editor object for this object's life;
    // may be null (nothing is sent then).
    TInputOutput(IMIDIEditorObject* editor, IMPMidiOutput* output);
    ~TInputOutput() override;

    // Forgets both port lists, asks the host for them and for the port manager again, and
    // rebuilds the display names. The selections stay as they are.
    void rescanPorts();
    // Another id than the one selected tells the reader before the port changes (portsChanging)
    // and after (portsChanged).
    void selectPort(const QUuid& id, bool output);
    void setPorts(const QUuid& input, const QUuid& output) override;
    QUuid selectedPort(bool output) const override;
    // The host's handle of the selected port; 0 when none is selected or the host lists none.
    UINT64 selectedHandle(bool output) const;
    bool isPortOpen(bool output) const;

    // The memory API: the reader of incoming messages and the online choice that gates sending.
    void setReader(TMIDIReaderRefConInterface* reader, const IMIDIOnlineSwitch* online);
    int receive(int length, const uint8_t* message) override;
    bool send(int length, const uint8_t* message) override;

    QUuid portIdByName(const QString& displayName, bool output) const override;
    QString portName(const QUuid& id) const override;
    int portCount(bool output) const override;
    const MIDIPortMap& portMap(bool output) const override;

    // The display name of a port: its handle in decimal, a semicolon, its name.
    static QString displayName(UINT64 handle, const QString& name);

private:
    struct Selection
    {
        QUuid id;
        std::atomic<UINT64> handle{0};
        bool open = false;
    };

    void closePorts(Selection& selection);
    void freePortLists();
    void releaseHost();
    int direction(bool output) const { return output ? 1 : 0; }

    IMIDIEditorObject* m_editor;
    IMPMidiOutput* m_output;
    IMPPortEnumerator* m_enumerator = nullptr;
    IMPPortManager* m_manager = nullptr;
    TMIDIReaderRefConInterface* m_reader = nullptr;
    const IMIDIOnlineSwitch* m_online = nullptr;
    MPPortList m_ports[2] = {};
    Selection m_selection[2];
    MIDIPortMap m_names[2];
};
