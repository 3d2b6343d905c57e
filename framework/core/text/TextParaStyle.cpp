/*
 * Implements the public paragraph-style handle over a plugin style object that every copy shares,
 * acquired on construction and dropped on destruction. Each call first checks the handle and any
 * handle argument. An empty one answers an empty string, false or null and reaches no host code.
 * Otherwise the call forwards to the plugin style, and objects the host hands back are wrapped in
 * new public handles.
 */
#include "framework/core/text/TextParaStyle.h"

#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextParaStyle.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

// Holds no object, unlike the default features, which make a host one.
TextParaStyle::TextParaStyle() : _impl(nullptr) {}

TextParaStyle::TextParaStyle(nuv::plugin::TextParaStyle const& impl) : _impl(nuv::plugin::TextParaStyle::acquire(impl.ref())) {}

TextParaStyle::TextParaStyle(TextParaStyle const& other) : _impl(nuv::plugin::TextParaStyle::acquire(other._impl)) {}

TextParaStyle::~TextParaStyle() { __TextHandle::drop(_impl); }

TextParaStyle& TextParaStyle::operator=(TextParaStyle const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextParaStyle::operator==(TextParaStyle const& other) const { return _impl == other._impl; }

bool TextParaStyle::operator!=(TextParaStyle const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaStyle> TextParaStyle::ateParaStyle() const { return __TextHandle::wrapper<ATE::IParaStyle>(_impl); }

bool TextParaStyle::isEmpty() const { return _impl == nullptr; }

std::string TextParaStyle::name() const { return _impl ? _impl->name() : std::string(); }

bool TextParaStyle::setName(std::string const& name) { return _impl && _impl->setName(name); }

std::unique_ptr<TextParaStyle> TextParaStyle::parent() const
{
    return _impl ? __TextHandle::single<TextParaStyle>(_impl->parent()) : std::unique_ptr<TextParaStyle>();
}

bool TextParaStyle::setParent(TextParaStyle const& parent)
{
    // An empty parent makes this answer false without asking the host.
    return _impl && !parent.isEmpty() && _impl->setParent(__accessImpl(parent));
}

bool TextParaStyle::hasParent() const { return _impl && _impl->hasParent(); }

std::unique_ptr<TextParaFeatures> TextParaStyle::features() const
{
    // __TextHandle::single wraps the features the host hands back in a new handle for the caller.
    return _impl ? __TextHandle::single<TextParaFeatures>(_impl->features()) : std::unique_ptr<TextParaFeatures>();
}

void TextParaStyle::setFeatures(TextParaFeatures const& features)
{
    // Empty features are ignored, here and in replaceOrAddFeatures.
    if (_impl && !features.isEmpty())
        _impl->setFeatures(__accessImpl(features));
}

void TextParaStyle::replaceOrAddFeatures(TextParaFeatures const& features)
{
    if (_impl && !features.isEmpty())
        _impl->replaceOrAddFeatures(__accessImpl(features));
}

nuv::plugin::TextParaStyle* __accessImpl(TextParaStyle const& handle) { return handle._impl; }

TextParaStyle __accessCtor(nuv::plugin::TextParaStyle const& impl) { return TextParaStyle(impl); }

}  // namespace core
}  // namespace nuv
