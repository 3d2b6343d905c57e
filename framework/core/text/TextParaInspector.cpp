/*
 * Implements the public paragraph-inspector handle with the same shared-object pattern as the
 * other text handles. Constructors acquire the plugin object, the destructor drops it, and
 * assignment goes through __TextHandle::assign. The list getters are generated from the inspector
 * list by NUV_PI. NUV_PI keeps the host's vector when its element type is already public and
 * converts each element otherwise.
 */
#include "framework/core/text/TextParaInspector.h"

#include "framework/Sources/text/nuvpluginTextParaInspector.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/vocabulary/TextConversions.h"

namespace nuv {
namespace core {

// Unlike an empty handle, a default inspector holds a new host object, so isEmpty answers false.
TextParaInspector::TextParaInspector() : _impl(nuv::plugin::TextParaInspector::__makeDefault()) {}

TextParaInspector::TextParaInspector(nuv::plugin::TextParaInspector const& impl) : _impl(nuv::plugin::TextParaInspector::acquire(impl.ref())) {}

TextParaInspector::TextParaInspector(TextParaInspector const& other) : _impl(nuv::plugin::TextParaInspector::acquire(other._impl)) {}

TextParaInspector::~TextParaInspector() { __TextHandle::drop(_impl); }

TextParaInspector& TextParaInspector::operator=(TextParaInspector const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextParaInspector::operator==(TextParaInspector const& other) const { return _impl == other._impl; }

bool TextParaInspector::operator!=(TextParaInspector const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaInspector> TextParaInspector::ateParaInspector() const { return __TextHandle::wrapper<ATE::IParaInspector>(_impl); }

bool TextParaInspector::isEmpty() const { return _impl == nullptr; }

// Picks NUV_PI_V or NUV_PI_E from the kind letter; U and th are not used here.
#define NUV_PI(K, l, il, U, P, I, tp) NUV_PI_##K(l, il, P, I, tp)
#define NUV_PI_V(l, il, P, I, tp)                                                     \
    std::vector<P> TextParaInspector::l() const { return _impl ? _impl->il() : std::vector<P>(); }
// Walks the host's values in order and converts each with tp. Repeats stay, and the result has as
// many entries as the host gave.
#define NUV_PI_E(l, il, P, I, tp)                                                     \
    std::vector<P> TextParaInspector::l() const                                       \
    {                                                                                 \
        std::vector<P> out;                                                           \
        if (!_impl)                                                                   \
            return out;                                                               \
        for (I host : _impl->il())                                                    \
            out.push_back(tp(host));                                                  \
        return out;                                                                   \
    }

NUV_PARA_INSPECTOR_LISTS(NUV_PI)

nuv::plugin::TextParaInspector* __accessImpl(TextParaInspector const& handle) { return handle._impl; }

TextParaInspector __accessCtor(nuv::plugin::TextParaInspector const& impl) { return TextParaInspector(impl); }

}  // namespace core
}  // namespace nuv
