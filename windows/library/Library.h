#pragma once
// The Library window: a library file of one kind on the left (the file pane) beside the
// console's own library of that kind on the right (the internal pane), under nine tabs, one per
// kind. STORE, RECALL, CLEAR, UNDO and PROTECT act on the selected rows of the pane that has the
// keyboard focus; OPEN, CLOSE, SAVE and SAVE AS... on the file pane's library file. Rows are
// dragged within and between the panes (the lists do it).
//
// The window owns the LibraryDiskData behind the file pane: one page per kind, each with its
// open file, and the undo stack both panes share. The shell opens it through LibraryHelper, whose
// window state is the tab shown.
//
// GUI thread only.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class CDecorationPanel;
class CHXTabWidget;
class CLibraryList;
class CLibraryPanel;
class COnOffButton;
class LibraryDiskData;
class QLabel;
class TMemAPIBasic;

class Library : public QWidget
{
    Q_OBJECT

public:
    // The tabs: title, library kind, and the numbering and row count of each pane.
    struct TabLayout
    {
        const char* title;
        int kind;
        int fileOrigin;
        int fileRows;
        int internalOrigin;
        int internalRows;
        bool protect;
        bool patchLink;
    };
    static constexpr int kTabCount = 9;
    static const std::array<TabLayout, kTabCount> kTabs;
    static constexpr int kWidth = 874;
    static constexpr int kInitialHeight = 627;
    static constexpr int kMinimumHeight = 310;

    explicit Library(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~Library() override;

    void postInitialize(TMemAPIBasic& api);
    virtual TMemAPIBasic* server() const;
    virtual void updateKindControls(bool focus, int kind);
    virtual void enableControls();
    virtual void disableControls();
    // True when the user cancelled the save prompt of a modified library file or the save
    // failed: the caller stops. With noCancel the user can only answer Yes or No. The shell
    // reaches it by the class name, before a new session and before the editor's pages go.
    Q_INVOKABLE virtual bool maybeSaveFile(bool noCancel);
    // Before the host's window closes, and the editor's windows with it: the same question with
    // Yes, No and Cancel, as an HRESULT (S_OK: nothing to ask or saved; a failure: cancelled or
    // the save failed; S_FALSE: No). The host may still keep its window after a No (a question
    // of its own answered Cancel): the file's changes go only with letFileGo.
    Q_INVOKABLE virtual int askFileBeforeHostCloses();
    Q_INVOKABLE virtual void letFileGo();
    // The pane whose list has the focus and a selection, and its list.
    virtual bool selectedPanel(CLibraryPanel*& panel, CLibraryList*& list) const;
    Q_INVOKABLE void refreshLists();

    int currentTab() const { return m_currentTab; }
    CLibraryPanel* filePanel() const { return m_filePanel; }
    CLibraryPanel* internalPanel() const { return m_internalPanel; }
    CHXTabWidget* tabWidget() const { return m_tabs; }
    LibraryDiskData* diskData() const { return m_diskData.get(); }
    QLabel* fileNameLabel() const { return m_fileName; }
    QLabel* unitLabel() const { return m_unitLabel; }
    COnOffButton* button(const char* objectName) const;

public slots:
    virtual void changeTab(int tab);
    virtual void mousePressed_bridge();
    virtual void handle_unitChange(int unit);
    virtual void btnStoreClick();
    virtual void btnRecallClick();
    virtual void btnClearClick();
    virtual void btnUndoClick();
    virtual void btnProtectClick();
    virtual void languageChange();
    void changeFileName(const QString& name);

signals:
    void tabChanged(int tab);
    void mousePressedOnLibWindow();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // STORE, RECALL, CLEAR and UNDO into the decoration panel's four recesses.
    void placeRecessKeys();
    void closeEvent(QCloseEvent* event) override;

private:
    void init();
    void buildImages();
    // A warning box of the window, OK only.
    void warn(const QString& text);
    // A Yes/No question; true for Yes.
    bool ask(const QString& text, bool yesIsDefault);
    bool automixPlaybackAllows();
    // The opening of STORE, RECALL and CLEAR: the focused pane's selection, an open title edit
    // ended, the automix check; false when the command stops.
    bool beginSelectionCommand(CLibraryPanel*& panel, CLibraryList*& list);
    void wakeDispatcher();
    // The frame's maximise: as tall as the workspace, at its top; the width stays.
    void maximiseHeight();

    QPointer<TMemAPIBasic> m_server;
    int m_currentTab = -1;
    std::unique_ptr<LibraryDiskData> m_diskData;
    CDecorationPanel* m_decoration = nullptr;
    CHXTabWidget* m_tabs = nullptr;
    CLibraryPanel* m_filePanel = nullptr;
    CLibraryPanel* m_internalPanel = nullptr;
    QLabel* m_fileName = nullptr;
    QLabel* m_unitLabel = nullptr;
    COnOffButton* m_open = nullptr;
    COnOffButton* m_close = nullptr;
    COnOffButton* m_save = nullptr;
    COnOffButton* m_saveAs = nullptr;
    COnOffButton* m_store = nullptr;
    COnOffButton* m_recall = nullptr;
    COnOffButton* m_clear = nullptr;
    COnOffButton* m_undo = nullptr;
    COnOffButton* m_protect = nullptr;
    // The built-in pictures: three per button, then the row and cross marks.
    std::array<QPixmap, 29> m_images;
};
