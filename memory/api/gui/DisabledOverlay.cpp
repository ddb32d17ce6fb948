/*
 * Switches a window between its live children and a dimmed picture of them. The picture is the
 * background brush of one named child widget, which is made on first use, kept hidden while the
 * window is enabled and reused the next time.
 */
#include "memory/api/gui/DisabledOverlay.h"

#include "memory/api/gui/PixmapUtilities.h"

#include <QPalette>
#include <QWidget>

namespace {

void setDirectChildrenVisible(QWidget* window, const QWidget* overlay, bool visible)
{
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != overlay)
            child->setVisible(visible);
    }
}

} // namespace

void setWidgetDisabledOverlay(bool disable, QWidget* window, bool close)
{
    if (!window)
        return;
    QWidget* overlay = window->findChild<QWidget*>(QLatin1String(kDisabledOverlayName));

    if (close && overlay) {
        delete overlay;
        overlay = nullptr;
    }
    if (close) {
        if (disable)
            window->deleteLater();
        else
            window->show();
        return;
    }

    if (!disable) {
        if (overlay)
            overlay->hide();
        setDirectChildrenVisible(window, overlay, true);
        return;
    }

    if (!overlay) {
        overlay = new QWidget(window);
        overlay->setObjectName(QLatin1String(kDisabledOverlayName));
        overlay->hide();
    }
    // isHidden asks for the explicit hide, so an overlay shown inside a window that is itself
    // invisible still counts as up.
    if (!overlay->isHidden())
        return;

    QPixmap dimmed;
    // Grabbed while the children are still visible and the overlay is hidden; after the last step
    // the picture would lack them.
    grabDimmedPixmap(window, &dimmed);
    QPalette palette = overlay->palette();
    palette.setBrush(QPalette::Window, dimmed);
    overlay->setPalette(palette);
    overlay->setAutoFillBackground(true);
    overlay->setGeometry(window->rect());
    overlay->show();
    overlay->raise();
    setDirectChildrenVisible(window, overlay, false);
}
