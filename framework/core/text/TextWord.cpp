/*
 * A reference-shared handle on a plugin word object: the constructors acquire it, the destructor
 * drops it, assignment goes through __TextHandle::assign, and equality compares the implementation
 * pointers. A default handle holds null, which isEmpty reports.
 */
#include "framework/core/text/TextWord.h"

#include "framework/Sources/text/nuvpluginTextWord.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextWord::TextWord() : _impl(nullptr) {}

TextWord::TextWord(nuv::plugin::TextWord const& impl) : _impl(nuv::plugin::TextWord::acquire(impl.ref())) {}

// Copying acquires the same implementation object rather than making a new one, so both handles
// compare equal.
TextWord::TextWord(TextWord const& other) : _impl(nuv::plugin::TextWord::acquire(other._impl)) {}

TextWord::~TextWord() { __TextHandle::drop(_impl); }

TextWord& TextWord::operator=(TextWord const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextWord::operator==(TextWord const& other) const { return _impl == other._impl; }

bool TextWord::operator!=(TextWord const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IWordsIterator> TextWord::ateWord() const { return __TextHandle::wrapper<ATE::IWordsIterator>(_impl); }

bool TextWord::isEmpty() const { return _impl == nullptr; }

nuv::plugin::TextWord* __accessImpl(TextWord const& handle) { return handle._impl; }

TextWord __accessCtor(nuv::plugin::TextWord const& impl) { return TextWord(impl); }

}  // namespace core
}  // namespace nuv
