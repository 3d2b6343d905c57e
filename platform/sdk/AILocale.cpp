#include "platform/sdk/AILocale.h"

#include "framework/suites/SuiteGlobals.h"

namespace ai {

Locale::ID Locale::getApplicationLocaleID()
{
    ID id = kLocale_ENG_US;
    AIStringFormatUtilsSuite* suite = __nuvplugin_sAIStringFormatUtils;
    if (!suite || !suite->GetApplicationLocale || suite->GetApplicationLocale(&id) != kNoErr)
        return kLocale_ENG_US;
    return id;
}

}  // namespace ai
