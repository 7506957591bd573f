#pragma once

#include <string>
#include <string_view>

namespace tf {

// Decodes UTF-8. Every invalid, overlong, truncated or surrogate sequence becomes one U+FFFD
// per maximal invalid subpart, so text from data never stops decoding.
std::u32string DecodeUtf8(std::string_view utf8);
// The same into `out`, which keeps its capacity: decoding a changed label allocates nothing once
// the buffer is big enough.
void DecodeUtf8(std::string_view utf8, std::u32string& out);

// Appends one code point; invalid code points (surrogates, beyond U+10FFFF) become U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

std::string EncodeUtf8(std::u32string_view text);

}  // namespace tf
