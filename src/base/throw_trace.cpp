// By the time an exception is caught its frames are gone, so they are noted where the runtime throws it.
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>

#include "base/log.h"

namespace {

struct Trace {
    std::array<void*, 32> frames;
    int depth;
};
// Zeroed for each new thread, so one that has thrown nothing has depth 0 and its trace is the
// heading alone.
thread_local Trace lastThrow;

std::string describe(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return fmt::format("{}", address);
    // With no symbol name, the module and the offset in it must do: 0x1a40 in a module loaded at
    // 0x1000 ends in "+0xa40".
    if (!info.dli_sname) {
        return fmt::format("{}+{:#x}", info.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    char* readable = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr);
    std::string name = readable ? readable : info.dli_sname;
    std::free(readable);
    return name.substr(0, 160);
}

}  // namespace

// Stands in for the C++ runtime's function that a throw expression calls: it notes the frames,
// then goes on to the next definition, found with RTLD_NEXT. A bare "throw;" takes another way
// into the runtime and leaves the noted frames alone.
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    static const auto realThrow = reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    lastThrow.depth = backtrace(lastThrow.frames.data(), lastThrow.frames.size());
    realThrow(exception, type, destroy);
    std::abort();
}

std::string tess::lastThrowTrace() {
    std::string trace = "stack traceback:";
    // Frame 0 is __cxa_throw itself.
    for (int frame = 1; frame < lastThrow.depth; ++frame) trace += "\n    " + describe(lastThrow.frames[frame]);
    return trace;
}
