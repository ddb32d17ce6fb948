#include "platform/host/MessageText.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

QString unwrappedPart(const QString& text, qsizetype from, qsizetype length)
{
    const QString shown = wrappableMessage(text);
    QString part;
    qsizetype t = 0;
    for (qsizetype s = 0; s < shown.size(); ++s) {
        // A character of the shown text that is not the text's next one is a break put in.
        const bool own = t < text.size() && shown[s] == text[t];
        if (own && s >= from && s < from + length)
            part += text[t];
        if (own)
            ++t;
    }
    return part;
}

namespace {

// Takes the box's copies: the label's own copy would take the breaks with it.
class PlainCopy final : public QObject
{
public:
    PlainCopy(QMessageBox& box, QLabel* label, const QString& text) : QObject(&box), m_label(label), m_text(text)
    {
        setObjectName(QStringLiteral("plain copy"));
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Asked for as a key press, before a shortcut of the window behind can take it.
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
                copy();
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            if (target != m_label || !m_label->hasSelectedText())
                return false;
            {
                QMenu menu;
                menu.addAction(QStringLiteral("&Copy"), this, &PlainCopy::copy);
                menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            }
            return true;
        default: return false;
        }
    }

private:
    void copy() const
    {
        const bool part = m_label && m_label->hasSelectedText();
        QGuiApplication::clipboard()->setText(
            part ? unwrappedPart(m_text, m_label->selectionStart(), m_label->selectedText().size()) : m_text);
    }

    QLabel* m_label;
    QString m_text;
};

} // namespace

void setWrappedMessage(QMessageBox& box, const QString& text)
{
    box.setText(wrappableMessage(text));
    // A text given again replaces the one copied.
    delete box.findChild<QObject*>(QStringLiteral("plain copy"), Qt::FindDirectChildrenOnly);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* copy = new PlainCopy(box, label, text);
    box.installEventFilter(copy);
    if (label)
        label->installEventFilter(copy);
}

QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" shows one ampersand
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString withFreeMnemonic(const QString& text, const QString& taken)
{
    if (!mnemonicOf(text).isNull())
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLetterOrNumber() && !taken.contains(c.toLower()))
            return text.left(i) + QLatin1Char('&') + text.mid(i);
    }
    return text;
}

QMessageBox::StandardButton showWrappedMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                               const QString& text, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, QString(), buttons, parent);
    setWrappedMessage(box, text);
    // The theme gives Discard no Alt key, and may give its first letter to another button
    // ("Close without Saving" beside "&Cancel"): a key two buttons share only moves the focus.
    if (QAbstractButton* discard = box.button(QMessageBox::Discard)) {
        QString taken;
        for (QAbstractButton* other : box.buttons()) {
            if (other != discard && !mnemonicOf(other->text()).isNull())
                taken += mnemonicOf(other->text());
        }
        discard->setText(withFreeMnemonic(discard->text(), taken));
    }
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}
