#include "ui/base/MemoryKeeper.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QQuickWindow>

#include "engine/Time.h"
#include "ui/base/RendererRenewal.h"
#include "ui/base/UIStage.h"

void MemoryKeeper::Update() {
    _sinceGraphics += Time::UnscaledDeltaTime();
    _sinceHeap += Time::UnscaledDeltaTime();
    if (_sinceGraphics >= GraphicsSeconds) {
        _sinceGraphics = 0;
        // What is dropped is made again for the next frame that needs it: a few pipelines and buffers.
        if (QQuickWindow* window = UIStage::Existing() ? UIStage::Existing()->window() : nullptr) {
            window->releaseResources();
            RenewRenderer(*window);
        }
    }
    if (_sinceHeap >= HeapSeconds) {
        _sinceHeap = 0;
#if defined(__GLIBC__)
        // The allocator keeps freed memory resident, and the scene graph's churn leaves much of it scattered.
        malloc_trim(0);
#endif
    }
}
