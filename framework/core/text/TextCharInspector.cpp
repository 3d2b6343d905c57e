/*
 * Wraps a host character inspector, which answers each character attribute as a list of values, in
 * a public handle. The handle reaches its implementation pointer through a heap-held
 * __IntTextCharInsp that owns it and drops it when deleted. Copies share the implementation but
 * each has its own holder. Generated list getters convert host values to public ones by kind and
 * return empty vectors when there is no implementation; fonts come back as owned new objects.
 */
#include "framework/core/text/TextCharInspector.h"

#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/core/text/IntTextCharInsp.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/vocabulary/TextConversions.h"

namespace nuv {
namespace core {

// Drops the holder's use of impl, so deleting the holder is what ends the inspector's hold.
__IntTextCharInsp::~__IntTextCharInsp() { __TextHandle::drop(impl); }

TextCharInspector::TextCharInspector() : _data(new __IntTextCharInsp(nuv::plugin::TextCharInspector::__makeDefault())) {}

TextCharInspector::TextCharInspector(nuv::plugin::TextCharInspector const& impl)
    : _data(new __IntTextCharInsp(nuv::plugin::TextCharInspector::acquire(impl.ref())))
{
}

// Each copy gets its own holder but acquires the same implementation, so copies compare equal.
TextCharInspector::TextCharInspector(TextCharInspector const& other)
    : _data(new __IntTextCharInsp(nuv::plugin::TextCharInspector::acquire(other.__impl())))
{
}

// Deleting the holder drops impl through its destructor.
TextCharInspector::~TextCharInspector()
{
    delete _data;
    _data = nullptr;
}

// Replaces the implementation inside the existing holder, so the holder itself is never
// reallocated.
TextCharInspector& TextCharInspector::operator=(TextCharInspector const& other)
{
    if (&other != this)
        __TextHandle::assign(_data->impl, other.__impl());
    return *this;
}

// Compares implementation identity; two empty inspectors compare equal.
bool TextCharInspector::operator==(TextCharInspector const& other) const { return __impl() == other.__impl(); }

bool TextCharInspector::operator!=(TextCharInspector const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ICharInspector> TextCharInspector::ateCharInspector() const
{
    return __TextHandle::wrapper<ATE::ICharInspector>(__impl());
}

bool TextCharInspector::isEmpty() const { return __impl() == nullptr; }

// Tolerates a null holder by reporting no implementation, which makes every getter return an empty
// list.
nuv::plugin::TextCharInspector* TextCharInspector::__impl() const { return _data ? _data->impl : nullptr; }

// Dispatches on the kind letter K and drops U, since inspectors have no setters or clears.
#define NUV_CI(K, l, il, U, P, I, tp) NUV_CI_##K(l, il, P, I, tp)
// Returns the implementation's list unchanged, because public and host element types agree.
#define NUV_CI_V(l, il, P, I, tp)                                                     \
    std::vector<P> TextCharInspector::l() const                                       \
    {                                                                                 \
        return __impl() ? __impl()->il() : std::vector<P>();                          \
    }
#define NUV_CI_D(l, il, P, I, tp) NUV_CI_V(l, il, P, I, tp)
// Converts element by element with tp, keeping the implementation's order and length.
#define NUV_CI_E(l, il, P, I, tp)                                                     \
    std::vector<P> TextCharInspector::l() const                                       \
    {                                                                                 \
        std::vector<P> out;                                                           \
        if (!__impl())                                                                \
            return out;                                                               \
        for (I host : __impl()->il())                                                 \
            out.push_back(tp(host));                                                  \
        return out;                                                                   \
    }
// Wraps each implementation color in a public one through __accessCtor, in order.
#define NUV_CI_C(l, il, P, I, tp)                                                     \
    std::vector<P> TextCharInspector::l() const                                       \
    {                                                                                 \
        std::vector<P> out;                                                           \
        if (!__impl())                                                                \
            return out;                                                               \
        for (I const& color : __impl()->il())                                         \
            out.push_back(__accessCtor(color));                                       \
        return out;                                                                   \
    }
// Each font handed over carries one use: it goes to a new public font, which takes its own.
#define NUV_CI_F(l, il, P, I, tp)                                                     \
    std::vector<std::unique_ptr<P>> TextCharInspector::l() const                      \
    {                                                                                 \
        std::vector<std::unique_ptr<P>> out;                                          \
        if (!__impl())                                                                \
            return out;                                                               \
        std::vector<I> fonts = __impl()->il();                                        \
        struct Giveback {                                                             \
            std::vector<I>& fonts;                                                    \
            ~Giveback()                                                               \
            {                                                                         \
                for (I f : fonts)                                                     \
                    if (f)                                                            \
                        f->release();                                                 \
            }                                                                         \
        } giveback{fonts};                                                            \
        for (I& f : fonts) {                                                          \
            if (!f)                                                                   \
                continue;                                                             \
            out.emplace_back(new P(*f));                                              \
            I taken = f;                                                              \
            f = nullptr;                                                              \
            taken->release();                                                         \
        }                                                                             \
        return out;                                                                   \
    }

// Defines every list getter in NUV_CHAR_INSPECTOR_LISTS. For fonts, each entry is nulled before
// its release, so if building a public font throws, the Giveback destructor releases only the
// fonts not yet converted, and null entries are skipped without producing output.
NUV_CHAR_INSPECTOR_LISTS(NUV_CI)

nuv::plugin::TextCharInspector* __accessImpl(TextCharInspector const& handle) { return handle.__impl(); }

// The returned inspector acquires impl through the constructor, so the caller keeps its own use.
TextCharInspector __accessCtor(nuv::plugin::TextCharInspector const& impl) { return TextCharInspector(impl); }

}  // namespace core
}  // namespace nuv
