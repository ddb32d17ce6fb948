#pragma once
// A picture chosen by a number: picture i of the image list shows value i - of a bound cell, or
// a value the window sets (an unbound panel whose picture follows the kind of channel a strip
// shows). Status lamps and indicators use it; with booleanLogic every value but 0 shows picture
// 1. At most eight pictures are used; a missing one, and every value above the list, shows the
// fallback picture "varno.png", a negative value picture 0.
//
// It never edits its cell from the mouse: a click only reports the widget's console channel
// (the selected-channel window pairs channels with it), and the editor's event filter takes no
// undo snapshot and sets no default for it. setValueFromData writes a value its window chose.
// GUI thread only; process() from another thread posts a refresh.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/MeterSupport.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QFrame>
#include <QPixmap>

#include <array>

class StateDisplayWidget : public TPictureWidget<QFrame>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
    Q_PROPERTY(bool booleanLogic READ booleanLogic WRITE setBooleanLogic)

public:
    // Slots 0-7 hold the list's first eight pictures; slot 8 only ever the fallback.
    static constexpr int kPictureSlots = 9;
    static constexpr int kListedPictures = 8;
    // The value before the first one is set: one no cell holds.
    static constexpr int kNoValue = int(0xdeadbeef);

    explicit StateDisplayWidget(QWidget* parent = nullptr, const char* name = nullptr);

    QString imageList() const { return m_names.text(); }
    QString pathPrefix() const { return m_names.pathPrefix(); }
    bool booleanLogic() const { return m_booleanLogic; }
    int value() const { return m_value; }
    const QPixmap& picture(int slot) const { return m_pictures[size_t(slot)]; }
    // The slot the value shows.
    int pictureIndexOf(int value) const;

    void registerObserver() override;
    QSize sizeHint() const override;

public slots:
    void setImageList(const QString& list);
    void setPathPrefix(const QString& prefix);
    // Shows the value; writes nothing.
    void setValue(int value);
    // Writes the value to the bound cell as a user edit; the picture follows the cell's
    // notification.
    void setValueFromData(int value);
    void setBooleanLogic(bool on) { m_booleanLogic = on; }

signals:
    // The end of a left click, with the widget's console channel.
    void clicked(int channel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reload();

    TPictureList m_names;
    std::array<QPixmap, kPictureSlots> m_pictures;
    int m_value = kNoValue;
    bool m_booleanLogic = false;
    bool m_pressed = false;
};
