#pragma once
// The small borderless popup in which the user retypes a patch-matrix title: a tool window
// above everything, holding one name editor of at most 16 characters. It only relays the
// editor's end of edit: titleFixed for an accept, titleAborted for an abort. GUI thread.

#include <QDialog>

class CNameEditor;

class CPopUpTitleDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 16;

    explicit CPopUpTitleDlg(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPopUpTitleDlg() override;

    CNameEditor* editor() const { return m_editor; }

public slots:
    void fixEditedTitle_bridge() { emit titleFixed(); }
    void abortEditedTitle_bridge() { emit titleAborted(); }

signals:
    void titleFixed();
    void titleAborted();

private:
    CNameEditor* m_editor;
};
