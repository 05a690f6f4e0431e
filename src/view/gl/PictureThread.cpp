/*
 * Draws pictures on a second thread, whose context shares textures and fences with the asking one.
 * Draw hands over a job, FrameOut lets the thread finish it early, and CopyFinished or Discard
 * collects the result before the next Draw. Two targets take turns, so one can still be read while
 * the other is drawn. The mutex guards the job, the flags and the finished picture. Fences travel
 * both ways: one tells that a picture is drawn, the other that its copy is done.
 */
#include "view/gl/PictureThread.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QThread>
#include <chrono>

#include "engine/Log.h"
#include "view/gl/PictureDrawer.h"

namespace {

constexpr std::chrono::milliseconds LongestHold{6};

}  // namespace

PictureThread::PictureThread(std::shared_ptr<QOffscreenSurface> surface)
    : _surface(std::move(surface)), _context(std::make_unique<QOpenGLContext>()), _asking(QThread::currentThread()) {
    initializeOpenGLFunctions();
    if (!QOpenGLContext::supportsThreadedOpenGL()) {
        _failed = true;
        return;
    }
    QOpenGLContext& asking = *QOpenGLContext::currentContext();
    // Format and sharing take effect in create(), so they must be set before it.
    _context->setFormat(asking.format());
    _context->setShareContext(&asking);
    if (!_context->create()) {
        Log::Error("The battle's picture gets no drawing context of its own");
        _failed = true;
        return;
    }
    _thread.reset(QThread::create([this] { Run(); }));
    _thread->setObjectName("Picture");
    // A context can be made current only in the thread it belongs to, so it moves before the
    // thread starts.
    _context->moveToThread(_thread.get());
    _thread->start();
}

PictureThread::~PictureThread() {
    {
        const std::scoped_lock lock(_guard);
        _stopping = true;
    }
    _changed.notify_all();
    // After this wait no other thread touches the members, so the rest needs no lock.
    if (_thread) _thread->wait();
    if (!QOpenGLContext::currentContext()) return;
    // A picture asked for as the thread stopped or failed was never drawn.
    if (_waiting && _waiting->copied) glDeleteSync(_waiting->copied);
    for (GLsync fence : _copied) glDeleteSync(fence);
    if (_finishedDrawn) glDeleteSync(_finishedDrawn);
    if (_source) glDeleteFramebuffers(1, &_source);
}

void PictureThread::Draw(std::shared_ptr<const Picture> picture, QSize size) {
    // Switches between 0 and 1. The fence of the last copy out of that target goes along with the
    // job, which owns it from here on.
    const int target = _lastTarget ^ 1;
    Job job{std::move(picture), size, target, std::exchange(_copied[target], nullptr)};
    {
        const std::scoped_lock lock(_guard);
        if (_failed) {
            if (job.copied) glDeleteSync(job.copied);
            return;
        }
        _waiting = std::move(job);
        _held = true;
    }
    _changed.notify_all();
    _lastTarget = target;
    // Stays false when the thread has failed, so CopyFinished reports that there is no picture
    // instead of waiting.
    _asked = true;
}

void PictureThread::FrameOut() {
    {
        const std::scoped_lock lock(_guard);
        _held = false;
    }
    _changed.notify_all();
}

GLsync PictureThread::Finish(GLuint& texture, QSize& size) {
    std::unique_lock lock(_guard);
    _held = false;
    _changed.notify_all();
    // Also ends on failure, as no one would take the job then. The caller owns the returned fence,
    // which is null when nothing was drawn.
    _changed.wait(lock, [&] { return _failed || (!_waiting && !_busy); });
    texture = _finishedTexture;
    size = _finishedSize;
    return std::exchange(_finishedDrawn, nullptr);
}

void PictureThread::Discard() {
    // Waits for the thread just as a copy does, but leaves no copy fence, so the next job for this
    // target can start at once.
    if (!std::exchange(_asked, false)) return;
    GLuint texture = 0;
    QSize size;
    if (GLsync drawn = Finish(texture, size)) glDeleteSync(drawn);
}

bool PictureThread::CopyFinished(QSize size) {
    if (!std::exchange(_asked, false)) return false;
    GLuint texture = 0;
    QSize finished;
    GLsync drawn = Finish(texture, finished);
    if (!drawn) return false;
    glClientWaitSync(drawn, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(drawn);
    if (finished != size) return false;

    GLint shown = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
    // Framebuffers are not shared between contexts, unlike textures, so the asking context needs
    // one of its own to read from.
    if (!_source) glGenFramebuffers(1, &_source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A blit obeys the scissor too, and would copy just a part.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Lets go of the texture, which the thread replaces when the size changes.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
    // The texture is drawn into again only once this copy is done.
    if (_copied[_lastTarget]) glDeleteSync(_copied[_lastTarget]);
    _copied[_lastTarget] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The thread's wait can flush its own context alone, so this fence has to be sent off here.
    glFlush();
    return true;
}

void PictureThread::Run() {
    if (!_context->makeCurrent(_surface.get())) {
        Log::Error("The battle's picture cannot draw on a thread of its own");
        {
            const std::scoped_lock lock(_guard);
            _failed = true;
        }
        // Wakes a Finish that may already be waiting.
        _changed.notify_all();
        _context->moveToThread(_asking);
        return;
    }
    // This thread has functions of its own: those of the base belong to the asking context.
    QOpenGLExtraFunctions& gl = *_context->extraFunctions();
    {
        // This block makes the drawer go while the context is still current.
        PictureDrawer drawer;
        for (;;) {
            Job job;
            {
                std::unique_lock lock(_guard);
                _changed.wait(lock, [this] { return _stopping || _waiting; });
                // Stopping comes before a waiting job; the destructor deletes that job's fence.
                if (_stopping) break;
                job = std::move(*_waiting);
                _waiting.reset();
                // Set under the same lock that empties _waiting, so Finish cannot find a moment at
                // which the job seems done.
                _busy = true;
            }
            if (job.copied) {
                // Drawing sooner would overwrite a texture that is still being copied.
                gl.glClientWaitSync(job.copied, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
                gl.glDeleteSync(job.copied);
            }
            std::unique_ptr<QOpenGLFramebufferObject>& target = _targets[job.target];
            if (!target || target->size() != job.size) {
                QOpenGLFramebufferObjectFormat format;
                format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
                target = std::make_unique<QOpenGLFramebufferObject>(job.size, format);
            }
            target->bind();
            drawer.Draw(*job.picture, job.size);
            {
                // The fence hands what was drawn to the rasteriser. A frame that takes long, as on a large screen,
                // is not waited for to its end: the picture must be ready for the next one.
                std::unique_lock lock(_guard);
                // Releases the lock while it waits. A frame that is out after 2 ms ends the hold
                // then; one that takes 9 ms is left behind after 6.
                _changed.wait_for(lock, LongestHold, [this] { return _stopping || !_held; });
            }
            GLsync drawn = gl.glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            gl.glFlush();
            {
                const std::scoped_lock lock(_guard);
                // A fence that was not collected is replaced by the newer one.
                if (_finishedDrawn) gl.glDeleteSync(_finishedDrawn);
                _finishedDrawn = drawn;
                _finishedTexture = target->texture();
                // A framebuffer that could not be made has no picture of any size.
                _finishedSize = target->isValid() ? job.size : QSize();
                _busy = false;
            }
            _changed.notify_all();
        }
        for (auto& target : _targets) target.reset();
    }
    _context->doneCurrent();
    // Hands the context back to the asking thread, where its owner destroys it.
    _context->moveToThread(_asking);
}
