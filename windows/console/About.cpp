/*
 * Builds the about box entirely in its constructor: small helpers create each widget, name it and
 * put it at a fixed place, and languageChange then writes the texts. It keeps no state beyond the
 * widget pointers, which the dialog owns as their parent. The picture of about_editor_icon is not
 * set here, while the two technology logos are loaded at once.
 */
#include "windows/console/About.h"

#include "platform/host/CImageServer.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize kAboutSize{445, 377};

// Hands back the widget with its own type, so that creating, naming and placing it fit into one
// assignment to a QLabel or QPushButton member.
template <class W>
W* at(W* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* logo(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = at(new QLabel(parent), name, geometry);
    label->setFixedSize(geometry.size());
    // The picture is stretched to the label's fixed size whatever its own size is, so a rectangle
    // with other proportions than the file distorts it.
    label->setScaledContents(true);
    return label;
}

QFrame* line(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* frame = at(new QFrame(parent), name, geometry);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The logos come from the host's image resources only, never from a folder beside the editor.
QPixmap hostImage(const char* name) { return CImageServer::pixmap(QLatin1String(name)); }

} // namespace

About::About(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    // A null name falls back to "About"; QLatin1String is then never built from null here.
    setObjectName(QLatin1String(name ? name : "About"));
    setModal(modal);
    OKButton = at(new QPushButton(this), "OKButton", QRect(340, 11, 90, 32));
    OKButton->setDefault(true);
    about_editor_icon = logo(this, "about_editor_icon", QRect(11, 11, 32, 32));
    VersionTextLabel = at(new QLabel(this), "VersionTextLabel", QRect(49, 11, 239, 32));
    QFont product = VersionTextLabel->font();
    product.setBold(true);
    VersionTextLabel->setFont(product);
    CopyrightTextLabel = at(new QLabel(this), "CopyrightTextLabel", QRect(49, 49, 290, 79));
    CopyrightTextLabel->setWordWrap(true);
    CopyrightTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line1 = line(this, "line1", QRect(25, 136, 390, 20));
    PQT2_icon = logo(this, "PQT2_icon", QRect(180, 165, 64, 39));
    PQT2_icon->setPixmap(hostImage("PQT2_icon.png"));
    PQT2TxtLabel = at(new QLabel(this), "PQT2TxtLabel", QRect(10, 215, 420, 20));
    PQT2TxtLabel->setAlignment(Qt::AlignCenter);
    line2 = line(this, "line2", QRect(25, 240, 390, 20));
    BRRecall_icon = logo(this, "BRRecall_icon", QRect(180, 275, 64, 37));
    BRRecall_icon->setPixmap(hostImage("BRRecall_icon.png"));
    BRRecallTextLabel = at(new QLabel(this), "BRRecallTextLabel", QRect(10, 325, 420, 20));
    BRRecallTextLabel->setAlignment(Qt::AlignCenter);
    // Closing a visible QDialog ends in reject(), so exec() returns Rejected after OK as well.
    connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
    languageChange();
    setMinimumSize(kAboutSize);
    setFixedSize(kAboutSize);
}

void About::languageChange()
{
    setWindowTitle(tr("About"));
    OKButton->setText(tr("OK"));
    // No arg() follows, so the label holds %1 and %2 literally until the caller replaces them.
    // Each run of languageChange puts them back, and the caller then has to fill them again.
    VersionTextLabel->setText(tr("%1 Editor %2"));
    CopyrightTextLabel->setText(
        tr("Software editor of the KR7310 digital mixing console.\n\n"
           "Copyright Vornik. All rights reserved. Licensed, not sold."));
    PQT2TxtLabel->setText(tr("PQT2 is a trademark of the plug-in architecture's owner."));
    BRRecallTextLabel->setText(tr("Recall is a trademark of the studio-integration technology's owner."));
}
