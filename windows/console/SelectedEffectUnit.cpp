#include "windows/console/SelectedEffectUnit.h"

#include <QPushButton>
#include <QVBoxLayout>

SelectedEffectUnit::SelectedEffectUnit(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "SelectedEffectUnit"));
    setModal(modal);
    const auto makeButton = [this](const char* objectName) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(objectName));
        button->setAutoDefault(false);
        return button;
    };
    left2right_button = makeButton("left2right_button");
    right2left_button = makeButton("right2left_button");
    resetBoth_button = makeButton("resetBoth_button");
    cancel_button = makeButton("cancel_button");
    connect(left2right_button, &QPushButton::clicked, this, [this] { choose(kLeftToRight); });
    connect(right2left_button, &QPushButton::clicked, this, [this] { choose(kRightToLeft); });
    connect(resetBoth_button, &QPushButton::clicked, this, [this] { choose(kResetBoth); });
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    for (QPushButton* button : {left2right_button, right2left_button, resetBoth_button, cancel_button})
        layout->addWidget(button);
    languageChange();
}

void SelectedEffectUnit::languageChange()
{
    setWindowTitle(tr("Pairing"));
    left2right_button->setText(tr("%1 -> %2"));
    right2left_button->setText(tr("%2 -> %1"));
    resetBoth_button->setText(tr("Reset Both"));
    cancel_button->setText(tr("Cancel"));
}

void SelectedEffectUnit::choose(int mode)
{
    m_mode = mode;
    accept();
}
