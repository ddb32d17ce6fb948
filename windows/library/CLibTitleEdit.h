#pragma once
// The in-place title editor of a library list: a frameless name editor of at most 16 characters
// over one row's title cell. GUI thread only.

#include "widgets/composite/CNameEditor.h"

class CLibTitleEdit : public CNameEditor
{
    Q_OBJECT

public:
    static constexpr int kMaxTitleLength = 16;

    explicit CLibTitleEdit(QWidget* parent = nullptr, const char* name = nullptr);

    // What the editor says beside itself when it refuses a character.
    static QString refusedText();

signals:
    // On Tab: true when Shift alone is held.
    void tabPressed(bool backwards);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
