#include "widgets/toolkit/CButtonBases.h"

#include <QButtonGroup>

namespace {

template <class Button>
void relayToggleState(Button* button)
{
    // Made in the constructor, so it runs before any connection a form makes to toggled(bool).
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [button](bool on) { emit button->stateChanged(on ? NS_Toolkit::kOn : NS_Toolkit::kOff); });
}

void nameObject(QObject* object, const char* name)
{
    if (name)
        object->setObjectName(QString::fromLatin1(name));
}

} // namespace

CToolButtonBase::CToolButtonBase(QWidget* parent, const char* name) : TPictureWidget<QToolButton>(parent)
{
    nameObject(this, name);
    relayToggleState(this);
}

CRadioButtonBase::CRadioButtonBase(QWidget* parent, const char* name) : TPictureWidget<QRadioButton>(parent)
{
    nameObject(this, name);
    setAutoExclusive(false);
    relayToggleState(this);
}

void CRadioButtonBase::nextCheckState()
{
    // An exclusive button group turns its previous button off through this call, after it has
    // taken the new one as its checked button.
    if (isChecked() && group() && group()->exclusive() && group()->checkedButton() != this) {
        setChecked(false);
        return;
    }
    if (!isChecked())
        setChecked(true);
}

bool CRadioButtonBase::hitButton(const QPoint& pos) const { return rect().contains(pos); }
