#pragma once
// The collection walk of the text classes: a new vector, filled from a host iterator (items that
// are null, or whose factory answers null, are left out). A host error midway gives back every
// element taken so far, deletes the vector and passes on.
#include "framework/utils/Vector.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {

class TextArt;

template <typename E>
inline void __disposeElement(E* e)
{
    e->release();
}
// Text art is owned, not counted.
void __disposeElement(TextArt* e);

template <typename E>
struct __TextVectorGuard {
    nuv::utils::Vector<E*>* v;
    ~__TextVectorGuard()
    {
        if (!v)
            return;
        for (E* e : *v)
            if (e)
                __disposeElement(e);
        v->clear();
        delete v;
    }
    nuv::utils::Vector<E*>* take()
    {
        nuv::utils::Vector<E*>* out = v;
        v = nullptr;
        return out;
    }
};

// make(item) answers the element for a non-null item, or null.
template <typename E, typename Iterator, typename Make>
nuv::utils::Vector<E*>* __textWalk(Iterator& it, Make make)
{
    __TextVectorGuard<E> guard{new nuv::utils::Vector<E*>};
    if (!it.IsNull()) {
        while (it.IsNotDone()) {
            auto item = it.Item();
            it.Next();
            if (item.IsNull())
                continue;
            if (E* e = make(item))
                guard.v->push_back(e);
        }
    }
    return guard.take();
}

}  // namespace plugin
}  // namespace nuv
