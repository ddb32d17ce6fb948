/*
 * Builds a small dialog of fixed size with one check box, two exclusive direction buttons, OK and
 * Cancel. It stores no result of its own: the choices live in the public widgets and have to be
 * read before the dialog is deleted. OK and Cancel only end the dialog, so the same widgets hold
 * the choices either way and the dialog's result tells the two apart.
 */
#include "windows/console/synchronization.h"

#include "windows/console/ConsoleWindowSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QSize kSyncMinimumSize{313, 114};

} // namespace

synchronization::synchronization(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "synchronization"));
    setModal(modal);

    QGridLayout* layout = ConsoleWindows::formGrid(this, "synchronizationLayout");
    auto* frame4 = new QFrame(this);
    frame4->setObjectName(QStringLiteral("frame4"));
    frame4->setFrameShape(QFrame::NoFrame);
    frame4->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(frame4);
    row->setObjectName(QStringLiteral("frame4Layout"));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    allLibs_item = new QCheckBox(frame4);
    allLibs_item->setObjectName(QStringLiteral("allLibs_item"));
    allLibs_item->setChecked(true);
    row->addWidget(allLibs_item);

    m_directionBox = new QGroupBox(frame4);
    m_directionBox->setObjectName(QStringLiteral("direction_box"));
    console2pc_item = new QRadioButton(m_directionBox);
    console2pc_item->setObjectName(QStringLiteral("console2pc_item"));
    pc2console_item = new QRadioButton(m_directionBox);
    pc2console_item->setObjectName(QStringLiteral("pc2console_item"));
    direction_item = new QButtonGroup(this);
    direction_item->setObjectName(QStringLiteral("direction_item"));
    // The ids are given explicitly because Qt would otherwise hand out negative ones from -2 down,
    // and checkedId() would not match EDirection.
    direction_item->addButton(console2pc_item, kConsoleToPC);
    direction_item->addButton(pc2console_item, kPCToConsole);
    // Once one button of an exclusive group is checked, clicks can only move the choice, so the
    // user cannot get back to no direction.
    console2pc_item->setChecked(true);
    auto* directions = new QHBoxLayout(m_directionBox);
    directions->addWidget(console2pc_item);
    directions->addWidget(pc2console_item);
    row->addWidget(m_directionBox);
    layout->addWidget(frame4, 0, 0, 1, 2);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ok_item"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancel_item"));
    layout->addWidget(m_ok, 1, 0);
    layout->addWidget(m_cancel, 1, 1);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    // The calls form a chain, each starting from the widget the one before it placed, so their
    // order matters.
    setTabOrder(allLibs_item, console2pc_item);
    setTabOrder(console2pc_item, m_cancel);
    setTabOrder(m_cancel, m_ok);

    // The texts come before the size because sizeHint measures them. Width and height are each the
    // larger of hint and minimum: a hint of 280 x 130 gives 313 x 130.
    languageChange();
    setMinimumSize(kSyncMinimumSize);
    setFixedSize(sizeHint().expandedTo(kSyncMinimumSize));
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
