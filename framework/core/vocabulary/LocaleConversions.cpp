/*
 * Maps public locales to host locale IDs and back through one shared table. Each direction scans
 * the table linearly and returns the first row whose value matches. A value with no row falls back
 * to US English on either side. That includes US English itself, which has no row.
 */
#include "framework/core/vocabulary/LocaleConversions.h"

namespace nuv {
namespace core {

namespace {

// One pairing of a public locale with a host locale ID, read in both directions.
struct LocaleRow {
    Locale pub;
    ai::Locale::ID host;
};

// Row order does not matter, because both lookups scan every row. If a value appeared twice, only
// its first row would ever be found.
const LocaleRow kLocaleRows[] = {
    {ArabicUnitedArabEmiratesLocale, ai::Locale::kLocale_ARA_AE},
    {BulgarianBulgariaLocale, ai::Locale::kLocale_BUL_BG},
    {CzechCzechRepublicLocale, ai::Locale::kLocale_CES_CZ},
    {DanishDenmarkLocale, ai::Locale::kLocale_DAN_DK},
    {GermanSwitzerlandLocale, ai::Locale::kLocale_DEU_CH},
    {GermanGermanyLocale, ai::Locale::kLocale_DEU_DE},
    {GreekGreeceLocale, ai::Locale::kLocale_ELL_GR},
    {EnglishUnitedArabEmiratesLocale, ai::Locale::kLocale_ENG_AE},
    {EnglishCanadaLocale, ai::Locale::kLocale_ENG_CA},
    {EnglishUnitedKingdomLocale, ai::Locale::kLocale_ENG_GB},
    {EnglishIsraelLocale, ai::Locale::kLocale_ENG_IL},
    {FarsiIranLocale, ai::Locale::kLocale_FAS_IR},
    {FinnishFinlandLocale, ai::Locale::kLocale_FIN_FI},
    {FrenchCanadaLocale, ai::Locale::kLocale_FRA_CA},
    {FrenchFranceLocale, ai::Locale::kLocale_FRA_FR},
    {FrenchMoroccoLocale, ai::Locale::kLocale_FRA_MA},
    {HebrewIsraelLocale, ai::Locale::kLocale_HEB_IL},
    {HungarianHungaryLocale, ai::Locale::kLocale_HUN_HU},
    {ItalianItalyLocale, ai::Locale::kLocale_ITA_IT},
    {JapaneseJapanLocale, ai::Locale::kLocale_JPN_JP},
    {KoreanKoreaLocale, ai::Locale::kLocale_KOR_KR},
    {DutchNetherlandsLocale, ai::Locale::kLocale_NLD_NL},
    {NorwegianNynorskNorwayLocale, ai::Locale::kLocale_NNO_NO},
    {NorwegianNorwayLocale, ai::Locale::kLocale_NOR_NO},
    {PolishPolandLocale, ai::Locale::kLocale_POL_PL},
    {PortugueseBrazilLocale, ai::Locale::kLocale_POR_BR},
    {PortuguesePortugalLocale, ai::Locale::kLocale_POR_PT},
    {RomanianRomaniaLocale, ai::Locale::kLocale_RON_RO},
    {RussianRussiaLocale, ai::Locale::kLocale_RUS_RU},
    {SpanishSpainLocale, ai::Locale::kLocale_SPA_ES},
    {SpanishMexicoLocale, ai::Locale::kLocale_SPA_MX},
    {SwedishSwedenLocale, ai::Locale::kLocale_SWE_SE},
    {ThaiThailandLocale, ai::Locale::kLocale_THA_TH},
    {TurkishTurkeyLocale, ai::Locale::kLocale_TUR_TR},
    {UkrainianUkraineLocale, ai::Locale::kLocale_UKR_UA},
    {VietnameseVietnamLocale, ai::Locale::kLocale_VIE_VN},
    {ChineseChinaLocale, ai::Locale::kLocale_ZHO_CN},
    {ChineseTaiwanLocale, ai::Locale::kLocale_ZHO_TW},
};

}  // namespace

ai::Locale::ID __pubLocaleToIntLocale(Locale locale)
{
    // The search is linear over the rows. The first row whose public value matches gives the
    // answer.
    for (const LocaleRow& row : kLocaleRows)
        if (row.pub == locale)
            return row.host;
    // US English reaches this fallback too, since it has no row. It still comes out as
    // kLocale_ENG_US.
    return ai::Locale::kLocale_ENG_US;
}

Locale __intLocaleToPubLocale(ai::Locale::ID locale)
{
    // The search runs in reverse over the same rows: the host ID is matched and the public value
    // is returned.
    for (const LocaleRow& row : kLocaleRows)
        if (row.host == locale)
            return row.pub;
    // An unknown host ID, or kLocale_ENG_US itself, gives EnglishUnitedStatesLocale.
    return EnglishUnitedStatesLocale;
}

}  // namespace core
}  // namespace nuv
