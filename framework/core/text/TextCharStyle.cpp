/*
 * Wraps one counted use of a host character style in a copyable public handle. Each constructor
 * takes a use of its own, and the destructor and assignment give it back through __TextHandle.
 * Every query checks for an empty handle first, so nothing reaches the implementation then. Parent
 * and features come back through __TextHandle::single, which hands the use the implementation
 * returned to a new public object.
 */
#include "framework/core/text/TextCharStyle.h"

#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextCharStyle.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextCharStyle::TextCharStyle() : _impl(nullptr) {}

TextCharStyle::TextCharStyle(nuv::plugin::TextCharStyle const& impl) : _impl(nuv::plugin::TextCharStyle::acquire(impl.ref())) {}

TextCharStyle::TextCharStyle(TextCharStyle const& other) : _impl(nuv::plugin::TextCharStyle::acquire(other._impl)) {}

TextCharStyle::~TextCharStyle() { __TextHandle::drop(_impl); }

TextCharStyle& TextCharStyle::operator=(TextCharStyle const& other)
{
    // The self check is needed because assign releases the held use before acquiring the new one,
    // and on self-assignment that release could drop the last use first. Two handles that merely
    // share one object are fine, since the other handle still holds its use.
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

// Equality is identity of the implementation object, not a comparison of names or features.
bool TextCharStyle::operator==(TextCharStyle const& other) const { return _impl == other._impl; }

bool TextCharStyle::operator!=(TextCharStyle const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ICharStyle> TextCharStyle::ateCharStyle() const { return __TextHandle::wrapper<ATE::ICharStyle>(_impl); }

bool TextCharStyle::isEmpty() const { return _impl == nullptr; }

std::string TextCharStyle::name() const { return _impl ? _impl->name() : std::string(); }

bool TextCharStyle::setName(std::string const& name) { return _impl && _impl->setName(name); }

std::unique_ptr<TextCharStyle> TextCharStyle::parent() const
{
    return _impl ? __TextHandle::single<TextCharStyle>(_impl->parent()) : std::unique_ptr<TextCharStyle>();
}

bool TextCharStyle::setParent(TextCharStyle const& parent)
{
    return _impl && !parent.isEmpty() && _impl->setParent(__accessImpl(parent));
}

bool TextCharStyle::hasParent() const { return _impl && _impl->hasParent(); }

std::unique_ptr<TextCharFeatures> TextCharStyle::features() const
{
    return _impl ? __TextHandle::single<TextCharFeatures>(_impl->features()) : std::unique_ptr<TextCharFeatures>();
}

void TextCharStyle::setFeatures(TextCharFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->setFeatures(__accessImpl(features));
}

void TextCharStyle::replaceOrAddFeatures(TextCharFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->replaceOrAddFeatures(__accessImpl(features));
}

nuv::plugin::TextCharStyle* __accessImpl(TextCharStyle const& handle) { return handle._impl; }

TextCharStyle __accessCtor(nuv::plugin::TextCharStyle const& impl) { return TextCharStyle(impl); }

}  // namespace core
}  // namespace nuv
