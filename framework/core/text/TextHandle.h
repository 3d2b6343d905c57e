#pragma once
// Private to the text classes' .cpp files: the public side of the interned pattern. A public text
// handle holds one use of its implementation object (null: empty); these helpers are its copy,
// assignment and destruction, and the hand-over of implementation results: a single result's use
// goes to a new public object, a collection's uses to new public objects in order (null elements
// skipped) and the implementation's vector is deleted.
#include <memory>
#include <vector>

#include "framework/utils/Vector.h"

namespace nuv {
namespace core {

struct __TextHandle {
    template <typename Impl>
    static void assign(Impl*& mine, Impl* theirs)
    {
        if (mine)
            mine->release();
        mine = nullptr;
        mine = Impl::acquire(theirs);
    }

    template <typename Impl>
    static void drop(Impl*& mine)
    {
        Impl* old = mine;
        mine = nullptr;
        if (old)
            old->release();
    }

    template <typename Pub, typename Impl>
    static std::unique_ptr<Pub> single(Impl* impl)
    {
        std::unique_ptr<Pub> out;
        if (!impl)
            return out;
        struct Giveback {
            Impl* impl;
            ~Giveback() { impl->release(); }
        } giveback{impl};
        out.reset(new Pub(*impl));
        return out;
    }

    template <typename Pub, typename Impl>
    static std::vector<std::unique_ptr<Pub>> collection(nuv::utils::Vector<Impl*>* elements)
    {
        std::vector<std::unique_ptr<Pub>> out;
        if (!elements)
            return out;
        std::unique_ptr<nuv::utils::Vector<Impl*>> owned(elements);
        for (Impl*& e : *owned) {
            if (!e)
                continue;
            Impl* taken = e;
            e = nullptr;
            out.push_back(single<Pub>(taken));
        }
        owned->clear();
        return out;
    }

    // A new host SDK wrapper on the implementation's host object, or null.
    template <typename Wrapper, typename Impl>
    static std::unique_ptr<Wrapper> wrapper(Impl* impl)
    {
        return impl ? std::unique_ptr<Wrapper>(new Wrapper(impl->wrapper())) : std::unique_ptr<Wrapper>();
    }
};

}  // namespace core
}  // namespace nuv
