/*
 * Gives a copyable public handle on a host set of character styles and an iterator that walks it
 * forward. The set handle holds one counted use of its implementation, managed by __TextHandle
 * like the other text handles. The iterator instead holds its own host SDK iterator, made from the
 * implementation's styles when it is built, and has none for an empty set. Each style read through
 * the iterator becomes a new TextCharStyle that the caller owns. The show and move methods pass
 * straight to the implementation.
 */
#include "framework/core/text/TextCharStyleSet.h"

#include "framework/Sources/text/nuvpluginTextCharStyle.h"
#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

// With an empty set no host iterator is made, so the iterator is at its end from the start and ++
// and -- do nothing.
TextCharStyleSet::Iterator::Iterator(TextCharStyleSet const& set)
{
    if (nuv::plugin::TextCharStyleSet* impl = __accessImpl(set))
        _iterator.reset(new ATE::ICharStylesIterator(impl->iCharStyles(), ATE::kForward));
}

TextCharStyleSet::Iterator::Iterator(Iterator const& other)
    : _iterator(other._iterator ? new ATE::ICharStylesIterator(*other._iterator) : nullptr)
{
}

TextCharStyleSet::Iterator::~Iterator() {}

TextCharStyleSet::Iterator& TextCharStyleSet::Iterator::operator=(Iterator const& other)
{
    if (&other != this)
        _iterator.reset(other._iterator ? new ATE::ICharStylesIterator(*other._iterator) : nullptr);
    return *this;
}

// Two iterators without a host iterator compare equal, and one with and one without never do;
// otherwise the host iterators decide.
bool TextCharStyleSet::Iterator::operator==(Iterator const& other) const
{
    if (!_iterator || !other._iterator)
        return !_iterator && !other._iterator;
    return *_iterator == *other._iterator;
}

bool TextCharStyleSet::Iterator::operator!=(Iterator const& other) const { return !(*this == other); }

TextCharStyleSet::Iterator& TextCharStyleSet::Iterator::operator++()
{
    if (_iterator)
        _iterator->Next();
    return *this;
}

TextCharStyleSet::Iterator& TextCharStyleSet::Iterator::operator--()
{
    if (_iterator)
        _iterator->Previous();
    return *this;
}

TextCharStyleSet::Iterator TextCharStyleSet::Iterator::operator++(int)
{
    Iterator copy(*this);
    ++copy;
    return Iterator(copy);
}

TextCharStyleSet::Iterator TextCharStyleSet::Iterator::operator--(int)
{
    Iterator copy(*this);
    --copy;
    return Iterator(copy);
}

bool TextCharStyleSet::Iterator::atEnd() const { return !_iterator || _iterator->IsDone(); }

std::unique_ptr<TextCharStyle> TextCharStyleSet::Iterator::style() const
{
    if (atEnd())
        return std::unique_ptr<TextCharStyle>();
    // The block ends the temporary host style wrapper once its reference is acquired. That
    // acquired use then goes to single, which builds the public style, whose constructor takes its
    // own use, and then releases the one taken here.
    nuv::plugin::TextCharStyle* impl = nullptr;
    {
        ATE::ICharStyle current = _iterator->Item();
        impl = nuv::plugin::TextCharStyle::acquire(current.GetRef());
    }
    return __TextHandle::single<TextCharStyle>(impl);
}

TextCharStyleSet::TextCharStyleSet() : _impl(nullptr) {}

TextCharStyleSet::TextCharStyleSet(nuv::plugin::TextCharStyleSet const& impl) : _impl(nuv::plugin::TextCharStyleSet::acquire(impl.ref())) {}

TextCharStyleSet::TextCharStyleSet(TextCharStyleSet const& other) : _impl(nuv::plugin::TextCharStyleSet::acquire(other._impl)) {}

TextCharStyleSet::~TextCharStyleSet() { __TextHandle::drop(_impl); }

TextCharStyleSet& TextCharStyleSet::operator=(TextCharStyleSet const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextCharStyleSet::operator==(TextCharStyleSet const& other) const { return _impl == other._impl; }

bool TextCharStyleSet::operator!=(TextCharStyleSet const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ICharStyles> TextCharStyleSet::ateCharStyleSet() const { return __TextHandle::wrapper<ATE::ICharStyles>(_impl); }

bool TextCharStyleSet::isEmpty() const { return _impl == nullptr; }

// -1 marks an empty handle, so it stays apart from any count the host gives.
int TextCharStyleSet::size() const { return _impl ? _impl->size() : -1; }

// A fresh iterator at the first style; advance it with ++ and stop when atEnd() is true.
TextCharStyleSet::Iterator TextCharStyleSet::begin() const { return Iterator(*this); }

void TextCharStyleSet::showAllStyles() const
{
    if (_impl)
        _impl->showAllStyles();
}

void TextCharStyleSet::showOnlyUnreferencedStyles() const
{
    if (_impl)
        _impl->showOnlyUnreferencedStyles();
}

// Does nothing when the set or the range is empty.
void TextCharStyleSet::showOnlyStylesReferencedIn(TextRange const& range)
{
    if (_impl && !range.isEmpty())
        _impl->showOnlyStylesReferencedIn(__accessImpl(range));
}

// The index goes to the host unchanged; an empty set or style does nothing.
void TextCharStyleSet::moveStyleTo(TextCharStyle const& style, int index)
{
    if (_impl && !style.isEmpty())
        _impl->moveStyleTo(__accessImpl(style), index);
}

nuv::plugin::TextCharStyleSet* __accessImpl(TextCharStyleSet const& handle) { return handle._impl; }

TextCharStyleSet __accessCtor(nuv::plugin::TextCharStyleSet const& impl) { return TextCharStyleSet(impl); }

}  // namespace core
}  // namespace nuv
