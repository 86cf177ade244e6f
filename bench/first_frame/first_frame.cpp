// Loaded into the game with LD_PRELOAD: when the first frame has been shown, it prints the seconds since the time
// in TESSARIL_LAUNCHED_AT (seconds since 1970, as `date +%s.%N` gives them) and ends the game at once.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    const char* launched = std::getenv("TESSARIL_LAUNCHED_AT");
    std::fprintf(stderr, "first frame after %.3f s\n", now.count() - std::atof(launched ? launched : "0"));
    std::fflush(stderr);
    _exit(0);
}
