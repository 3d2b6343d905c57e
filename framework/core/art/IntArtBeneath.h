#pragma once
// What the host frees with an object, as far as the framework has registered it: a group's art
// below it, a plug-in group's edit and result art, a layer's art and sublayers, a symbol's
// definition and instances, a pattern's art, the art of the masks of all of it, a closing
// document's art. Gathered while the host still has it and retired once the host has freed it:
// every object of it answers as disposed and its entry is off its key, so that new art or a new
// layer given a freed value starts its own. The walk follows the subtree, and nothing is asked
// while nothing is registered.
#include <utility>
#include <vector>

#include "framework/core/foundation/RefCountWrapper.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIPluginMessages.h"

struct AIArtSuite;

namespace nuv {
namespace plugin {
class Art;
class Layer;
}  // namespace plugin
namespace core {

class __IntArtBeneath {
public:
    __IntArtBeneath() : _closing(nullptr) {}
    // Lets go of what is still gathered without retiring it (the host kept it).
    ~__IntArtBeneath();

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
    // Each gathered object answers as disposed from now on, and its key is free. Gathering holds
    // each object's registry entry, not its key: an object made meanwhile at a value the host
    // freed has an entry of its own, which stays as it is.
    void retire();

    // The document is closing: what was gathered is retired as the first message reaches the
    // plug-in after the host has let the document go, before a handler can make art at a value
    // the host freed with it, or at closed() when no message came.
    void retireWhenClosed(AIDocumentHandle document);
    // The close is over: what is left is retired when the document closed, else let go.
    void closed(bool done);
    // A message is arriving: closes under way whose document has gone retire now.
    static void __messageArriving();

private:
    typedef __RefCountWrapper<ArtObject*, nuv::plugin::Art> ArtWrapper;
    typedef __RefCountWrapper<_t_AILayerOpaque*, nuv::plugin::Layer> LayerWrapper;

    __IntArtBeneath(__IntArtBeneath const&);
    __IntArtBeneath& operator=(__IntArtBeneath const&);

    void __note(AIArtSuite* s, ArtObject* art);
    void __noteArt(ArtObject* art);
    void __noteLayer(_t_AILayerOpaque* layer);
    void __letGo();
    void __stopWaiting();

    std::vector<std::pair<ArtObject*, std::pair<ArtWrapper*, int>*>> _art;
    std::vector<std::pair<_t_AILayerOpaque*, std::pair<LayerWrapper*, int>*>> _layers;
    AIDocumentHandle _closing;
};

}  // namespace core
}  // namespace nuv
