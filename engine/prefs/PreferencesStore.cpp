/*
 * Keeps named int, float and text values in one in-memory map and mirrors them to a versioned JSON
 * file with a backup generation beside it. Open fills the map from the main file, or from the
 * backup when the main one is missing or damaged. Getters and setters then work on memory alone,
 * and a setter that changes something marks the store dirty. Tick periodically hands a dirty store
 * to Flush, which writes a temporary file, keeps the old main file as backup and renames the new
 * one into place. A file is accepted whole or not at all, so one bad entry rejects all of it.
 */
#include "engine/prefs/PreferencesStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tf {
namespace {

constexpr const char* kFileName = "prefs.json";
// Serialize writes this marker and ReadValues demands it, so changing it makes existing saves read
// as damaged and get moved aside.
constexpr const char* kFormatName = "timberflow-prefs";

// Appends to the whole file name instead of replacing the extension: prefs.json with ".bak"
// becomes prefs.json.bak. The result stays in the same folder, which the renames below rely on.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A text that reads as a number that is not finite ("nan", "-inf", "1e999"): money stored like
// that would poison every sum it takes part in.
bool IsNonFiniteNumberText(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The number must span the whole text: "1e999" overflows to infinity and matches, while "nan
    // gold" stops after "nan" and counts as ordinary text.
    return end == text.c_str() + text.size() && !std::isfinite(value);
}

// The shortest decimal that reads back as the same float, so the file shows 0.1, not
// 0.10000000149011612.
double ShortestDouble(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) {
        return value;
    }
    *end = '\0';
    // Parsing as a double is the point: 0.1f widened directly is 0.10000000149011612, but its
    // shortest text "0.1" gives the double that JSON prints as 0.1.
    return std::strtod(buffer, nullptr);
}

// Returns true only once every byte is written, fsync has succeeded and the descriptor has closed
// without error. An existing file is truncated first, so callers pass temporary names, not the
// live save.
bool WriteAndSync(const fs::path& file, const std::string& text, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    // write may take fewer bytes than offered: if 60 of 100 go through, the next round starts at
    // offset 60 with the remaining 40.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            error = fmt::format("cannot write {}: {}", file.string(), std::strerror(errno));
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) {
        error = fmt::format("cannot sync {}: {}", file.string(), std::strerror(errno));
    }
    // close stands first so that the descriptor is released even when fsync failed.
    return ::close(fd) == 0 && synced;
}

