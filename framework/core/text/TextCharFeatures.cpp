/*
 * Wraps a host character-features object in a public handle whose generated getters, setters and
 * clears convert between public types and the implementation's types. Copies share one
 * implementation object and each handle holds its own use of it, which the destructor drops. Each
 * attribute kind in NUV_CHAR_GETTERS has its own macro. Angles pass as degrees, fonts and colors
 * pass through their implementation objects, and plain values pass unchanged. Language alone
 * bypasses the implementation: it goes through a fresh host SDK wrapper, and the table below maps
 * its public values to host codes.
 */
#include "framework/core/text/TextCharFeatures.h"

#include <utility>

#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextFeaturesForwarding.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/vocabulary/TextConversions.h"

namespace nuv {
namespace core {

namespace {

// Public language values and the host code each sends; the four codes after them are read only.
const std::pair<int32_t, int32_t> kLanguages[] = {
    {10, 35},  {20, 39},  {30, 34},  {50, 8},   {60, 20},  {70, 17},  {80, 29},  {90, 31},  {100, 22},
    {110, 16}, {120, 43}, {130, 0},  {140, 14}, {150, 45}, {160, 40}, {170, 41}, {180, 1},  {190, 2},
    {200, 3},  {210, 42}, {220, 44}, {230, 25}, {250, 32}, {270, 28}, {280, 27}, {290, 7},  {300, 30},
    {320, 48}, {330, 37}, {340, 36}, {370, 9},  {390, 23}, {400, 10}, {410, 11}, {430, 24}, {440, 18},
    {450, 21}, {460, 38}, {470, 33}, {480, 12}, {490, 13}, {520, 46}, {530, 26}, {540, 19}, {550, 47},
    {210, 4},  {210, 5},  {220, 6},  {120, 15},
};
// Counts the rows before the read-only tail, so languageToHost stops there; it must match that
// split if rows are added.
const size_t kSentLanguages = 45;

// Linear search with the first match winning, for example 50 gives host code 8; a value not among
// the sent rows returns false and leaves host untouched.
bool languageToHost(int32_t value, ATE::Language& host)
{
    for (size_t i = 0; i < kSentLanguages; ++i)
        if (kLanguages[i].first == value) {
            host = ATE::Language(kLanguages[i].second);
            return true;
        }
    return false;
}

// Searches every row, so codes 4 and 5 both read back as 210, and 6 reads back as 220; setting 210
// sends 42, which also reads back as 210; an unknown code returns false and leaves value
// untouched.
bool languageToPublic(int32_t host, int32_t& value)
{
    for (auto const& row : kLanguages)
        if (row.second == host) {
            value = row.first;
            return true;
        }
    return false;
}

}  // namespace

// Every handle made here starts non-empty, holding the object returned by __makeDefault.
TextCharFeatures::TextCharFeatures() : _impl(nuv::plugin::TextCharFeatures::__makeDefault()) {}

// Keeps what acquire returns, so the caller's object and this handle each hold a use; the
// destructor's drop balances it.
TextCharFeatures::TextCharFeatures(nuv::plugin::TextCharFeatures const& impl) : _impl(nuv::plugin::TextCharFeatures::acquire(impl.ref())) {}

// The copy shares other's implementation object rather than copying its attributes; changes made
// through either handle show in both.
TextCharFeatures::TextCharFeatures(TextCharFeatures const& other) : _impl(nuv::plugin::TextCharFeatures::acquire(other._impl)) {}

TextCharFeatures::~TextCharFeatures() { __TextHandle::drop(_impl); }

// The self-check keeps assign from handling one pointer as both source and target.
TextCharFeatures& TextCharFeatures::operator=(TextCharFeatures const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

// Compares implementation identity, not attribute values: two handles over separate objects with
// equal attributes compare unequal, and two empty handles compare equal.
bool TextCharFeatures::operator==(TextCharFeatures const& other) const { return _impl == other._impl; }

bool TextCharFeatures::operator!=(TextCharFeatures const& other) const { return !(*this == other); }

// Builds a new wrapper on each call, so language getters and setters make and discard one per
// call.
std::unique_ptr<ATE::ICharFeatures> TextCharFeatures::ateCharFeatures() const { return __TextHandle::wrapper<ATE::ICharFeatures>(_impl); }

bool TextCharFeatures::isEmpty() const { return _impl == nullptr; }

// The copy is a separate implementation object, so changes to it do not reach this handle.
std::unique_ptr<TextCharFeatures> TextCharFeatures::duplicate() const
{
    return _impl ? __TextHandle::single<TextCharFeatures>(_impl->duplicate()) : std::unique_ptr<TextCharFeatures>();
}

// Every kind but the language clears through the implementation alike.
#define NUV_CF_CLEAR(U)                                                               \
    void TextCharFeatures::clear##U()                                                 \
    {                                                                                 \
        if (_impl)                                                                    \
            _impl->clear##U();                                                        \
    }
// The kind letter K picks which NUV_CF_ expansion defines the getter, setter and clear for one
// attribute; the remaining arguments pass on unchanged.
#define NUV_CF(K, l, U, P, I, th, tp) NUV_CF_##K(l, U, P, I, th, tp)
// Plain values (doubles, ints, bools) go through the shared forwarding macro, followed by the
// common clear.
#define NUV_CF_P(l, U, P, I, th, tp)                                                  \
    NUV_TEXT_FEATURES_PLAIN(TextCharFeatures, l, U, P)                                \
    NUV_CF_CLEAR(U)
// Enumerated values go through the shared forwarding macro, which receives the public type, the
// implementation type and both conversion names.
#define NUV_CF_E(l, U, P, I, th, tp)                                                  \
    NUV_TEXT_FEATURES_ENUMERATED(TextCharFeatures, l, U, P, I, th, tp)                \
    NUV_CF_CLEAR(U)
// Angles cross as degrees: the getter builds an Angle from the implementation's degrees, and the
// setter sends asDegrees(); with no implementation or no assigned value the getter returns false
// and writes nothing.
#define NUV_CF_R(l, U, P, I, th, tp)                                                  \
    bool TextCharFeatures::l(P& value) const                                          \
    {                                                                                 \
        double degrees = 0;                                                           \
        if (!_impl || !_impl->l(degrees))                                             \
            return false;                                                             \
        value = Angle(degrees, Angle::Degrees);                                       \
        return true;                                                                  \
    }                                                                                 \
    void TextCharFeatures::set##U(P const& value)                                     \
    {                                                                                 \
        if (_impl)                                                                    \
            _impl->set##U(value.asDegrees());                                         \
    }                                                                                 \
    NUV_CF_CLEAR(U)
// The getter fails and writes nothing if the implementation reports no font or a null one.
// Otherwise it builds the public font first and then releases the implementation font, so
// releasing earlier would hand __accessCtor a dropped object.
#define NUV_CF_F(l, U, P, I, th, tp)                                                  \
    bool TextCharFeatures::l(P& value) const                                          \
    {                                                                                 \
        nuv::plugin::Font* font = nullptr;                                            \
        if (!_impl || !_impl->l(font) || !font)                                       \
            return false;                                                             \
        value = __accessCtor(*font);                                                  \
        font->release();                                                              \
        return true;                                                                  \
    }                                                                                 \
    void TextCharFeatures::set##U(P const& value)                                     \
    {                                                                                 \
        if (_impl)                                                                    \
            _impl->set##U(__accessImpl(value));                                       \
    }                                                                                 \
    NUV_CF_CLEAR(U)
// The getter fills a local color, tagged none, and converts it only on success. The setter sends
// nothing when the public color has no implementation object, so such a color leaves the attribute
// as it was.
#define NUV_CF_C(l, U, P, I, th, tp)                                                  \
    bool TextCharFeatures::l(P& value) const                                          \
    {                                                                                 \
        nuv::plugin::ArtColor local(kColorTagNone);                                   \
        if (!_impl || !_impl->l(local))                                               \
            return false;                                                             \
        value = __accessCtor(local);                                                  \
        return true;                                                                  \
    }                                                                                 \
    void TextCharFeatures::set##U(P const& value)                                     \
    {                                                                                 \
        if (_impl && __accessImpl(value))                                             \
            _impl->set##U(*__accessImpl(value));                                      \
    }                                                                                 \
    NUV_CF_CLEAR(U)
// Passes the value unchanged in both directions; the getter returns false for an empty handle
// without touching value.
#define NUV_CF_D(l, U, P, I, th, tp)                                                  \
    bool TextCharFeatures::l(P& value) const { return _impl && _impl->l(value); }     \
    void TextCharFeatures::set##U(P const& value)                                     \
    {                                                                                 \
        if (_impl)                                                                    \
            _impl->set##U(value);                                                     \
    }                                                                                 \
    NUV_CF_CLEAR(U)
// The language goes to the host directly, through a wrapper of its own.
#define NUV_CF_L(l, U, P, I, th, tp)                                                  \
    bool TextCharFeatures::l(P& value) const                                          \
    {                                                                                 \
        if (!_impl)                                                                   \
            return false;                                                             \
        bool assigned = false;                                                        \
        int32_t code = ateCharFeatures()->Get##U(&assigned);                          \
        int32_t pub = 0;                                                              \
        /* A code outside the table has no public value: false, nothing written. */   \
        if (!assigned || !languageToPublic(code, pub))                                \
            return false;                                                             \
        value = P(pub);                                                               \
        return true;                                                                  \
    }                                                                                 \
    void TextCharFeatures::set##U(P value)                                            \
    {                                                                                 \
        ATE::Language host;                                                           \
        if (_impl && languageToHost(value, host))                                     \
            ateCharFeatures()->Set##U(host);                                          \
    }                                                                                 \
    void TextCharFeatures::clear##U()                                                 \
    {                                                                                 \
        if (_impl)                                                                    \
            ateCharFeatures()->Clear##U();                                            \
    }

// Defines the getter, setter and clear of every attribute in NUV_CHAR_GETTERS, each by the macro
// its kind letter selects.
NUV_CHAR_GETTERS(NUV_CF)

nuv::plugin::TextCharFeatures* __accessImpl(TextCharFeatures const& handle) { return handle._impl; }

// Builds through the acquiring constructor, so the returned handle holds its own use of impl.
TextCharFeatures __accessCtor(nuv::plugin::TextCharFeatures const& impl) { return TextCharFeatures(impl); }

}  // namespace core
}  // namespace nuv
