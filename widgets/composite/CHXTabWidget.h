#pragma once
// The editor's own tab strip: a row of equal-width, custom-painted tabs above a framed page
// area. It owns no pages: the form puts a page stack (QStackedWidget) inside it and connects
// tabChanged(int) to the stack, so page i belongs to tab i; the tab widget only resizes that
// stack (widgetStackAnchor). With anchor on it keeps itself sized to its parent, through an
// event filter on the parent (THXTabEater), so it needs a parent from the start.
// CHXTabBar paints the tabs and selects one by its hit rectangle. GUI thread only.

#include "widgets/composite/ParentResizeEater.h"

#include <QColor>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

class CHXTabWidget;
class QStackedWidget;

// Fits the tab widget to its parent at every resize of the parent while anchor is on.
using THXTabEater = TParentResizeEater;

// The background of the bar and of the widget's margins.
inline const QColor kTabColour(82, 93, 115);

class CHXTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CHXTabBar(CHXTabWidget* owner);

    static constexpr int kHeight = 20;

    QStringList titles;
    int tabWidth = 130;

    // Where a tab is hit: (i x tabWidth, 0) to (i x tabWidth + tabWidth - 1, 19).
    QRect hitRect(int index) const;
    // The tab at a point; -1 outside every tab.
    int tabAtPoint(const QPoint& point) const;
    // The picture of the bar as it paints itself.
    QPixmap render() const;

signals:
    // A click on a tab, with the tab's identifier.
    void selected(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Tabs change by a click only: the toolkit's wheel switching would raise a tab without the
    // tab widget (and its page) changing.
    void wheelEvent(QWheelEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    CHXTabWidget* m_owner;
};

class CHXTabWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString titleString READ titleString WRITE setTitleString)
    Q_PROPERTY(int tabWidth READ tabWidth WRITE setTabWidth)
    Q_PROPERTY(QColor enblFontColor READ enblFontColor WRITE setEnblFontColor)
    Q_PROPERTY(QColor disablFontColor READ disablFontColor WRITE setDisablFontColor)
    Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
    Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
    Q_PROPERTY(bool widgetStackAnchor READ widgetStackAnchor WRITE setWidgetStackAnchor)
    Q_PROPERTY(int widgetStackMarginRight READ widgetStackMarginRight WRITE setWidgetStackMarginRight)
    Q_PROPERTY(int widgetStackMarginBottom READ widgetStackMarginBottom WRITE setWidgetStackMarginBottom)

public:
    static const char* const kDefaultTitles;

    // Throws std::invalid_argument without a parent: the widget follows its parent's size.
    explicit CHXTabWidget(QWidget* parent, const char* name = nullptr);

    QString titleString() const { return m_titleString; }
    int tabWidth() const { return m_bar->tabWidth; }
    QColor enblFontColor() const { return m_enabledColour; }
    QColor disablFontColor() const { return m_disabledColour; }
    bool anchor() const { return m_anchor; }
    int anchorMarginRight() const { return m_anchorRight; }
    int anchorMarginBottom() const { return m_anchorBottom; }
    bool widgetStackAnchor() const { return m_stackAnchor; }
    int widgetStackMarginRight() const { return m_stackRight; }
    int widgetStackMarginBottom() const { return m_stackBottom; }

    virtual void setTitleString(const QString& titles);
    virtual void setTabWidth(int width);
    virtual void setEnblFontColor(const QColor& colour);
    virtual void setDisablFontColor(const QColor& colour);
    virtual void setAnchor(bool on);
    virtual void setAnchorMarginRight(int margin);
    virtual void setAnchorMarginBottom(int margin);
    virtual void setWidgetStackAnchor(bool on);
    virtual void setWidgetStackMarginRight(int margin);
    virtual void setWidgetStackMarginBottom(int margin);

    int currentIndex() const { return m_current; }
    CHXTabBar* bar() const { return m_bar; }
    // Sizes the widget to its parent less the anchor margins.
    void fitToParent();
    // The first child that is a page stack; null when there is none.
    QStackedWidget* findPageStack() const;

public slots:
    void changeTab(int index);
    // By the bar's tab identifier (the tab's index when it was added).
    void changeTabWithInternalId(int id);

signals:
    void tabChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutStack();

    int m_current = -1;
    QColor m_enabledColour;
    QColor m_disabledColour;
    bool m_anchor = false;
    int m_anchorRight = 10;
    int m_anchorBottom = 10;
    CHXTabBar* m_bar = nullptr;
    QString m_titleString;
    bool m_stackAnchor = false;
    int m_stackRight = 10;
    int m_stackBottom = 10;
    THXTabEater* m_eater = nullptr;
};
