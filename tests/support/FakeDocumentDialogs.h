#pragma once
// The document dialogs answered by a test: each question takes the next answer queued for it
// (a question without one answers Cancel, a file dialog without one answers nothing), and
// every dialog shown is kept with its caption and text.

#include "memory/api/document/IDocumentDialogs.h"

#include <QStringList>

#include <deque>
#include <functional>

class FakeDocumentDialogs final : public IDocumentDialogs
{
public:
    struct Shown
    {
        QString kind; // "save changes", "overwrite", "error", "save file", "open file"
        QString caption;
        QString text;
        // A "save changes" question without Cancel.
        bool mustDecide = false;
    };

    std::deque<EAnswer> saveChangesAnswers;
    std::deque<bool> overwriteAnswers;
    // Each file answer: the path and the filter the user picks (a null filter keeps the one shown).
    std::deque<std::pair<QString, QString>> fileAnswers;
    std::vector<Shown> shown;
    // Runs while each dialog is up, with its kind: what may happen then (a console change).
    std::function<void(const QString& kind)> whileShown;

    EAnswer askSaveChanges(QWidget*, const QString& caption, const QString& question, bool mustDecide) override
    {
        shown.push_back({QStringLiteral("save changes"), caption, question, mustDecide});
        runWhileShown(QStringLiteral("save changes"));
        return take(saveChangesAnswers, kAnswerCancel);
    }
    bool confirmOverwrite(QWidget*, const QString& caption, const QString& question) override
    {
        shown.push_back({QStringLiteral("overwrite"), caption, question});
        runWhileShown(QStringLiteral("overwrite"));
        return take(overwriteAnswers, false);
    }
    void showError(QWidget*, const QString& caption, const QString& message) override
    {
        shown.push_back({QStringLiteral("error"), caption, message});
        runWhileShown(QStringLiteral("error"));
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& proposed, const QString&,
                         QString& selectedFilter) override
    {
        shown.push_back({QStringLiteral("save file"), caption, proposed});
        runWhileShown(QStringLiteral("save file"));
        return fileAnswer(selectedFilter);
    }
    QString openFileName(QWidget*, const QString& caption, const QString& directory, const QString&,
                         QString& selectedFilter) override
    {
        shown.push_back({QStringLiteral("open file"), caption, directory});
        runWhileShown(QStringLiteral("open file"));
        return fileAnswer(selectedFilter);
    }

    int count(const QString& kind) const
    {
        int n = 0;
        for (const Shown& s : shown)
            n += s.kind == kind;
        return n;
    }
    QString lastText(const QString& kind) const
    {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (it->kind == kind)
                return it->text;
        }
        return {};
    }

private:
    void runWhileShown(const QString& kind)
    {
        if (whileShown)
            whileShown(kind);
    }
    template <typename T>
    static T take(std::deque<T>& answers, T fallback)
    {
        if (answers.empty())
            return fallback;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString fileAnswer(QString& selectedFilter)
    {
        if (fileAnswers.empty())
            return {};
        auto [path, filter] = fileAnswers.front();
        fileAnswers.pop_front();
        if (!filter.isNull())
            selectedFilter = filter;
        return path;
    }
};
