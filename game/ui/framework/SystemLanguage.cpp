/*
 * Maps languages to table columns and finds the device language from the environment.
 * DeviceLanguage picks the first usable variable and LanguageFromLocale turns its value into a
 * language; ColumnOf is separate and serves the text lookup.
 */
#include "game/ui/framework/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace game {

LangColumn ColumnOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::French:
            return LangColumn::FR;
        case SystemLanguage::German:
            return LangColumn::DE;
        case SystemLanguage::Indonesian:
            return LangColumn::ID;
        case SystemLanguage::Italian:
            return LangColumn::IT;
        case SystemLanguage::Japanese:
            return LangColumn::JA;
        case SystemLanguage::Korean:
            return LangColumn::KO;
        case SystemLanguage::Portuguese:
            return LangColumn::PT;
        case SystemLanguage::Russian:
            return LangColumn::RU;
        case SystemLanguage::Spanish:
            return LangColumn::ES;
        case SystemLanguage::Thai:
            return LangColumn::TH;
        case SystemLanguage::Turkish:
            return LangColumn::TR;
        case SystemLanguage::Vietnamese:
            return LangColumn::VI;
        case SystemLanguage::ChineseSimplified:
            return LangColumn::CN;
        case SystemLanguage::ChineseTraditional:
            return LangColumn::ZH_TW;
        // English lands here, as its texts are the keys themselves. So do languages without a
        // column, such as Polish and Unknown.
        default:
            return LangColumn::Key;
    }
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    std::string lower;
    for (char c : locale) {
        // The cast to unsigned char matters: std::tolower is undefined for negative values other
        // than EOF, which a plain char can hold.
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Keeps what precedes the first separator: "pt_BR.UTF-8" gives "pt". Without a separator the
    // whole string is kept.
    const std::string lang = lower.substr(0, lower.find_first_of("_-.@"));
    struct Code {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Code kCodes[] = {
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"vi", SystemLanguage::Vietnamese},
    };
    // Chinese needs the script or region as well. "zh_TW" and "zh-Hant" give ChineseTraditional;
    // "zh_CN" gives the general Chinese, which LanguageMgr turns into ChineseSimplified.
    if (lang == "zh") {
        const std::string rest = lower.substr(2);
        const bool traditional =
            rest.find("hant") != std::string::npos || rest.find("tw") != std::string::npos ||
            rest.find("hk") != std::string::npos || rest.find("mo") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::Chinese;
    }
    for (const Code& c : kCodes) {
        if (lang == c.code) {
            return c.language;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    // The order is the priority. An unset or empty variable is passed over, and so is the plain C
    // or POSIX locale, including forms such as "C.UTF-8", because it names no language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string_view v(value);
        v = v.substr(0, v.find(':'));  // LANGUAGE lists several, best first
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) {
            continue;
        }
        // The first usable variable decides, even when its language is not in the table. With
        // LANGUAGE="de:en" the value is cut to "de" and the result is German, whatever LANG says.
        return LanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}

}  // namespace game
