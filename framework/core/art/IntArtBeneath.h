#pragma once
// What the host frees with an object, as far as the framework has registered it: a group's art
// below it, a plug-in group's edit and result art, a layer's art and sublayers, a symbol's
// definition and instances, a pattern's art, the art of the masks of all of it. Gathered while
// the host still has it and retired once the host has freed it: every object of it answers as
// disposed and its entry is off its key, so that new art or a new layer given a freed value
// starts its own. The walk follows the subtree, and nothing is asked while nothing is registered.
// A closed document's art is found by the document the host holds it in, not gathered.
#include <cstdint>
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

    // An object reached by its handle (just made from it, or about to be joined there) asks the
    // host, while it answers for the current document, unless it is that document's already (at
    // most two calls). An undecided one that the document holds is its from now on, whatever
    // then happens to the art; it is asked again at its next reach (the user may have drawn at
    // its value since). Another document's object, when the current one holds art at its value,
    // is of art freed behind the framework: it ends, false is answered, and holder names the
    // document, whose art needs an object of its own.
    static bool __reached(nuv::plugin::Art* impl, AIDocumentHandle* holder = nullptr);
    // registered is about to be joined by an object of its handle. holder names the document the
    // host said holds the art, or is null when it has not said; then registered is reached. False
    // when registered ended (another document's, its value now holder's art): holder then names
    // the document, and the joining object takes the handle. An undecided one is holder's.
    static bool __joins(nuv::plugin::Art* registered, AIDocumentHandle& holder);
    // impl's art was freed behind the framework: it answers as disposed, is off its key if it
    // holds it, and has no document.
    static void __end(nuv::plugin::Art* impl);
    // The live undecided objects ask the host whether the current document holds their art; those
    // it holds are that document's from now on. Each is asked at most once while one document is
    // current. Runs as a document is about to close (the host makes it current for that notice),
    // before any handler can make another current; after the handlers, if it is current again;
    // and as the framework closes a document (closing), if it is current, so also without a
    // notice. With closing given, nothing is asked unless it is the current document.
    static void __placeInCurrentDocument(AIDocumentHandle closing = nullptr);
    // How many times those asks walked the registry: a walk that would ask nothing is skipped.
    static std::uint64_t __undecidedWalks();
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

    // The current document has just opened (its opened notice, before any handler): the same for
    // all its art, that of its layers and its symbols' and patterns' definitions, walked once.
    static void __documentOpened();
    // A document the framework has the host make or open: made before the call, opened() as it
    // returns with the document. A document that was not open before and that no opened notice
    // reached is taken as opened then, while it is current. Nothing is asked while no object is
    // held.
    class Opening {
    public:
        Opening();
        ~Opening();
        void opened(AIDocumentHandle document);

    private:
        Opening(Opening const&);
        Opening& operator=(Opening const&);

        // Objects were held, and _open lists the documents open before the call.
        bool _known;
        std::vector<AIDocumentHandle> _open;
    };

private:
    __IntArtBeneath(__IntArtBeneath const&);
    __IntArtBeneath& operator=(__IntArtBeneath const&);

    void __note(AIArtSuite* s, ArtObject* art);

    std::vector<ArtObject*> _art;
    std::vector<_t_AILayerOpaque*> _layers;
};

}  // namespace core
}  // namespace nuv
