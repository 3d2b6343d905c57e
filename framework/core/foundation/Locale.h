/*
 * Names the framework's locales as a 32-bit enumeration, one value for each language and region
 * pair. The values run from 100 to 480 in steps of 10, with no gaps.
 */
#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The language and region of localised texts.
enum Locale : int32_t {
    // These numbers are the framework's own, not the host's. Localizer converts between them and
    // host locales with __pubLocaleToIntLocale and __intLocaleToPubLocale, so a new value here
    // needs a matching case in those conversions.
    ArabicUnitedArabEmiratesLocale = 100,
    BulgarianBulgariaLocale = 110,
    CzechCzechRepublicLocale = 120,
    DanishDenmarkLocale = 130,
    GermanSwitzerlandLocale = 140,
    GermanGermanyLocale = 150,
    GreekGreeceLocale = 160,
    EnglishUnitedArabEmiratesLocale = 170,
    EnglishCanadaLocale = 180,
    EnglishUnitedKingdomLocale = 190,
    EnglishIsraelLocale = 200,
    EnglishUnitedStatesLocale = 210,
    FarsiIranLocale = 220,
    FinnishFinlandLocale = 230,
    FrenchCanadaLocale = 240,
    FrenchFranceLocale = 250,
    FrenchMoroccoLocale = 260,
    HebrewIsraelLocale = 270,
    HungarianHungaryLocale = 280,
    ItalianItalyLocale = 290,
    JapaneseJapanLocale = 300,
    KoreanKoreaLocale = 310,
    DutchNetherlandsLocale = 320,
    NorwegianNynorskNorwayLocale = 330,
    NorwegianNorwayLocale = 340,
    PolishPolandLocale = 350,
    PortugueseBrazilLocale = 360,
    PortuguesePortugalLocale = 370,
    RomanianRomaniaLocale = 380,
    RussianRussiaLocale = 390,
    SpanishSpainLocale = 400,
    SpanishMexicoLocale = 410,
    SwedishSwedenLocale = 420,
    ThaiThailandLocale = 430,
    TurkishTurkeyLocale = 440,
    UkrainianUkraineLocale = 450,
    VietnameseVietnamLocale = 460,
    ChineseChinaLocale = 470,
    ChineseTaiwanLocale = 480,
};

}  // namespace core
}  // namespace nuv
