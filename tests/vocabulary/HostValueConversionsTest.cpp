/*
 * Checks four smaller public-to-host conversions: locales and ruler units by lookup table,
 * file-format options by bit mask, and annotator font types by range. Each test runs known pairs
 * both ways where a reverse converter exists. It then probes values outside the table to pin down
 * the fallback.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "framework/core/vocabulary/AnnotatorFontConversions.h"
#include "framework/core/vocabulary/FileFormatOptionConversions.h"
#include "framework/core/vocabulary/LocaleConversions.h"
#include "framework/core/vocabulary/RulerUnitsConversions.h"

using namespace nuv::core;

namespace {

// Each row pairs a public Locale value (first) with the host ai::Locale::ID it must map to
// (second). Public values run from 100 to 480 in steps of ten with 210 absent; 210 is the public
// side of the fallback tested below.
const int kLocaleRows[][2] = {
    {100, 12}, {110, 34}, {120, 26}, {130, 21}, {140, 22}, {150, 5},  {160, 28}, {170, 39}, {180, 13}, {190, 4},
    {200, 40}, {220, 38}, {230, 25}, {240, 14}, {250, 6},  {260, 41}, {270, 35}, {280, 27}, {290, 7},  {300, 8},
    {310, 11}, {320, 20}, {330, 24}, {340, 23}, {350, 19}, {360, 18}, {370, 17}, {380, 30}, {390, 29}, {400, 15},
    {410, 37}, {420, 16}, {430, 32}, {440, 31}, {450, 36}, {460, 33}, {470, 9},  {480, 10},
};

}  // namespace

TEST(LocaleConversion, EveryRowBothWays)
{
    ASSERT_EQ(38u, sizeof(kLocaleRows) / sizeof(kLocaleRows[0]));
    std::set<int> hosts;
    for (const auto& row : kLocaleRows) {
        EXPECT_EQ(row[1], int(__pubLocaleToIntLocale(Locale(row[0])))) << row[0];
        EXPECT_EQ(row[0], int(__intLocaleToPubLocale(ai::Locale::ID(row[1])))) << row[1];
        hosts.insert(row[1]);
    }
    // The host side covers 4 to 41, each once.
    EXPECT_EQ(38u, hosts.size());
    EXPECT_EQ(4, *hosts.begin());
    EXPECT_EQ(41, *hosts.rbegin());
}

// Values with no row fall back to a fixed pair. Any unmatched public value gives host 3, and any
// unmatched host value gives public 210, so 3 and 210 map to each other. The last checks pin the
// host ends of the table, 4 and 41.
TEST(LocaleConversion, FallbacksStandForEachOther)
{
    for (int v : {210, 0, 105, 490, -10})
        EXPECT_EQ(3, int(__pubLocaleToIntLocale(Locale(v)))) << v;
    for (int v : {3, 0, 42, 2, -1})
        EXPECT_EQ(210, int(__intLocaleToPubLocale(ai::Locale::ID(v)))) << v;
    EXPECT_EQ(EnglishUnitedStatesLocale, __intLocaleToPubLocale(__pubLocaleToIntLocale(EnglishUnitedStatesLocale)));
    EXPECT_EQ(12, int(__pubLocaleToIntLocale(ArabicUnitedArabEmiratesLocale)));
    EXPECT_EQ(10, int(__pubLocaleToIntLocale(ChineseTaiwanLocale)));
    EXPECT_EQ(190, int(__intLocaleToPubLocale(ai::Locale::ID(4))));
    EXPECT_EQ(260, int(__intLocaleToPubLocale(ai::Locale::ID(41))));
}

TEST(RulerUnitsConversion, TableAndZeroOutside)
{
    // The order is not monotone in the middle: public 30 maps to 5 and 50 maps to 3. The last
    // public value, 1000, maps to 7.
    const int rows[][2] = {{10, 1}, {20, 2}, {30, 5}, {40, 4}, {50, 3}, {60, 6}, {1000, 7}};
    for (const auto& row : rows) {
        EXPECT_EQ(row[1], __pubRulerUnitsToIntRulerUnits(RulerUnits(row[0]))) << row[0];
        EXPECT_EQ(row[0], int(__intRulerUnitsToPubRulerUnits(row[1]))) << row[1];
    }
    // Outside the table both directions give 0. Public 1 and host 10 are probes that each exist
    // only on the other side of the table.
    for (int v : {0, 70, 100, 1})
        EXPECT_EQ(0, __pubRulerUnitsToIntRulerUnits(RulerUnits(v))) << v;
    for (int v : {0, 8, -1, 10})
        EXPECT_EQ(0, int(__intRulerUnitsToPubRulerUnits(v))) << v;
}

TEST(FileFormatOptionConversion, DropsTheSameBitsBothWays)
{
    // Both directions clear the same bits and keep the rest. 0xFFFFFFFF becomes 0x7FE0FFFF, so
    // bits 16 to 20 (mask 0x1F0000) and bit 31 are dropped. 0x200001 therefore passes unchanged,
    // because 0x200000 is bit 21, while 0x10000, 0x100000 and 0x80000000 each give 0.
    const uint32_t cases[][2] = {
        {0xFFFFFFFF, 0x7FE0FFFF}, {0x10000, 0},     {0x100000, 0},   {0x80000000, 0},
        {0x200001, 0x200001},     {0x8000, 0x8000}, {0x40000000, 0x40000000}, {0x1F0000, 0}, {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c[1], __pubFileFormatOptToIntFileFormatOpt(FileFormat::Options(c[0]))) << std::hex << c[0];
        EXPECT_EQ(c[1], uint32_t(__intFileFormatOptToPubFileFormatOpt(c[0]))) << std::hex << c[0];
    }
    // Checks that Options supports | and |=: three single bits combine into 0x210001.
    FileFormat::Options o = FileFormat::Options(0x1) | FileFormat::Options(0x10000);
    o |= FileFormat::Options(0x200000);
    EXPECT_EQ(0x210001u, uint32_t(o));
}

TEST(AnnotatorFontConversion, OneToEightPassOthersGiveZero)
{
    // Font types 1 to 8 pass through unchanged; anything else, including 0 and negatives, gives 0.
    // The last check compares against the nuv::plugin::annotate enumerator of the same name.
    for (int v = 1; v <= 8; ++v)
        EXPECT_EQ(v, int(__pubAnnoFontTypeToIntAnnoFontType(annotate::FontType(v))));
    for (int v : {0, 9, -1, 100})
        EXPECT_EQ(0, int(__pubAnnoFontTypeToIntAnnoFontType(annotate::FontType(v)))) << v;
    EXPECT_EQ(nuv::plugin::annotate::SmallBoldItalicFontType,
              __pubAnnoFontTypeToIntAnnoFontType(annotate::SmallBoldItalicFontType));
}
