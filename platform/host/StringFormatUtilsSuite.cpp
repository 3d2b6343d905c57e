/*
 * Reports the application locale through the string format utils suite from one file-level value,
 * which installation resets to US English.
 */
#include "platform/host/StringFormatUtilsSuite.h"

#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {
ai::Locale::ID gLocale = ai::Locale::kLocale_ENG_US;

AIErr sfGetApplicationLocale(ai::Locale::ID* locale)
{
    if (!locale)
        return kSPBadParameterError;
    *locale = gLocale;
    return kNoErr;
}
}  // namespace

void setApplicationLocale(ai::Locale::ID locale) { gLocale = locale; }

void installStringFormatUtilsSuite()
{
    // Any set call made before installation is overwritten here.
    gLocale = ai::Locale::kLocale_ENG_US;
    AIStringFormatUtilsSuite& s = suiteTable<AIStringFormatUtilsSuite>();
    s.GetApplicationLocale = sfGetApplicationLocale;
}

}  // namespace host
