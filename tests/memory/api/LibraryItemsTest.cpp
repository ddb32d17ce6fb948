/*
 * Checks how LibraryItems turns a library function reported by the console, such as a recall,
 * store, clear or move, into the bulk items it loads, puts in doubt or shifts. Most tests are
 * tables: small helpers build the function in wire form and the expected items in bulk numbering,
 * and one loop compares every row under its own trace text. Moves are checked twice, first by
 * hand-worked rows and then in the last test against the real scene and automix stores. That last
 * test makes the stores perform the moves, so the mapping cannot drift from them without a
 * failure.
 */
#include "memory/api/cells/TAutomixLibraryPart.h"
#include "memory/api/link/LibraryItems.h"

#include "memory/model/LibraryKind.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using LibraryItems::Item;
using NS_Sysex::LibraryFunction;

// Current items are numbered from 256 up, by channel kind (128 numbers a kind) and index; library
// slots travel one lower in bulk messages, a scene's second copy 100 above its slot.
constexpr int kCurrent = 256;
// Kinds are spaced 128 apart above kCurrent: bus 2 (kind 1) is 256 + 128 + 2 = 386, and the second
// stereo channel (kind 4, index 1) is 256 + 512 + 1 = 769.
constexpr int kBus = 128;
constexpr int kStereo = 4 * 128;

// A function as the wire brings it: the item numbered for the wire, the target channel packed.
LibraryFunction function(int code, int library, int item, int kind = 0, int index = 0)
{
    // The slot goes through the library's own wire conversion, because libraries differ in how
    // they number it. Callers therefore give plain slot numbers, and the rows below expect slot 10
    // of both the channel and the gate library to come out as bulk item 9.
    return {code, library, NS_Sysex::libraryItemToWire(library, item),
            NS_Sysex::libraryTargetChannel(library, kind, index)};
}

// The slot is fixed at 5 because the expected items never depend on it: a recall changes what is
// current, not the slot it reads from.
LibraryFunction recall(int library, int kind = 0, int index = 0)
{
    return function(NS_Sysex::kFunctionRecall, library, 5, kind, index);
}

// A move of one scene names the slots as they are.
LibraryFunction moveScene(int library, int from, int to) { return {NS_Sysex::kFunctionMove, library, from, to}; }

// The three helpers below take slots counted from 1 and give bulk items: scene(5) is item 4 and
// secondCopy(5) is item 104. Scenes 1 to 100 thus fill items 0 to 99 and their copies 100 to 199,
// without overlap.
Item scene(int slot) { return {NS_Sysex::kBulkTypeScene, slot - 1}; }
Item secondCopy(int slot) { return {NS_Sysex::kBulkTypeScene, slot + 100 - 1}; }
// Same numbering as a scene, under the automix letter. Takes have no second copy, so no row below
// expects one.
Item take(int slot) { return {NS_Sysex::kBulkTypeAutomix, slot - 1}; }

// Every move from and to a slot up to `last` (one past the final slot), as a console reports it,
// through the store: after each the store takes, the mark `marks` read on each of the `items`
// slots before it must be on the slot movedItem names. The moves follow on from one another, so
// the marks are soon scrambled. Reports the first slot misplaced and stops there.
void movesAsTheStore(const char* library, int libraryNumber, char letter, int items, int last,
                     const std::function<ModelStatus(const LibraryFunction&)>& move,
                     const std::function<std::vector<uint32_t>()>& marks)
{
    // Counts the moves the store accepted, so that a store refusing them all cannot let the test
    // pass without comparing anything.
    int taken = 0;
    // Marks are matched by value, so each slot needs a mark of its own. If two slots shared one,
    // an item mapped to the wrong one of them would go unnoticed.
    std::vector<uint32_t> before = marks();
    // Both ends run from 0 to `last` inclusive, so the edge numbers are tried too, and it is left
    // to the store to refuse those it does not take.
    for (int from = 0; from <= last; ++from) {
        for (int to = 0; to <= last; ++to) {
            // Within the loop this local hides the helper function of the same name. The one
            // object goes both to the store and to movedItem, so the two are judged on identical
            // input.
            const LibraryFunction function = moveScene(libraryNumber, from, to);
            if (move(function) != kStatusOk) {
                // A refused move is not compared, but the marks are read again so that the next
                // accepted move starts from what the store really holds.
                before = marks();
                continue;
            }
            ++taken;
            std::vector<uint32_t> after = marks();
            for (int slot = 0; slot < items; ++slot) {
                // movedItem works on bulk items, so the slot is converted to its wire number on
                // the way in and the result converted back before it can index the marks.
                const Item moved = LibraryItems::movedItem({letter, NS_Sysex::bulkWireItem(letter, slot)}, function);
                const int at = NS_Sysex::bulkItemFromWire(letter, moved.second);
                // The order of these conditions matters: the letter and the range are tested
                // before `at` is used as an index, so a wild result is reported as a failure
                // instead of reading outside the vector.
                if (moved.first != letter || at < 0 || at >= items || after[size_t(at)] != before[size_t(slot)]) {
                    ADD_FAILURE() << library << " move from " << from << " to " << to << ": slot " << slot
                                  << " mapped to " << at << ", where the store did not put it";
                    // Stops at the first mismatch, since one wrong rule would otherwise repeat its
                    // failure over nearly all the remaining moves.
                    return;
                }
            }
            // This move's result is the next one's starting point. The store is not reset in
            // between, so later moves run on an order already shuffled.
            before = std::move(after);
        }
    }
    EXPECT_GT(taken, 0) << library << ": the store took no move";
}

} // namespace

