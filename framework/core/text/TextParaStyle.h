#pragma once
#include <memory>
#include <string>

#include "framework/core/text/TextParaFeatures.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaStyle;
}
namespace core {

// The public handle of a named paragraph style: its name (UTF-8 here, UTF-16 at the host), its
// parent style and its features. A default-made style is empty. Copies share one implementation
// object; two handles on the same host style compare equal. Objects handed out are new and the
// caller's; an empty style or argument answers "", false or nothing and calls nothing.
class TextParaStyle {
public:
    // Empty.
    TextParaStyle();
    explicit TextParaStyle(nuv::plugin::TextParaStyle const& impl);
    TextParaStyle(TextParaStyle const& other);
    virtual ~TextParaStyle();

    virtual TextParaStyle& operator=(TextParaStyle const& other);
    virtual bool operator==(TextParaStyle const& other) const;
    virtual bool operator!=(TextParaStyle const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParaStyle> ateParaStyle() const;
    virtual bool isEmpty() const;
    // At most 511 UTF-16 units of the host's name.
    virtual std::string name() const;
    // The text before the first NUL; the host's answer.
    virtual bool setName(std::string const& name);
    virtual std::unique_ptr<TextParaStyle> parent() const;
    virtual bool setParent(TextParaStyle const& parent);
    virtual bool hasParent() const;
    // The style's own features: changing them changes the style.
    virtual std::unique_ptr<TextParaFeatures> features() const;
    // Replaces the style's features with these.
    virtual void setFeatures(TextParaFeatures const& features);
    // Merges the assigned attributes of these into the style's.
    virtual void replaceOrAddFeatures(TextParaFeatures const& features);

private:
    friend nuv::plugin::TextParaStyle* __accessImpl(TextParaStyle const& handle);

    nuv::plugin::TextParaStyle* _impl;
};

nuv::plugin::TextParaStyle* __accessImpl(TextParaStyle const& handle);
TextParaStyle __accessCtor(nuv::plugin::TextParaStyle const& impl);

}  // namespace core
}  // namespace nuv
