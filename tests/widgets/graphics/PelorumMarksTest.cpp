// The Pelorum position marks: one store for the whole process, every change announced.

#include "widgets/graphics/common/CPelorumPositionMark.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(PelorumMarks, OneStoreForTheProcessAnnouncesEveryChange)
{
    CPelorumMarkStore& store = CPelorumMarkStore::instance();
    QSignalSpy announced(&store.notifier(), &CPelorumPositionMark::markChanged);
    store.clearMark(4);
    ASSERT_TRUE(store.appendPoint(4, 10, 120));
    ASSERT_TRUE(store.appendPoint(4, 63, 0));
    EXPECT_EQ(announced.count(), 3);
    for (const QList<QVariant>& arguments : announced)
        EXPECT_EQ(arguments.at(0).toInt(), 4);

    // Read back through the store wherever it is reached.
    const CPelorumMarkStore& elsewhere = CPelorumMarkStore::instance();
    EXPECT_EQ(&elsewhere, &store);
    EXPECT_EQ(elsewhere.pointCount(4), 2);
    EXPECT_EQ(elsewhere.pointX(4, 1), 63);
    EXPECT_EQ(elsewhere.pointY(4, 0), 120);
    EXPECT_EQ(elsewhere.pointX(4, 2), -1);

    // Five points at most; marks outside 0-9 hold nothing and take nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(store.appendPoint(4, i, i));
    EXPECT_FALSE(store.appendPoint(4, 1, 1));
    for (int mark : {-1, 10, 99}) {
        SCOPED_TRACE(mark);
        EXPECT_FALSE(store.appendPoint(mark, 1, 1));
        EXPECT_EQ(store.pointCount(mark), 0);
        EXPECT_EQ(store.pointX(mark, 0), -1);
        EXPECT_EQ(store.pointY(mark, 0), -1);
    }
    store.clearMark(4);
    EXPECT_EQ(store.pointCount(4), 0);
}

} // namespace
