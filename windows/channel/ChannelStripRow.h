#pragma once
// One row of the channel strip (and the frame behind its surround pad): a fixed picture frame
// with a background picture and, over it, one picture per channel class, chosen by the strip
// with setValue. Not bound to the memory; it only shows what the strip chose. The strip's
// controls that draw their parent's background under them find it as the row's background.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QPixmap>
#include <QStringList>

#include <vector>

class ChannelStripRow : public QFrame
{
    Q_OBJECT

public:
    ChannelStripRow(QWidget* parent, const char* name);

    QString imageList() const { return m_names.join(QLatin1Char(';')); }
    // ";"-separated picture names, empty parts dropped; picture i shows for value i.
    void setImageList(const QString& list);
    void setBackgroundPicture(const QPixmap& picture);
    // -1 until a value is set: only the background shows.
    int value() const { return m_value; }

public slots:
    // Shows picture value (clamped to the list) without touching the memory.
    void setValue(int value);

private:
    // The row's look (background, then the class picture) becomes its palette background, which
    // the controls that draw over their parent's background read.
    void compose();

    QStringList m_names;
    std::vector<QPixmap> m_pictures;
    QPixmap m_background;
    int m_value = -1;
};
