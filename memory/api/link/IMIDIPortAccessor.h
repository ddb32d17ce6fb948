#pragma once
// The host's MIDI ports by display name ("handle;name"), as the system setup dialog lists
// them. Direction false is the input, true the output.

#include <QMap>
#include <QString>
#include <QUuid>

using MIDIPortMap = QMap<QUuid, QString>;

class IMIDIPortAccessor
{
public:
    virtual ~IMIDIPortAccessor() = default;
    // The id whose display name in that direction equals displayName; a null id when none.
    virtual QUuid portIdByName(const QString& displayName, bool output) const = 0;
    // The display name of an input, else of an output; "<unknown port name>" when neither.
    virtual QString portName(const QUuid& id) const = 0;
    virtual int portCount(bool output) const = 0;
    virtual const MIDIPortMap& portMap(bool output) const = 0;
};
