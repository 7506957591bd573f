#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tf {

// The player's progress: one int, float or string per key, kept in memory and written to
// "prefs.json" in the save directory by Flush (and by Tick when dirty). A flush never leaves a
// broken file behind: at every instant either the previous or the new complete file is on disk,
// and the generation before is kept as "prefs.json.bak". A damaged file is moved aside and the
// backup (else defaults) loaded, so a bad save never stops the game.
class PreferencesStore {
  public:
    static constexpr int kFormatVersion = 1;
    static constexpr double kAutoFlushSeconds = 5.0;
    // Far beyond any real save (a full game is tens of kilobytes): a larger "save" is not one,
    // and reading it would take the memory the game needs.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // Checks one stored text when a file is loaded: false (with `why` saying what is wrong, in
    // a few words) makes the whole file count as damaged. The game checks its money texts.
    using TextCheck =
        std::function<bool(std::string_view key, std::string_view text, std::string& why)>;

    // Points of a flush where a test may simulate the process dying.
    enum class FlushStep { TempWritten, BackupKept, Renamed };

    // Set before Open; applies to every file loaded afterwards.
    void SetTextCheck(TextCheck check) { textCheck_ = std::move(check); }

    // Loads the store from `directory` (created when missing). Returns false when the directory
    // cannot be used; the store then keeps working in memory only.
    bool Open(const std::filesystem::path& directory);
    // Forgets everything in memory and the directory (tests).
    void Close();
    bool isOpen() const { return !directory_.empty(); }
    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path FilePath() const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // A NaN or infinite value is refused with an error line: it would poison the save.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::size_t size() const { return values_.size(); }

    bool dirty() const { return dirty_; }
    // Writes the store to disk if it is open. Returns false (with one error line) on failure;
    // the values stay in memory and dirty, so the next flush tries again.
    bool Flush();
    // Flushes when dirty, at most every kAutoFlushSeconds of `unscaledNow`.
    void Tick(double unscaledNow);
    // Runs every kAutoFlushSeconds in Tick, just before the flush, so owners can bring values
    // that age (the moment the game was last seen) up to date first.
    void SetBeforeAutoFlush(std::function<void()> hook) { beforeAutoFlush_ = std::move(hook); }

    // Whether `text` is a save file this store would load (tools, fuzzing); `problem` says why
    // not.
    static bool IsValidText(std::string_view text, std::string* problem = nullptr,
                            const TextCheck& check = {});

    // Test seam: called after each step of a flush; returning false stops the flush there, as
    // if the process had been killed at that instant.
    void SetFlushStepHookForTest(std::function<bool(FlushStep)> hook) {
        stepHook_ = std::move(hook);
    }

  private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    static bool ParseText(std::string_view text, Values& out, std::string& problem,
                          const TextCheck& check);
    enum class LoadResult { Loaded, Missing, Damaged };

    LoadResult LoadFile(const std::filesystem::path& file, std::string& problem);
    void MoveAside(const std::filesystem::path& file, std::string_view problem);
    std::string Serialize() const;
    bool Step(FlushStep step) const { return !stepHook_ || stepHook_(step); }
    void ReportFlushFailure(const std::string& message);

    Values values_;
    std::filesystem::path directory_;
    bool dirty_ = false;
    bool flushFailing_ = false;
    double lastAutoFlush_ = -1.0;
    std::function<bool(FlushStep)> stepHook_;
    TextCheck textCheck_;
    std::function<void()> beforeAutoFlush_;
};

// The game's store, process-wide.
PreferencesStore& Prefs();

}  // namespace tf