// fsync on a file does not cover its directory entry, so a rename may be lost in a power cut until
// the folder itself is synced. This is best effort: failures are ignored.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Keeps the current file as the backup generation without ever having a half-written backup:
// link (or copy) to a temporary name, then rename over the old backup.
bool KeepBackup(const fs::path& main, const fs::path& backup) {
    const fs::path pending = WithSuffix(backup, ".tmp");
    std::error_code ec;
    // link refuses an existing target, so a leftover must go first. One can remain even after a
    // successful rename: when main and backup are already links to the same file, POSIX rename
    // does nothing and leaves the pending name behind.
    fs::remove(pending, ec);
    // A hard link gives the old data a second name without copying it. Flush later replaces only
    // the main name, so the backup keeps the old content. Where linking fails, the bytes are
    // copied instead.
    if (::link(main.c_str(), pending.c_str()) != 0) {
        std::ifstream in(main, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // A file that could not be opened has its fail bit set without end-of-file; without this
        // check an empty text would become the backup.
        if (!in.good() && !in.eof()) {
            return false;
        }
        if (!WriteAndSync(pending, text, error)) {
            return false;
        }
    }
    fs::rename(pending, backup, ec);
    return !ec;
}

// An int of the file as a 32-bit value; nlohmann keeps numbers above 2^63 as unsigned, which a
// signed read would wrap (18446744073709551615 would read as -1).
std::optional<int> ReadInt(const json& v) {
    // Must come before the signed branch, because is_number_integer is also true for unsigned
    // values. 2147483647 passes and 2147483648 is refused.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(u);
    }
    // Numbers written with a fraction or exponent are floats to the parser, so 3.0 is refused here
    // too.
    if (!v.is_number_integer()) {
        return std::nullopt;
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(i);
}

// Checks the header, then the shape of the sections, then each entry, stopping at the first
// problem. Entries read before a failure stay in out, which is why LoadFile and IsValidText pass a
// local map.
bool ReadValues(const json& doc,
                std::map<std::string, std::variant<int, float, std::string>, std::less<>>& out,
                std::string& problem, const PreferencesStore::TextCheck& check) {
    if (!doc.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    // value() would throw on a "format" that is not a text.
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || *format != kFormatName) {
        problem = "missing \"format\": \"timberflow-prefs\"";
        return false;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != PreferencesStore::kFormatVersion) {
        problem = "unknown format version";
        return false;
    }
    // An absent section yields null and counts as empty.
    const auto section = [&](const char* name) -> const json* {
        const auto it = doc.find(name);
        if (it == doc.end()) {
            return nullptr;
        }
        return &*it;
    };
    // Shapes are checked before iterating because items() also accepts arrays and would hand out
    // their indices as keys: ["a"] would load as key "0".
    for (const char* name : {"ints", "floats", "strings"}) {
        const json* s = section(name);
        if (s != nullptr && !s->is_object()) {
            problem = fmt::format("\"{}\" is not an object", name);
            return false;
        }
    }
    // All three sections share one map, so a key may have only one type. "gold" under both ints
    // and floats is rejected, since emplace does not overwrite the first entry.
    const auto add = [&](const std::string& key, auto value) {
        if (!out.emplace(key, std::move(value)).second) {
            problem = fmt::format("key \"{}\" appears twice", key);
            return false;
        }
        return true;
    };
    if (const json* ints = section("ints")) {
        for (const auto& [key, v] : ints->items()) {
            const std::optional<int> i = ReadInt(v);
            if (!i) {
                problem = fmt::format("int \"{}\" is not a 32-bit integer", key);
                return false;
            }
            if (!add(key, *i)) {
                return false;
            }
        }
    }
    if (const json* floats = section("floats")) {
        for (const auto& [key, v] : floats->items()) {
            // Finiteness is tested after narrowing to float: 1e39 is a valid double but exceeds
            // the float maximum of about 3.4e38 and becomes infinite.
            if (!v.is_number() || !std::isfinite(static_cast<float>(v.get<double>()))) {
                problem = fmt::format("float \"{}\" is not a finite number", key);
                return false;
            }
            if (!add(key, static_cast<float>(v.get<double>()))) {
                return false;
            }
        }
    }
    if (const json* strings = section("strings")) {
        for (const auto& [key, v] : strings->items()) {
            if (!v.is_string()) {
                problem = fmt::format("string \"{}\" is not a string", key);
                return false;
            }
            if (IsNonFiniteNumberText(v.get_ref<const std::string&>())) {
                problem = fmt::format("string \"{}\" holds a number that is not finite", key);
                return false;
            }
            // The optional check supplies the end of the sentence in why, which is put after the
            // key to form the message.
            std::string why;
            if (check && !check(key, v.get_ref<const std::string&>(), why)) {
                problem = fmt::format("string \"{}\" {}", key, why);
                return false;
            }
            if (!add(key, v.get<std::string>())) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

fs::path PreferencesStore::FilePath() const {
    return directory_ / kFileName;
}

// Drops whatever was loaded before, without flushing it. False means only that the folder is
// unusable; a new folder, or one whose files are both damaged, still opens, with no values.
bool PreferencesStore::Open(const fs::path& directory) {
    Close();
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec || !fs::is_directory(directory, ec)) {
        LogError(fmt::format("Save folder {} cannot be used ({}); progress is kept in memory only",
                             directory.string(), ec.message()));
        return false;
    }
    // FilePath builds on directory_, so this has to be set first.
    directory_ = directory;
    const fs::path main = FilePath();
    const fs::path backup = WithSuffix(main, ".bak");
    // Half-finished flushes of a killed process: the complete files are the ones to trust.
    fs::remove(WithSuffix(main, ".tmp"), ec);
    fs::remove(WithSuffix(backup, ".tmp"), ec);

    std::string problem;
    const LoadResult mainResult = LoadFile(main, problem);
    if (mainResult == LoadResult::Loaded) {
        return true;
    }
    // Moving the damaged file away also protects the backup: the next Flush turns an existing main
    // file into the backup, which would replace the good generation with the broken one.
    if (mainResult == LoadResult::Damaged) {
        MoveAside(main, problem);
    }
    const LoadResult backupResult = LoadFile(backup, problem);
    if (backupResult == LoadResult::Loaded) {
        Log(fmt::format("Save restored from the backup {}", backup.filename().string()));
        dirty_ = true;  // write a good main file again at the next flush
        return true;
    }
    if (backupResult == LoadResult::Damaged) {
        MoveAside(backup, problem);
    }
    return true;
}

// Discards unsaved changes, so a caller that wants them must Flush first. The negative time makes
// Tick start a new interval.
void PreferencesStore::Close() {
    values_.clear();
    directory_.clear();
    dirty_ = false;
    flushFailing_ = false;
    lastAutoFlush_ = -1.0;
}

// values_ is replaced only after the whole text has parsed, so a missing or damaged file leaves it
// untouched.
PreferencesStore::LoadResult PreferencesStore::LoadFile(const fs::path& file,
                                                        std::string& problem) {
    std::error_code ec;
    // symlink_status: a link to nowhere is there (and damaged), not missing.
    if (!fs::exists(fs::symlink_status(file, ec))) {
        return LoadResult::Missing;
    }
    // Only a regular file of a sane size is read: a folder, a FIFO (which would block) or a
    // device (endless) in its place is damage like bad text.
    const std::optional<std::string> text = ReadRegularFile(file, kMaxFileBytes, problem);
    if (!text) {
        return LoadResult::Damaged;
    }
    decltype(values_) loaded;
    if (!ParseText(*text, loaded, problem, textCheck_)) {
        return LoadResult::Damaged;
    }
    values_ = std::move(loaded);
    return LoadResult::Loaded;
}

// Turns both syntax errors and rejected content into false plus a problem text; JSON exceptions do
// not leave it.
bool PreferencesStore::ParseText(std::string_view text, Values& out, std::string& problem,
                                 const TextCheck& check) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        problem = text.empty() ? std::string("empty file") : std::string(e.what());
        return false;
    }
    try {
        return ReadValues(doc, out, problem, check);
    } catch (const json::exception& e) {
        // Every shape is checked before it is read; this keeps a missed one from crashing.
        problem = e.what();
        return false;
    }
}

// Runs the same parse as loading, into a map that is thrown away. problem may be null.
bool PreferencesStore::IsValidText(std::string_view text, std::string* problem,
                                   const TextCheck& check) {
    Values values;
    std::string why;
    const bool ok = ParseText(text, values, why, check);
    if (problem != nullptr) {
        *problem = why;
    }
    return ok;
}

void PreferencesStore::MoveAside(const fs::path& file, std::string_view problem) {
    const std::string stamp = fmt::format(".corrupt-{}", UnixNow());
    fs::path target = WithSuffix(file, stamp);
    std::error_code ec;
    // rename would silently replace an existing file, so a taken name gets a counter:
    // .corrupt-1700000000, then .corrupt-1700000000-1, then -2.
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = WithSuffix(file, fmt::format("{}-{}", stamp, n));
    }
    fs::rename(file, target, ec);
    if (ec) {
        LogError(fmt::format("Save file {} is damaged ({}) and could not be moved aside: {}",
                             file.filename().string(), problem, ec.message()));
        return;
    }
    LogError(fmt::format("Save file {} is damaged ({}); moved it to {}", file.filename().string(),
                         problem, target.filename().string()));
}

