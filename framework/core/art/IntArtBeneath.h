#pragma once
// What the host frees with an object, as far as the framework has registered it: a group's art
// below it, a plug-in group's edit and result art, a layer's art and sublayers, a symbol's
// definition and instances, a pattern's art, the art of the masks of all of it, a closing
// document's art. Gathered while the host still has it and retired once the host has freed it:
// every object of it answers as disposed and its entry is off its key, so that new art or a new
// layer given a freed value starts its own. The walk follows the subtree, and nothing is asked
// while nothing is registered.
#include <vector>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIPluginMessages.h"

struct AIArtSuite;

namespace nuv {
namespace core {

class __IntArtBeneath {
public:
    __IntArtBeneath() {}

    // The registered art and layers below root and its mask's, and root's own when withRoot
    // (every caller frees root, so its mask goes in any case).
    void gather(ArtObject* root, bool withRoot);
    // What goes with a pattern: its art with the art below it (a symbol's definition), and a
    // symbol's instances with their masks (those in the document's layers, and registered ones
    // wherever they are).
    void gatherPattern(AIPatternHandle pattern);
    // The art of art's mask, with the art below it.
    void gatherMask(ArtObject* art);
    // The registered art of the current document, which the host frees when it closes.
    void gatherDocument();
    // Each gathered object answers as disposed from now on, and its key is free.
    void retire();

private:
    __IntArtBeneath(__IntArtBeneath const&);
    __IntArtBeneath& operator=(__IntArtBeneath const&);

    void __note(AIArtSuite* s, ArtObject* art);

    std::vector<ArtObject*> _art;
    std::vector<_t_AILayerOpaque*> _layers;
};

}  // namespace core
}  // namespace nuv
