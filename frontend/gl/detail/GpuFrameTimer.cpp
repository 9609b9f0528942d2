#include "frontend/gl/detail/GpuFrameTimer.h"

#include <algorithm>

namespace frontend {

namespace {

constexpr double kNanosecond = 1e-9;

bool atLeast(const GpuFrameTimer::Context& c, int major, int minor) {
    return c.major > major || (c.major == major && c.minor >= minor);
}

} // namespace

GpuFrameTimer::Context GpuFrameTimer::currentContext() {
    Context c;
    c.gles = !epoxy_is_desktop_gl();
    const int version = epoxy_gl_version(); // 10 x major + minor
    c.major = version / 10;
    c.minor = version % 10;
    c.disjointTimerQuery = c.gles && epoxy_has_gl_extension("GL_EXT_disjoint_timer_query");
    c.arbTimerQuery = !c.gles && epoxy_has_gl_extension("GL_ARB_timer_query");
    return c;
}

GpuFrameTimer::Source GpuFrameTimer::choose(const Context& c) {
    // ES needs the extension for its queries and for their 64-bit results; desktop GL has them
    // in its core from 3.3.
    if (c.gles ? c.disjointTimerQuery && atLeast(c, 3, 0) : c.arbTimerQuery || atLeast(c, 3, 3))
        return Source::TimerQuery;
    if (atLeast(c, 3, c.gles ? 0 : 2))
        return Source::Fence;
    return Source::None;
}

const char* GpuFrameTimer::describe(Source source) {
    switch (source) {
    case Source::TimerQuery:
        return "the GPU's timer queries";
    case Source::Fence:
        return "fences on the GPU's work";
    case Source::None:
        break;
    }
    return "the presented frame's time";
}

GpuFrameTimer::GpuFrameTimer(Source source)
    : source_(source), desktop_(epoxy_is_desktop_gl()), generation_(gl::contextGeneration()) {
    if (source_ != Source::TimerQuery)
        return;
    std::array<GLuint, kSlots> ids{};
    glGenQueries(kSlots, ids.data());
    for (int i = 0; i < kSlots; ++i)
        slots_[size_t(i)].query = ids[size_t(i)];
}

GpuFrameTimer::~GpuFrameTimer() {
    // Objects of a lost context went with it.
    if (generation_ != gl::contextGeneration())
        return;
    if (open_ && source_ == Source::TimerQuery)
        glEndQuery(GL_TIME_ELAPSED_EXT);
    for (Slot& slot : slots_) {
        if (slot.query)
            glDeleteQueries(1, &slot.query);
        if (slot.fence)
            glDeleteSync(slot.fence);
    }
}

void GpuFrameTimer::begin(double now) {
    if (source_ == Source::None || open_)
        return;
    if (inFlight_ == kSlots)
        poll(now);
    if (inFlight_ == kSlots)
        return; // the GPU is frames behind: this one goes unmeasured rather than waited for
    Slot& slot = slots_[size_t(next_)];
    if (source_ == Source::TimerQuery)
        glBeginQuery(GL_TIME_ELAPSED_EXT, slot.query);
    slot.start = now;
    open_ = true;
}

void GpuFrameTimer::end(double now) {
    if (!open_)
        return;
    open_ = false;
    Slot& slot = slots_[size_t(next_)];
    if (source_ == Source::TimerQuery) {
        glEndQuery(GL_TIME_ELAPSED_EXT);
    } else {
        slot.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        slot.seenBusy = now;
    }
    slot.inFlight = true;
    next_ = (next_ + 1) % kSlots;
    ++inFlight_;
}

void GpuFrameTimer::poll(double now) {
    while (inFlight_ > 0) {
        Slot& slot = slots_[size_t(oldest_)];
        std::optional<double> seconds;
        if (!finished(slot, now, seconds))
            break; // frames finish in order: the later ones are not done either
        slot.inFlight = false;
        oldest_ = (oldest_ + 1) % kSlots;
        --inFlight_;
        if (seconds)
            latest_ = seconds;
    }
}

bool GpuFrameTimer::finished(Slot& slot, double now, std::optional<double>& seconds) {
    if (source_ == Source::Fence) {
        // Flushing is no wait: it only makes sure the fence reaches the GPU.
        GLenum state = glClientWaitSync(slot.fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
        if (state == GL_TIMEOUT_EXPIRED) {
            slot.seenBusy = now;
            return false;
        }
        glDeleteSync(slot.fence);
        slot.fence = nullptr;
        if (state == GL_WAIT_FAILED)
            return true;
        // Its work could not start before the frame ahead of it was done.
        seconds = std::max(0.0, slot.seenBusy - std::max(slot.start, lastDone_));
        lastDone_ = slot.seenBusy;
        return true;
    }
    GLuint available = 0;
    glGetQueryObjectuiv(slot.query, GL_QUERY_RESULT_AVAILABLE, &available);
    if (!available)
        return false;
    GLuint64 elapsed = 0;
    if (desktop_)
        glGetQueryObjectui64v(slot.query, GL_QUERY_RESULT, &elapsed);
    else
        glGetQueryObjectui64vEXT(slot.query, GL_QUERY_RESULT, &elapsed);
    // A disjoint event (a clock change, a reset) spoils the figures of the frames it spans.
    GLint disjoint = 0;
    if (!desktop_)
        glGetIntegerv(GL_GPU_DISJOINT_EXT, &disjoint);
    if (!disjoint)
        seconds = double(elapsed) * kNanosecond;
    return true;
}

} // namespace frontend