// The section records each value's type, so a float holding 1 comes back as a float and not as an
// int. Empty sections are written as well.
std::string PreferencesStore::Serialize() const {
    json ints = json::object();
    json floats = json::object();
    json strings = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            ints[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            floats[key] = ShortestDouble(*f);
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    json doc = json::object();
    doc["format"] = kFormatName;
    doc["version"] = kFormatVersion;
    doc["ints"] = std::move(ints);
    doc["floats"] = std::move(floats);
    doc["strings"] = std::move(strings);
    // Replace invalid UTF-8 in keys or texts instead of failing the whole save.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// The order keeps a complete file on disk at every point: until the rename the old main file is
// intact, and afterwards the synced new one has its name. dirty_ is cleared only at the very end,
// so a flush that stops earlier is tried again.
bool PreferencesStore::Flush() {
    if (!isOpen()) {
        return false;
    }
    const fs::path main = FilePath();
    const fs::path temp = WithSuffix(main, ".tmp");
    std::string error;
    if (!WriteAndSync(temp, Serialize(), error)) {
        std::error_code ec;
        fs::remove(temp, ec);
        ReportFlushFailure(error);
        return false;
    }
    // A false from Step ends the flush here and leaves the files as they stand, including the
    // temporary one, which the next Open removes.
    if (!Step(FlushStep::TempWritten)) {
        return false;
    }
    std::error_code ec;
    // The first save has no main file to keep. A failed backup only warns, because storing the
    // current progress matters more than refreshing the older generation.
    if (fs::exists(main, ec) && !KeepBackup(main, WithSuffix(main, ".bak"))) {
        LogWarning(fmt::format("Save backup {}.bak could not be updated", kFileName));
    }
    if (!Step(FlushStep::BackupKept)) {
        return false;
    }
    // Within one folder the rename swaps the name in one step, so a reader finds either the old
    // file or the new one, not a partial one.
    fs::rename(temp, main, ec);
    if (ec) {
        ReportFlushFailure(fmt::format("cannot replace {}: {}", main.string(), ec.message()));
        return false;
    }
    if (!Step(FlushStep::Renamed)) {
        return false;
    }
    SyncDirectory(directory_);
    dirty_ = false;
    flushFailing_ = false;
    return true;
}

// flushFailing_ stays set until a flush succeeds or the store is closed, so a later, separate
// failure is logged again.
void PreferencesStore::ReportFlushFailure(const std::string& message) {
    // One line per run of failures, not one every few seconds.
    if (!flushFailing_) {
        LogError(fmt::format("Save failed, progress kept in memory: {}", message));
    }
    flushFailing_ = true;
}

// The first call only records the time: starting at 12.0, the first automatic flush comes no
// sooner than 12.0 + kAutoFlushSeconds.
void PreferencesStore::Tick(double unscaledNow) {
    if (lastAutoFlush_ < 0.0) {
        lastAutoFlush_ = unscaledNow;
        return;
    }
    if (unscaledNow - lastAutoFlush_ < kAutoFlushSeconds) {
        return;
    }
    // Advanced before the flush, so a failing disk is retried once per interval and not on every
    // call.
    lastAutoFlush_ = unscaledNow;
    // Runs before dirty_ is tested, so values the callback sets go into this same flush. It is
    // called even when nothing has changed yet.
    if (beforeAutoFlush_) {
        beforeAutoFlush_();
    }
    if (dirty_) {
        Flush();
    }
}

// Types are not converted: a key stored as the float 3.0 gives the default here, just as a missing
// key does.
int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const std::string* v = std::get_if<std::string>(&it->second)) {
            return *v;
        }
    }
    return std::string(defaultValue);
}

