#pragma once
#include <string>

#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

class TextParaFeatures;

// The interned implementation of a named paragraph style. Objects handed out carry one use for
// the caller; null arguments make no host call.
class TextParaStyle : public __TextInterned<TextParaStyle, ATE::ParaStyleRef, ATE::IParaStyle, ATE::ParaStyleSuite> {
public:
    ATE::IParaStyle iParaStyle() const { return wrapper(); }

    std::string name() const;
    bool setName(std::string const& name);
    bool hasParent() const;
    TextParaStyle* parent() const;
    bool setParent(TextParaStyle* parent);
    TextParaFeatures* features() const;
    void setFeatures(TextParaFeatures* features);
    void replaceOrAddFeatures(TextParaFeatures* features);

private:
    friend class __TextInterned<TextParaStyle, ATE::ParaStyleRef, ATE::IParaStyle, ATE::ParaStyleSuite>;
    explicit TextParaStyle(ATE::ParaStyleRef const& ref);
    ~TextParaStyle() {}
};

}  // namespace plugin
}  // namespace nuv
