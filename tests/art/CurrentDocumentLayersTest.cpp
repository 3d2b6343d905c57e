/*
 * Tests the public CurrentDocument against a fixture document holding four layers and two
 * artboards. It covers index and title lookups, artboard insertion, the difference between objects
 * the plug-in side lends and clones the public side hands out, and what each query answers once no
 * document is current. Each test reaches the public object through current() and checks results
 * against the fixture host's own records through doc() and the host:: helpers.
 */
#include <memory>
#include <string>

#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/art/Artboard.h"
#include "framework/core/art/DocumentView.h"
#include "framework/core/art/Grid.h"
#include "framework/core/art/Layer.h"
#include "platform/host/DocumentViewSuite.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;

namespace {

// Layers "Layer 1" (frontmost), "Alpha", "ALPHA", "été"; artboards "Cover", "Back".
class CurrentDocumentLayers : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        AILayerHandle l = layer1();
        // Each name is inserted below the layer inserted before it, so the paint order runs Layer
        // 1, Alpha, ALPHA, été at indices 0 to 3, the indices the tests below rely on.
        for (const char* name : {"Alpha", "ALPHA", "été"})
            l = doc().layers.insert(name, l, kPaintOrderBelow);
        // Cover is added first, so it is artboard 0 and Back is artboard 1.
        host::addArtboard(docHandle(), "Cover", AIRealRect{0, 100, 100, 0});
        host::addArtboard(docHandle(), "Back", AIRealRect{200, 100, 300, 0});
    }
    // A missing result becomes "(none)", so an absent lookup can be compared as a string instead
    // of being dereferenced.
    static std::string nameOf(std::unique_ptr<Layer> const& l) { return l ? l->name() : "(none)"; }
    static std::string nameOf(std::unique_ptr<Artboard> const& a) { return a ? a->name() : "(none)"; }
    // Goes past the public wrapper to the plug-in side, whose layer getters return raw pointers it
    // keeps rather than owned clones.
    nuv::plugin::CurrentDocument* implementation() { return nuv::plugin::Illustrator::instance()->currentDocument(); }
};

}  // namespace

TEST_F(CurrentDocumentLayers, CountsAndLookupsByIndex)
{
    CurrentDocument* d = current();
    EXPECT_EQ(4u, d->layerCount());
    EXPECT_EQ("Alpha", nameOf(d->layerAtIndex(1)));
    // Index 4 equals the count, one past the last layer, so no layer comes back.
    EXPECT_EQ("(none)", nameOf(d->layerAtIndex(4)));
    EXPECT_EQ("Layer 1", nameOf(d->firstLayer()));
    EXPECT_EQ("été", nameOf(d->lastLayer()));
    EXPECT_EQ(2u, d->artboardCount());
    EXPECT_EQ("Back", nameOf(d->artboardAtIndex(1)));
    EXPECT_EQ("(none)", nameOf(d->artboardAtIndex(2)));
    // An index far beyond the count, with its top bit set, also gives no artboard instead of
    // reaching some other entry.
    EXPECT_EQ("(none)", nameOf(d->artboardAtIndex(0x80000000u)));
    EXPECT_EQ(1u, d->viewCount());
    ASSERT_TRUE(d->viewAtIndex(0));
    EXPECT_EQ(host::documentView(docHandle()), d->viewAtIndex(0)->aiDocumentViewHandle());
    EXPECT_FALSE(d->viewAtIndex(1));
    // A second view is appended at index 1, while the current view stays the first one opened, as
    // the last check shows.
    AIDocumentViewHandle second = host::openView(docHandle());
    EXPECT_EQ(2u, d->viewCount());
    EXPECT_EQ(second, d->viewAtIndex(1)->aiDocumentViewHandle());
    EXPECT_EQ(host::documentView(docHandle()), d->currentView()->aiDocumentViewHandle());

    // Without layers the last index wraps round and finds nothing.
    while (doc().layers.count())
        doc().deleteLayer(doc().layers.nth(0));
    // After deleting from the front until none are left, every layer query must answer empty.
    EXPECT_EQ(0u, d->layerCount());
    EXPECT_FALSE(d->lastLayer());
    EXPECT_FALSE(d->firstLayer());
    EXPECT_FALSE(d->currentLayer());
}

TEST_F(CurrentDocumentLayers, TitlesExactlyThenWithAsciiCaseFolded)
{
    CurrentDocument* d = current();
    struct Case {
        const char* title;
        const char* found;
        int index;
    } cases[] = {
        {"ALPHA", "ALPHA", 2},    // the exact title wins over the lower index
        {"alpha", "Alpha", 1},    // two match without case: the lower index
        {"layer 1", "Layer 1", 0},
        {"été", "été", 3},
        {"ÉTÉ", nullptr, -1},     // letters outside ASCII must match exactly
        {"Beta", nullptr, -1},
    };
    // Each case is copied and traced by its title, so a failure names the title being looked up.
    for (Case c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<Layer> l = d->layerByTitle(c.title);
        if (!c.found) {
            EXPECT_FALSE(l);
            continue;
        }
        ASSERT_TRUE(l);
        EXPECT_EQ(c.found, l->name());
        // The handle is checked by index, not only by name, because Alpha and ALPHA differ only in
        // case.
        EXPECT_EQ(doc().layers.nth((size_t)c.index), l->aiLayerHandle());
    }
    // Artboard titles match regardless of ASCII case too, and an unknown title gives none.
    EXPECT_EQ("Back", nameOf(d->artboardByTitle("BACK")));
    EXPECT_EQ("Cover", nameOf(d->artboardByTitle("cover")));
    EXPECT_EQ("(none)", nameOf(d->artboardByTitle("Front")));
}

