#pragma once
// The process-wide table of user-visible texts: for each key, one text per host locale.
#include <string>

#include "framework/utils/Map.h"
#include "platform/sdk/AILocale.h"

namespace nuv {
namespace plugin {

class Localizer {
public:
    typedef nuv::utils::Map<ai::Locale::ID const, std::string> LocaleStrings;
    typedef nuv::utils::Map<std::string const, LocaleStrings*> Table;

    // The first call creates the table with that default locale; later calls ignore it.
    static Localizer* instance(ai::Locale::ID defaultLocale);
    // The table if it exists; makes none.
    static Localizer* existing();

    explicit Localizer(ai::Locale::ID defaultLocale);
    ~Localizer();

    ai::Locale::ID defaultLocale() const;
    void setDefaultLocale(ai::Locale::ID locale);
    // The key's texts, owned by the localizer; null for a key never added.
    LocaleStrings const* getAllStrings(std::string const& key) const;
    // Replaces the key's text for the locale.
    void addString(std::string const& key, ai::Locale::ID locale, std::string const& text);
    // An emptied key keeps its (empty) map.
    bool removeString(std::string const& key, ai::Locale::ID locale);
    // The text for the locale, else for the default locale, else "".
    std::string getString(std::string const& key, ai::Locale::ID locale) const;
    // getString for the host application's current locale.
    std::string getLocalString(std::string const& key) const;

private:
    Localizer(Localizer const&);
    Localizer& operator=(Localizer const&);

    Table* _table;
    ai::Locale::ID _defaultLocale;

    static Localizer* __instance;
};

}  // namespace plugin
}  // namespace nuv
