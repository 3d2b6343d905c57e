/*
 * Exercises the Document wrapper and the host application's document list against the host model
 * set up by the fixtures. Document objects built on one host handle share a single implementation
 * kept in the document registry. That registry counts one entry per wrapper, copies included, and
 * its map returns to null once the last wrapper is gone. The tests check several behaviours: empty
 * and host-closed documents answer defaults without reaching the host, lookups by index stop at
 * the count, preset values are converted into the host's new-document record, and documents can be
 * created from presets or preset names.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include "framework/core/art/Document.h"
#include "framework/core/art/IntDocData.h"
#include "framework/core/paint/ArtStyle.h"
#include "framework/core/paint/Symbol.h"
#include "framework/core/vocabulary/DocumentPresetConversions.h"
#include "platform/host/Host.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;
typedef __IntDocData::Registry DocRegistry;

class Documents : public DocumentFixture {
protected:
    // The files go first, then the base teardown deletes the application object, and only after
    // that must the document registry's map be null.
    void TearDown() override
    {
        for (std::string const& f : made)
            std::remove(f.c_str());
        DocumentFixture::TearDown();
        EXPECT_EQ(nullptr, DocRegistry::__map);
    }
    // Writes a one-line file under the test temp directory and records it for removal in TearDown;
    // the name is appended to the directory as it stands.
    std::string file(const char* name)
    {
        std::string p = ::testing::TempDir() + name;
        std::ofstream(p) << "document\n";
        made.push_back(p);
        return p;
    }
    std::vector<std::string> made;
};

class DocumentPreset : public Documents {};

// Every wrapper counts separately in the registry: a, b and the copy c give three entries for the
// one handle.
TEST_F(Documents, HandlesShareOneImplementation)
{
    AIDocumentHandle h = docHandle();
    {
        Document a(h);
        {
            Document b(h);
            Document c(b);
            EXPECT_EQ(a.__impl(), b.__impl());
            EXPECT_EQ(3, DocRegistry::count(h));
            EXPECT_EQ(a, c);
            // Self-assignment must leave the count at 3, neither dropping the entry nor adding
            // another.
            c = c;
            EXPECT_EQ(3, DocRegistry::count(h));
        }
        // The inner scope destroyed b and c, so only a's entry is left.
        EXPECT_EQ(1, DocRegistry::count(h));
        EXPECT_TRUE(a.exists());
        EXPECT_EQ(h, a.aiDocumentHandle());
    }
    EXPECT_EQ(nullptr, DocRegistry::__map);

    // A null handle never enters the registry; the map is still null after all these calls.
    Document empty(static_cast<AIDocumentHandle>(nullptr));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.exists());
    EXPECT_EQ("", empty.url());
    EXPECT_EQ(0u, empty.artStyleCount());
    EXPECT_EQ(0u, empty.symbolDefCount());
    EXPECT_EQ(nullptr, empty.artStyleAtIndex(0));
    // Save, print and close on the empty document do nothing; the application still holds exactly
    // its one document.
    empty.save();
    empty.print(true);
    empty.close();
    EXPECT_EQ(Document(), empty);
    EXPECT_NE(Document(h), empty);
    EXPECT_EQ(nullptr, DocRegistry::__map);
    EXPECT_EQ(1u, app->documentCount());
}

TEST_F(Documents, OperationsOnAnOpenDocument)
{
    // The space in the name shows up percent-encoded in the url below.
    std::string path = file("doc one.ai");
    AIDocumentHandle first = docHandle();
    AIDocumentHandle opened = host.openDocument(path);
    ASSERT_TRUE(opened);
    Document d(opened);
    EXPECT_EQ("file://" + ::testing::TempDir() + "doc%20one.ai", d.url());
    // The fixture's first document was never opened from a file, so its url is empty.
    EXPECT_EQ("", Document(first).url());

    d.print(true);
    d.print(false);
    // Two print calls, one with and one without the dialog flag, give two prints on the host
    // document.
    EXPECT_EQ(2, opened->prints);
    EXPECT_EQ(3, opened->printDialogStatus);

    Document(first).activate();
    EXPECT_EQ(first, host.currentDocument());
    d.activate();
    EXPECT_EQ(opened, host.currentDocument());
    // Closing the active document makes the host fall back to the fixture's first document.
    d.close();
    EXPECT_FALSE(host.isOpenDocument(opened));
    EXPECT_EQ(first, host.currentDocument());
}

// The wrapper outlives the host's close: it keeps its handle and is not empty, but exists() is
// false and every call below leaves the host alone.
TEST_F(Documents, NothingReachesADocumentTheHostClosed)
{
    AIDocumentHandle first = docHandle();
    AIDocumentHandle second = host.createDocument("Second");
    Document d(second);
    ASSERT_TRUE(d.exists());
    ASSERT_TRUE(host.closeDocument(second));
    EXPECT_FALSE(d.isEmpty());
    EXPECT_FALSE(d.exists());
    EXPECT_EQ(second, d.aiDocumentHandle());
    d.print(true);
    d.activate();
    d.save();
    d.close();
    EXPECT_EQ(0, second->prints);
    // activate on the closed document did not change the current document.
    EXPECT_EQ(first, host.currentDocument());
    EXPECT_EQ("", d.url());
    EXPECT_EQ(0u, d.artStyleCount());
}

TEST_F(Documents, CountsAndLookupsByIndex)
{
    // Two art styles; two symbol resources, one of them unlisted; one pattern resource, which
    // symbolDefCount must not count.
    doc().newArtStyle();
    doc().newArtStyle();
    void* listed = doc().newResource(host::HostDocument::SymbolResource, "Listed");
    void* unlisted = doc().newResource(host::HostDocument::SymbolResource, "Unlisted");
    doc().resource(unlisted)->unlisted = true;
    doc().newResource(host::HostDocument::PatternResource, "Pattern");

    // Another document is current: the counts are the handle's document's.
    AIDocumentHandle mine = docHandle();
    // Both the handle and the model are taken before createDocument, while the fixture's document
    // is still current.
    host::HostDocument& model = doc();
    host.createDocument("Other");
    Document d(mine);
    EXPECT_EQ(2u, d.artStyleCount());
    // Both symbols count, unlisted included, and the pattern does not: 2.
    EXPECT_EQ(2u, d.symbolDefCount());
    std::unique_ptr<ArtStyle> style = d.artStyleAtIndex(1);
    ASSERT_TRUE(style);
    EXPECT_EQ(model.styles.nth(1), style->aiArtStyleHandle());
    // An index equal to the count is out of range and gives null.
    EXPECT_EQ(nullptr, d.artStyleAtIndex(d.artStyleCount()));
    std::unique_ptr<Symbol> symbol = d.symbolDefAtIndex(0);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(listed, symbol->aiPatternHandle());
    EXPECT_EQ(nullptr, d.symbolDefAtIndex(2));
    // The calls counter shows that an index at the count is rejected before the host is asked.
    int asked = model.calls("GetNthSymbolPatternFromDocument");
    EXPECT_EQ(nullptr, d.symbolDefAtIndex(d.symbolDefCount()));
    EXPECT_EQ(asked, model.calls("GetNthSymbolPatternFromDocument"));
}

TEST_F(Documents, TheHostApplicationHandsOutDocuments)
{
    std::string path = file("handed.ai");
    // The application's list starts with the fixture's document, which equals a fresh Document on
    // the current handle.
    std::unique_ptr<Document> first = app->documentAtIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(Document(docHandle()), *first);
    EXPECT_EQ(nullptr, app->documentAtIndex(app->documentCount()));

    std::unique_ptr<Document> opened = app->openDocument(path, RGBColorModel, false, false);
    ASSERT_TRUE(opened);
    EXPECT_EQ(2u, app->documentCount());
    EXPECT_EQ(host.currentDocument(), opened->aiDocumentHandle());
    std::unique_ptr<Document> again = app->documentAtIndex(1);
    // The document returned by openDocument and the one from the list share one registry
    // implementation.
    EXPECT_EQ(opened->__impl(), again->__impl());
}

TEST_F(DocumentPreset, DefaultsAndTheConversionTables)
{
    Document::Preset p;
    // A default preset converts to a 612 by 792 document with one artboard and spacing 20.
    AINewDocumentPreset h = __pubDocPresetToIntDocPreset(p);
    EXPECT_EQ(612.0f, h.docWidth);
    EXPECT_EQ(792.0f, h.docHeight);
    EXPECT_EQ(1, h.docNumArtboards);
    EXPECT_EQ(2, h.docArtboardLayout);
    EXPECT_EQ(20.0f, h.docArtboardSpacing);
    EXPECT_EQ(1, h.docArtboardRowsOrCols);
    EXPECT_EQ(2, h.docColorMode);
    EXPECT_EQ(3, h.docUnits);
    EXPECT_EQ(0, h.docRasterResolution);
    EXPECT_EQ(0, h.docTransparencyGrid);
    EXPECT_EQ(0, h.docPreviewMode);

    // Each pair is the public value and the host value; artboard counts are clamped to 1..100, so
    // 0 and -5 give 1 and 250 gives 100.
    const int counts[][2] = {{0, 1}, {-5, 1}, {1, 1}, {100, 100}, {250, 100}};
    for (auto const& c : counts) {
        p.artboardCount = c[0];
        EXPECT_EQ(c[1], __pubDocPresetToIntDocPreset(p).docNumArtboards) << c[0];
    }
    // Outside the table the host still gets a layout: the default's.
    const int layouts[][2] = {{10, 3}, {20, 2}, {30, 6}, {40, 0}, {50, 1}, {60, 4}, {70, 5}, {15, 2}, {0, 2}};
    for (auto const& c : layouts) {
        p.artboardLayout = Document::Preset::ArtboardLayout(c[0]);
        EXPECT_EQ(c[1], __pubDocPresetToIntDocPreset(p).docArtboardLayout) << c[0];
    }
    // The models 10, 20 and 30 map to 0, 1 and 2; 0 falls outside the table and gets 2, the
    // default preset's value.
    const int models[][2] = {{10, 0}, {20, 1}, {30, 2}, {0, 2}};
    for (auto const& c : models) {
        p.colorModel = DocumentColorModel(c[0]);
        EXPECT_EQ(c[1], __pubDocPresetToIntDocPreset(p).docColorMode) << c[0];
    }
    // Raster resolution and preview mode use the same table: 10, 20 and 30 map to 0, 1 and 2,
    // while 40 gets 0, the default's value.
    const int others[][2] = {{10, 0}, {20, 1}, {30, 2}, {40, 0}};
    for (auto const& c : others) {
        p.rasterResolution = Document::Preset::RasterResolution(c[0]);
        p.previewMode = Document::Preset::PreviewMode(c[0]);
        EXPECT_EQ(c[1], __pubDocPresetToIntDocPreset(p).docRasterResolution) << c[0];
        EXPECT_EQ(c[1], __pubDocPresetToIntDocPreset(p).docPreviewMode) << c[0];
    }
    // Only the listed grid values convert; 85 and 90 get 0, which is also the default's value.
    const int grids[][2] = {{0, 0}, {10, 1}, {80, 8}, {85, 0}, {90, 0}};
    for (auto const& c : grids) {
        p.transparencyGrid = Document::Preset::TransparencyGrid(c[0]);
        EXPECT_EQ(c[1], __pubDocPresetToIntDocPreset(p).docTransparencyGrid) << c[0];
    }
}

TEST_F(DocumentPreset, NewDocuments)
{
    Document::Preset p;
    p.title = "Poster";
    p.artboardCount = 3;
    p.artboardSpacing = 10;
    p.artboardLayout = Document::Preset::GridByRowRightToLeftLayout;
    p.artboardRowsOrCols = 2;
    p.colorModel = RGBColorModel;
    // The false argument yields new-dialog status 3 on the host; the named-preset constructor with
    // true yields 1.
    Document made(p, false);
    ASSERT_FALSE(made.isEmpty());
    AIDocumentHandle h = made.aiDocumentHandle();
    EXPECT_EQ(h, host.currentDocument());
    EXPECT_EQ("Poster", h->name);
    EXPECT_EQ(3, h->newDialogStatus);
    EXPECT_EQ(1, h->colorModel);
    host::ArtboardList& boards = h->model->artboards;
    ASSERT_EQ(3u, boards.count());
    // Two columns, right to left: 1 on the right, 2 on the left, 3 below 1.
    EXPECT_EQ(622.0f, boards.at(0)->bounds.left);
    EXPECT_EQ(0.0f, boards.at(1)->bounds.left);
    // 622 is the default width 612 plus the spacing 10; the second row starts at -802, that is,
    // 792 plus 10 downward.
    EXPECT_EQ(622.0f, boards.at(2)->bounds.left);
    EXPECT_EQ(-802.0f, boards.at(2)->bounds.top);

    Document web("Web", true);
    ASSERT_TRUE(web.exists());
    EXPECT_EQ(1, web.aiDocumentHandle()->newDialogStatus);
    EXPECT_EQ(1920.0f, web.aiDocumentHandle()->setup.width);
    // An unknown preset name gives an empty Document and creates nothing, so the application holds
    // 3 documents: the fixture's, Poster and Web.
    Document none("No Such Preset", false);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(3u, app->documentCount());
}
