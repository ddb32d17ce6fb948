#include "shell/CDockWindow.h"

CDockWindow::CDockWindow(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    // Its close button ends it, also when it was never on screen.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDockWidget::visibilityChanged, this, &CDockWindow::handle_visibilityChanged);
}

void CDockWindow::handle_visibilityChanged(bool visible)
{
    if (visible || !isHidden())
        return;
    // Undocking it or docking it again re-parents it, which hides it and shows it again within
    // the same call: only a dock window still hidden once the call is over has gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isHidden())
                deleteLater();
        },
        Qt::QueuedConnection);
}
