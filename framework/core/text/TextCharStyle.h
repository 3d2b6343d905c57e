#pragma once
#include <memory>
#include <string>

#include "framework/core/text/TextCharFeatures.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextCharStyle;
}
namespace core {

// The public handle of a named character style: its name (UTF-8 here, UTF-16 at the host), its
// parent style and its features. A default-made style is empty. Copies share one implementation
// object; two handles on the same host style compare equal. Objects handed out are new and the
// caller's; an empty style or argument answers "", false or nothing and calls nothing.
class TextCharStyle {
public:
    // Empty.
    TextCharStyle();
    explicit TextCharStyle(nuv::plugin::TextCharStyle const& impl);
    TextCharStyle(TextCharStyle const& other);
    virtual ~TextCharStyle();

    virtual TextCharStyle& operator=(TextCharStyle const& other);
    virtual bool operator==(TextCharStyle const& other) const;
    virtual bool operator!=(TextCharStyle const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ICharStyle> ateCharStyle() const;
    virtual bool isEmpty() const;
    // At most 511 UTF-16 units of the host's name.
    virtual std::string name() const;
    // The text before the first NUL; the host's answer.
    virtual bool setName(std::string const& name);
    virtual std::unique_ptr<TextCharStyle> parent() const;
    virtual bool setParent(TextCharStyle const& parent);
    virtual bool hasParent() const;
    // The style's own features: changing them changes the style.
    virtual std::unique_ptr<TextCharFeatures> features() const;
    // Replaces the style's features with these.
    virtual void setFeatures(TextCharFeatures const& features);
    // Merges the assigned attributes of these into the style's.
    virtual void replaceOrAddFeatures(TextCharFeatures const& features);

private:
    friend nuv::plugin::TextCharStyle* __accessImpl(TextCharStyle const& handle);

    nuv::plugin::TextCharStyle* _impl;
};

nuv::plugin::TextCharStyle* __accessImpl(TextCharStyle const& handle);
TextCharStyle __accessCtor(nuv::plugin::TextCharStyle const& impl);

}  // namespace core
}  // namespace nuv
