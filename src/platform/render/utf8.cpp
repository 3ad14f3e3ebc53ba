/*
 * Reads UTF-8 one sequence at a time. Decoding, cutting and counting all step through the text
 * with the same helper and the same one-byte step over malformed input, so they agree on what
 * counts as one character.
 */
#include "platform/render/utf8.h"

namespace engine {

namespace {

// Length of the well-formed sequence at `text[at]` and its code point, or 0.
std::size_t Sequence(std::string_view text, std::size_t at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects values written with more bytes than they need (C0 80 gives 0, below 0x80), values
    // past the Unicode range, and surrogates.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = Sequence(text, at, c);
        decoded.push_back(length ? c : U'\uFFFD');
        // A failed sequence still moves on by one byte, otherwise the loop would never end.
        at += length ? length : 1;
    }
    return decoded;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        char32_t c = 0;
        const std::size_t length = Sequence(text, at, c);
        at += length ? length : 1;
    }
    // The cut falls between sequences, and the result points into the caller's storage.
    return text.substr(0, at);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) {
        char32_t c = 0;
        const std::size_t length = Sequence(text, at, c);
        at += length ? length : 1;
    }
    return n;
}

}  // namespace engine