TEST(LibraryItems, ARecallLoadsTheCurrentItemOfItsTargetAndASceneAlsoThePatchesAndTheSceneItLeft)
{
    struct Case
    {
        const char* what;
        LibraryFunction function;
        // The scene the latest recall left. Both -1 and 0 add nothing, while 1 and up add that
        // scene's second copy: 7 gives item 106. The rows for other libraries pass 7 as well, to
        // show that it counts for scene recalls alone.
        int32_t sceneLeft;
        // Compared as a vector, so the order counts as well as the contents: the current scene,
        // the input patch, the output patch, then the second copy.
        std::vector<Item> items;
    };
    const Case kCases[] = {
        {"a scene, the latest recall having left none",
         recall(kLibraryScene),
         -1,
         {{'m', kCurrent}, {'R', kCurrent}, {'O', kCurrent}}},
        {"a scene, the latest recall having left scene 7",
         recall(kLibraryScene),
         7,
         {{'m', kCurrent}, {'R', kCurrent}, {'O', kCurrent}, secondCopy(7)}},
        {"a scene, the latest recall having left scene 100",
         recall(kLibraryScene),
         100,
         {{'m', kCurrent}, {'R', kCurrent}, {'O', kCurrent}, secondCopy(100)}},
        {"a scene, no scene left to save into",
         recall(kLibraryScene),
         0,
         {{'m', kCurrent}, {'R', kCurrent}, {'O', kCurrent}}},
        {"a scene, scene 1 given as left: its copy is asked for too",
         recall(kLibraryScene),
         1,
         {{'m', kCurrent}, {'R', kCurrent}, {'O', kCurrent}, secondCopy(1)}},
        {"a channel library to input 3", recall(kLibraryChannel, 0, 3), 7, {{'H', kCurrent + 3}}},
        {"a channel library to bus 2", recall(kLibraryChannel, 1, 2), 7, {{'H', kCurrent + kBus + 2}}},
        {"a channel library to the stereo channel", recall(kLibraryChannel, 4, 0), 7, {{'H', kCurrent + kStereo}}},
        {"a gate to input 47", recall(kLibraryGate, 0, 47), 7, {{'G', kCurrent + 47}}},
        {"a compressor to bus 7", recall(kLibraryCompressor, 1, 7), 7, {{'Y', kCurrent + kBus + 7}}},
        {"an EQ to the second stereo channel", recall(kLibraryEqualizer, 4, 1), 7, {{'Q', kCurrent + kStereo + 1}}},
        {"an effect to unit 3", recall(kLibraryEffect, 0, 3), 7, {{'E', kCurrent + 3}}},
        {"an input patch", recall(kLibraryInputPatch), 7, {{'R', kCurrent}}},
        {"an output patch", recall(kLibraryOutputPatch), 7, {{'O', kCurrent}}},
        {"a bus to stereo patch", recall(kLibraryBusToStereo), 7, {{'J', kCurrent}}},
        {"a surround monitor patch", recall(kLibrarySurroundMonitor), 7, {{'K', kCurrent}}},
        {"an automix: the console records its takes", recall(kLibraryAutomix), 7, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LibraryItems::itemsRecalledBy(c.function, c.sceneLeft), c.items);
    }
}

