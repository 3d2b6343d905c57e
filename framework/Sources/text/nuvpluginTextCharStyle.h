#pragma once
#include <string>

#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

class TextCharFeatures;

// The interned implementation of a named character style. Objects handed out carry one use for
// the caller; null arguments make no host call.
class TextCharStyle : public __TextInterned<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle, ATE::CharStyleSuite> {
public:
    ATE::ICharStyle iCharStyle() const { return wrapper(); }

    std::string name() const;
    bool setName(std::string const& name);
    bool hasParent() const;
    TextCharStyle* parent() const;
    bool setParent(TextCharStyle* parent);
    TextCharFeatures* features() const;
    void setFeatures(TextCharFeatures* features);
    void replaceOrAddFeatures(TextCharFeatures* features);

private:
    friend class __TextInterned<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle, ATE::CharStyleSuite>;
    explicit TextCharStyle(ATE::CharStyleRef const& ref);
    ~TextCharStyle() {}
};

}  // namespace plugin
}  // namespace nuv
