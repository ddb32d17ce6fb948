/*
 * Offers three pairing choices and Cancel in a dialog of fixed size. Each choice button is wired
 * to a slot that ends in choose(), which records the mode and then accepts; Cancel goes straight
 * to reject() and leaves the mode alone. A caller runs the dialog, checks its result and then
 * reads pairingMode().
 */
#include "windows/console/SelectedEffectUnit.h"

#include "windows/console/ConsoleWindowSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr QSize kChooserMinimumSize{287, 137};

} // namespace

SelectedEffectUnit::SelectedEffectUnit(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "SelectedEffectUnit"));
    setModal(modal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));
    QGridLayout* layout = ConsoleWindows::formGrid(this, "SelectedEffectUnitLayout");
    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("groupBox1"));
    layout->addWidget(m_box, 0, 0);
    QGridLayout* grid = ConsoleWindows::formGrid(m_box, "groupBox1Layout");

    const auto makeButton = [this](const char* objectName) {
        auto* button = new QPushButton(m_box);
        button->setObjectName(QLatin1String(objectName));
        // Push buttons in a QDialog are auto-default unless told otherwise; Enter could then pick
        // a pairing mode with no button focused.
        button->setAutoDefault(false);
        return button;
    };
    left2right_button = makeButton("left2right_button");
    right2left_button = makeButton("right2left_button");
    resetBoth_button = makeButton("resetBoth_button");
    cancel_button = makeButton("cancel_button");
    grid->addWidget(left2right_button, 0, 0);
    grid->addWidget(right2left_button, 1, 0);
    grid->addWidget(resetBoth_button, 2, 0);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1, 2, 1);
    grid->addWidget(cancel_button, 2, 2);
    connect(left2right_button, &QPushButton::clicked, this, &SelectedEffectUnit::setLeft2Right);
    connect(right2left_button, &QPushButton::clicked, this, &SelectedEffectUnit::setRight2Left);
    connect(resetBoth_button, &QPushButton::clicked, this, &SelectedEffectUnit::setResetBoth);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    languageChange();
    // Measured after languageChange(), since the hint depends on the texts. Each dimension takes
    // the larger value: a hint of 200 x 150 gives 287 x 150.
    setFixedSize(sizeHint().expandedTo(kChooserMinimumSize));
}

void SelectedEffectUnit::postInitialize(TMemAPIBasic& server) { m_api = &server; }

void SelectedEffectUnit::languageChange()
{
    setWindowTitle(tr("Pairing"));
    m_box->setTitle(tr("Choose a pairing mode"));
    // The placeholders stay literal here, so running languageChange() again discards any channel
    // names already filled in.
    left2right_button->setText(tr("%1 -> %2"));
    right2left_button->setText(tr("%2 -> %1"));
    resetBoth_button->setText(tr("Reset Both"));
    cancel_button->setText(tr("Cancel"));
}

void SelectedEffectUnit::choose(int mode)
{
    // Stored before accept(), so the mode is in place when the dialog reports its result.
    m_mode = mode;
    accept();
}
