/*
 * Keeps one process-wide Localizer that maps each key to a map from locale to text, with the
 * default locale as the fallback. instance builds it lazily on first use, existing only reads the
 * pointer, and the destructor clears that pointer so that a later instance call builds a fresh
 * table.
 */
#include "framework/Sources/foundation/nuvpluginLocalizer.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

Localizer* Localizer::__instance = nullptr;

Localizer* Localizer::instance(ai::Locale::ID defaultLocale)
{
    if (!__instance)
        __instance = new Localizer(defaultLocale);
    return __instance;
}

Localizer* Localizer::existing()
{
    return __instance;
}

Localizer::Localizer(ai::Locale::ID defaultLocale) : _table(nullptr), _defaultLocale(defaultLocale)
{
    acquireSuite<AIStringFormatUtilsSuite>();
    _table = new Table;
}

Localizer::~Localizer()
{
    // Each locale map was allocated by addString and is owned here, so it is deleted before the
    // table itself goes.
    for (Table::iterator it = _table->begin(); it != _table->end(); ++it) {
        it->second->clear();
        delete it->second;
        it->second = nullptr;
    }
    _table->clear();
    delete _table;
    _table = nullptr;
    // Only the registered instance clears the static pointer; a separately constructed Localizer
    // leaves it alone.
    if (__instance == this)
        __instance = nullptr;
}

ai::Locale::ID Localizer::defaultLocale() const { return _defaultLocale; }

void Localizer::setDefaultLocale(ai::Locale::ID locale) { _defaultLocale = locale; }

Localizer::LocaleStrings const* Localizer::getAllStrings(std::string const& key) const
{
    LocaleStrings* strings = nullptr;
    return _table->find(key, strings) ? strings : nullptr;
}

void Localizer::addString(std::string const& key, ai::Locale::ID locale, std::string const& text)
{
    LocaleStrings* strings = nullptr;
    if (!_table->find(key, strings)) {
        strings = new LocaleStrings;
        _table->insert(key, strings);
    }
    // An existing text for the locale is erased first, so the insert below stores the new text in
    // its place.
    if (strings->contains(locale))
        removeString(key, locale);
    strings->insert(locale, text);
}

bool Localizer::removeString(std::string const& key, ai::Locale::ID locale)
{
    LocaleStrings* strings = nullptr;
    return _table->find(key, strings) && strings->erase(locale);
}

std::string Localizer::getString(std::string const& key, ai::Locale::ID locale) const
{
    LocaleStrings* strings = nullptr;
    if (!_table->find(key, strings))
        return "";
    std::string text;
    // Example: a key holding only a French text, asked for German with French as the default,
    // returns the French text; with no French text either, the result is an empty string.
    if (strings->find(locale, text))
        return text;
    if (strings->find(_defaultLocale, text))
        return text;
    return "";
}

std::string Localizer::getLocalString(std::string const& key) const
{
    return getString(key, Illustrator::instance()->locale());
}

}  // namespace plugin
}  // namespace nuv
