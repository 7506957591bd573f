#pragma once

#include <string>
#include <string_view>
#include <vector>

// The engine's log facade. Every log line of the game goes through these three calls, so the
// backend (spdlog) and the capture used by tests can change without touching callers.
namespace tf {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogAt(LogLevel level, std::string_view message);

// Silences the console output (headless benchmarks); capture still sees every line.
void SetLogConsoleEnabled(bool enabled);

struct LogLine {
    LogLevel level;
    std::string text;
};

// While alive, records every line logged (on top of the normal output). Tests use it to check
// that a failure was reported with the game's own text. Captures nest: the innermost is active.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountAt(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    friend void LogAt(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    LogCapture* outer_ = nullptr;
};

}  // namespace tf
