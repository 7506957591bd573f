#pragma once

#include <string_view>

#include "game/data/RefLanguage.h"

namespace game {

// The device's language, with the platform's numbering (stored by number under "CurLanguage").
enum class SystemLanguage : int {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The column of the language table a language reads; English and every language without a
// column read the key.
LangColumn ColumnOf(SystemLanguage language);

// A locale name ("pt_BR.UTF-8", "zh-Hant", "ja") as a language; Unknown when not one we name.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The device's language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
SystemLanguage DeviceLanguage();

}  // namespace game