TEST(LibraryItems, AConsoleSceneRecallPutsInDoubtTheSecondCopyOfTheSceneItLoads)
{
    struct Case
    {
        const char* what;
        LibraryFunction function;
        // Empty when the function puts no second copy in doubt: for the undo slot, scene 1, a
        // function other than a recall, or another library.
        std::optional<Item> copy;
    };
    const Case kCases[] = {
        {"scene 2", function(NS_Sysex::kFunctionRecall, kLibraryScene, 2), secondCopy(2)},
        {"scene 100", function(NS_Sysex::kFunctionRecall, kLibraryScene, 100), secondCopy(100)},
        {"scene 1: no recall saves into its copy", function(NS_Sysex::kFunctionRecall, kLibraryScene, 1), std::nullopt},
        {"the undo slot", function(NS_Sysex::kFunctionRecall, kLibraryScene, 0), std::nullopt},
        {"a scene store", function(NS_Sysex::kFunctionStore, kLibraryScene, 7), std::nullopt},
        {"a channel library's recall", function(NS_Sysex::kFunctionRecall, kLibraryChannel, 7), std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LibraryItems::secondCopyOfRecalledScene(c.function), c.copy);
    }
}

TEST(LibraryItems, AFunctionThatWritesASlotPutsTheSlotInDoubtAndASceneSlotsSecondCopy)
{
    struct Case
    {
        const char* what;
        LibraryFunction function;
        // A scene slot comes first and its copy right after it: slot 5 gives items 4 and 104. Slot
        // 150 already lies among the copies, so it gives item 149 alone, which is the same item as
        // secondCopy(50).
        std::vector<Item> written;
    };
    const Case kCases[] = {
        {"a scene store", function(NS_Sysex::kFunctionStore, kLibraryScene, 5), {scene(5), secondCopy(5)}},
        {"a scene store to the last slot",
         function(NS_Sysex::kFunctionStore, kLibraryScene, 100),
         {scene(100), secondCopy(100)}},
        {"a scene clear", function(NS_Sysex::kFunctionClear, kLibraryScene, 9), {scene(9), secondCopy(9)}},
        {"a scene title", function(NS_Sysex::kFunctionTitle, kLibraryScene, 9), {scene(9), secondCopy(9)}},
        {"a scene protection", function(NS_Sysex::kFunctionProtect, kLibraryScene, 9), {scene(9), secondCopy(9)}},
        {"a scene's patch link", function(NS_Sysex::kFunctionPatchLink, kLibraryScene, 9), {scene(9), secondCopy(9)}},
        {"a second copy itself: no copy of its own",
         function(NS_Sysex::kFunctionStore, kLibraryScene, 150),
         {secondCopy(50)}},
        {"a channel library slot, numbered one lower on the wire",
         function(NS_Sysex::kFunctionStore, kLibraryChannel, 10),
         {{'H', 9}}},
        {"a gate slot, numbered as it is on the wire",
         function(NS_Sysex::kFunctionStore, kLibraryGate, 10),
         {{'G', 9}}},
        {"an effect slot", function(NS_Sysex::kFunctionClear, kLibraryEffect, 70), {{'E', 69}}},
        {"an output patch title", function(NS_Sysex::kFunctionTitle, kLibraryOutputPatch, 4), {{'O', 3}}},
        {"an automix store: the editor fetches its takes", function(NS_Sysex::kFunctionStore, kLibraryAutomix, 3), {}},
        {"an automix protection", function(NS_Sysex::kFunctionProtect, kLibraryAutomix, 3), {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LibraryItems::slotsStoredBy(c.function), c.written);
    }
}

TEST(LibraryItems, TheSlotsAnOrderTableRenumbersArePutInDoubtWithTheirSecondCopies)
{
    struct Case
    {
        const char* what;
        int library;
        // Slot numbers counted from 1, not wire items. The result goes slot by slot, each followed
        // by its second copy, so {3, 4} gives items 2, 102, 3 and 103.
        std::vector<int> numbers;
        std::vector<Item> items;
    };
    const Case kCases[] = {
        {"two scene slots", kLibraryScene, {3, 4}, {scene(3), secondCopy(3), scene(4), secondCopy(4)}},
        {"no slot", kLibraryScene, {}, {}},
        {"automix takes, which are not asked for", kLibraryAutomix, {3, 4}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LibraryItems::slotItems(c.library, c.numbers), c.items);
    }
    EXPECT_EQ(LibraryItems::orderTableOf(kLibraryScene), NS_Sysex::kOrderTableScene);
    EXPECT_EQ(LibraryItems::orderTableOf(kLibraryAutomix), NS_Sysex::kOrderTableAutomix);
}

TEST(LibraryItems, AMoveOfOneSceneOrTakePutsEachItemWhereItsSceneOrTakeWent)
{
    struct Case
    {
        const char* what;
        LibraryFunction move;
        Item item;
        Item moved;
    };
    // Moving 3 to 6 sends 3 to 6, 4 to 3, 5 to 4 and 6 to 5. The reverse move sends 6 to 3, 3 to
    // 4, 4 to 5 and 5 to 6. Slots outside 3 to 6 keep their place, and second copies shift
    // alongside their slots, so item 102 becomes 105.
    const LibraryFunction down = moveScene(kLibraryScene, 3, 6); // to a higher slot
    const LibraryFunction up = moveScene(kLibraryScene, 6, 3);   // to a lower slot
    // Automix differs from scenes when moving towards the end: the take is inserted before the
    // target, so 3 to 6 puts it at 5, takes 4 and 5 close up, and 6 stays. For the same reason a
    // move from 3 to 4 changes nothing.
    const LibraryFunction takeDown = moveScene(kLibraryAutomix, 3, 6); // lands before the take at 6
    const LibraryFunction takeUp = moveScene(kLibraryAutomix, 6, 3);
    const Case kCases[] = {
        {"to a higher slot: the scene moved", down, scene(3), scene(6)},
        {"to a higher slot: the next scene closes up", down, scene(4), scene(3)},
        {"to a higher slot: the scene at the target closes up", down, scene(6), scene(5)},
        {"to a higher slot: a scene past the target stays", down, scene(7), scene(7)},
        {"to a higher slot: a scene before the moved one stays", down, scene(2), scene(2)},
        {"to a higher slot: the moved scene's second copy goes with it", down, secondCopy(3), secondCopy(6)},
        {"to a higher slot: a second copy between closes up", down, secondCopy(5), secondCopy(4)},
        {"to a lower slot: the scene moved", up, scene(6), scene(3)},
        {"to a lower slot: the scene at the target makes room", up, scene(3), scene(4)},
        {"to a lower slot: the scene before the moved one makes room", up, scene(5), scene(6)},
        {"to a lower slot: a scene past the moved one stays", up, scene(7), scene(7)},
        {"to a lower slot: a scene before the target stays", up, scene(2), scene(2)},
        {"to a lower slot: a second copy makes room with its slot", up, secondCopy(4), secondCopy(5)},
        {"onto its own slot", moveScene(kLibraryScene, 4, 4), scene(4), scene(4)},
        {"the current scene stays", down, {'m', kCurrent}, {'m', kCurrent}},
        {"the first item past the second copies stays", down, {'m', 200}, {'m', 200}},
        {"another library's slot stays", down, {'H', 3}, {'H', 3}},
        {"the scene order table stays",
         down,
         {LibraryItems::kOrderTableItem, NS_Sysex::kOrderTableScene},
         {LibraryItems::kOrderTableItem, NS_Sysex::kOrderTableScene}},
        {"an automix move moves no scene", moveScene(kLibraryAutomix, 3, 6), scene(3), scene(3)},
        {"a scene store moves nothing", function(NS_Sysex::kFunctionStore, kLibraryScene, 3), scene(3), scene(3)},
        {"a take towards the end: the take moved", takeDown, take(3), take(5)},
        {"a take towards the end: the next take closes up", takeDown, take(4), take(3)},
        {"a take towards the end: the take before the target closes up", takeDown, take(5), take(4)},
        {"a take towards the end: the take at the target stays", takeDown, take(6), take(6)},
        {"a take towards the end: a take before the moved one stays", takeDown, take(2), take(2)},
        {"a take towards the start: the take moved", takeUp, take(6), take(3)},
        {"a take towards the start: the take at the target makes room", takeUp, take(3), take(4)},
        {"a take towards the start: the take before the moved one makes room", takeUp, take(5), take(6)},
        {"a take towards the start: a take past the moved one stays", takeUp, take(7), take(7)},
        {"a take onto the slot after its own", moveScene(kLibraryAutomix, 3, 4), take(3), take(3)},
        {"the current take stays", takeDown, {NS_Sysex::kBulkTypeAutomix, kCurrent},
         {NS_Sysex::kBulkTypeAutomix, kCurrent}},
        {"the automix order table stays",
         takeDown,
         {LibraryItems::kOrderTableItem, NS_Sysex::kOrderTableAutomix},
         {LibraryItems::kOrderTableItem, NS_Sysex::kOrderTableAutomix}},
        {"a scene move moves no take", down, take(3), take(3)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LibraryItems::movedItem(c.item, c.move), c.moved);
    }
}

TEST(LibraryItems, AMoveOfOneSceneLeavesASlotInDoubtWhereItsSceneWentAndWhereItWas)
{
    struct Case
    {
        const char* what;
        LibraryFunction move;
        Item item;
        // The item's old place comes first, followed by its new one if the move shifts it. An item
        // that stays is listed once, not twice: scene 5 under the move from 3 to 6 gives slots 5
        // and 4, scene 7 just slot 7.
        std::vector<Item> inDoubt;
    };
    const LibraryFunction down = moveScene(kLibraryScene, 3, 6);
    const LibraryFunction up = moveScene(kLibraryScene, 6, 3);
    const Case kCases[] = {
        {"the scene moved: its new slot and the one a store on its way writes", down, scene(3), {scene(3), scene(6)}},
        {"a scene that closes up", down, scene(5), {scene(5), scene(4)}},
        {"the scene at the target of a move down", up, scene(3), {scene(3), scene(4)}},
        {"a second copy with its slot", down, secondCopy(3), {secondCopy(3), secondCopy(6)}},
        {"a scene the move leaves where it is", down, scene(7), {scene(7)}},
        {"the current scene", down, {'m', kCurrent}, {{'m', kCurrent}}},
        {"another library's slot", down, {'H', 3}, {{'H', 3}}},
        {"an automix move", moveScene(kLibraryAutomix, 3, 6), scene(3), {scene(3)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LibraryItems::itemsInDoubtAcrossMove(c.item, c.move), c.inDoubt);
    }
}

TEST(LibraryItems, AMoveMapsEverySlotAsTheStoresMoveThem)
{
    // Owns the memory that both the scene store and the automix part below work on, so it has to
    // outlive them and the lambdas that capture them.
    BuiltMemory built;
    auto& scenes = *static_cast<CSceneMemory*>(built.memory->sceneMemory());
    // A scene slot's mark is the file it reads, and a second copy's the file of its slot's copy,
    // as the store finds them through its order table.
    movesAsTheStore(
        "scene", kLibraryScene, NS_Sysex::kBulkTypeScene, int(kSceneItemCount), int(kSceneSlotCount),
        [&](const LibraryFunction& f) { return scenes.moveScene(uint32_t(f.wireItem), uint32_t(f.target), kFlagsAll); },
        [&] {
            // One mark for each item in item order, second copies included, because the helper
            // indexes this vector by item number up to kSceneItemCount.
            std::vector<uint32_t> files;
            for (uint32_t item = 0; item < kSceneItemCount; ++item)
                files.push_back(scenes.itemFile(item));
            return files;
        });

    TAutomixLibraryPart automix(*built.memory);
    movesAsTheStore(
        "automix", kLibraryAutomix, NS_Sysex::kBulkTypeAutomix, kAutomixSlotCount, kAutomixSlotCount,
        [&](const LibraryFunction& f) { return automix.copyEntries(f.wireItem, f.target, 1, kFlagsAll); },
        [&] {
            // The table is read as raw bytes into a buffer of the size the part itself reports.
            std::vector<uint8_t> table(automix.orderTableSize());
            automix.getOrderTable(table.data());
            std::vector<uint32_t> entries;
            // Entries lie two bytes apart, so the mark of the take at index 3 starts at byte 6.
            // The table must hold at least kAutomixSlotCount entries, as the helper reads that
            // many marks.
            for (size_t i = 0; i < table.size(); i += 2)
                entries.push_back(readWord(table.data() + i));
            return entries;
        });
}
