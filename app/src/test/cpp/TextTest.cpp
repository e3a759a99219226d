#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "SimulatedHost.h"
#include "text/HostStrings.h"
#include "text/StrUtils.h"
#include "text/WChar.h"
#include "text/vector.h"

using namespace std::string_literals;

TEST(Text, EveryFormGivesTheOthersWhole) {
    const struct {
        const char* utf8;
        const wchar_t* wide;
        const char16_t* host;
    } rows[] = {
        {"", L"", u""},
        {"4601234567893\x1D", L"4601234567893\x1D", u"4601234567893\x1D"},
        {"Aé€😀Я", L"Aé€😀Я", u"Aé€😀Я"},
        {"\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF",
         L"\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF",
         u"\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF"},
    };
    for (const auto& [utf8, wide, host] : rows) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(StrUtils(utf8).text_wchar_t, wide);
        EXPECT_EQ(StrUtils(utf8).text_WCHAR_T, host);
        EXPECT_EQ(StrUtils(wide).text_char, utf8);
        EXPECT_EQ(StrUtils(wide).text_WCHAR_T, host);
        EXPECT_EQ(StrUtils(host).text_char, utf8);
        EXPECT_EQ(StrUtils(StrUtils(host).text_wchar_t.c_str()).text_WCHAR_T, host);
        EXPECT_STREQ(WChar(host).utf8, utf8);
        EXPECT_EQ(std::u16string(WChar(utf8).utf16), host);
        EXPECT_EQ(WChar(utf8).length, static_cast<int>(getLenShortWcharStr(host)));
    }
}

TEST(Text, NullIsEmptyAndAZeroByteEndsAString) {
    EXPECT_EQ(StrUtils(static_cast<const char*>(nullptr)).text_WCHAR_T, u"");
    EXPECT_EQ(StrUtils(static_cast<const wchar_t*>(nullptr)).text_char, "");
    EXPECT_EQ(StrUtils(static_cast<const WCHAR_T*>(nullptr)).text_char, "");
    EXPECT_EQ(StrUtils("ab\0c"s).text_WCHAR_T, u"ab");
}

TEST(Text, IllFormedUtf8EndsAStrUtilsAndIsRejectedByWChar) {
    for (const std::string fault : {"\x80z", "\xC3", "\xC3z", "\xE2\x82", "\xED\xA0\x80z", "\xED\xB0\x80z",
                                    "\xF4\x90\x80\x80z", "\xF5\x80\x80\x80z", "\xF8\x88\x80\x80\x80z", "\xFFz"}) {
        const std::string text = "ab" + fault;
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(StrUtils(text).text_WCHAR_T, u"ab");
        EXPECT_EQ(StrUtils(text).text_char, text);

        int count = 7;
        EXPECT_EQ(WChar::utf8_to_utf16(text.c_str(), count), nullptr);
        EXPECT_EQ(count, 7);
        SimulatedHost host;
        EXPECT_EQ(host.takeText(WChar(text.c_str()).alloc(&host)), u"");
    }
}

TEST(Text, OnlyWCharAcceptsOverlongForms) {
    const char* text = "a\xC0\xAF\xC0\x80\xE0\x80\xAF";
    const WChar accepted(text);
    EXPECT_EQ(std::u16string(accepted.utf16, accepted.length), u"a/\0/"s);
    EXPECT_EQ(StrUtils(text).text_WCHAR_T, u"a");
}

TEST(Text, AnUnpairedSurrogateEndsOnlyTheUtf8) {
    const struct {
        const char16_t* host;
        const char* ofStrUtils;
        const char* ofWChar;
    } rows[] = {{u"AB\xD800Z", "AB", "AB"}, {u"AB\xD83D", "AB", "AB"}, {u"x\xDC00y", "x", "x\xED\xB0\x80y"}};
    for (const auto& [host, ofStrUtils, ofWChar] : rows) {
        EXPECT_EQ(StrUtils(host).text_char, ofStrUtils);
        EXPECT_EQ(StrUtils(host).text_WCHAR_T, host);
        EXPECT_STREQ(WChar(host).utf8, ofWChar);
    }
}

