#include "windows/console/synchronization.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

synchronization::synchronization(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "synchronization"));
    setModal(modal);

    m_directionBox = new QGroupBox(this);
    m_directionBox->setObjectName(QStringLiteral("direction_box"));
    console2pc_item = new QRadioButton(m_directionBox);
    console2pc_item->setObjectName(QStringLiteral("console2pc_item"));
    pc2console_item = new QRadioButton(m_directionBox);
    pc2console_item->setObjectName(QStringLiteral("pc2console_item"));
    direction_item = new QButtonGroup(this);
    direction_item->setObjectName(QStringLiteral("direction_item"));
    direction_item->addButton(console2pc_item, kConsoleToPC);
    direction_item->addButton(pc2console_item, kPCToConsole);
    console2pc_item->setChecked(true);
    auto* directions = new QVBoxLayout(m_directionBox);
    directions->addWidget(console2pc_item);
    directions->addWidget(pc2console_item);

    allLibs_item = new QCheckBox(this);
    allLibs_item->setObjectName(QStringLiteral("allLibs_item"));
    allLibs_item->setChecked(true);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ok_button"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancel_button"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_directionBox);
    layout->addWidget(allLibs_item);
    layout->addLayout(buttons);
    languageChange();
    setFixedSize(sizeHint());
}

void synchronization::languageChange()
{
    setWindowTitle(tr("Synchronize"));
    m_directionBox->setTitle(tr("Direction"));
    console2pc_item->setText(tr("Console -> PC"));
    pc2console_item->setText(tr("PC -> Console"));
    allLibs_item->setText(tr("All Libs"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}
