#pragma once

#include "frontend/gl/detail/GlHandle.h"

#include <array>
#include <optional>
#include <string>

namespace frontend {

/// How long the GPU spends on each frame, read a frame or more after it was drawn so nothing
/// waits for it. A timer query gives the GPU's own figure; a fence only when it was seen done,
/// so its figure is the frame's start to the last moment it was seen unfinished. A context with
/// neither gives none, and the presented frame's time stands in for it.
class GpuFrameTimer {
public:
    enum class Source { TimerQuery, Fence, None };
    /// What the choice depends on, read from the current context by `currentContext`.
    struct Context {
        bool gles = true;
        int major = 0, minor = 0;
        bool disjointTimerQuery = false; // GL_EXT_disjoint_timer_query (ES)
        bool arbTimerQuery = false;      // GL_ARB_timer_query (desktop)
    };
    /// Frames that may be in flight at once; a frame that finds every slot busy goes unmeasured.
    static constexpr int kSlots = 4;

    static Context currentContext();
    /// Timer queries where the context has them, else fences (ES 3.0, desktop 3.2), else none.
    static Source choose(const Context& context);
    static const char* describe(Source source);

    /// Needs the GL context current; makes the source's GL objects.
    explicit GpuFrameTimer(Source source);
    ~GpuFrameTimer();
    GpuFrameTimer(const GpuFrameTimer&) = delete;
    GpuFrameTimer& operator=(const GpuFrameTimer&) = delete;

    /// Around a frame's GL commands; `now` in seconds on a steady clock.
    void begin(double now);
    void end(double now);
    /// Takes in the frames the GPU has finished, without waiting for any.
    void poll(double now);
    /// The GPU seconds of the newest frame read, if any.
    std::optional<double> latest() const { return latest_; }
    Source source() const { return source_; }
    /// False once the context it was made in is lost.
    bool current() const { return generation_ == gl::contextGeneration(); }

private:
    struct Slot {
        GLuint query = 0;
        GLsync fence = nullptr;
        bool inFlight = false;
        double start = 0, seenBusy = 0; // fences: when drawing began, last seen unfinished
    };
    /// Whether the GPU is done with the slot; its figure then, if it has a sound one.
    bool finished(Slot& slot, double now, std::optional<double>& seconds);

    Source source_;
    bool desktop_;
    std::array<Slot, kSlots> slots_;
    int next_ = 0, oldest_ = 0, inFlight_ = 0;
    bool open_ = false; // a frame begun and not yet ended
    unsigned generation_;
    double lastDone_ = 0;
    std::optional<double> latest_;
};

} // namespace frontend
