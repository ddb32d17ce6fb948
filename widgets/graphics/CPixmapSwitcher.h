#pragma once
// An unbound label that shows one picture of an image list and switches on request: from
// another widget's signal (setCurrentImage, toggleImage) or from a press on one of the tabs
// drawn along tabArea. Windows use it as a tab bar, as the zoom grid behind a graph, as the
// caption of a drawer and as the picture of a key's states. With the image group set, the second
// half of the list is shown; with nSubImages above 1 only the top band of a picture is drawn;
// with usesPalleteBitmap the picture is the label's palette background instead of being
// painted. Each real change of the choice emits indexChanged once. GUI thread only.

#include "widgets/toolkit/MeterSupport.h"

#include <QLabel>
#include <QPixmap>
#include <QRect>

#include <vector>

class CPixmapSwitcher : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(bool usesPalleteBitmap READ usesPalleteBitmap WRITE setUsesPalleteBitmap)
    Q_PROPERTY(bool tabbed READ tabbed WRITE setTabbed)
    Q_PROPERTY(QRect tabArea READ tabArea WRITE setTabArea)

public:
    explicit CPixmapSwitcher(QWidget* parent = nullptr, const char* name = nullptr);

    int current() const { return m_current; }
    bool imageGroup() const { return m_imageGroup; }
    int count() const { return int(m_pictures.size()); }
    // The list position of the current picture (the second half with the image group set).
    int currentIndex() const;
    // Null when the position is past the list or the picture is missing.
    QPixmap currentPicture() const;

public slots:
    QString imageList() const { return m_names.text(); }
    QString pathPrefix() const { return m_names.pathPrefix(); }
    int nSubImages() const { return m_frames; }
    bool usesPalleteBitmap() const { return m_usesPalette; }
    QRect tabArea() const { return m_tabArea; }
    bool tabbed() const { return m_tabbed; }
    void setImageList(const QString& list);
    void setPathPrefix(const QString& prefix);
    void setnSubImages(int frames);
    void setUsesPalleteBitmap(bool on);
    void setTabArea(const QRect& area) { m_tabArea = area; }
    void setTabbed(bool on) { m_tabbed = on; }
    void setCurrentImage(int index);
    void toggleImage();
    void toggleVisible();
    // Takes effect at the next repaint or choice.
    void setImageGroup(bool second) { m_imageGroup = second; }
    // The label keeps its position and takes the current picture's size (within its limits).
    void updateDimensions();

signals:
    void indexChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reload();

    TPictureList m_names;
    std::vector<QPixmap> m_pictures;
    QRect m_tabArea;
    int m_current = 0;
    int m_frames = 1;
    bool m_imageGroup = false;
    bool m_usesPalette = false;
    bool m_tabbed = false;
};
