#pragma once

class QQuickWindow;

/// Qt's batch renderer keeps each batch of a window's picture for reuse, with buffers as large as any that it has ever
/// held, and never lets them go: over a long session, as windows and battles come and go, they only grow. This gives
/// the window a new renderer for the same scene, which starts empty, before its next frame is put together. That frame
/// costs about what a window's first one does; nothing that the window shows is made again.
void RenewRenderer(QQuickWindow& window);
