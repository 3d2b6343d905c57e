#pragma once
// The host's locale identifiers.
#include <cstdint>

namespace ai {

class Locale {
public:
    enum ID : int32_t {
        kLocale_ENG_US = 3,
        kLocale_ENG_GB = 4,
        kLocale_DEU_DE = 5,
        kLocale_FRA_FR = 6,
        kLocale_ITA_IT = 7,
        kLocale_JPN_JP = 8,
        kLocale_ZHO_CN = 9,
        kLocale_ZHO_TW = 10,
        kLocale_KOR_KR = 11,
        kLocale_ARA_AE = 12,
        kLocale_ENG_CA = 13,
        kLocale_FRA_CA = 14,
        kLocale_SPA_ES = 15,
        kLocale_SWE_SE = 16,
        kLocale_POR_PT = 17,
        kLocale_POR_BR = 18,
        kLocale_POL_PL = 19,
        kLocale_NLD_NL = 20,
        kLocale_DAN_DK = 21,
        kLocale_DEU_CH = 22,
        kLocale_NOR_NO = 23,
        kLocale_NNO_NO = 24,
        kLocale_FIN_FI = 25,
        kLocale_CES_CZ = 26,
        kLocale_HUN_HU = 27,
        kLocale_ELL_GR = 28,
        kLocale_RUS_RU = 29,
        kLocale_RON_RO = 30,
        kLocale_TUR_TR = 31,
        kLocale_THA_TH = 32,
        kLocale_VIE_VN = 33,
        kLocale_BUL_BG = 34,
        kLocale_HEB_IL = 35,
        kLocale_UKR_UA = 36,
        kLocale_SPA_MX = 37,
        kLocale_FAS_IR = 38,
        kLocale_ENG_AE = 39,
        kLocale_ENG_IL = 40,
        kLocale_FRA_MA = 41,
    };

    // The host application's current locale, asked of "AI String Format Utils Suite" (which the
    // caller has acquired); US English when the suite is missing or fails.
    static ID getApplicationLocaleID();
    // The locale's code, language and region as in its identifier's name ("ENG_US"); "" for an
    // identifier the host does not know. Never null.
    static const char* getLocale(ID id);
};

}  // namespace ai
