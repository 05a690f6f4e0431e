#pragma once

#include <QOpenGLExtraFunctions>
#include <QSize>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "view/picture/Picture.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QThread;

/// Draws pictures one after another on a thread and an OpenGL context of its own, which shares its textures with the
/// context that asks for them. Without a graphics card the context that draws also has to turn each triangle into
/// pixels itself; here that is done while the asking one draws its own frame.
/// Its public functions are called on the asking context's thread, with that context current.
class PictureThread : private QOpenGLExtraFunctions {
public:
    /// `surface` was made on the application's thread, in the format of the current context.
    explicit PictureThread(std::shared_ptr<QOffscreenSurface> surface);
    ~PictureThread();
    PictureThread(const PictureThread&) = delete;
    PictureThread& operator=(const PictureThread&) = delete;

    /// Starts to draw `picture` at `size` once the picture asked for before is finished.
    void Draw(std::shared_ptr<const Picture> picture, QSize size);
    /// Waits for the picture asked for last, and copies it into the bound framebuffer, which is `size`. False, with
    /// nothing copied, when none was asked for since the last copy or discard, when it was of another size, or when
    /// this thread cannot draw.
    bool CopyFinished(QSize size);
    /// Waits for the picture asked for last, and forgets it.
    void Discard();
    /// The asking context's frame is on the screen. Until then, or for a few milliseconds at most, a picture asked for
    /// since the last frame is made ready but not yet turned into pixels: software OpenGL has one rasteriser for all
    /// contexts, and the frame that shows the last picture comes first. A wait for the picture ends the hold too.
    void FrameOut();

private:
    struct Job {
        std::shared_ptr<const Picture> picture;
        QSize size;
        /// Which of the two textures it is drawn into, and when the last copy out of that texture is done.
        int target = 0;
        GLsync copied = nullptr;
    };

    /// Waits for the picture asked for last; the moment when its drawing is done, none when this thread cannot draw.
    GLsync Finish(GLuint& texture, QSize& size);
    void Run();

    std::shared_ptr<QOffscreenSurface> _surface;
    std::unique_ptr<QOpenGLContext> _context;
    std::unique_ptr<QThread> _thread;

    QThread* _asking;
    std::mutex _guard;
    std::condition_variable _changed;
    std::optional<Job> _waiting;
    bool _busy = false, _stopping = false, _failed = false;
    /// Whether the picture being drawn waits for FrameOut.
    bool _held = false;
    /// The picture last finished: its texture, its size and the moment when its drawing is done.
    GLuint _finishedTexture = 0;
    QSize _finishedSize;
    GLsync _finishedDrawn = nullptr;

    /// Of the drawing thread only.
    std::array<std::unique_ptr<QOpenGLFramebufferObject>, 2> _targets;
    /// Of the asking thread only: when the last copy out of each texture is done, the texture that the last picture
    /// asked for is drawn into, whether one was asked for since the last copy, and the framebuffer copied from.
    std::array<GLsync, 2> _copied{};
    int _lastTarget = 1;
    bool _asked = false;
    GLuint _source = 0;
};
