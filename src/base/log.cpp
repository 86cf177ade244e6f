/*
 * Sends plain lines and faults through one function, which hands them to the installed sink or,
 * without one, to stderr. Faults are also kept until takeFaults collects them. The sink, the error
 * handler and the fault lists share one mutex, which is recursive because sinks and handlers run
 * while it is held and may log in turn.
 */
#include "base/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace tess {
namespace {

constexpr size_t kKeptFaults = 1000;

struct Log {
    std::recursive_mutex mutex;
    LogSink sink;
    ErrorHandler errorHandler;
    std::deque<std::string> faults;
    std::set<std::string, std::less<>> loggedOnce;
};

// Never destroyed, so that destructors of other statics may still log.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

void write(std::string_view line, bool fault) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    if (fault) {
        log.faults.emplace_back(line);
        // The 1001st fault pushes out the first, so a run that nobody collects from stays bounded.
        if (log.faults.size() > kKeptFaults) log.faults.pop_front();
    }
    if (log.sink) return log.sink(line, fault);
    // The precision bounds the read, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s%.*s\n", fault ? "FAULT: " : "", static_cast<int>(line.size()), line.data());
}

// Call it only while an exception is being handled: the bare throw raises that one again to learn
// its type, and with none it would end the program.
std::string currentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void logLine(std::string_view line) {
    write(line, false);
}

void faultLine(std::string_view line) {
    write(line, true);
}

void faultLineOnce(std::string_view line) {
    // Held over both the lookup and the write; write() then locks it a second time on this thread.
    const std::lock_guard lock(theLog().mutex);
    if (theLog().loggedOnce.emplace(line).second) write(line, true);
}

std::vector<std::string> takeFaults() {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    std::vector<std::string> taken(log.faults.begin(), log.faults.end());
    log.faults.clear();
    log.loggedOnce.clear();
    return taken;
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

void setErrorHandler(ErrorHandler handler) {
    const std::lock_guard lock(theLog().mutex);
    theLog().errorHandler = std::move(handler);
}

void reportCurrentException() {
    // Taken first, because any further throw on this thread, even one caught at once, would
    // replace the trace.
    const std::string trace = lastThrowTrace();
    const std::string message = currentExceptionMessage();
    const std::lock_guard lock(theLog().mutex);
    if (theLog().errorHandler) return theLog().errorHandler(message);
    logFault("{}\n{}", message, trace);
}

}  // namespace tess
