#pragma once
// The public face of the table of user-visible texts, in the framework's locales.
#include <map>
#include <string>

#include "framework/core/foundation/Locale.h"

namespace nuv {
namespace core {

class Localizer {
public:
    // Created on the first call, which also makes sure the implementation's table exists.
    static Localizer* instance();
    // Clears the public singleton; the implementation's table stays.
    ~Localizer();

    void addString(std::string const& key, Locale locale, std::string const& text);
    bool removeString(std::string const& key, Locale locale);
    void setDefaultLocale(Locale locale);
    Locale defaultLocale() const;
    std::string getString(std::string const& key, Locale locale) const;
    std::string getLocalString(std::string const& key) const;
    // Where several host locales stand for one framework locale, the smallest one's text wins.
    std::map<Locale, std::string> getAllStrings(std::string const& key) const;

private:
    Localizer();
    Localizer(Localizer const&);
    Localizer& operator=(Localizer const&);

    static Localizer* __instance;
};

}  // namespace core
}  // namespace nuv
