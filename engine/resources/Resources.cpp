/*
 * Finds and reads asset files by relative path, accepting only files inside one assets folder.
 * Text, JSON and bytes are all located by Resolve, which turns away malformed paths, tries the
 * request as written or with the extensions of its kind, and checks where the file really lies.
 * The root is searched for on first use unless SetRoot gave one. It shares a process-wide State
 * with the cache of parsed JSON; no lock guards it, so calls must not overlap between threads.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tf {
namespace {

struct JsonEntry {
    std::unique_ptr<nlohmann::json> value;  // null: the file was malformed
};

// `root` is joined with requests; `canonicalRoot` is the same folder with links resolved, to
// compare with canonical file paths. The two must change together.
struct State {
    bool rootKnown = false;
    fs::path root;
    fs::path canonicalRoot;
    std::map<std::string, JsonEntry, std::less<>> json;
};

// Built on first use, so a load during another file's static initialisation finds it ready.
State& S() {
    static State state;
    return state;
}

// Relies on Linux's /proc; where that link cannot be read the result is empty and FindRoot skips
// the folders near the executable.
fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// The environment variable wins, even if its folder does not exist. Next come the folders near the
// executable: /opt/game/bin/game tries /opt/game/bin/assets, then /opt/game/assets. The path
// compiled in is the last resort.
fs::path FindRoot() {
    if (const char* env = std::getenv("TIMBERFLOW_ASSETS"); env != nullptr && *env != '\0') {
        return fs::path(env);
    }
    const fs::path exeDir = ExecutableDir();
    if (!exeDir.empty()) {
        for (const fs::path& candidate : {exeDir / "assets", exeDir.parent_path() / "assets"}) {
            if (IsDirectory(candidate)) {
                return candidate;
            }
        }
    }
    return fs::path(TIMBERFLOW_SOURCE_ASSETS);
}

void EnsureRoot() {
    State& s = S();
    if (s.rootKnown) {
        return;
    }
    s.root = FindRoot();
    std::error_code ec;
    // Unlike canonical, this accepts a root that does not exist yet.
    s.canonicalRoot = fs::weakly_canonical(s.root, ec);
    if (ec) {
        s.canonicalRoot = s.root.lexically_normal();
    }
    s.rootKnown = true;
}

// The order is the preference: with both song.ogg and song.wav present, "song" gives the .ogg. The
// arrays are static because the returned span only points at them.
std::span<const std::string_view> Extensions(ResourceKind kind) {
    static constexpr std::string_view text[] = {".txt", ".json", ""};
    static constexpr std::string_view json[] = {".json"};
    static constexpr std::string_view image[] = {".png"};
    static constexpr std::string_view audio[] = {".ogg", ".wav"};
    static constexpr std::string_view font[] = {".ttf", ".otf"};
    switch (kind) {
        case ResourceKind::Text:
            return text;
        case ResourceKind::Json:
            return json;
        case ResourceKind::Image:
            return image;
        case ResourceKind::Audio:
            return audio;
        case ResourceKind::Font:
            return font;
    }
    return {};
}

// Why a requested path is not acceptable as a resource path, or empty when it is.
std::string_view RejectReason(std::string_view path) {
    if (path.empty()) {
        return "empty path";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "NUL byte";
    }
    if (path.find('\\') != std::string_view::npos) {
        return "backslash";
    }
    // Joining an absolute path to the root would replace the root altogether. The colon test
    // catches drive prefixes such as "C:".
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) {
        return "absolute path";
    }
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. The last segment ends
    // at path.size(), which moves `start` past the end and stops the loop.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return "\"..\" segment";
        }
        start = end + 1;
    }
    return {};
}

// Printable form of a refused path for the log (NUL bytes and control characters escaped).
std::string Printable(std::string_view path) {
    std::string out;
    for (const char c : path) {
        // Without the cast, bytes from 0x80 up could be negative and UTF-8 names would be escaped
        // too.
        if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out;
}

// Compares path elements, not characters: /game/assets2/x is not inside /game/assets, though the
// text begins the same.
bool IsInside(const fs::path& canonical, const fs::path& root) {
    auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), canonical.begin(), canonical.end());
    return rootEnd == root.end();
}

// Looks at the last segment only, so the dot in "v1.2/readme" does not count.
bool HasExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return fs::path(std::string(name)).has_extension();
}

enum class Found { Yes, No, Refused };

// The file test follows links, so a link leading out of the folder gets past it and is caught by
// its canonical path. Refused is kept apart from No so that Resolve stops there instead of trying
// further extensions.
Found Check(const fs::path& candidate, std::string_view request, fs::path& out) {
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec)) {
        return Found::No;
    }
    const fs::path canonical = fs::canonical(candidate, ec);
    if (ec || !IsInside(canonical, S().canonicalRoot)) {
        LogError(fmt::format("Resource \"{}\" refused: it leads outside the assets folder",
                             Printable(request)));
        return Found::Refused;
    }
    out = canonical;
    return Found::Yes;
}

std::optional<std::string> ReadFile(const fs::path& file, std::string_view request) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError(fmt::format("Resource \"{}\" could not be opened", request));
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Refers to the stored root itself, so a later SetRoot shows through the reference.
const fs::path& Resources::Root() {
    EnsureRoot();
    return S().root;
}

void Resources::SetRoot(const fs::path& root) {
    State& s = S();
    s.rootKnown = false;
    // Entries are keyed by request, not by file, so old ones would answer for the new root.
    // Pointers from LoadJson end here.
    s.json.clear();
    s.root = root;
    std::error_code ec;
    s.canonicalRoot = fs::weakly_canonical(root, ec);
    if (ec) {
        s.canonicalRoot = root.lexically_normal();
    }
    s.rootKnown = true;
}

std::optional<fs::path> Resources::Resolve(std::string_view path, ResourceKind kind,
                                           MissingResource missing) {
    if (const std::string_view reason = RejectReason(path); !reason.empty()) {
        LogError(fmt::format("Resource \"{}\" refused: {}", Printable(path), reason));
        return std::nullopt;
    }
    EnsureRoot();
    const fs::path base = S().root / fs::path(std::string(path));
    fs::path found;
    // A name without an extension is not tried bare here: "icon" as an image means icon.png only.
    // Text alone has the bare name as its last choice.
    if (HasExtension(path)) {
        switch (Check(base, path, found)) {
            case Found::Yes:
                return found;
            case Found::Refused:
                return std::nullopt;
            case Found::No:
                break;  // a dot inside a name ("Floor_1.5"): try the kind's extensions too
        }
    }
    for (const std::string_view ext : Extensions(kind)) {
        fs::path candidate = base;
        // Appends to the whole name: "Floor_1.5" becomes "Floor_1.5.png", where replacing the
        // extension would give "Floor_1.png".
        candidate += std::string(ext);
        switch (Check(candidate, path, found)) {
            case Found::Yes:
                return found;
            case Found::Refused:
                return std::nullopt;
            case Found::No:
                break;
        }
    }
    if (missing == MissingResource::Log) {
        LogError(
            fmt::format("Resource \"{}\" not found under {}", Printable(path), S().root.string()));
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, MissingResource missing) {
    const auto file = Resolve(path, ResourceKind::Text, missing);
    if (!file) {
        return std::nullopt;
    }
    return ReadFile(*file, path);
}

// The cache owns the result, which stays valid across other loads until ClearCache or SetRoot.
// Null can mean missing, refused, unreadable or malformed.
const nlohmann::json* Resources::LoadJson(std::string_view path, MissingResource missing) {
    State& s = S();
    if (auto it = s.json.find(path); it != s.json.end()) {
        return it->second.value.get();
    }
    const auto file = Resolve(path, ResourceKind::Json, missing);
    if (!file) {
        return nullptr;  // not cached: a refused or missing path logs (or not) by its caller's
                         // choice
    }
    const auto text = ReadFile(*file, path);
    if (!text) {
        return nullptr;
    }
    JsonEntry entry;
    try {
        entry.value = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& e) {
        LogError(fmt::format("Resource \"{}\" is not valid JSON: {}", path, e.what()));
    }
    // Stored even when parsing failed, so a malformed file logs its error once and later calls get
    // null without reading it again.
    auto [it, _] = s.json.emplace(std::string(path), std::move(entry));
    return it->second.value.get();
}

// `kind` only chooses the extensions to try; the content is not checked against it.
std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path,
                                                              ResourceKind kind,
                                                              MissingResource missing) {
    const auto file = Resolve(path, kind, missing);
    if (!file) {
        return std::nullopt;
    }
    const auto text = ReadFile(*file, path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

// Ends the life of every pointer LoadJson has returned; the root stays, and the next load reads
// the file again.
void Resources::ClearCache() {
    S().json.clear();
}

}  // namespace tf
