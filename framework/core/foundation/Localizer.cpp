/*
 * Provides the public Localizer as a singleton, made on first use, that keeps no texts of its own.
 * Each method fetches the plugin's localizer and forwards the call, converting locales between the
 * public enumeration and the host's. The plugin instance is always requested with US English as
 * its argument.
 */
#include "framework/core/foundation/Localizer.h"

#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/core/vocabulary/LocaleConversions.h"

namespace nuv {
namespace core {

namespace {
// The plugin is asked for its instance on every call instead of a pointer being kept, so each
// method reaches whatever instance the plugin returns at that moment.
nuv::plugin::Localizer* impl() { return nuv::plugin::Localizer::instance(ai::Locale::kLocale_ENG_US); }
}  // namespace

Localizer* Localizer::__instance = nullptr;

Localizer* Localizer::instance()
{
    if (!__instance)
        __instance = new Localizer;
    return __instance;
}

// impl() is called only for its side effect, so the plugin's table exists as soon as the public
// singleton does.
Localizer::Localizer() { impl(); }

Localizer::~Localizer()
{
    // Only the current singleton clears the pointer, so the next instance() call builds a fresh
    // one.
    if (__instance == this)
        __instance = nullptr;
}

void Localizer::addString(std::string const& key, Locale locale, std::string const& text)
{
    impl()->addString(key, __pubLocaleToIntLocale(locale), text);
}

bool Localizer::removeString(std::string const& key, Locale locale)
{
    return impl()->removeString(key, __pubLocaleToIntLocale(locale));
}

void Localizer::setDefaultLocale(Locale locale) { impl()->setDefaultLocale(__pubLocaleToIntLocale(locale)); }

Locale Localizer::defaultLocale() const { return __intLocaleToPubLocale(impl()->defaultLocale()); }

std::string Localizer::getString(std::string const& key, Locale locale) const
{
    return impl()->getString(key, __pubLocaleToIntLocale(locale));
}

std::string Localizer::getLocalString(std::string const& key) const { return impl()->getLocalString(key); }

std::map<Locale, std::string> Localizer::getAllStrings(std::string const& key) const
{
    std::map<Locale, std::string> all;
    nuv::plugin::Localizer::LocaleStrings const* strings = impl()->getAllStrings(key);
    // A key with no texts gives an empty map.
    if (!strings)
        return all;
    for (auto it = strings->begin(); it != strings->end(); ++it)
        all.insert(std::make_pair(__intLocaleToPubLocale(it->first), it->second));
    return all;
}

}  // namespace core
}  // namespace nuv
