#pragma once
// One pane of the Library window: a frame painted by the pane itself around one library list,
// with the column captions above the list, for the file pane an information box where the
// window puts the file name and the file buttons, and a title strip below the list. The pane
// forwards the list's signals to the window, runs the file commands and the protect toggle on
// its list, and asks before an effect recall that takes over the other effect units.
//
// With `anchor` on the pane follows its parent's size, keeping the margins to its right and
// bottom edges. GUI thread only.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "widgets/composite/ParentResizeEater.h"

class CLibraryList;
class TMemAPIBasic;

using TLibPnlEater = TParentResizeEater;

class CLibraryPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(bool fileInfoShow READ fileInfoShow WRITE setFileInfoShow)
    Q_PROPERTY(bool protectShow READ protectShow WRITE setProtectShow)
    Q_PROPERTY(bool patchLinkShow READ patchLinkShow WRITE setPatchLinkShow)
    Q_PROPERTY(int listY READ listY WRITE setListY)
    Q_PROPERTY(int libTitleHeight READ libTitleHeight WRITE setLibTitleHeight)
    Q_PROPERTY(QString libTitleString READ libTitleString WRITE setLibTitleString)
    Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
    Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
    Q_PROPERTY(int rowNumber READ rowNumber WRITE setRowNumber)
    Q_PROPERTY(int indexWidth READ indexWidth WRITE setIndexWidth)
    Q_PROPERTY(QPixmap triMarkImg READ triMarkImg WRITE setTriMarkImg)
    Q_PROPERTY(QPixmap crossMarkImg READ crossMarkImg WRITE setCrossMarkImg)
    Q_PROPERTY(int indexOrigin READ indexOrigin WRITE setIndexOrigin)

public:
    // The text of the question before an effect recall that takes over other units.
    static constexpr const char* kSacrificeText = "Sacrifice %s?";

    explicit CLibraryPanel(QWidget* parent = nullptr, const char* name = nullptr);
    ~CLibraryPanel() override;

    CLibraryList* list() const { return m_list; }
    void setServer(TMemAPIBasic* api);
    TMemAPIBasic* server() const;

    bool anchor() const { return m_anchor; }
    bool fileInfoShow() const { return m_fileInfoShow; }
    bool protectShow() const { return m_protectShow; }
    bool patchLinkShow() const { return m_patchLinkShow; }
    int listY() const { return m_listY; }
    int libTitleHeight() const { return m_libTitleHeight; }
    QString libTitleString() const { return m_libTitleString; }
    int anchorMarginRight() const { return m_anchorMarginRight; }
    int anchorMarginBottom() const { return m_anchorMarginBottom; }
    int rowNumber() const;
    int indexWidth() const;
    QPixmap triMarkImg() const;
    QPixmap crossMarkImg() const;
    int indexOrigin() const;

    virtual void setFileInfoShow(bool on);
    virtual void setProtectShow(bool on);
    virtual void setPatchLinkShow(bool on);
    virtual void setListY(int y);
    virtual void setLibTitleHeight(int height);
    virtual void setLibTitleString(const QString& text);
    virtual void setAnchor(bool on);
    virtual void setAnchorMarginRight(int margin);
    virtual void setAnchorMarginBottom(int margin);
    virtual void setRowNumber(int rows);
    virtual void setIndexWidth(int width);
    virtual void setTriMarkImg(const QPixmap& mark);
    virtual void setCrossMarkImg(const QPixmap& mark);
    virtual void setIndexOrigin(int origin);

    // Before an effect entry of row is recalled: true to go on, false when the user declined to
    // give up the effect units the entry's type takes over.
    bool confirmEffectSacrifice(int row);
    // The pane's size from its parent less the anchor margins.
    void applyAnchor();

public slots:
    void getFocusProxy(bool on);
    void newItemSelect();
    void reloadProtectStatus();
    void changeFileNamae(const QString& name);
    void fixTitle();
    void clickedProtect();
    void btnOpenClick();
    void btnCloseClick();
    void btnSaveClick();
    void btnSaveAsClick();

signals:
    void getFocus(bool on);
    void titleChange(const QString& name);
    void updateProtectControl(bool on);
    void mousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void emitProtectControl();
    void paintFileInfo(QPainter& painter);

    bool m_anchor = false;
    CLibraryList* m_list = nullptr;
    bool m_fileInfoShow = false;
    bool m_protectShow = false;
    bool m_patchLinkShow = false;
    int m_listY = 80;
    int m_libTitleHeight = 24;
    QString m_libTitleString;
    int m_anchorMarginRight = 10;
    int m_anchorMarginBottom = 10;
    TLibPnlEater* m_eater = nullptr;
    QPointer<TMemAPIBasic> m_server;
};
