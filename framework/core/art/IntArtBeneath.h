#pragma once
// What the host frees with an object, as far as the framework has registered it: a group's art
// below it, a plug-in group's edit and result art, a layer's art and sublayers, a symbol's
// definition and instances, a pattern's art, the art of the masks of all of it. Gathered while
// the host still has it and retired once the host has freed it: every object of it answers as
// disposed and its entry is off its key, so that new art or a new layer given a freed value
// starts its own. The walk follows the subtree, and nothing is asked while nothing is registered.
// A closed document's art is found by the document the host holds it in, not gathered.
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
    // Each gathered object answers as disposed from now on, and its key is free.
    void retire();

    // A closed document's art: every object of it answers as disposed and its key is free,
    // wherever the key went (an expand moves it), whichever document is current now. Nothing is
    // held across the notices of a close.
    static void retireDocument(AIDocumentHandle document);
    // An object's art is known to be in document: its close is looked for from now on.
    static void __noteDocument(AIDocumentHandle document);
    // The live objects whose document the framework does not know (made from a handle, which
    // may be any document's) ask the host whether it holds their art in the current document;
    // those it holds are that document's from now on. The host answers for the current
    // document's art only, so this runs as a document is about to close (the host makes it
    // current for that notice), before any handler can make another current, and as the
    // framework closes a document (closing), if it is current: so also without a notice. With
    // closing given, nothing is asked unless it is the current document.
    static void __placeInCurrentDocument(AIDocumentHandle closing = nullptr);
    // The art of every noted document the host no longer lists ends now, after one walk of the
    // host's list. Runs as each message reaches the plug-in, before any handler can make art at
    // a value the host freed with a closed document, and as a close the plug-in made returns:
    // so whoever closes a document, and whatever its notices' handlers do, its art ends with it.
    static void __documentsGone();

private:
    __IntArtBeneath(__IntArtBeneath const&);
    __IntArtBeneath& operator=(__IntArtBeneath const&);

    void __note(AIArtSuite* s, ArtObject* art);

    std::vector<ArtObject*> _art;
    std::vector<_t_AILayerOpaque*> _layers;
};

}  // namespace core
}  // namespace nuv
