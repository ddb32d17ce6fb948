#include "widgets/composite/CNameEditor.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// Letters, digits, white space and the printable ASCII signs but the braces, the bar and the
// tilde, which the console's name characters lack. The validator anchors it at both ends.
const char* const CNameEditor::kNamePattern = R"([A-Za-z0-9\s/!$%&*+,\-.:;<=>?@^_'`()\[\]"#\\]*)";

CNameEditor::CNameEditor(QWidget* parent, const char* name) : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    m_validator = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kNamePattern)), this);
    setValidator(m_validator);
}

CNameEditor::~CNameEditor()
{
    setValidator(nullptr);
    delete m_validator;
}

QString CNameEditor::trimmed(const QString& text, TrancateMode mode)
{
    auto isBlank = [](QChar c) { return c.isSpace(); };
    qsizetype first = 0;
    qsizetype end = text.size();
    if (mode == TrancateLeftSpaces || mode == TrancateBothSpaces)
        while (first < end && isBlank(text[first]))
            ++first;
    if (mode == TrancateRightSpaces || mode == TrancateBothSpaces)
        while (end > first && isBlank(text[end - 1]))
            --end;
    // A text of blanks only is empty in every trimming mode.
    if (mode != TrancateNone && first >= end)
        return QString();
    return text.mid(first, end - first);
}

void CNameEditor::setText(const QString& text) { QLineEdit::setText(trimmed(text, m_mode)); }

void CNameEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: emit abortEdit(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit acceptEdit(); break;
    default: break;
    }
    QLineEdit::keyPressEvent(event);
}

void CNameEditor::focusOutEvent(QFocusEvent* event)
{
    emit acceptEdit();
    QLineEdit::focusOutEvent(event);
}
