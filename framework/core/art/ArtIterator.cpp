/*
 * Walks an art object's siblings both ways by keeping three registered Art values: prior, current
 * and next. The constructor fills all three from the starting art, and each step shifts them one
 * place and asks the host for only one new neighbour. Stepping past an end leaves current empty
 * while the slot behind still holds the last art, so stepping back returns to it.
 */
#include <memory>

#include "framework/core/art/Art.h"
#include "framework/core/art/IntArtIterData.h"

namespace nuv {
namespace core {

namespace {

// The neighbour of art that step answers, registered; empty where there is none.
Art neighbour(Art* (Art::*step)() const, Art const& art)
{
    // The member function returns a new heap Art; the unique_ptr frees it once it has been copied
    // into the returned value, which shares the registered implementation.
    std::unique_ptr<Art> n(art.isEmpty() ? nullptr : (art.*step)());
    return n ? *n : Art();
}

// One step towards ahead: behind takes the art stood on, and the neighbour beyond the new
// position is asked for. Nothing at an end.
void step(Art& behind, Art& current, Art& ahead, Art* (Art::*beyond)() const)
{
    // Already past an end with nothing beyond: returning leaves behind untouched, so a step the
    // other way still finds the last art.
    if (current.isEmpty() && ahead.isEmpty())
        return;
    behind = current;
    current = ahead;
    ahead = neighbour(beyond, current);
}

}  // namespace

Art::Iterator::Iterator(Art const& art) : __data(new __IntArtIterData)
{
    if (art.isEmpty())
        return;
    __data->current = art;
    __data->prior = neighbour(&Art::priorSibling, art);
    __data->next = neighbour(&Art::sibling, art);
}

Art::Iterator::Iterator(Iterator const& other) : __data(new __IntArtIterData(*other.__data)) {}

Art::Iterator& Art::Iterator::operator=(Iterator const& other)
{
    if (this != &other)
        *__data = *other.__data;
    return *this;
}

Art::Iterator::~Iterator() { delete __data; }

bool Art::Iterator::atEnd() const
{
    if (!__data->prior.isEmpty())
        return __data->current.isEmpty() && __data->next.isEmpty();
    return __data->current.isEmpty();
}

Art::Iterator& Art::Iterator::operator++()
{
    step(__data->prior, __data->current, __data->next, &Art::sibling);
    return *this;
}

Art::Iterator Art::Iterator::operator++(int)
{
    Iterator copy(*this);
    ++*this;
    return copy;
}

Art::Iterator& Art::Iterator::operator--()
{
    step(__data->next, __data->current, __data->prior, &Art::priorSibling);
    return *this;
}

Art::Iterator Art::Iterator::operator--(int)
{
    Iterator copy(*this);
    --*this;
    return copy;
}

bool Art::Iterator::operator==(Iterator const& other) const
{
    __IntArtIterData const& a = *__data;
    __IntArtIterData const& b = *other.__data;
    // All three slots are compared, so an iterator past the last art (prior holds it) differs from
    // one begun on empty art (all empty).
    return a.prior == b.prior && a.current == b.current && a.next == b.next;
}

bool Art::Iterator::operator!=(Iterator const& other) const { return !operator==(other); }

// Each call gives a new Art that the caller must delete.
Art* Art::Iterator::art() const { return __data->current.isEmpty() ? nullptr : new Art(__data->current); }

}  // namespace core
}  // namespace nuv
