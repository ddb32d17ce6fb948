#pragma once
// The Patch Editor: the console's signal routing on five tabbed pages. Four pages are patch
// grids (CPatchMatrix): input patch, output patch, the insert page (insert outputs beside insert
// inputs, scrolled together) and the direct outs; the fourth page is the effect patch page
// (KR7KPatchEffect). The grids are bound by their named addresses when the shell attaches the
// window at channel 0 and take their layouts from the memory API's label lists.
//
// The window adds: keys that reset the whole input or output patch to the console's factory
// patch after "Change Patch?", keys that clear a grid, keys that open the Library window on a
// patch page (and the effect page's key, on the Effect page), the titles of every grid renamed
// with both scene pair modes, the focus on a page's first grid when the page comes up, and a
// maximise of its own: the frame covers the whole workspace without entering the maximised
// state.
//
// The shell opens it as window type 25 through PatchMatrixHelper, attaches it at channel 0,
// calls postInitialize once and then initTabs(0). Threads: GUI thread only.

#include <QWidget>

class CDecorationPanel;
class CHXTabWidget;
class COnOffButton;
class CPatchMatrix;
class CSwGuard;
class KR7KPatchEffect;
class QStackedWidget;
class TMemAPIBasic;

class PatchMatrix : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 5;
    // The question the factory resets ask, every time.
    static constexpr const char* kChangePatchText = "Change Patch?";

    PatchMatrix(QWidget* parent, const char* name = nullptr, Qt::WindowFlags flags = {});

    void postInitialize(TMemAPIBasic& api);
    // The form's size: the workspace frames the window at it.
    QSize sizeHint() const override;
    TMemAPIBasic* memoryAPI() const { return m_api; }
    KR7KPatchEffect* effectPage() const { return patchEffect; }
    CHXTabWidget* tabWidget() const { return cHXTabWidget1; }
    QStackedWidget* pageStack() const { return widgetStack1; }
    // Grid 1-5 (cPatchMatrix1 ... cPatchMatrix5).
    CPatchMatrix* grid(int number) const;

public slots:
    virtual void doLibOpen_Effects();
    virtual void doLibOpen_InputPatch();
    virtual void doLibOpen_OutputPatch();
    // Renames the titles of every grid with both pair modes; the argument is not used.
    virtual void handle_pairModeChange(int);
    virtual void languageChange();
    void autoSetupInput();
    void autoSetupOutput();
    // The page's first grid takes the keyboard focus.
    void aboutToShowPage(QWidget* page);
    // The same for the page of that index; the page shown does not change.
    void initTabs(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    // Grid number 1-5 with its layout lists, mark, direction and output-patch number.
    CPatchMatrix* makeGrid(QWidget* parent, int number);
    // A grid page's grid: anchored one pixel inside the page's right and bottom edges.
    void buildGridPage(QWidget* page, int number);
    void buildInsertPage(QWidget* page);
    // The reset of one side, asked first; the grid takes the focus after either answer.
    void autoSetup(bool inputs);
    // Moves the frame that carries the window over the whole workspace.
    void coverWorkspace(QWidget* frame);

    TMemAPIBasic* m_api = nullptr;
    KR7KPatchEffect* patchEffect = nullptr;

    CDecorationPanel* cDecorationPanel1 = nullptr;
    CHXTabWidget* cHXTabWidget1 = nullptr;
    QStackedWidget* widgetStack1 = nullptr;
    CPatchMatrix* m_grids[kPageCount] = {};
    COnOffButton* autoSetupInputButton = nullptr;
    COnOffButton* autoSetupOutputButton = nullptr;
    COnOffButton* allClearInputButton = nullptr;
    COnOffButton* allClearOutputButton = nullptr;
    COnOffButton* cOnOffButton3 = nullptr;
    COnOffButton* cOnOffButton6 = nullptr;
    COnOffButton* cOnOffButton9 = nullptr;
    COnOffButton* io_open_inpatch_library = nullptr;
    COnOffButton* io_open_outpatch_library = nullptr;
};
