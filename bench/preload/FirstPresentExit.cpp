// Loaded into the game's program (LD_PRELOAD) by the start-up benchmark: the first frame the
// window presents writes the monotonic clock's reading, in nanoseconds, to the file that
// ZF_FIRST_PRESENT names and ends the process there. The program itself is left as players run
// it; only its first present is watched.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Window;

namespace {

constexpr int kNoSwap = 3; // the real swap could not be found: nothing was presented

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (!swap)
        _exit(kNoSwap);
    swap(window);
    long long presented = monotonicNanoseconds();
    if (const char* path = std::getenv("ZF_FIRST_PRESENT"))
        if (FILE* out = std::fopen(path, "w")) {
            std::fprintf(out, "%lld\n", presented);
            std::fclose(out);
        }
    _exit(0);
}
