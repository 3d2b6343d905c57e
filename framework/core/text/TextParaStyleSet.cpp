/*
 * Implements the public handle of a paragraph-style collection and its iterator. The set shares a
 * plugin object between copies, like the other text handles. It forwards size, view changes and
 * reordering to that object once the handle and any argument are found non-empty. An iterator owns
 * an ATE iterator made forward over the collection's iParaStyles; without a set object it holds
 * none and behaves as already at its end. Styles read through the iterator become new public
 * handles acquired from the current host item.
 */
#include "framework/core/text/TextParaStyleSet.h"

#include "framework/Sources/text/nuvpluginTextParaStyle.h"
#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextParaStyleSet::Iterator::Iterator(TextParaStyleSet const& set)
{
    // Only a non-empty set gets a host iterator; otherwise _iterator stays null and atEnd answers
    // true.
    if (nuv::plugin::TextParaStyleSet* impl = __accessImpl(set))
        _iterator.reset(new ATE::IParaStylesIterator(impl->iParaStyles(), ATE::kForward));
}

// Copies the ATE iterator object when there is one; a null one stays null.
TextParaStyleSet::Iterator::Iterator(Iterator const& other)
    : _iterator(other._iterator ? new ATE::IParaStylesIterator(*other._iterator) : nullptr)
{
}

TextParaStyleSet::Iterator::~Iterator() {}

TextParaStyleSet::Iterator& TextParaStyleSet::Iterator::operator=(Iterator const& other)
{
    if (&other != this)
        _iterator.reset(other._iterator ? new ATE::IParaStylesIterator(*other._iterator) : nullptr);
    return *this;
}

bool TextParaStyleSet::Iterator::operator==(Iterator const& other) const
{
    // Two iterators without a host iterator compare equal, and one with and one without compare
    // unequal; otherwise the host iterators decide.
    if (!_iterator || !other._iterator)
        return !_iterator && !other._iterator;
    return *_iterator == *other._iterator;
}

bool TextParaStyleSet::Iterator::operator!=(Iterator const& other) const { return !(*this == other); }

TextParaStyleSet::Iterator& TextParaStyleSet::Iterator::operator++()
{
    if (_iterator)
        _iterator->Next();
    return *this;
}

TextParaStyleSet::Iterator& TextParaStyleSet::Iterator::operator--()
{
    if (_iterator)
        _iterator->Previous();
    return *this;
}

TextParaStyleSet::Iterator TextParaStyleSet::Iterator::operator++(int)
{
    // The step is made on the copy, which is then returned; this iterator is not stepped here.
    Iterator copy(*this);
    ++copy;
    return Iterator(copy);
}

TextParaStyleSet::Iterator TextParaStyleSet::Iterator::operator--(int)
{
    Iterator copy(*this);
    --copy;
    return Iterator(copy);
}

bool TextParaStyleSet::Iterator::atEnd() const { return !_iterator || _iterator->IsDone(); }

std::unique_ptr<TextParaStyle> TextParaStyleSet::Iterator::style() const
{
    if (atEnd())
        return std::unique_ptr<TextParaStyle>();
    nuv::plugin::TextParaStyle* impl = nullptr;
    {
        // The block ends the temporary IParaStyle before the handle is built, leaving only the
        // hold taken by acquire.
        ATE::IParaStyle current = _iterator->Item();
        impl = nuv::plugin::TextParaStyle::acquire(current.GetRef());
    }
    return __TextHandle::single<TextParaStyle>(impl);
}

TextParaStyleSet::TextParaStyleSet() : _impl(nullptr) {}

TextParaStyleSet::TextParaStyleSet(nuv::plugin::TextParaStyleSet const& impl) : _impl(nuv::plugin::TextParaStyleSet::acquire(impl.ref())) {}

TextParaStyleSet::TextParaStyleSet(TextParaStyleSet const& other) : _impl(nuv::plugin::TextParaStyleSet::acquire(other._impl)) {}

TextParaStyleSet::~TextParaStyleSet() { __TextHandle::drop(_impl); }

TextParaStyleSet& TextParaStyleSet::operator=(TextParaStyleSet const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextParaStyleSet::operator==(TextParaStyleSet const& other) const { return _impl == other._impl; }

bool TextParaStyleSet::operator!=(TextParaStyleSet const& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaStyles> TextParaStyleSet::ateParaStyleSet() const { return __TextHandle::wrapper<ATE::IParaStyles>(_impl); }

bool TextParaStyleSet::isEmpty() const { return _impl == nullptr; }

// -1 tells an empty handle apart from a collection that shows no styles, which answers 0.
int TextParaStyleSet::size() const { return _impl ? _impl->size() : -1; }

TextParaStyleSet::Iterator TextParaStyleSet::begin() const { return Iterator(*this); }

void TextParaStyleSet::showAllStyles() const
{
    if (_impl)
        _impl->showAllStyles();
}

void TextParaStyleSet::showOnlyUnreferencedStyles() const
{
    if (_impl)
        _impl->showOnlyUnreferencedStyles();
}

void TextParaStyleSet::showOnlyStylesReferencedIn(TextRange const& range)
{
    if (_impl && !range.isEmpty())
        _impl->showOnlyStylesReferencedIn(__accessImpl(range));
}

void TextParaStyleSet::moveStyleTo(TextParaStyle const& style, int index)
{
    // The index goes to the host unchecked.
    if (_impl && !style.isEmpty())
        _impl->moveStyleTo(__accessImpl(style), index);
}

nuv::plugin::TextParaStyleSet* __accessImpl(TextParaStyleSet const& handle) { return handle._impl; }

TextParaStyleSet __accessCtor(nuv::plugin::TextParaStyleSet const& impl) { return TextParaStyleSet(impl); }

}  // namespace core
}  // namespace nuv
