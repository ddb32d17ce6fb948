#pragma once
// The editor object's MIDI port choice, as the project document saves and restores it.
// Direction false is the input.

#include <QUuid>

class IPortChoice
{
public:
    virtual QUuid portChoice(bool output) const = 0;
    virtual void choosePorts(const QUuid& input, const QUuid& output) = 0;

protected:
    ~IPortChoice() = default;
};