// Writing the same int again leaves the store clean and saves a needless flush. A key that held
// another type is turned into an int.
void PreferencesStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (const int* old = std::get_if<int>(&it->second); old != nullptr && *old == value) {
        return;
    } else {
        it->second = value;
    }
    dirty_ = true;
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    // One such value would spoil the whole save: JSON has no form for it and writes null, which
    // ReadValues rejects together with the rest of the file. The previous value is kept.
    if (!std::isfinite(value)) {
        LogError(fmt::format("Refused to save {} for \"{}\": not a finite number", value, key));
        return;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (const float* old = std::get_if<float>(&it->second);
               old != nullptr && *old == value) {
        return;
    } else {
        it->second = value;
    }
    dirty_ = true;
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (std::string* old = std::get_if<std::string>(&it->second)) {
        if (*old == value) {
            return;
        }
        old->assign(value);  // reuses the text's buffer: money changes every frame
    } else {
        it->second = std::string(value);
    }
    dirty_ = true;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Removing an absent key does not mark the store dirty. The file itself changes only at the next
// Flush.
void PreferencesStore::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void PreferencesStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

// The shared store is built on the first call and starts without a folder, so Open has to run
// before anything can be saved.
PreferencesStore& Prefs() {
    static PreferencesStore store;
    return store;
}

}  // namespace tf
