// "AI Expand Suite": the art is replaced, at its place, by a group that holds its expanded
// form (a whole copy of a plug-in group's result art, a symbol's definition, or the art itself,
// its top turned into a path when it is text or an instance); the group carries the art's
// unique identifier. The art's mask stays with its expanded form as a whole copy (copyArt): on
// the copy of the art itself, else on the group. A text frame of the text engine becomes the
// outlines of its characters (TextComposer.h), each a path of the group, the first character's
// at the back.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/TextComposer.h"
#include "platform/sdk/AIExpandSuite.h"

namespace host {

namespace {

// The result takes the art's identifier, and a whole copy of its mask when it holds no copy of the
// art itself (which carries one); the art's own mask goes with it, as with any art disposed.
AIErr replace(HostDocument* d, AIArtHandle art, AIArtHandle result, bool takesMask)
{
    if (takesMask)
        d->masks.copy(art, result);
    d->uids.move(art, result);
    d->disposeArt(art);
    return kNoErr;
}

AIErr exExpand(AIArtHandle art, AIExpandFlagValue flags, ASInt32 steps)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("Expand", art, d, n))
        return e;
    if (n->layer || !n->parent || steps < 0)
        return kSPBadParameterError;
    // What the art shows: its result art, or its symbol's definition. Gone, there is nothing to
    // expand it into.
    AIArtHandle source = art;
    if (n->type == kArtTypePluginGroup && n->resultArt)
        source = n->resultArt;
    else if (n->type == kArtTypeSymbol) {
        HostDocument::Resource* r = d->resource(n->symbol, 1u << HostDocument::SymbolResource);
        source = r ? r->art : nullptr;
    }
    if (!d->tree.node(source))
        return nuvFourCC("ART?");
    d->lastExpandFlags = flags;
    AIArtHandle result = d->tree.create(kArtTypeGroup);
    d->tree.place(result, kPaintOrderAbove, art);
    if (n->type == kArtTypeTextFrame && d->text.frame(art)) {
        for (text::GlyphBox const& g : text::glyphBoxes(d->text, art, n->bounds, n->anchor)) {
            AIArtHandle outline = d->tree.create(kArtTypePath);
            ArtNode* o = d->tree.node(outline);
            AIRealRect b = g.cell;
            o->segments = {AIPathSegment{{b.left, b.top}, {b.left, b.top}, {b.left, b.top}, true},
                           AIPathSegment{{b.left, b.bottom}, {b.left, b.bottom}, {b.left, b.bottom}, true},
                           AIPathSegment{{b.right, b.bottom}, {b.right, b.bottom}, {b.right, b.bottom}, true},
                           AIPathSegment{{b.right, b.top}, {b.right, b.top}, {b.right, b.top}, true}};
            o->closed = true;
            d->tree.attach(outline, result, 0);
        }
        return replace(d, art, result, true);
    }
    AIArtHandle copy = d->copyArt(source);
    ArtNode* c = d->tree.node(copy);
    c->definition = false;
    if (c->type == kArtTypeTextFrame || c->type == kArtTypeSymbol) {
        // No longer a frame: the copy of its text goes.
        d->text.frameDisposed(copy);
        AIRealRect b = d->tree.node(art)->bounds;
        c->type = kArtTypePath;
        c->symbol = nullptr;
        c->segments = {AIPathSegment{{b.left, b.top}, {b.left, b.top}, {b.left, b.top}, true},
                       AIPathSegment{{b.right, b.top}, {b.right, b.top}, {b.right, b.top}, true},
                       AIPathSegment{{b.right, b.bottom}, {b.right, b.bottom}, {b.right, b.bottom}, true},
                       AIPathSegment{{b.left, b.bottom}, {b.left, b.bottom}, {b.left, b.bottom}, true}};
        c->closed = true;
    }
    d->tree.attach(copy, result, 0);
    return replace(d, art, result, source != art);
}

}  // namespace

void installExpandSuite() { suiteTable<AIExpandSuite>().Expand = exExpand; }

}  // namespace host
