// The number and text helpers, checked against their documented examples.
#include <gtest/gtest.h>

#include "app/kvNumberFormat.h"

namespace {

// Decimals of -1 select the default formatting.
struct FormatCase {
    double value;
    int16_t decimals;
    const char* expected;
};

struct ScanCase {
    const char* text;
    bool ok;
    double value;  // the out value afterwards; untouched ones keep the sentinel
};

// No case yields this value, so an out value the scan left alone can be told apart from a parsed
// one.
const double kSentinel = -999;

}  // namespace

TEST(NumberFormat, FormatNumberAndPoints)
{
    // With -1, output matches printf %g (1234567 gives "1.23457e+06"); 12 decimals yield eight;
    // 2.5 to 0 places gives "2" and -1.25 to 1 gives "-1.2".
    const FormatCase cases[] = {
        {7, -1, "7"}, {0.5, -1, "0.5"}, {1234567, -1, "1.23457e+06"}, {7, 0, "7"},
        {3.14159, 2, "3.14"}, {1.0, 12, "1.00000000"}, {2.5, 0, "2"}, {-1.25, 1, "-1.2"},
    };
    for (FormatCase const& c : cases) {
        EXPECT_EQ(c.expected, kv::formatNumber(c.value, c.decimals)) << c.value << " " << c.decimals;
        // formatPoints gives the same text as formatNumber for each of these cases.
        EXPECT_EQ(c.expected, kv::formatPoints(c.value, c.decimals));
    }
}

TEST(NumberFormat, ScanNumberScanPointsAndFractions)
{
    const ScanCase numbers[] = {
        {"", false, kSentinel}, {"abc", false, kSentinel}, {" 12", true, 12}, {"12abc", true, 12}, {"-3.5", true, -3.5},
    };
    for (ScanCase const& c : numbers) {
        double out = kSentinel;
        EXPECT_EQ(c.ok, kv::scanNumber(c.text, out)) << c.text;
        EXPECT_EQ(c.value, out) << c.text;
    }
    const ScanCase points[] = {
        {"", false, kSentinel}, {"12pt", true, 12}, {"12 PT", true, 12}, {"12", true, 12},
        {"3.5ppptt", true, 3.5}, {"pt", false, kSentinel}, {"7p", true, 7},
    };
    for (ScanCase const& c : points) {
        double out = kSentinel;
        EXPECT_EQ(c.ok, kv::scanPoints(c.text, out)) << c.text;
        EXPECT_EQ(c.value, out) << c.text;
    }
    const ScanCase fractions[] = {
        {"3/4", true, 0.75}, {"1 1/2", true, 1.5}, {"2", true, 2}, {"1/0", false, kSentinel},
        {"-1 1/2", true, -0.5}, {"1 1/0", false, kSentinel}, {"abc", true, 0}, {"3/", false, kSentinel},
        {"2 ", true, 2}, {"", true, 0},
    };
    for (ScanCase const& c : fractions) {
        double out = kSentinel;
        EXPECT_EQ(c.ok, kv::fractionValue(c.text, out)) << c.text;
        EXPECT_EQ(c.value, out) << c.text;
    }
}

TEST(NumberFormat, FractionsTrimmingAndHandles)
{
    const std::pair<double, const char*> fractions[] = {
        {2.5, "2-1/2"}, {0.75, "3/4"}, {3, "3"}, {1.1, "1.1"}, {0.1, "0.1"}, {1.28125, "1.28125"},
        {0, "0"}, {-2, "0"}, {0.03125, "1/32"}, {5, "5"}, {0.000001, ""}, {0.21875, "7/32"}, {0.28125, "0.28125"},
        {10.9375, "10-15/16"},
    };
    for (auto const& c : fractions)
        EXPECT_EQ(c.second, kv::formatAsFraction(c.first)) << c.first;

    const std::pair<const char*, const char*> trims[] = {
        {"0.50000", "0.5"}, {"100", "1"}, {"000", "0"}, {"0", "0"}, {"", ""}, {"1.05", "1.05"},
    };
    for (auto const& c : trims)
        EXPECT_EQ(c.second, kv::trimString(c.first)) << c.first;

    EXPECT_EQ("0", kv::formatAIHandle(nullptr));
    // A non-null handle is written as lowercase hexadecimal with a 0x prefix.
    EXPECT_EQ("0x1a2b0", kv::formatAIHandle(reinterpret_cast<AIArtHandle>(0x1a2b0)));
}

TEST(NumberFormat, ReplaceAndCountLines)
{
    // Inserted text is not searched again: each of the three "a"s becomes "aa", giving six.
    EXPECT_EQ("aaaaaa", kv::strReplace("aaa", "a", "aa"));
    EXPECT_EQ("x-y-z", kv::strReplace("x, y, z", ", ", "-"));
    EXPECT_EQ("abc", kv::strReplace("abc", "q", "z"));
    EXPECT_EQ("", kv::strReplace("", "a", "b"));
    // An empty search text leaves the text alone instead of looping for ever.
    EXPECT_EQ("abc", kv::strReplace("abc", "", "x"));

    EXPECT_EQ(1, kv::lineCount(""));
    EXPECT_EQ(1, kv::lineCount("one"));
    // The count is newlines plus one, so a trailing newline adds a line: "a\nb\n" gives 3.
    EXPECT_EQ(3, kv::lineCount("a\nb\n"));
}
