#include "framework/Sources/foundation/nuvpluginLocalizer.h"

namespace nuv {
namespace plugin {

Localizer* Localizer::_instance = nullptr;

Localizer* Localizer::instance(int defaultLocale)
{
    if (!_instance)
        _instance = new Localizer(defaultLocale);
    return _instance;
}

Localizer* Localizer::existing() { return _instance; }

Localizer::Localizer(int defaultLocale) : _defaultLocale(defaultLocale) {}

Localizer::~Localizer()
{
    if (_instance == this)
        _instance = nullptr;
}

int Localizer::defaultLocale() const { return _defaultLocale; }

void Localizer::addString(const std::string& key, int locale, const std::string& text)
{
    auto k = std::make_pair(key, locale);
    _texts.erase(k);
    _texts.insert(k, text);
}

bool Localizer::string(const std::string& key, int locale, std::string& text) const
{
    if (_texts.find(std::make_pair(key, locale), text))
        return true;
    return _texts.find(std::make_pair(key, _defaultLocale), text);
}

bool Localizer::hasString(const std::string& key, int locale) const
{
    return _texts.contains(std::make_pair(key, locale));
}

std::size_t Localizer::count() const { return _texts.size(); }

}  // namespace plugin
}  // namespace nuv