TEST_F(CurrentDocumentLayers, InsertingArtboardsAtTheCountAndAboveIt)
{
    CurrentDocument* d = current();
    Artboard made;
    // Inserting at an index equal to the count (2) appends and fills the out-argument with the new
    // artboard.
    EXPECT_TRUE(d->insertArtboard(2, made));
    EXPECT_FALSE(made.isEmpty());
    EXPECT_EQ(3u, d->artboardCount());
    // With the count now 3 the new artboard is named "Artboard 3"; the next insert makes "Artboard
    // 4" at count 4.
    EXPECT_EQ("Artboard 3", made.name());
    EXPECT_EQ(ArtboardRect::XYWidthHeight(0, -792, 612, 792), made.bounds());
    Artboard kept = made;
    // An index above the count (4 with count 3) fails and must leave the out-argument as it was.
    EXPECT_FALSE(d->insertArtboard(4, made));
    EXPECT_TRUE(made == kept);
    // Inserting at index 0 puts the new artboard in front and shifts Cover, Back and the appended
    // one up by one.
    EXPECT_TRUE(d->insertArtboard(0, made));
    EXPECT_EQ("Artboard 4", d->artboardAtIndex(0)->name());
    EXPECT_EQ("Cover", d->artboardAtIndex(1)->name());
    // The current artboard kept its artboard: it moved to index 1.
    EXPECT_EQ("Cover", nameOf(d->currentArtboard()));
}

TEST_F(CurrentDocumentLayers, TheCachesLendObjectsAndThePublicSideClonesThem)
{
    CurrentDocument* d = current();
    // Each call gives a separate owned clone; the two compare equal because they name the same
    // host layer.
    std::unique_ptr<Layer> one = d->currentLayer();
    std::unique_ptr<Layer> two = d->currentLayer();
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(*one == *two);
    EXPECT_TRUE(one->valid());
    EXPECT_EQ("Layer 1", one->name());

    nuv::plugin::CurrentDocument* impl = implementation();
    // The lent pointer belongs to the plug-in side's cache, so the test never deletes it.
    nuv::plugin::Layer* lent = impl->currentLayer();
    ASSERT_NE(nullptr, lent);
    // Only the artboard cache changes with the current artboard: the lent layer stays usable.
    std::unique_ptr<Artboard> back = d->artboardAtIndex(1);
    d->setCurrentArtboard(*back);
    EXPECT_EQ("Layer 1", lent->name());
    EXPECT_EQ(1, doc().artboards.active());
    EXPECT_EQ("Back", nameOf(d->currentArtboard()));
    EXPECT_TRUE(back->active());

    std::unique_ptr<Layer> alpha = d->layerByTitle("Alpha");
    d->setCurrentLayer(*alpha);
    EXPECT_EQ(doc().layers.nth(1), doc().layers.current());
    EXPECT_EQ("Alpha", nameOf(d->currentLayer()));
    EXPECT_TRUE(alpha->active());
    // The clone of Layer 1 taken before the switch now reports inactive, so active() follows the
    // host's current layer.
    EXPECT_FALSE(one->active());
    EXPECT_EQ(4u, d->layerCount());  // the host's scratch layer went again
    // An empty Layer is ignored, and the current layer stays Alpha.
    d->setCurrentLayer(Layer());
    EXPECT_EQ(doc().layers.nth(1), doc().layers.current());
}

TEST_F(CurrentDocumentLayers, NoDocumentOpen)
{
    CurrentDocument* d = current();
    Grid* grid = d->grid();
    std::unique_ptr<Layer> before = d->firstLayer();
    // With the host's current document cleared, every count below is zero and every lookup empty.
    host.setCurrentDocument(nullptr);
    EXPECT_EQ(0u, d->layerCount());
    EXPECT_EQ(0u, d->artboardCount());
    EXPECT_EQ(0u, d->viewCount());
    EXPECT_FALSE(d->layerAtIndex(0));
    EXPECT_FALSE(d->layerByTitle("Alpha"));
    EXPECT_FALSE(d->firstLayer());
    EXPECT_FALSE(d->lastLayer());
    EXPECT_FALSE(d->currentLayer());
    EXPECT_FALSE(d->artboardAtIndex(0));
    EXPECT_FALSE(d->artboardByTitle("Cover"));
    EXPECT_FALSE(d->currentArtboard());
    EXPECT_FALSE(d->viewAtIndex(0));
    EXPECT_FALSE(d->currentView());
    Artboard none;
    // Insertion fails and leaves the empty out-argument empty.
    EXPECT_FALSE(d->insertArtboard(0, none));
    EXPECT_TRUE(none.isEmpty());
    // Setting a layer with no document open must do nothing harmful; the grid object obtained
    // earlier is still the same one and still answers a spacing of 72.
    d->setCurrentLayer(*before);
    EXPECT_EQ(grid, d->grid());
    EXPECT_EQ(72.0, grid->spacing().spacing);
}
