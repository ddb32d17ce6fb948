/*
 * Builds a frameless dialog the same size as the one editor it owns as a child, and connects the
 * editor's two end-of-edit signals to slots that emit the dialog's own. Neither slot hides the
 * dialog or reads the text, which stays reachable through editor().
 */
#include "widgets/composite/CPopUpTitleDlg.h"

#include "widgets/composite/CNameEditor.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 20;

} // namespace

CPopUpTitleDlg::CPopUpTitleDlg(QWidget* parent, const char* name)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QString::fromLatin1(name));
    setModal(false);
    m_editor = new CNameEditor(this, "nameEditor");
    m_editor->setMaxLength(kMaxNameLength);
    m_editor->resize(kWidth, kHeight);
    m_editor->setDragEnabled(false);
    setWindowTitle(QString());
    resize(kWidth, kHeight);
    connect(m_editor, &CNameEditor::acceptEdit, this, &CPopUpTitleDlg::fixEditedTitle_bridge);
    connect(m_editor, &CNameEditor::abortEdit, this, &CPopUpTitleDlg::abortEditedTitle_bridge);
}

CPopUpTitleDlg::~CPopUpTitleDlg()
{
    // Hiding on the way out takes the editor's focus, which it reports as an accept.
    m_editor->blockSignals(true);
}
