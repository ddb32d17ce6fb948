#pragma once
// A label that shows one picture per choice and opens a text menu of the same choices when it
// is pressed; the chosen index is its value. Bound, the index is written to the cell and the
// cell's value chooses the item; unbound, it drives other widgets through valueChanged(int).
// The pictures are an image list (one per choice) or, with nSubImages above 1, one strip whose
// band i shows choice i. The tape-deck editor chooses tape types with it, the reverb editors the
// time zoom of their graph (stepped also by incMenu and decMenu).
//
// GUI thread only; process() from another thread posts a refresh.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/MeterSupport.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QLabel>
#include <QPixmap>

#include <vector>

class CMenuObject;

class CPullDownMenu : public QLabel, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
    Q_PROPERTY(QString menuItemList READ menuItemList WRITE setMenuItemList)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)

public:
    explicit CPullDownMenu(QWidget* parent = nullptr, const char* name = nullptr);

    QString imageList() const { return m_names.text(); }
    QString pathPrefix() const { return m_names.pathPrefix(); }
    QString menuItemList() const { return m_items.join(QLatin1Char(';')); }
    int nSubImages() const { return m_frames; }
    int current() const { return m_current; }
    // The choices pictures can show: the pictures of the list, or the strip's bands.
    int pictureLimit() const;
    CMenuObject* menu() const { return m_menu; }
    // The position of the item whose check mark is set; -1 when none is.
    int checkedItem() const;

public slots:
    void setImageList(const QString& list);
    void setPathPrefix(const QString& prefix);
    void setMenuItemList(const QString& list);
    void setnSubImages(int frames);
    // Chooses the index; the menu's check mark stays where it is.
    void setCurrentImage(int index);
    void toggleImage();
    // Chooses the index and moves the check mark to it (another widget's choice coming back).
    void indexChanged(int index);
    void incMenu();
    void decMenu();
    // The menu's activation: checks the item of that id and chooses its position.
    void changedTheMenu(int id);

signals:
    void valueChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reloadPictures();
    void fitSize();
    // Makes index current, writes it (bound, not refreshing), fits, repaints and reports it.
    void choose(int index);
    void checkOnly(int id);
    void checkPosition(int index);
    int positionOf(int id) const;

    TPictureList m_names;
    QStringList m_items;
    std::vector<QPixmap> m_pictures;
    std::vector<int> m_ids;
    std::vector<QAction*> m_actions;
    CMenuObject* m_menu;
    int m_current = 0;
    int m_frames = 1;
    int m_nextId = 0;
};
