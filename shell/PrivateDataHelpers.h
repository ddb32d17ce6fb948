#pragma once
// The window-state wrappers: thin subclasses of forms that keep view state of their own, which
// add IPersistPrivateData and nothing else, so the window-state block saves one int per window
// and hands it back right after the window was reopened. The shell creates the wrapper instead
// of the form (openWindowOf<PatchMatrixHelper<PatchMatrix>>, ...). The form decides what a
// value out of its range does.
//
// What each form offers (the wrapper calls nothing else):
//   PatchMatrixHelper  one tab widget child of class TabWidget: currentIndex(), changeTab(int)
//   LibraryHelper      currentTab(), changeTab(int)
//   VeqHelper          barState() (the graph bar shown), setBarStatus(bool)
//   Reverb*Helper      isMenuOpen() (the parameter panel open), setMenuStatus(int)
//   MeterWindowHelper  currentPage(), tabChanged(int)
// GUI thread.

#include "shell/IPersistPrivateData.h"

#include <QVariant>
#include <QWidget>

template <class Form, class TabWidget>
class PatchMatrixHelper : public Form, public IPersistPrivateData
{
public:
    using Form::Form;
    void getPrivateData(QVariant& out) override
    {
        const TabWidget* tabs = this->template findChild<TabWidget*>();
        out = QVariant(tabs ? int(tabs->currentIndex()) : 0);
    }
    void setPrivateData(const QVariant& value) override
    {
        if (TabWidget* tabs = this->template findChild<TabWidget*>())
            tabs->changeTab(value.toInt());
    }
};

template <class Form>
class LibraryHelper : public Form, public IPersistPrivateData
{
public:
    using Form::Form;
    void getPrivateData(QVariant& out) override { out = QVariant(int(this->currentTab())); }
    void setPrivateData(const QVariant& value) override { this->changeTab(value.toInt()); }
};

template <class Form>
class VeqHelper : public Form, public IPersistPrivateData
{
public:
    using Form::Form;
    void getPrivateData(QVariant& out) override { out = QVariant(this->barState() ? 1 : 0); }
    void setPrivateData(const QVariant& value) override { this->setBarStatus(value.toInt() != 0); }
};

// The three reverb add-on editors share one wrapper.
template <class Form>
class ReverbHelper : public Form, public IPersistPrivateData
{
public:
    using Form::Form;
    void getPrivateData(QVariant& out) override { out = QVariant(this->isMenuOpen() ? 1 : 0); }
    void setPrivateData(const QVariant& value) override { this->setMenuStatus(value.toInt()); }
};
template <class Form>
using ReverbHallHelper = ReverbHelper<Form>;
template <class Form>
using ReverbRoomHelper = ReverbHelper<Form>;
template <class Form>
using ReverbPlateHelper = ReverbHelper<Form>;

template <class Form>
class MeterWindowHelper : public Form, public IPersistPrivateData
{
public:
    using Form::Form;
    void getPrivateData(QVariant& out) override { out = QVariant(int(this->currentPage())); }
    void setPrivateData(const QVariant& value) override { this->tabChanged(value.toInt()); }
};
