#pragma once
// The Pelorum position marks: ten marks (0-9) of up to five room positions each (x and y in the
// position range 0-126), one store for the whole process, shared by every Pelorum editor
// whatever its effect unit and never saved; it starts empty at every load of the module. The
// notifier announces every change of a mark, so that a mark stored in one editor shows at once
// in all the others.
//
// GUI thread only; the store has no lock.

#include <QObject>

#include <array>

class CPelorumPositionMark : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The mark's points changed.
    void markChanged(int mark);
};

class CPelorumMarkStore
{
public:
    static constexpr int kMarkCount = 10;
    static constexpr int kPointsPerMark = 5;

    // The process's one store, with its notifier.
    static CPelorumMarkStore& instance();
    CPelorumPositionMark& notifier() { return m_notifier; }

    // Empties the mark and announces it; nothing for a mark outside 0-9.
    void clearMark(int mark);
    // Appends a point to the mark and announces it; false (nothing changed) for a mark outside
    // 0-9 or a mark that holds five points.
    bool appendPoint(int mark, int x, int y);

    // 0 for a mark outside 0-9.
    int pointCount(int mark) const;
    // -1 for a mark outside 0-9 or a point it does not hold.
    int pointX(int mark, int point) const;
    int pointY(int mark, int point) const;

private:
    struct Mark
    {
        int count = 0;
        std::array<int, kPointsPerMark> x{};
        std::array<int, kPointsPerMark> y{};
    };

    CPelorumMarkStore() = default;
    static bool isMark(int mark) { return mark >= 0 && mark < kMarkCount; }
    const Mark* pointOf(int mark, int point) const;

    std::array<Mark, kMarkCount> m_marks{};
    CPelorumPositionMark m_notifier;
};
