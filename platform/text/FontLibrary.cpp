/*
 * Asks fontconfig for a font by family name and accepts the answer only when the matched font
 * carries that name. Find builds and frees its own configuration on each call, so what it returns
 * is copied out of fontconfig's memory. Locate runs Find for both families and yields a library
 * only when both succeed.
 */
#include "platform/text/FontLibrary.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace tf::platform {

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// A font can list several family names, so each index is tried until fontconfig has no more. The
// comparison ignores case.
bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<FontFile> FontLibrary::Find(std::string_view family) {
    // A private configuration, destroyed after the lookup, keeps fontconfig's caches out of
    // the process once the fonts are found.
    const ConfigPtr config(FcInitLoadConfigAndFonts());
    const PatternPtr pattern(FcPatternCreate());
    if (!config || !pattern) {
        return std::nullopt;
    }
    // Fontconfig takes null-terminated strings, which a string_view does not promise, hence the
    // copy.
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // FcFontMatch expects both substitutions to have been applied to the pattern first, the
    // configuration's rules and then the defaults.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match || result != FcResultMatch || !HasFamily(match.get(), name)) {
        return std::nullopt;
    }
    // This string belongs to the match pattern; FontFile copies it into a path before the pattern
    // is destroyed on return.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // Stays 0, the first face, when the pattern holds no index.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

// Both lookups run before either result is judged, so one call reports both fonts when both are
// absent.
std::optional<FontLibrary> FontLibrary::Locate() {
    std::optional<FontFile> main = Find(kMainFamily);
    std::optional<FontFile> thai = Find(kThaiFamily);
    if (!main) {
        LogError(fmt::format("Font not found: {} (install {})", kMainFamily, kMainPackage));
    }
    if (!thai) {
        LogError(fmt::format("Font not found: {} (install {})", kThaiFamily, kThaiPackage));
    }
    if (!main || !thai) {
        return std::nullopt;
    }
    return FontLibrary(std::move(*main), std::move(*thai));
}

}  // namespace tf::platform
