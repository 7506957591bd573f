/*
 * Hands a message to the innermost live capture, if there is one, and then to a coloured stderr
 * logger unless the console is off. The severity calls all pass through one function, so both
 * outputs follow the same path. Captures form a stack through their saved outer pointers. Nothing
 * here locks and the logger is spdlog's single-threaded kind, so logging must stay on one thread.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace tf {
namespace {

LogCapture* g_capture = nullptr;
bool g_console = true;

spdlog::logger& Backend() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_st("timberflow");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    return *logger;
}

}  // namespace

void LogAt(LogLevel level, std::string_view message) {
    if (g_capture != nullptr) {
        g_capture->lines_.push_back({level, std::string(message)});
    }
    if (!g_console) {
        return;
    }
    switch (level) {
        case LogLevel::Info:
            // The message is an argument, not the format string, so braces in it print as they
            // are.
            Backend().info("{}", message);
            break;
        case LogLevel::Warning:
            Backend().warn("{}", message);
            break;
        case LogLevel::Error:
            Backend().error("{}", message);
            break;
    }
}

void Log(std::string_view message) {
    LogAt(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
    LogAt(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    LogAt(LogLevel::Error, message);
}
void SetLogConsoleEnabled(bool enabled) {
    g_console = enabled;
}

LogCapture::LogCapture() : outer_(g_capture) {
    g_capture = this;
}
// Captures must end in the reverse order of their creation, or a destroyed one could become active
// again.
LogCapture::~LogCapture() {
    g_capture = outer_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

int LogCapture::CountAt(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace tf
