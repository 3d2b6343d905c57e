#pragma once
// Localised texts by key and host locale, with a default locale to fall back on.
#include <string>
#include <utility>

#include "framework/utils/Map.h"

namespace nuv {
namespace plugin {

class Localizer {
public:
    // The one localiser, made with `defaultLocale` when there is none yet.
    static Localizer* instance(int defaultLocale);
    // The one localiser, or null; makes none.
    static Localizer* existing();

    virtual ~Localizer();

    virtual int defaultLocale() const;
    // Adds the text of key for one locale, or replaces the one there.
    virtual void addString(const std::string& key, int locale, const std::string& text);
    // The text of key for locale, else for the default locale; false when neither has one.
    virtual bool string(const std::string& key, int locale, std::string& text) const;
    virtual bool hasString(const std::string& key, int locale) const;
    virtual std::size_t count() const;

private:
    explicit Localizer(int defaultLocale);

    static Localizer* _instance;
    int _defaultLocale;
    nuv::utils::Map<std::pair<std::string, int>, std::string> _texts;
};

}  // namespace plugin
}  // namespace nuv
