/*
 * Maps the host's application locale to the framework's locale IDs and their text codes.
 * getApplicationLocaleID asks the host through the global string format utils suite and falls back
 * to US English; getLocale turns an ID into a code such as "DEU_DE".
 */
#include "platform/sdk/AILocale.h"

#include "framework/suites/SuiteGlobals.h"

namespace ai {

Locale::ID Locale::getApplicationLocaleID()
{
    ID id = kLocale_ENG_US;
    AIStringFormatUtilsSuite* suite = __nuvplugin_sAIStringFormatUtils;
    // The function pointer is checked as well as the suite, so a suite without
    // GetApplicationLocale is handled. Any error from the host also gives US English, whatever the
    // call left in id.
    if (!suite || !suite->GetApplicationLocale || suite->GetApplicationLocale(&id) != kNoErr)
        return kLocale_ENG_US;
    return id;
}

const char* Locale::getLocale(ID id)
{
    switch (id) {
    case kLocale_ENG_US: return "ENG_US";
    case kLocale_ENG_GB: return "ENG_GB";
    case kLocale_DEU_DE: return "DEU_DE";
    case kLocale_FRA_FR: return "FRA_FR";
    case kLocale_ITA_IT: return "ITA_IT";
    case kLocale_JPN_JP: return "JPN_JP";
    case kLocale_ZHO_CN: return "ZHO_CN";
    case kLocale_ZHO_TW: return "ZHO_TW";
    case kLocale_KOR_KR: return "KOR_KR";
    case kLocale_ARA_AE: return "ARA_AE";
    case kLocale_ENG_CA: return "ENG_CA";
    case kLocale_FRA_CA: return "FRA_CA";
    case kLocale_SPA_ES: return "SPA_ES";
    case kLocale_SWE_SE: return "SWE_SE";
    case kLocale_POR_PT: return "POR_PT";
    case kLocale_POR_BR: return "POR_BR";
    case kLocale_POL_PL: return "POL_PL";
    case kLocale_NLD_NL: return "NLD_NL";
    case kLocale_DAN_DK: return "DAN_DK";
    case kLocale_DEU_CH: return "DEU_CH";
    case kLocale_NOR_NO: return "NOR_NO";
    case kLocale_NNO_NO: return "NNO_NO";
    case kLocale_FIN_FI: return "FIN_FI";
    case kLocale_CES_CZ: return "CES_CZ";
    case kLocale_HUN_HU: return "HUN_HU";
    case kLocale_ELL_GR: return "ELL_GR";
    case kLocale_RUS_RU: return "RUS_RU";
    case kLocale_RON_RO: return "RON_RO";
    case kLocale_TUR_TR: return "TUR_TR";
    case kLocale_THA_TH: return "THA_TH";
    case kLocale_VIE_VN: return "VIE_VN";
    case kLocale_BUL_BG: return "BUL_BG";
    case kLocale_HEB_IL: return "HEB_IL";
    case kLocale_UKR_UA: return "UKR_UA";
    case kLocale_SPA_MX: return "SPA_MX";
    case kLocale_FAS_IR: return "FAS_IR";
    case kLocale_ENG_AE: return "ENG_AE";
    case kLocale_ENG_IL: return "ENG_IL";
    case kLocale_FRA_MA: return "FRA_MA";
    }
    // An ID not listed above, such as one the host answers but this switch lacks, gives an empty
    // string, never null.
    return "";
}

}  // namespace ai
