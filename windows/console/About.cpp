#include "windows/console/About.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

About::About(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "About"));
    setModal(modal);
    about_editor_icon = new QLabel(this);
    about_editor_icon->setObjectName(QStringLiteral("about_editor_icon"));
    about_editor_icon->setFixedSize(32, 32);
    about_editor_icon->setScaledContents(true);
    VersionTextLabel = new QLabel(this);
    VersionTextLabel->setObjectName(QStringLiteral("VersionTextLabel"));
    QFont product = VersionTextLabel->font();
    product.setBold(true);
    VersionTextLabel->setFont(product);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("description_label"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ok_button"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(about_editor_icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(VersionTextLabel, 0, 1);
    layout->addWidget(m_description, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons, 2, 0, 1, 2);
    languageChange();
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

void About::languageChange()
{
    setWindowTitle(tr("About"));
    VersionTextLabel->setText(tr("%1 Editor %2"));
    m_description->setText(tr("Software editor of the digital mixing console"));
    m_ok->setText(tr("OK"));
}
