#include "shell/CDockWindow.h"

CDockWindow::CDockWindow(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    // Its close button ends it, also when it was never on screen.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDockWidget::visibilityChanged, this, &CDockWindow::handle_visibilityChanged);
}

void CDockWindow::handle_visibilityChanged(bool visible)
{
    if (!visible && isHidden())
        deleteLater();
}
