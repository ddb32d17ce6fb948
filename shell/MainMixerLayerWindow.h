#pragma once
// The mixer layer window: one layer of the console as a row of 16 channel strips in a
// ChannelGroup. A primary window follows the console's selected layer both ways (through the
// memory API's key-select-layer notifier); an additional view (slave) keeps its own layer.
// Private data for the window-state block: (layer & 0xF) << 24 | the first strip's collapsed
// section mask.
//
// Owner: the workspace (destructive close). Threads: GUI thread only.

#include "shell/IPersistPrivateData.h"
#include "windows/channel/ChannelStrip.h"

#include <QScrollArea>

class TEditorShell;
class TMemAPIBasic;

// The row of strips. The name kGroupName is how the layer window, the menus and the event
// filter find it.
class ChannelGroup : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char* kGroupName = ChannelStrip::kGroupObjectName;
    static constexpr int kStripCount = 16;

    ChannelGroup(QWidget* parent, const char* name, int stripType, class MainMixerLayerWindow* layerWindow);

    // Creates, binds and places strip index (0-15), named "ChannelStrip<index>".
    void addStrip(int index, TMemAPIBasic& api);
    ChannelStrip* firstStrip() const { return m_firstStrip; }
    QList<ChannelStrip*> strips() const;
    MainMixerLayerWindow* layerWindow() const { return m_layerWindow; }

public slots:
    void setSoundMode(int mode);

signals:
    void layerUpdate();

private:
    ChannelStrip* m_firstStrip = nullptr;
    int m_stripType;
    MainMixerLayerWindow* m_layerWindow;
};

class MainMixerLayerWindow : public QScrollArea, public IPersistPrivateData
{
    Q_OBJECT

public:
    static constexpr int kStripType = 2;
    static constexpr int kLayerCount = 6;

    MainMixerLayerWindow(QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    // Builds the strips and connects the window, once.
    void postInitialize(TMemAPIBasic& api);
    TMemAPIBasic* memoryAPI() const { return m_api; }
    int layer() const { return m_layer; }
    bool isSlaveWindow() const { return m_slave; }
    ChannelGroup* channelGroup() const;

    // The whole row of strips, when the workspace has the room.
    QSize sizeHint() const override;

    void getPrivateData(QVariant& out) override;
    void setPrivateData(const QVariant& value) override;

public slots:
    void setLayer(int layer);
    // A slave window carries its layer as the property "layerId" (the window-state block
    // records additional views by it); a primary window has no such property.
    void setSlaveWindow(bool slave);
    void setSoundMode(int mode);

signals:
    void layerChanged(int layer);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void takeLayer(int layer);

    TMemAPIBasic* m_api = nullptr;
    int m_layer = -1;
    bool m_slave = false;
};

// The layer window joins the shell as the window of type 23 (the opener of the Layer menu and
// the console's layer key).
void joinMixerLayerWindow(TEditorShell& shell);
