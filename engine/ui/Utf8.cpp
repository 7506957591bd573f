/*
 * Converts text both ways between UTF-8 bytes and UTF-32 code points. Decoding is a single forward
 * pass: ASCII bytes are copied straight through, any other byte is classified as a lead, and the
 * classification gives the length and the range the second byte must fall in. Encoding goes code
 * point by code point through AppendUtf8, so both directions replace bad input with
 * kReplacementChar and carry on.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

#include "engine/ui/CodePoints.h"

namespace tf {

namespace {

struct Lead {
    int length;         // total bytes of the sequence
    char32_t bits;      // payload of the lead byte
    uint8_t secondMin;  // the second byte's valid range rules out overlongs and surrogates
    uint8_t secondMax;
};

// Returns length 0 for a byte that cannot start a sequence.
Lead ClassifyLead(uint8_t b) {
    // 0xC0 and 0xC1 are left out because they could only spell values below 0x80, which already
    // fit in one byte.
    if (b >= 0xC2 && b <= 0xDF)
        return {2, b & 0x1Fu, 0x80, 0xBF};
    // With 0xE0 a second byte of 0x9F would reach at most 0x7FF, which two bytes can hold, so the
    // range starts at 0xA0.
    if (b == 0xE0)
        return {3, b & 0x0Fu, 0xA0, 0xBF};
    // Must be tested before the 0xE1 to 0xEF range, which contains it. A second byte of 0xA0 would
    // give 0xD800, the first surrogate.
    if (b == 0xED)
        return {3, b & 0x0Fu, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, b & 0x0Fu, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, b & 0x07u, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, b & 0x07u, 0x80, 0xBF};
    // 0xF4 0x90 would already be 0x110000, one past the last code point, hence the upper limit of
    // 0x8F.
    if (b == 0xF4)
        return {4, b & 0x07u, 0x80, 0x8F};
    return {0, 0, 0, 0};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    DecodeUtf8(utf8, out);
    return out;
}

void DecodeUtf8(std::string_view utf8, std::u32string& out) {
    out.clear();
    // Each round of the loop consumes at least one byte and pushes exactly one code point, so the
    // byte count is an upper bound and the buffer never grows inside the loop.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<uint8_t>(utf8[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        const Lead lead = ClassifyLead(b);
        // The lead is consumed before anything is checked, so the loop advances even when the byte
        // is invalid.
        ++i;
        if (lead.length == 0) {
            out.push_back(kReplacementChar);
            continue;
        }
        char32_t cp = lead.bits;
        bool valid = true;
        for (int k = 1; k < lead.length; ++k) {
            const uint8_t lo = k == 1 ? lead.secondMin : 0x80;
            const uint8_t hi = k == 1 ? lead.secondMax : 0xBF;
            if (i >= utf8.size() || static_cast<uint8_t>(utf8[i]) < lo ||
                static_cast<uint8_t>(utf8[i]) > hi) {
                valid = false;  // the offending byte is not consumed: it may start the next one
                break;
            }
            // Each continuation byte adds six low bits. For E2 82 AC the value goes 0x2, 0x82,
            // 0x20AC.
            cp = (cp << 6) | (static_cast<uint8_t>(utf8[i]) & 0x3Fu);
            ++i;
        }
        out.push_back(valid ? cp : kReplacementChar);
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replacing first means the length branches below see only encodable values.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacementChar;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // One byte per code point is the least needed; text beyond ASCII makes the string grow
    // further.
    out.reserve(text.size());
    for (char32_t cp : text) {
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace tf
