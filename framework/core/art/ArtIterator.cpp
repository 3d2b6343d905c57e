#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntArtIterData.h"

namespace nuv {
namespace core {

Art::Iterator::Iterator(Art const& art) : __data(new __IntArtIterData)
{
    if (art.isEmpty())
        return;
    // A registration of its own keeps the start's implementation alive as long as the iterator.
    __data->start = new Art(art);
    __data->iterator = new nuv::plugin::ArtIterator(__data->start->__impl());
}

Art::Iterator::Iterator(Iterator const& other) : __data(new __IntArtIterData)
{
    if (other.__data->iterator)
        __data->iterator = new nuv::plugin::ArtIterator(*other.__data->iterator);
}

Art::Iterator& Art::Iterator::operator=(Iterator const& other)
{
    if (this == &other)
        return *this;
    delete __data->iterator;
    __data->iterator = other.__data->iterator ? new nuv::plugin::ArtIterator(*other.__data->iterator) : nullptr;
    return *this;
}

Art::Iterator::~Iterator() { delete __data; }

bool Art::Iterator::atEnd() const { return !__data->iterator || __data->iterator->atEnd(); }

Art::Iterator& Art::Iterator::operator++()
{
    if (__data->iterator)
        ++*__data->iterator;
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
    if (__data->iterator)
        --*__data->iterator;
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
    nuv::plugin::ArtIterator* a = __data->iterator;
    nuv::plugin::ArtIterator* b = other.__data->iterator;
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool Art::Iterator::operator!=(Iterator const& other) const { return !operator==(other); }

Art* Art::Iterator::art() const
{
    nuv::plugin::Art* current = __data->iterator ? __data->iterator->art() : nullptr;
    if (!current)
        return nullptr;
    // The start disposed meanwhile: a copy would join whatever art took its handle value since,
    // so the answer shares the start's own (invalid) implementation.
    if (!current->__validFlag())
        return __data->start && current == __data->start->__impl() ? new Art(*__data->start) : nullptr;
    nuv::plugin::Art* copy = current->clone();
    Art* a = new Art(copy);
    if (a->isEmpty()) {
        delete copy;
        delete a;
        return nullptr;
    }
    return a;
}

}  // namespace core
}  // namespace nuv
