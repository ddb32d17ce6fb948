/*
 * Keeps a fixed table of marks, each a count with parallel x and y arrays, and emits the
 * notifier's signal after each change. Coordinate reads share one bounds check, pointOf, which
 * hands back the whole mark for the caller to index.
 */
#include "widgets/graphics/common/CPelorumPositionMark.h"

CPelorumMarkStore& CPelorumMarkStore::instance()
{
    static CPelorumMarkStore store;
    return store;
}

void CPelorumMarkStore::clearMark(int mark)
{
    if (!isMark(mark))
        return;
    // Only the count is reset: the old coordinates stay in the arrays, out of pointOf's reach
    // until appendPoint overwrites them.
    m_marks[size_t(mark)].count = 0;
    emit m_notifier.markChanged(mark);
}

bool CPelorumMarkStore::appendPoint(int mark, int x, int y)
{
    if (!isMark(mark) || m_marks[size_t(mark)].count >= kPointsPerMark)
        return false;
    Mark& m = m_marks[size_t(mark)];
    m.x[size_t(m.count)] = x;
    m.y[size_t(m.count)] = y;
    ++m.count;
    emit m_notifier.markChanged(mark);
    return true;
}

int CPelorumMarkStore::pointCount(int mark) const { return isMark(mark) ? m_marks[size_t(mark)].count : 0; }

const CPelorumMarkStore::Mark* CPelorumMarkStore::pointOf(int mark, int point) const
{
    if (!isMark(mark) || point < 0 || point >= m_marks[size_t(mark)].count)
        return nullptr;
    return &m_marks[size_t(mark)];
}

int CPelorumMarkStore::pointX(int mark, int point) const
{
    const Mark* m = pointOf(mark, point);
    return m ? m->x[size_t(point)] : -1;
}

int CPelorumMarkStore::pointY(int mark, int point) const
{
    const Mark* m = pointOf(mark, point);
    return m ? m->y[size_t(point)] : -1;
}
