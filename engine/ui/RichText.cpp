/*
 * Turns UTF-8 with colour tags into visible code points and colour spans. Parse decodes the input,
 * Tokenize cuts it into literals and tags, MatchPairs marks the tags that have a partner, and a
 * last pass writes the text while a stack of colours follows the nesting. Pairing has to finish
 * before that pass, because an opening tag can only be judged once the text after it has been
 * read. Tokens hold index ranges into the decoded input, so that buffer must stay unchanged until
 * the last pass ends.
 */
#include "engine/ui/RichText.h"

#include <optional>

#include "engine/ui/Utf8.h"

namespace tf {

namespace {

enum class TokenKind { Literal, Open, Close };

// For a tag the range includes its angle brackets, so an unmatched one can be copied out exactly
// as typed. The colour has meaning only for Open.
struct Token {
    TokenKind kind;
    std::size_t begin;  // range in the decoded input
    std::size_t end;
    Rgba8 color;
    bool matched = false;
};

char32_t Lower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::u32string_view s, std::u32string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(s[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    c = Lower(c);
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    return -1;
}

std::optional<Rgba8> ParseHexColor(std::u32string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Six digits leave alpha at 255. FF8000 gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128, then
    // 0.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Rgba8{channels[0], channels[1], channels[2], channels[3]};
}

// `rest` starts at '<'. Returns the tag's length and sets `token` when a well-formed tag
// starts here.
std::size_t MatchTag(std::u32string_view rest, Token& token) {
    if (StartsWithNoCase(rest, U"</color>")) {
        token.kind = TokenKind::Close;
        return 8;
    }
    if (!StartsWithNoCase(rest, U"<color=")) {
        return 0;
    }
    // The matched prefix holds no '>', so `close` is at least 7 and the subtraction below cannot
    // wrap.
    const std::size_t close = rest.find(U'>');
    if (close == std::u32string_view::npos) {
        return 0;
    }
    std::u32string_view value = rest.substr(7, close - 7);
    // Quotes around the value are optional. The size check keeps a lone quote from counting as
    // both the first and the last one.
    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"') {
        value = value.substr(1, value.size() - 2);
    }
    if (value.empty() || value.front() != U'#') {
        return 0;
    }
    const std::optional<Rgba8> color = ParseHexColor(value.substr(1));
    if (!color) {
        return 0;
    }
    token.kind = TokenKind::Open;
    token.color = *color;
    return close + 1;
}

// The tokens cover the input in order without gaps. "a<color=#FF0000>b</color>" becomes Literal
// [0, 1), Open [1, 16), Literal [16, 17) and Close [17, 25).
void Tokenize(std::u32string_view input, std::vector<Token>& tokens) {
    tokens.clear();
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < input.size()) {
        Token tag{TokenKind::Literal, 0, 0, {}};
        const std::size_t length = input[i] == U'<' ? MatchTag(input.substr(i), tag) : 0;
        if (length == 0) {
            // A '<' that starts no valid tag stays in the current literal, and the search resumes
            // one character later, so a proper tag inside the failed one is still found.
            ++i;
            continue;
        }
        if (i > literalStart) {
            tokens.push_back({TokenKind::Literal, literalStart, i, {}});
        }
        tag.begin = i;
        tag.end = i + length;
        tokens.push_back(tag);
        i += length;
        literalStart = i;
    }
    if (literalStart < input.size()) {
        tokens.push_back({TokenKind::Literal, literalStart, input.size(), {}});
    }
}

// `open` is a stack of token indices, so a closing tag pairs with the nearest opening tag still
// waiting. With two opening tags and one closing tag, the second opening tag is matched and the
// first stays visible.
void MatchPairs(std::vector<Token>& tokens, std::vector<std::size_t>& open) {
    open.clear();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == TokenKind::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

void AppendVisible(RichText& out, std::u32string_view chars, Rgba8 color) {
    for (char32_t c : chars) {
        if (c == U'\r') {
            continue;
        }
        // A span starts only when a character is about to be written in a new colour, so no span
        // is empty and neighbouring stretches of equal colour merge. This check must stay after
        // the carriage return is skipped.
        if (out.spans.empty() || out.spans.back().color != color) {
            out.spans.push_back({out.text.size(), out.text.size(), color});
        }
        out.text.push_back(c);
        out.spans.back().end = out.text.size();
    }
}

// The parser's working buffers, kept between calls (one set per thread).
struct ParseScratch {
    std::u32string input;
    std::vector<Token> tokens;
    std::vector<std::size_t> open;
    std::vector<Rgba8> colors;
};

}  // namespace

RichText RichText::Parse(std::string_view utf8, Rgba8 baseColor) {
    RichText out;
    Parse(utf8, baseColor, out);
    return out;
}

void RichText::Parse(std::string_view utf8, Rgba8 baseColor, RichText& out) {
    thread_local ParseScratch scratch;
    DecodeUtf8(utf8, scratch.input);
    std::vector<Token>& tokens = scratch.tokens;
    Tokenize(scratch.input, tokens);
    MatchPairs(tokens, scratch.open);

    out.text.clear();
    out.spans.clear();
    // Tags and carriage returns only shorten the text, so the decoded length is an upper bound.
    out.text.reserve(scratch.input.size());
    std::vector<Rgba8>& colors = scratch.colors;
    // The base colour sits at the bottom of the stack. Only matched tags push and pop, and each
    // matched closing tag follows its opening tag, so the stack never runs empty and back() is
    // valid.
    colors.assign(1, baseColor);
    const std::u32string_view view(scratch.input);
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::Literal || !token.matched) {
            AppendVisible(out, view.substr(token.begin, token.end - token.begin), colors.back());
        } else if (token.kind == TokenKind::Open) {
            colors.push_back(token.color);
        } else {
            colors.pop_back();
        }
    }
}

}  // namespace tf
