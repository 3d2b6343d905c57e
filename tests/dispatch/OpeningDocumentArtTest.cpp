// A document's art is new when it opens, whoever opens it: nothing the plug-in still holds at the
// values of its art survives (the host freed that art behind the framework), as the opened notice
// arrives, before any handler, or as the framework's own call returns when no notice came.
#include <fstream>

#include "tests/dispatch/DocumentArtFixture.h"

namespace {

class OpeningDocumentArt : public DocumentArt {};

}  // namespace

TEST_F(OpeningDocumentArt, ADocumentsArtIsNewWheneverItOpens)
{
    std::string file = ::testing::TempDir() + "opening_document_art.ai";
    std::ofstream(file) << "document\n";
    struct Opener {
        const char* name;
        // Whether the host sends the opened notice.
        bool notice;
        std::function<void()> open;
    } openers[] = {
        {"the user makes a document", true, [&] { EXPECT_TRUE(host.createDocument("New")); }},
        {"the user opens a file", true, [&] { EXPECT_TRUE(host.openDocument(file)); }},
        {"the framework makes one by name", true,
         [] { EXPECT_FALSE(nuv::core::Document("Print", false).isEmpty()); }},
        {"the framework makes one by preset", true,
         [] { EXPECT_FALSE(nuv::core::Document(nuv::core::Document::Preset(), false).isEmpty()); }},
        {"the framework opens a file", true,
         [&] { EXPECT_TRUE(nuv::core::Illustrator::instance()->openDocument(file, nuv::core::RGBColorModel, false, false)); }},
        {"the framework opens a new name", false,
         [] {
             EXPECT_TRUE(
                 nuv::core::Illustrator::instance()->openDocument("/nowhere/New.ai", nuv::core::RGBColorModel, false, false));
         }},
    };
    // The held object: made by the framework in its document, or wrapped while another is current
    // (the framework cannot tell its document).
    enum Held { Made, Undecided };
    const char* const heldNames[] = {"made by the framework", "wrapped from another document's art"};
    for (Opener const& opener : openers)
        for (Held kind : {Made, Undecided})
            for (bool inNotice : {false, true}) {
                if (inNotice && !opener.notice)
                    continue;
                SCOPED_TRACE(std::string(opener.name) + ", the held object " + heldNames[kind] +
                             (inNotice ? ", the new group reached in the opened notice" : ""));
                AIDocumentHandle mine = host.newDocument("mine");
                AIDocumentHandle other = host.newDocument("other");
                host.setCurrentDocument(mine);
                Art held;
                if (kind == Made) {
                    held = path();
                } else {
                    AIArtHandle h = bareArt(other, 1)[0];
                    held = Art(h);
                }
                AIDocumentHandle in = kind == Made ? mine : other;
                AIArtHandle value = held.aiArtHandle();
                host.setCurrentDocument(in);
                deleteAsTheUser(value);
                host.setCurrentDocument(mine);
                Art group;
                if (inNotice)
                    on(nuv::core::DocumentOpenedNotifierType, [&] { group = reach(LayerGroup, value); });
                opener.open();
                AIDocumentHandle opened = host.currentDocument();
                ASSERT_NE(mine, opened);
                if (!inNotice)
                    group = reach(LayerGroup, value);
                ASSERT_EQ(value, group.aiArtHandle()) << "the new document's group took the freed value";
                EXPECT_NE(impl(group), impl(held)) << "the new document's group joined the held object";
                EXPECT_TRUE(ended(held));
                EXPECT_TRUE(group.valid());
                // The user draws in the new document; clearing the stale object deletes none of it.
                AIArtHandle drawn = draw();
                size_t size = host.documentModel()->tree.size();
                EXPECT_FALSE(held.disposeChildren());
                EXPECT_FALSE(held.dispose());
                EXPECT_EQ(size, host.documentModel()->tree.size());
                EXPECT_TRUE(host.documentModel()->tree.contains(drawn));
                // The held object's document closes: the new document's group lives on.
                EXPECT_TRUE(host.closeDocument(in));
                host.setCurrentDocument(opened);
                EXPECT_TRUE(impl(group)->__validFlag()) << "another document's close ended the new group";
                EXPECT_TRUE(group.valid());
                endRow({mine, other, opened});
            }
    std::remove(file.c_str());
}

// Opening a document that is open already only makes it current: its objects live on, also when
// the framework asks for it.
TEST_F(OpeningDocumentArt, ReopeningAnOpenDocumentEndsNothing)
{
    std::string file = ::testing::TempDir() + "opening_document_art_again.ai";
    std::ofstream(file) << "document\n";
    AIDocumentHandle opened = host.openDocument(file);
    ASSERT_TRUE(opened);
    Art mine = path();
    AIDocumentHandle other = host.newDocument("other");
    host.setCurrentDocument(other);
    EXPECT_TRUE(nuv::core::Illustrator::instance()->openDocument(file, nuv::core::RGBColorModel, false, false));
    EXPECT_EQ(opened, host.currentDocument());
    EXPECT_TRUE(mine.valid());
    EXPECT_EQ(impl(mine), impl(Art(mine.aiArtHandle())));
    endRow({opened, other});
    std::remove(file.c_str());
}

// Wherever the freed value lies in the opened document's art (a layer's group, art deep in the
// layer behind the front one, a symbol's definition, a pattern's art), the object held at it ends
// as the notice arrives.
TEST_F(OpeningDocumentArt, TheOpenedDocumentsArtIsNewWhereverItLies)
{
    typedef host::HostDocument Model;
    // Makes all but the last art; the last, made once the value is freed, takes it.
    struct Row {
        const char* name;
        std::function<std::function<void()>(Model&)> prepare;
    } rows[] = {
        {"the group of a layer added in front", [](Model& m) { return [&m] { m.newLayer("Layer 2"); }; }},
        {"art in a group of the layer behind the front one",
         [](Model& m) {
             m.newLayer("Layer 2");
             AIArtHandle group = m.newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
             m.tree.attach(group, m.layers.nth(1)->group, 0);
             return [&m, group] { m.tree.attach(m.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0}), group, 0); };
         }},
        {"a symbol's definition",
         [](Model& m) {
             AIArtHandle source = m.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
             m.tree.attach(source, m.layers.nth(0)->group, 0);
             void* symbol = m.newResource(Model::SymbolResource, "Symbol");
             return [&m, symbol, source] { m.setResourceArt(symbol, source); };
         }},
        {"a pattern's art",
         [](Model& m) {
             AIArtHandle source = m.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
             m.tree.attach(source, m.layers.nth(0)->group, 0);
             void* pattern = m.newResource(Model::PatternResource, "Pattern");
             return [&m, pattern, source] { m.setResourceArt(pattern, source); };
         }},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        AIDocumentHandle mine = host.newDocument("mine");
        host.setCurrentDocument(mine);
        Art held = path();
        AIArtHandle value = held.aiArtHandle();
        AIDocumentHandle opened = host.newDocument("opened");
        std::function<void()> last = row.prepare(*opened->model);
        deleteAsTheUser(value);
        last();
        ASSERT_TRUE(opened->model->tree.contains(value)) << "the opened document's art took the freed value";
        // As the host opens a file it has read.
        host.setCurrentDocument(opened);
        host.notify("AI Document Opened Notifier");
        EXPECT_TRUE(ended(held));
        Art fresh(value);
        EXPECT_NE(impl(fresh), impl(held));
        EXPECT_TRUE(fresh.valid());
        endRow({mine, opened});
    }
}
