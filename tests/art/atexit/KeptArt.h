#pragma once
// The plug-in side of the programs that end with an art object still alive: as the application
// starts it makes art in the current document and keeps an object of it in the holder it was
// given, until the program ends or the module goes.
#include <cstdio>
#include <cstdlib>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/Art.h"
#include "framework/core/dispatch/Plugin.h"

class KeptArt {
public:
    typedef nuv::core::Art& (*Holder)();

    KeptArt(nuv::core::Plugin* plugin, Holder holder) : _holder(holder)
    {
        plugin->setPostStartupCallback(nuv::core::__Callback<KeptArt>(this, &KeptArt::keep));
    }

    void keep()
    {
        nuv::core::Art& kept = _holder();
        kept = nuv::core::Art(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr);
        // Without a document's record held there is nothing to show: say so rather than pass.
        nuv::plugin::Art* impl = kept.__impl();
        if (!kept.valid() || !impl || !impl->__documentRecord()) {
            std::fprintf(stderr, "kept art: no object of art in an open document\n");
            std::_Exit(2);
        }
    }

private:
    Holder _holder;
};
