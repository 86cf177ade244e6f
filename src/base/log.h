#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// Plain lines on the console. Any thread may log.
void logLine(std::string_view line);
// Something that should never happen did. The game goes on; a test or a play script fails.
void faultLine(std::string_view line);
// As faultLine, but each distinct line is written once: for missing pictures, children, sounds and texts.
void faultLineOnce(std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<const Args&...> format, const Args&... args) {
    logLine(fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logFault(fmt::format_string<const Args&...> format, const Args&... args) {
    faultLine(fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logFaultOnce(fmt::format_string<const Args&...> format, const Args&... args) {
    faultLineOnce(fmt::vformat(format, fmt::make_format_args(args...)));
}

// The faults logged since the last call (the newest thousand); also lets "once" faults be logged anew.
std::vector<std::string> takeFaults();

// Where lines go; an empty sink restores the console.
using LogSink = std::function<void(std::string_view line, bool fault)>;
void setLogSink(LogSink sink);

// The calls that led to the exception most recently thrown on this thread, one a line.
std::string lastThrowTrace();

// What becomes of an exception that leaves a callback. Without a handler it is logged as a fault with its trace.
using ErrorHandler = std::function<void(const std::string& message)>;
void setErrorHandler(ErrorHandler handler);
// Hands the exception being caught to the error handler.
void reportCurrentException();

// Runs a callback so that whatever it throws is reported and goes no further.
template <class Callback, class... Args>
void shielded(Callback&& callback, Args&&... args) {
    try {
        callback(std::forward<Args>(args)...);
    } catch (...) {
        reportCurrentException();
    }
}

}  // namespace tess
