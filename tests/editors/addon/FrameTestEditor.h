#pragma once
// A small add-on editor on the frame, as the real editors build theirs: a coloured key that
// shows whether anything is reachable, and two alternative meters of which the editor shows one
// (as the compressors show the meter of the chosen mode). It counts what the frame calls.

#include "editors/addon/CAddOnEditor.h"

#include <QPushButton>

#include <atomic>

class CFrameTestEditor : public CAddOnEditor
{
public:
    static constexpr int kOwnType = 52;

    CFrameTestEditor(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CAddOnEditor(parent, name, flags, kOwnType, "FrameTestEditor")
    {
        key = new QPushButton(this);
        key->setObjectName(QStringLiteral("key"));
        key->setGeometry(10, 10, 120, 40);
        // Half bright, so that the dimming's lightening shows as well as its desaturation.
        key->setStyleSheet(QStringLiteral("background-color: rgb(100, 0, 0); border: none;"));
        chosenMeter = new QWidget(this);
        chosenMeter->setGeometry(150, 10, 20, 80);
        otherMeter = new QWidget(this);
        otherMeter->setGeometry(180, 10, 20, 80);
        languageChange();
        setDesignSize(QSize(220, 100));
        runStartUpSteps(kAddOnWindowFlags);
        otherMeter->hide();
    }

    void languageChange() { setWindowTitle(QStringLiteral("Brask41")); }

    QPushButton* key = nullptr;
    QWidget* chosenMeter = nullptr;
    QWidget* otherMeter = nullptr;
    int hookUps = 0;
    int checks = 0;
    bool lastInUse = false;
    bool sawOtherMeterShown = false;
    std::atomic<int> effectEvents{0};

protected:
    void hookUp(TMemAPIBasic&) override { ++hookUps; }
    void effectChecked(bool inUse) override
    {
        ++checks;
        lastInUse = inUse;
        sawOtherMeterShown = !otherMeter->isHidden();
        if (inUse)
            otherMeter->hide();
    }
    bool event(QEvent* e) override
    {
        if (e->type() == kEffectChangedEvent)
            ++effectEvents;
        return CAddOnEditor::event(e);
    }
};