TEST(Text, AByteBudgetNeverSplitsACharacter) {
    const std::pair<unsigned long, const char*> rows[] = {{0, "........"}, {2, "a......."}, {3, "aé....."},
                                                          {5, "aé....."},  {6, "aé€.."},    {8, "aé€z."}};
    for (const auto& [budget, written] : rows) {
        char output[] = "........";
        EXPECT_EQ(WChar::utf16_to_utf8(reinterpret_cast<unsigned char*>(output), u"aé€z", budget), 7);
        EXPECT_STREQ(output, written);
    }
    EXPECT_EQ(WChar::utf16_to_utf8(nullptr, u"😀", 100), 4);
    EXPECT_EQ(WChar::utf16_to_utf8(nullptr, u"a\xD83D", 100), -1);
    EXPECT_EQ(WChar::encode_utf8(nullptr, 0x110000), -1);
}

TEST(Text, PackingWritesThreeFieldsAndWithoutABlockNone) {
    _tVariant before;
    std::memset(&before, 0x5A, sizeof before);
    _tVariant variant = before;
    SimulatedHost host;

    host.blocksLeft = 0;
    EXPECT_FALSE(StrUtils("я😀").pack_WCHAR_T(&variant, &host));
    EXPECT_FALSE(StrUtils("я😀").pack_WCHAR_T(&variant, nullptr));
    EXPECT_EQ(std::memcmp(&variant, &before, sizeof before), 0);

    host.blocksLeft = 1;
    ASSERT_TRUE(StrUtils("я😀").pack_WCHAR_T(&variant, &host));
    before.type = VariantType::HostString;
    before.length = 3;
    before.hostString = variant.hostString;
    EXPECT_EQ(std::memcmp(&variant, &before, sizeof before), 0);
    EXPECT_EQ(host.takeText(variant.hostString), u"я😀");
}

TEST(Text, TheUnitCopiersTakeACountOrTheWholeText) {
    WCHAR_T units[] = u"....";
    WCHAR_T* target = units;
    EXPECT_EQ(convToShortWchar(&target, L"абв", 2), 2U);
    EXPECT_EQ(std::u16string(units), u"аб..");

    wchar_t* cells = nullptr;
    EXPECT_EQ(convFromShortWchar(&cells, u"😀", 0), 3U);
    EXPECT_STREQ(std::unique_ptr<wchar_t[]>(cells).get(), L"\xD83D\xDE00");

    EXPECT_EQ(std::u16string(WcharWrapper(L"абв").text_WCHAR_T.get()), u"абв");
    EXPECT_STREQ(WcharWrapper(u"абв").text_wchar_t.get(), L"абв");
    const WcharWrapper none(static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(!none.text_WCHAR_T && !none.text_wchar_t);
}

TEST(Text, NumbersAreRoundedTowardZeroAndHeldWithinRange) {
    const auto variant = [](VariantType type, auto value) {
        _tVariant made{};
        std::memcpy(&made, &value, sizeof value);
        made.type = type;
        return made;
    };
    const struct {
        _tVariant value;
        int32_t asInt;
        double asDouble;
    } rows[] = {
        {variant(VariantType::Int16, int16_t{-1}), -1, -1},
        {variant(VariantType::Int32, -70000), -70000, -70000},
        {variant(VariantType::Float, -2.75F), -2, -2.75},
        {variant(VariantType::Double, 1e10), INT_MAX, 1e10},
        {variant(VariantType::Double, -1e10), INT_MIN, -1e10},
        {variant(VariantType::Boolean, true), 0, 0},
    };
    for (const auto& [value, asInt, asDouble] : rows) {
        EXPECT_EQ(getInt(&value), asInt);
        EXPECT_EQ(getDouble(&value), asDouble);
    }
    const _tVariant notANumber = variant(VariantType::Double, std::nan(""));
    EXPECT_EQ(getInt(&notANumber), 0);
}

TEST(Text, TheQueueKeepsItsOrderAfterRunningEmptyAndMayGrowLong) {
    vector<unsigned long> queue;
    for (const unsigned long value : {1, 2}) queue.push_back(value);
    for (const unsigned long value : {1, 2, 0}) EXPECT_EQ(queue.pop(), value);
    for (unsigned long value = 3; value < 500'003; ++value) queue.push_back(value);
    EXPECT_EQ(queue.pop(), 3U);
    EXPECT_EQ(queue.size(), 499'999U);
}
