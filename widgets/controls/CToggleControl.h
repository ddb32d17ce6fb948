#pragma once
// The animated toggle drawn from an image list of separate pictures (see CToggleControlBase.h):
// picture c * n + f is frame f of category c. A Simple key shows trackingState while held.
// Every shown picture fixes the control's size to its own. GUI thread only.

#include "widgets/controls/CToggleControlBase.h"
#include "widgets/toolkit/MeterSupport.h"

#include <vector>

class CToggleControl : public CToggleControlBase
{
    Q_OBJECT
    Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
    Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)

public:
    explicit CToggleControl(QWidget* parent = nullptr, const char* name = nullptr);

    // The index of the picture shown last; -1 before the first.
    int shownPicture() const { return m_shown; }
    const std::vector<QPixmap>& pictures() const { return m_pictures; }

public slots:
    QString imageList() const { return m_names.text(); }
    QString pathPrefix() const { return m_names.pathPrefix(); }
    void setImageList(const QString& list);
    void setPathPrefix(const QString& prefix);

protected:
    int pictureCount() const override { return int(m_pictures.size()); }
    bool hasPicture(int index) const override;
    void showPicture(int index) override;
    void showHeldPicture() override;
    void dragTo(int position) override;
    bool finishesThrow(QPoint releasedAt) const override;

private:
    void reload();

    TPictureList m_names;
    std::vector<QPixmap> m_pictures;
    int m_shown = -1;
};
