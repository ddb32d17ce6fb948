#pragma once
// The session document until the full one (libraries, scenes, options, window states) takes
// its place: a header, the MIDI port choice and every cell of the console memory but the host
// window commands, element by element, parameter by parameter, channel by channel.
//
//   QString "KR7310 cell image", qint32 version 1,
//   QString input port id, QString output port id (QUuid text; the null id when none),
//   quint32 element count, then per element: quint32 parameters, quint32 channels, and
//   parameters x channels qint32 values.
//
// The stream version is pinned to Qt 3.3's, as every stored data stream of the editor. A read
// takes the values in only when the shapes match this memory model exactly and the stream
// ended where the document does; it stores them as the console's own (no link rules, nothing
// sent), notifies their observers and leaves the document unmodified.

#include "plugin/ISessionDocument.h"

#include <QUuid>

class TMemAPI;

// The editor object's port choice, as the document saves and restores it.
class IPortChoice
{
public:
    virtual QUuid portChoice(bool output) const = 0;
    virtual void choosePorts(const QUuid& input, const QUuid& output) = 0;

protected:
    ~IPortChoice() = default;
};

class TCellImageDocument final : public ISessionDocument
{
public:
    TCellImageDocument(TMemAPI& api, IPortChoice& ports);

    HRESULT writeDocument(QDataStream& stream, int kind) override;
    HRESULT readDocument(QDataStream& stream, int kind) override;

    static const char* const kTag;
    static constexpr qint32 kVersion = 1;

private:
    TMemAPI& m_api;
    IPortChoice& m_ports;
};
