#pragma once

// Text is UTF-8 everywhere; drawing needs code points.

#include <string>
#include <string_view>

namespace engine {

// Malformed bytes become U+FFFD, each on its own.
std::u32string DecodeUtf8(std::string_view text);
// The first `count` code points of `text` (all of it when it has fewer).
std::string_view Utf8Prefix(std::string_view text, std::size_t count);
std::size_t Utf8Length(std::string_view text);

}  // namespace engine
