#pragma once

#include <cstddef>

class QJSEngine;

/// The layouts' script engine collects its garbage when an allocation finds its heap full. With the windows of a long
/// session kept for reuse, one collection takes 10 to 20 ms, and most of what fills the heap is allocated while a
/// window is made, so the player would wait for the collection on the tap that opens a window. `Tidy`, called when a
/// window goes away, collects ahead of time once less room is left than the largest windows take.
namespace ScriptHeap {

/// Room for the script objects of a window: the largest take about 260 kB.
inline constexpr std::size_t ObjectReserve = 512 * 1024;
/// Room for the memory that those objects hold outside the heap, such as strings: a window takes up to 12 kB.
inline constexpr std::size_t OutsideReserve = 32 * 1024;

struct Room {
    std::size_t objects;
    std::size_t outside;
};

/// What can still be allocated before the engine collects on its own.
Room RoomLeft(const QJSEngine& engine);
/// Collects now if the room left is short of a reserve that a collection can restore; true if it did.
bool Tidy(QJSEngine& engine);

}  // namespace ScriptHeap
