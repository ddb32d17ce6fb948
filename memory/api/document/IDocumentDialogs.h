#pragma once
// The user dialogs of a document (the "Save changes" question, the overwrite question, the
// error boxes, the file dialogs), owned by the document layer and answered by whoever stands
// in for the user: TDocumentDialogs with the toolkit's boxes in the editor, a fake that tests
// pre-answer without a nested event loop.
//
// Threads: the GUI thread.

#include <QString>

class QWidget;

class IDocumentDialogs
{
public:
    enum EAnswer { kAnswerYes, kAnswerNo, kAnswerCancel };

    // "Save changes ..." with Yes (default), No and, unless mustDecide, Cancel.
    virtual EAnswer askSaveChanges(QWidget* parent, const QString& caption, const QString& question,
                                   bool mustDecide) = 0;
    // "A file called ... already exists ..." with Yes (default) and No.
    virtual bool confirmOverwrite(QWidget* parent, const QString& caption, const QString& question) = 0;
    // A critical box.
    virtual void showError(QWidget* parent, const QString& caption, const QString& message) = 0;
    // The chosen path, empty when cancelled. selectedFilter holds the filter shown first and
    // returns the one chosen.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filters, QString& selectedFilter) = 0;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filters, QString& selectedFilter) = 0;

protected:
    ~IDocumentDialogs() = default;
};

// The toolkit's message boxes (asked through the standard dialog runner, as every box of the
// editor is built) and file dialogs. Off the GUI thread nothing is shown: a question answers
// Cancel (the document stays as it is), a file dialog answers nothing.
class TDocumentDialogs final : public IDocumentDialogs
{
public:
    EAnswer askSaveChanges(QWidget* parent, const QString& caption, const QString& question, bool mustDecide) override;
    bool confirmOverwrite(QWidget* parent, const QString& caption, const QString& question) override;
    void showError(QWidget* parent, const QString& caption, const QString& message) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filters,
                         QString& selectedFilter) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filters,
                         QString& selectedFilter) override;

    static TDocumentDialogs& instance();
};
