/*
 * Checks ParseJsonText, which reports bad text by line and column and limits nesting to 128, and
 * the conversions FloatOf and WholeOf, which give nullopt where a value does not fit. Columns
 * count from 1.
 */
#include "platform/files/json_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;
using nlohmann::json;

namespace {

std::string ErrorOf(const std::string& text) {
    std::string error;
    EXPECT_FALSE(ParseJsonText(text, error)) << text;
    return error;
}

TEST(JsonText, BadTextIsNamedByLineAndColumn) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Text that breaks off is reported just past its end: the seven characters of the third case
    // give column 8. For 1e999 the column is that of the number's last digit.
    const Case cases[] = {
        {R"({"position": [1e999, 0, 0]})", "line 1, column 19: number overflow parsing '1e999'"},
        {"{\n  \"a\": 1,\n  \"b\": ]\n}", "line 3, column 8: "},
        {"{\"a\": 1", "line 1, column 8: "},
        {"", "line 1, column 1: "},
        {std::string(129, '[') + std::string(129, ']'),
         "line 1, column 129: nested deeper than 128 lists and objects"},
        {std::string(20000, '['), "line 1, column 129: nested deeper than 128"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Only the start of the message is compared, so a case can stop after the position and
        // leave the parser's wording open.
        EXPECT_EQ(error.rfind("not valid JSON at " + c.error, 0), 0u)
            << c.text.substr(0, 40) << " gave: " << error;
    }
}

TEST(JsonText, NestingUpToTheLimitAndBracketsInsideTextsAreRead) {
    std::string error;
    EXPECT_TRUE(ParseJsonText(std::string(128, '[') + std::string(128, ']'), error)) << error;
    // The value is 300 brackets, an escaped quote and a brace, 302 characters once read. None of
    // them may count as nesting, and the escaped quote must not end the text.
    const std::string text = "{\"a\": \"" + std::string(300, '[') + "\\\"{\"}";
    const auto document = ParseJsonText(text, error);
    ASSERT_TRUE(document) << error;
    EXPECT_EQ((*document)["a"].get<std::string>().size(), 302u);
}

TEST(JsonText, NumbersReachFloatsAndWholeNumbersOnlyWhenTheyFit) {
    struct Case {
        const char* text;
        std::optional<float> asFloat;
        std::optional<int> asInt;
    };
    const Case cases[] = {
        {"3", 3.0f, 3},
        {"3.0", 3.0f, 3},
        {"-2147483648", -2147483648.0f, -2147483647 - 1},
        {"3.5", 3.5f, std::nullopt},
        {"2147483648", 2147483648.0f, std::nullopt},
        {"-2147483649", -2147483649.0f, std::nullopt},
        {"18446744073709551615", 18446744073709551615.0f, std::nullopt},
        {"1e300", std::nullopt, std::nullopt},
        {"-1e39", std::nullopt, std::nullopt},
        {"\"3\"", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const json value = json::parse(c.text);
        EXPECT_EQ(FloatOf(value), c.asFloat) << c.text;
        EXPECT_EQ(WholeOf<int>(value), c.asInt) << c.text;
    }
    // This is 2^53 + 1, which a double cannot hold; a detour through one would give ...992.
    EXPECT_EQ(WholeOf<long long>(json::parse("9007199254740993")), 9007199254740993LL);
    EXPECT_EQ(WholeOf<long long>(json::parse("1e19")), std::nullopt);
}

}  // namespace
