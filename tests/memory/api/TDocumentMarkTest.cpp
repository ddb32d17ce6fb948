#include "memory/api/document/TDocumentMark.h"

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

using NS_Utilities::TDocumentMark;

// Two saves may run at once (the host's project while the session's file is written): a change
// during either keeps the document modified after both.
TEST(DocumentMark, AChangeDuringEitherOfTwoSavesKeepsTheDocumentModified)
{
    TDocumentMark mark;
    struct Case
    {
        const char* what;
        int changeAt; // -1: none; 0: before the second save, 1: during it, 2: after it
    };
    const Case cases[] = {
        {"no change", -1},
        {"a change before the second save began", 0},
        {"a change during the second save", 1},
        {"a change after the second save ended", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mark.setModified(true);
        const auto step = [&](int at) {
            if (at == c.changeAt)
                std::thread([&] { mark.setModified(true); }).join();
        };
        TDocumentMark::SavingScope first(mark);
        step(0);
        {
            TDocumentMark::SavingScope second(mark);
            step(1);
            EXPECT_EQ(second.finish(true), c.changeAt < 0 || c.changeAt == 2);
        }
        step(2);
        EXPECT_EQ(first.finish(true), c.changeAt < 0);
        EXPECT_EQ(mark.isModified(), c.changeAt >= 0);
    }
}

// A read clears the mark, the own state's too, only where it replaced the document and nothing
// but the reader changed it meanwhile; a read that replaced nothing leaves the mark as it is.
TEST(DocumentMark, AReadClearsTheMarkOnlyWhereNoChangeFromElsewhereCameMeanwhile)
{
    TDocumentMark mark;
    const auto elsewhere = [](TDocumentMark& d, bool own) {
        std::thread([&d, own] { own ? d.markOwnStateChanged() : d.setModified(true); }).join();
    };
    struct Case
    {
        const char* what;
        bool modifiedBefore;
        std::function<void(TDocumentMark&)> during;
        bool nested;
        bool replaced;
        bool modifiedAfter;
        bool ownStateMarkedAfter;
    };
    const Case cases[] = {
        {"modified before, nothing during", true, nullptr, false, true, false, false},
        {"the reader's own writes", false,
         [](TDocumentMark& d) {
             d.setModified(true);
             d.markOwnStateChanged();
         },
         false, true, false, false},
        {"a change from another thread", false, [&](TDocumentMark& d) { elsewhere(d, false); }, false, true, true,
         false},
        {"an own-state change from another thread", false, [&](TDocumentMark& d) { elsewhere(d, true); }, false,
         true, true, true},
        {"the reader's own writes and a change from another thread", false,
         [&](TDocumentMark& d) {
             d.markOwnStateChanged();
             elsewhere(d, false);
         },
         false, true, true, false},
        {"a change from another thread during a nested read", false, [&](TDocumentMark& d) { elsewhere(d, false); },
         true, true, true, false},
        {"an own-state change from another thread, then the reader lets the mark go", false,
         [&](TDocumentMark& d) {
             elsewhere(d, true);
             d.setModified(false);
         },
         false, true, true, true},
        {"an own-state change from another thread, the mark let go, nothing replaced", false,
         [&](TDocumentMark& d) {
             elsewhere(d, true);
             d.setModified(false);
         },
         false, false, true, true},
        {"modified before, nothing replaced", true, nullptr, false, false, true, false},
        {"a change from another thread, nothing replaced", false, [&](TDocumentMark& d) { elsewhere(d, false); },
         false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mark.setModified(false);
        mark.setModified(c.modifiedBefore);
        TDocumentMark::ReadingScope reading(mark);
        if (c.nested) {
            TDocumentMark::ReadingScope inner(mark);
            if (c.during)
                c.during(mark);
        } else if (c.during) {
            c.during(mark);
        }
        EXPECT_EQ(reading.finish(c.replaced), !c.modifiedAfter);
        EXPECT_EQ(mark.isModified(), c.modifiedAfter);
        // What stays marked of the own state, a content replaced from the source keeps.
        EXPECT_EQ(mark.clearContentMark(), !c.ownStateMarkedAfter);
    }
    // A thread whose read finished is elsewhere again to a read that still runs.
    mark.setModified(false);
    TDocumentMark::ReadingScope reading(mark);
    std::thread([&] {
        TDocumentMark::ReadingScope finished(mark);
        finished.finish(true);
        mark.setModified(true);
    }).join();
    EXPECT_FALSE(reading.finish(true));
    EXPECT_TRUE(mark.isModified());
}

// A content replaced from its source (the session by the console's memories) clears only the
// mark of what it replaced: a change of the document's own state stays until a save writes it or
// the changes are let go; one that overtakes the save stays too.
TEST(DocumentMark, AReplacedContentClearsOnlyTheMarkOfWhatItReplaced)
{
    TDocumentMark mark;
    struct Case
    {
        const char* what;
        bool contentChanged;
        bool ownChanged;
        int between; // 0: nothing; 1: a save; 2: a save overtaken by an own change; 3: the changes let go
        bool modifiedAfter;
    };
    const Case cases[] = {
        {"nothing changed", false, false, 0, false},
        {"the content changed", true, false, 0, false},
        {"the own state changed", false, true, 0, true},
        {"both changed", true, true, 0, true},
        {"the own state changed, then saved", false, true, 1, false},
        {"the own state changed again while it was saved", false, true, 2, true},
        {"the own state changed, then let go", false, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mark.setModified(false);
        if (c.contentChanged)
            mark.setModified(true);
        if (c.ownChanged)
            mark.markOwnStateChanged();
        if (c.between == 1 || c.between == 2) {
            TDocumentMark::SavingScope saving(mark);
            if (c.between == 2)
                std::thread([&] { mark.markOwnStateChanged(); }).join();
            saving.finish(true);
        } else if (c.between == 3) {
            mark.setModified(false);
            mark.setHasFileName(false);
        }
        EXPECT_EQ(mark.clearContentMark(), !c.modifiedAfter);
        EXPECT_EQ(mark.isModified(), c.modifiedAfter);
    }
}

} // namespace
