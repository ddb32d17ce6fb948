#pragma once
// One channel strip of the mixer layer window: the column that shows the console channel at
// its layer and position. What the shell relies on is here: the strip type, the binding to the
// memory API, the position, the channel it shows, the collapsible sections (the View menu and
// the layer window's saved state), the surround panner switch and the layer slots.
// The strip's controls (its rows of bound widgets) arrive with the channel strip's own forms;
// until then each section is drawn as a labelled row, so the layer window has its final shape.
//
// Threads: GUI thread only (created, laid out and rebound there).

#include <QWidget>

class TMemAPIBasic;

class ChannelStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSectionCount = 9;
    static constexpr int kStripWidth = 56;
    static constexpr int kHeaderHeight = 28;
    static constexpr int kSectionHeight = 34;
    static constexpr int kFaderHeight = 220;

    ChannelStrip(QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    void setStripType(int type) { m_stripType = type; }
    int stripType() const { return m_stripType; }
    // Binds the strip to the memory API, once.
    void postInitialize(TMemAPIBasic& api);
    TMemAPIBasic* memoryAPI() const { return m_api; }

    // Place in the row, 0-15.
    void setPosition(int position);
    int position() const { return m_position; }
    int layer() const { return m_layer; }
    // The console channel shown at (layer, position), -1 while none.
    int currentChannel() const { return m_channel; }

    bool isSurroundShown() const { return m_surroundShown; }
    void setSurroundShown(bool on);

    // Collapsed-section mask: bit i set = section i collapsed.
    unsigned getState() const { return m_collapsed; }
    void setState(unsigned mask);
    int sectionCount() const { return kSectionCount; }
    // The object name of section i; null outside 0 - sectionCount() - 1.
    const char* sectionName(int i) const;
    bool isCollapsed(int i) const;

    QSize sizeHint() const override;

public slots:
    void updateLayers();
    void layerChanged(int layer);
    void collapseLayer(int i, bool collapse);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebind();
    QString channelLabel() const;

    TMemAPIBasic* m_api = nullptr;
    int m_stripType = 0;
    int m_position = 0;
    int m_layer = -1;
    int m_channel = -1;
    unsigned m_collapsed = 0;
    bool m_surroundShown = false;
};
