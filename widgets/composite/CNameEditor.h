#pragma once
// The one-line field in which the user types channel names, effect and library titles and
// patch-matrix titles. It takes only the characters the console can show in a name (letters,
// digits, white space and every printable ASCII sign but { | } ~), ends every edit with one of
// two signals whatever ends it (acceptEdit for Return, Enter and leaving the field; abortEdit for
// Escape and forceAbort), and trims blanks from text set through setText as its mode says; what
// the user types is never trimmed. An owner that hides the field after an abort sees an accept
// from the focus loss as well and keeps its own note of the abort. GUI thread only.

#include <QLineEdit>

class QRegularExpressionValidator;

class CNameEditor : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(TrancateMode trancateMode READ trancateMode WRITE setTrancateMode)

public:
    enum TrancateMode {
        TrancateNone = 0,
        TrancateLeftSpaces = 1,
        TrancateRightSpaces = 2,
        TrancateBothSpaces = 3,
    };
    Q_ENUM(TrancateMode)

    // The characters a name may hold, as a pattern of the whole text.
    static const char* const kNamePattern;

    explicit CNameEditor(QWidget* parent = nullptr, const char* name = nullptr);
    ~CNameEditor() override;

    TrancateMode trancateMode() const { return m_mode; }
    // The text as setText shows it in a mode.
    static QString trimmed(const QString& text, TrancateMode mode);

public slots:
    void forceAbort() { emit abortEdit(); }
    // Trims the text as the mode says, then shows it.
    void setText(const QString& text);
    void setTrancateMode(TrancateMode mode) { m_mode = mode; }

signals:
    void abortEdit();
    void acceptEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TrancateMode m_mode = TrancateRightSpaces;
    QRegularExpressionValidator* m_validator = nullptr;
};
