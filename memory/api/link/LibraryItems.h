#pragma once
// The library items a library function touches, as the confirmation of edits asks the console for
// them: the current items a recall loads, the slots a store (or a clear, title, protection or
// patch link) writes, the slots an order table renumbers, and where a move of one scene or take
// puts an item. An item is a bulk letter and a wire item, as a bulk request names it; an order
// table rides with the items under a letter no bulk type has (kOrderTableItem). Pure: no state,
// any thread, no lock; what a mapping needs of the scene memory comes as an argument.

#include "memory/wire/SysexMessage.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace LibraryItems {

using Item = std::pair<char, int>; // bulk letter, wire item

// An order table in doubt rides with the items under this letter, its table code for the item: it
// sorts before every item, so its request goes first, and the slots asked for with it are
// answered, and stored, through the console's table.
inline constexpr char kOrderTableItem = 0;

// The order table of the scene memory or the automix library.
int orderTableOf(int library);

// The current item of a library's target (a channel's or a unit's data, or the current scene), as
// a bulk request asks for it: kind and index as for the target channel.
Item currentItemOf(int library, int kind, int index);

// The current items a recall loads: the library's current item of the target, and for a scene
// the patches its patch links recall too and the second copy of the scene it left (sceneLeft, the
// scene the scene memory's latest recall left; none at 0 or below), where it may have saved the
// live scene. The scene memory names no scene below 2 there, whose copies no recall saves into; a
// 1 given is asked for all the same. None for the automix library, whose takes the console
// records and the editor fetches.
std::vector<Item> itemsRecalledBy(const NS_Sysex::LibraryFunction& function, int32_t sceneLeft);

// The second copy of the scene a console's scene recall loads, into which an editor's scene recall
// on its way may save the live scene there as it leaves that scene; none for any other function,
// nor for slots 0 and 1, whose second copy no recall saves into.
std::optional<Item> secondCopyOfRecalledScene(const NS_Sysex::LibraryFunction& function);

// The items of library slots (item numbers), as a store writes them: a scene slot's second copy
// with it (the scene-copies preference may be on at one end and not yet at the other); none for
// the automix library.
std::vector<Item> slotItems(int library, const std::vector<int>& numbers);

// The slots a store (or a clear, title, protection or patch link) writes: slotItems of its item.
std::vector<Item> slotsStoredBy(const NS_Sysex::LibraryFunction& function);

// Where a move of one scene or one automix take (its wire item and target are the slots from and
// to, as they are) puts an item: a scene slot goes with its scene, the scenes between close up
// behind it, and a second copy moves with its slot; a take's slot goes with its take alike, but a
// take moved towards the end lands before the take that was at the target. Any other item (an
// automix slot under a scene move, a scene slot under an automix move), and any item under another
// function, stays.
Item movedItem(const Item& item, const NS_Sysex::LibraryFunction& move);

// What stays in doubt of an item in doubt once the console has moved one scene or take: the item
// where the move put it (movedItem), and a scene slot the move renumbered also as it is, since a
// function of the editor's that writes the slot (a store, clear, title or protection), still on
// its way to the console, writes it there after the move, over another scene than the one the
// editor wrote. One item, or two.
std::vector<Item> itemsInDoubtAcrossMove(const Item& item, const NS_Sysex::LibraryFunction& move);

} // namespace LibraryItems
