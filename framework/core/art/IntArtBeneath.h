#pragma once
// What the host frees with an object, as far as the framework has registered it: a group's art
// below it, a plug-in group's edit and result art, a layer's art and sublayers, a symbol's
// definition and instances, a pattern's art, the art of the masks of all of it. Gathered while
// the host still has it and retired once the host has freed it: every object of it answers as
// disposed and its entry is off its key, so that new art or a new layer given a freed value
// starts its own. The walk follows the subtree, and nothing is asked while nothing is registered.
// A closed document's art is found by the document the host holds it in, not gathered.
#include <vector>

#include "framework/core/art/IntArtDocument.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIPluginMessages.h"

struct AIArtSuite;

namespace nuv {
namespace plugin {
class Art;
}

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

    // A closed document's art: every object of it answers as disposed, its key is free and it
    // lets go of its document, wherever the key went (an expand moves it), whichever document is
    // current now. Nothing is held across the notices of a close.
    static void retireDocument(AIDocumentHandle document);
    static void retireDocument(__IntArtDocument* record);

    // The open record of document, made when it has none; the caller holds it.
    static __IntArtDocument* __openRecord(AIDocumentHandle document);
    static void __holdDocument(__IntArtDocument* record);
    // One hold fewer; the last lets the record go, and an open one leaves the index with it.
    static void __releaseDocument(__IntArtDocument* record);

    // An object made from a handle has just been registered, or joined while it did not know its
    // document: while the host answers for the current document, it tells whether that document
    // holds the art (at most two calls). Whatever then happens to the art, the object ends with
    // that document. An object of another document's art stays undecided.
    static void __placeReached(nuv::plugin::Art* impl);
    // The live undecided objects ask the host whether the current document holds their art; those
    // it holds are that document's from now on. Each is asked at most once while one document is
    // current. Runs as a document is about to close (the host makes it current for that notice),
    // before any handler can make another current; after the handlers, if it is current again;
    // and as the framework closes a document (closing), if it is current, so also without a
    // notice. With closing given, nothing is asked unless it is the current document.
    static void __placeInCurrentDocument(AIDocumentHandle closing = nullptr);
    // The art of every document with objects that the host no longer lists ends now. The
    // document the host names current is open, whatever its list answers; while it is the only
    // one with objects, no list is walked, else the list is walked once. Runs as each message
    // reaches the plug-in, before any handler can make art at a value the host freed with a
    // closed document, and as a close the plug-in made returns: so whoever closes a document,
    // and whatever its notices' handlers do, its art ends with it.
    static void __documentsGone();

    // The host has just made art at the framework's request (new art, a duplicate, point text,
    // an instance, an expand's result, placed art, a definition, a layer's group): what the
    // framework still holds at the values of it and everything below it is of art freed behind
    // it, and ends, so that new art never joins an object of other art.
    static void __madeNew(ArtObject* art);
    // The same for the art of art's mask, just made or copied.
    static void __madeNewMask(ArtObject* art);
    // The same for a pattern's or symbol's art, just set.
    static void __madeNewDefinition(AIPatternHandle pattern);
    // The same for a new layer's group (and the stale layer object at its handle).
    static void __madeNewLayer(AILayerHandle layer);

private:
    __IntArtBeneath(__IntArtBeneath const&);
    __IntArtBeneath& operator=(__IntArtBeneath const&);

    void __note(AIArtSuite* s, ArtObject* art);

    std::vector<ArtObject*> _art;
    std::vector<_t_AILayerOpaque*> _layers;
};

}  // namespace core
}  // namespace nuv
