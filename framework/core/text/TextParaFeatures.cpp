/*
 * Implements the public paragraph-features handle over a plugin object that every copy shares. The
 * constructors acquire that object, the destructor drops it, and assignment passes it through
 * __TextHandle::assign. The attribute getters and setters are not written out by hand: expanding
 * the attribute list with NUV_PF generates them, and NUV_PF picks a body by each entry's kind
 * letter. Object-valued attributes turn the host's object into a public handle and then release
 * the host's object. __accessImpl and __accessCtor carry objects between the public and plugin
 * layers.
 */
#include "framework/core/text/TextParaFeatures.h"

#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextFeaturesForwarding.h"
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextTabStopSet.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/vocabulary/TextConversions.h"

namespace nuv {
namespace core {

TextParaFeatures::TextParaFeatures() : _impl(nuv::plugin::TextParaFeatures::__makeDefault()) {}

// Takes its own hold through acquire on impl.ref(), so whatever hold the caller has on impl stays
// the caller's.
TextParaFeatures::TextParaFeatures(nuv::plugin::TextParaFeatures const& impl) : _impl(nuv::plugin::TextParaFeatures::acquire(impl.ref())) {}

TextParaFeatures::TextParaFeatures(TextParaFeatures const& other) : _impl(nuv::plugin::TextParaFeatures::acquire(other._impl)) {}

TextParaFeatures::~TextParaFeatures() { __TextHandle::drop(_impl); }

TextParaFeatures& TextParaFeatures::operator=(TextParaFeatures const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

// Compares object identity, not attribute values. Two features made separately with the same
// values compare unequal, and two empty handles compare equal.
bool TextParaFeatures::operator==(TextParaFeatures const& other) const { return _impl == other._impl; }

bool TextParaFeatures::operator!=(TextParaFeatures const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaFeatures> TextParaFeatures::ateParaFeatures() const { return __TextHandle::wrapper<ATE::IParaFeatures>(_impl); }

bool TextParaFeatures::isEmpty() const { return _impl == nullptr; }

std::unique_ptr<TextParaFeatures> TextParaFeatures::duplicate() const
{
    // An empty handle answers null without calling the host; otherwise the host's copy is wrapped
    // in a new handle for the caller.
    return _impl ? __TextHandle::single<TextParaFeatures>(_impl->duplicate()) : std::unique_ptr<TextParaFeatures>();
}

// Pastes the kind letter onto NUV_PF_, so an entry of kind E expands to NUV_PF_E and one of kind T
// to NUV_PF_T.
#define NUV_PF(K, l, U, P, I, th, tp) NUV_PF_##K(l, U, P, I, th, tp)
#define NUV_PF_P(l, U, P, I, th, tp) NUV_TEXT_FEATURES_PLAIN(TextParaFeatures, l, U, P)
#define NUV_PF_E(l, U, P, I, th, tp) NUV_TEXT_FEATURES_ENUMERATED(TextParaFeatures, l, U, P, I, th, tp)
// Objects: the caller's handle ends with exactly one use of the object handed out.
#define NUV_PF_OBJECT(l, U, P, I)                                                     \
    bool TextParaFeatures::l(P& value) const                                          \
    {                                                                                 \
        I object = nullptr;                                                           \
        if (!_impl || !_impl->l(object) || !object)                                   \
            return false;                                                             \
        value = __accessCtor(*object);                                                \
        object->release();                                                            \
        return true;                                                                  \
    }                                                                                 \
    void TextParaFeatures::set##U(P const& value)                                     \
    {                                                                                 \
        if (_impl && !value.isEmpty())                                                \
            _impl->set##U(__accessImpl(value));                                       \
    }
// Kinds T and H share the object body. Its getter leaves value untouched and answers false when
// the handle is empty, the host says the attribute is unassigned, or the host hands back null.
// Otherwise it builds a handle through __accessCtor before releasing the host object. Its setter
// ignores an empty value.
#define NUV_PF_T(l, U, P, I, th, tp) NUV_PF_OBJECT(l, U, P, I)
#define NUV_PF_H(l, U, P, I, th, tp) NUV_PF_OBJECT(l, U, P, I)
#define NUV_PF_CLEAR(U)                                                               \
    void TextParaFeatures::clear##U()                                                 \
    {                                                                                 \
        if (_impl)                                                                    \
            _impl->clear##U();                                                        \
    }

// Expands to the getter and setter of every attribute; the clears come from their own list.
NUV_PARA_ATTRIBUTES(NUV_PF)
NUV_PARA_CLEARS(NUV_PF_CLEAR)

nuv::plugin::TextParaFeatures* __accessImpl(TextParaFeatures const& handle) { return handle._impl; }

// Returns by value a handle with its own hold on impl, built by the constructor that acquires
// impl.ref().
TextParaFeatures __accessCtor(nuv::plugin::TextParaFeatures const& impl) { return TextParaFeatures(impl); }

}  // namespace core
}  // namespace nuv
