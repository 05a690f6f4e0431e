#include "ui/base/ScriptHeap.h"

#include <algorithm>

#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>
#include <QJSEngine>

namespace ScriptHeap {

namespace {

const QV4::MemoryManager& HeapOf(const QJSEngine& engine) { return *engine.handle()->memoryManager; }

std::size_t Live(const QV4::MemoryManager& heap) { return heap.usedSlotsAfterLastFullSweep * QV4::Chunk::SlotSize; }

}  // namespace

Room RoomLeft(const QJSEngine& engine) {
    const QV4::MemoryManager& heap = HeapOf(engine);
    // The engine collects when an object finds no free slot while its blocks hold more than twice what survived the
    // last collection, and when the memory that objects hold outside the heap passes a limit.
    const std::size_t used = heap.blockAllocator.usedMem() + heap.icAllocator.usedMem();
    const std::size_t blocks = heap.blockAllocator.allocatedMem() + heap.icAllocator.allocatedMem();
    const std::size_t allowed = std::max(blocks, 2 * Live(heap));
    return {.objects = allowed > used ? allowed - used : 0,
            .outside = heap.unmanagedHeapSizeGCLimit > heap.unmanagedHeapSize
                           ? heap.unmanagedHeapSizeGCLimit - heap.unmanagedHeapSize
                           : 0};
}

bool Tidy(QJSEngine& engine) {
    const Room room = RoomLeft(engine);
    // After a collection the objects have as much room again as survived it; a small heap cannot be given more.
    const bool objectsShort = room.objects < ObjectReserve && Live(HeapOf(engine)) >= ObjectReserve;
    if (!objectsShort && room.outside >= OutsideReserve) return false;
    engine.collectGarbage();
    // The engine raises its outside limit by this rule only after collections of its own; without it a heap whose
    // strings stay near the limit would be collected at every call.
    QV4::MemoryManager& heap = *engine.handle()->memoryManager;
    if (4 * heap.unmanagedHeapSize >= 3 * heap.unmanagedHeapSizeGCLimit) {
        heap.unmanagedHeapSizeGCLimit = std::max(heap.unmanagedHeapSizeGCLimit, heap.unmanagedHeapSize) * 2;
    }
    return true;
}

}  // namespace ScriptHeap
