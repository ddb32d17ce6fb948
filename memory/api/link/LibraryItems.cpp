/*
 * Works out which bulk items a library function touches, as pairs of bulk letter and wire item.
 * Slot arithmetic is done in item numbers, and bulkWireItem turns the result back into the wire's
 * numbering. Scenes are the special case: a scene slot can have a second item,
 * kSceneSecondCopyOffset above the first, which has to be asked for and moved along with it.
 * Automix slots yield no items for a store or a recall, but an automix item is still followed
 * across a move.
 */
#include "memory/api/link/LibraryItems.h"

#include "memory/model/LibraryKind.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/store/CSceneMemory.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"

namespace LibraryItems {

namespace {

// Appends the items of one slot: slotItems.
void addSlotItems(int library, int item, std::vector<Item>& items)
{
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    // A letter of 0 means the library has no bulk type, so no bulk request could name its items.
    if (library == kLibraryAutomix || letter == 0)
        return;
    items.emplace_back(letter, NS_Sysex::bulkWireItem(letter, item));
    // Item 0 gets no second item. The upper bound keeps a number that already lies in the
    // second-copy range from being offset twice.
    if (library == kLibraryScene && item >= 1 && item < int(kSceneSlotCount))
        items.emplace_back(letter, NS_Sysex::bulkWireItem(letter, item + int(kSceneSecondCopyOffset)));
}

// Where a scene slot's scene is after a move of one scene from `from` to `to`.
int movedScene(int slot, int from, int to)
{
    if (slot == from)
        return to;
    // Moving 2 to 5 takes slot 3 to 2, 4 to 3 and 5 to 4; slots outside that span keep their
    // numbers.
    if (from < to && slot > from && slot <= to)
        return slot - 1;
    // Moving 5 to 2 opens a gap instead: 2 becomes 3, 3 becomes 4 and 4 becomes 5.
    if (to < from && slot >= to && slot < from)
        return slot + 1;
    return slot;
}

// Where an automix slot's take is after a move of one take from `from` to `to`: towards the end
// it lands before the take that was at `to`.
int movedTake(int slot, int from, int to)
{
    // Moving 2 to 5 leaves the take at 4, since the slots behind it close up; 3 and 4 become 2 and
    // 3, and 5 keeps its number. That is why the upper bound below is exclusive, unlike the one in
    // movedScene.
    if (slot == from)
        return from < to ? to - 1 : to;
    if (from < to && slot > from && slot < to)
        return slot - 1;
    if (to < from && slot >= to && slot < from)
        return slot + 1;
    return slot;
}

} // namespace

int orderTableOf(int library)
{
    return library == kLibraryScene ? NS_Sysex::kOrderTableScene : NS_Sysex::kOrderTableAutomix;
}

Item currentItemOf(int library, int kind, int index)
{
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    return {letter, NS_Sysex::bulkWireItem(letter, NS_Sysex::bulkItemForChannel(library, kind, index, false))};
}

std::vector<Item> itemsRecalledBy(const NS_Sysex::LibraryFunction& function, int32_t sceneLeft)
{
    std::vector<Item> items;
    if (function.library == kLibraryAutomix)
        return items;
    int kind = 0;
    int target = function.target;
    NS_Sysex::splitLibraryTargetChannel(function.library, kind, target);
    // Libraries without a bulk letter are dropped here, because currentItemOf builds its item
    // without checking for one.
    const auto current = [&](int library, int k, int index) {
        if (NS_Sysex::bulkTypeOfLibrary(library) != 0)
            items.push_back(currentItemOf(library, k, index));
    };
    current(function.library, kind, target);
    if (function.library == kLibraryScene) {
        for (const int patches : {kLibraryInputPatch, kLibraryOutputPatch})
            current(patches, 0, 0);
        if (sceneLeft > 0)
            items.emplace_back(
                NS_Sysex::kBulkTypeScene,
                NS_Sysex::bulkWireItem(NS_Sysex::kBulkTypeScene, sceneLeft + int(kSceneSecondCopyOffset)));
    }
    return items;
}

std::optional<Item> secondCopyOfRecalledScene(const NS_Sysex::LibraryFunction& function)
{
    if (function.code != NS_Sysex::kFunctionRecall || function.library != kLibraryScene)
        return std::nullopt;
    // The bounds below are slot numbers, so the wire item has to be converted before it is
    // compared.
    const int scene = NS_Sysex::libraryItemFromWire(kLibraryScene, function.wireItem);
    if (scene <= 1 || scene >= int(kSceneSlotCount))
        return std::nullopt;
    return Item{NS_Sysex::kBulkTypeScene,
                NS_Sysex::bulkWireItem(NS_Sysex::kBulkTypeScene, scene + int(kSceneSecondCopyOffset))};
}

std::vector<Item> slotItems(int library, const std::vector<int>& numbers)
{
    std::vector<Item> items;
    // The order of the numbers is kept, and a number given twice yields its items twice.
    for (const int slot : numbers)
        addSlotItems(library, slot, items);
    return items;
}

std::vector<Item> slotsStoredBy(const NS_Sysex::LibraryFunction& function)
{
    return slotItems(function.library, {NS_Sysex::libraryItemFromWire(function.library, function.wireItem)});
}

Item movedItem(const Item& item, const NS_Sysex::LibraryFunction& move)
{
    if (move.code != NS_Sysex::kFunctionMove)
        return item;
    const int slot = NS_Sysex::bulkItemFromWire(item.first, item.second);
    if (move.library == kLibraryAutomix) {
        if (item.first != NS_Sysex::kBulkTypeAutomix || slot < 1 || slot >= kAutomixSlotCount)
            return item;
        return {item.first, NS_Sysex::bulkWireItem(item.first, movedTake(slot, move.wireItem, move.target))};
    }
    if (move.library != kLibraryScene)
        return item;
    if (item.first != NS_Sysex::kBulkTypeScene || slot < 1 || slot >= int(kSceneItemCount))
        return item;
    // A second copy is brought down to its slot number, moved, and raised again: when 2 moves to
    // 5, the second copy of 3 becomes the second copy of 2.
    const int copy = slot >= int(kSceneSlotCount) ? int(kSceneSecondCopyOffset) : 0;
    return {item.first, NS_Sysex::bulkWireItem(item.first, copy + movedScene(slot - copy, move.wireItem, move.target))};
}

std::vector<Item> itemsInDoubtAcrossMove(const Item& item, const NS_Sysex::LibraryFunction& move)
{
    // When scene 2 moves to 5, slot 3 yields slots 3 and 2, in that order, while slot 7 yields
    // only itself.
    const Item moved = movedItem(item, move);
    if (moved == item)
        return {item};
    return {item, moved};
}

} // namespace LibraryItems
