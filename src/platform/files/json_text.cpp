/*
 * Turns JSON text from outside into a document, or into a message that names the place of the
 * problem. A flat scan first refuses deep nesting; then the library parses the text through
 * PlacedSax, which builds the document and notes where parsing failed. Both steps yield a byte
 * offset, which At turns into line and column. FloatOf and WholeOf then narrow single numbers,
 * giving none where the value does not fit.
 */
#include "platform/files/json_text.h"

#include "platform/files/outside_file.h"

#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

namespace {

struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

TextPlace PlaceOf(std::string_view text, std::size_t offset) {
    TextPlace place;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

std::string At(std::string_view text, std::size_t offset, const std::string& problem) {
    const TextPlace place = PlaceOf(text, offset);
    return "not valid JSON at line " + std::to_string(place.line) + ", column " +
           std::to_string(place.column) + ": " + problem;
}

// Where the nesting first goes past the limit, if it does (brackets inside texts do not count).
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    // A plain counter, so the scan itself needs no recursion. With a limit of 128 the 129th open
    // bracket is the one reported. Stray closing brackets may take the count below zero; the
    // parser stops at those later.
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the text.
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// The library's message without its exception id and its own (byte-based) place.
std::string Problem(const nlohmann::detail::exception& e) {
    std::string what = e.what();
    if (const std::size_t id = what.find("] ");
        what.starts_with("[json.exception.") && id != std::string::npos) {
        what.erase(0, id + 2);
    }
    if (what.starts_with("parse error")) {
        if (const std::size_t colon = what.find(": "); colon != std::string::npos) {
            what.erase(0, colon + 2);
        }
    }
    return what;
}

// Builds the document as the library does, and keeps the place of the first problem (the
// library reports numbers too large for a double only here, with the place).
class PlacedSax {
public:
    // The false turns the library's exceptions off, so a problem comes back as a false result. The
    // document is built directly in `result`, which must outlive this object.
    explicit PlacedSax(json& result) : dom_(result, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return dom_.number_float(value, text);
    }
    bool string(json::string_t& value) { return dom_.string(value); }
    bool binary(json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) { return dom_.start_object(size); }
    bool key(json::string_t& value) { return dom_.key(value); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t size) { return dom_.start_array(size); }
    bool end_array() { return dom_.end_array(); }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& e) {
        // The library counts the characters read, so the offending one lies one before: position 5
        // is offset 4. Zero is kept as it is, because subtracting would wrap around.
        offset_ = position == 0 ? 0 : position - 1;
        problem_ = Problem(e);
        return dom_.parse_error(position, lastToken, e);
    }

    std::size_t offset() const { return offset_; }
    const std::string& problem() const { return problem_; }

private:
    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::size_t offset_ = 0;
    std::string problem_;
};

}  // namespace

std::optional<json> ParseJsonText(std::string_view text, std::string& error) {
    if (const auto deep = TooDeepAt(text)) {
        error = At(text, *deep,
                   "nested deeper than " + std::to_string(kMaxJsonDepth) + " lists and objects");
        return std::nullopt;
    }
    json document;
    PlacedSax sax(document);
    const bool parsed = json::sax_parse(text, &sax);
    // After a failure `document` may hold a half-built tree, so it is dropped and never handed
    // out.
    if (!parsed || !sax.problem().empty()) {
        error = At(text, sax.offset(), sax.problem().empty() ? "not valid JSON" : sax.problem());
        return std::nullopt;
    }
    return document;
}

std::optional<json> ParseJsonFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = ReadOutsideFile(file, error);
    if (!text) {
        return std::nullopt;
    }
    return ParseJsonText(*text, error);
}

std::optional<float> FloatOf(const json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    // Checked before the cast, because converting a double beyond float's range is undefined. 1e39
    // gives none, while 0.1 passes and is rounded to the nearest float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

template <class T>
std::optional<T> WholeOf(const json& value) {
    // The library stores whole numbers without a minus sign as unsigned, and is_number_integer is
    // true for those too. This case must come first: read as signed, 18446744073709551615 would
    // turn into -1 and seem to fit. For int, 3000000000 is above 2147483647 and gives none.
    if (value.is_number_unsigned()) {
        const auto number = value.get<json::number_unsigned_t>();
        if (number > static_cast<json::number_unsigned_t>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<json::number_integer_t>();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The bounds as doubles: min is exact, max + 1 is the first whole number beyond.
        const double low = static_cast<double>(std::numeric_limits<T>::min());
        const double high = -low;
        // For int, `high` is 2147483648, so 2147483647.0 passes and 2147483648.0 does not. The
        // test is phrased as "not inside" so that a NaN fails as well, and trunc refuses 3.5.
        if (!(number >= low && number < high) || number != std::trunc(number)) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
    return std::nullopt;
}

// The template's body is visible only here, so use with another type needs a line here and one in
// the header.
template std::optional<int> WholeOf<int>(const json&);
template std::optional<long long> WholeOf<long long>(const json&);

}  // namespace engine
