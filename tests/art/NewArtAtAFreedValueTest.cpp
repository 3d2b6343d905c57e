// New art the framework has the host make, at the value of art the host freed behind an object
// the plug-in still holds: the held object has ended, and the new art gets an object of its own.
// A document the framework makes or opens is new art too; no plug-in is loaded here, so no opened
// notice reaches the framework and its own call tells.
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/art/Document.h"
#include "framework/core/art/Layer.h"
#include "framework/core/art/MaskArt.h"
#include "framework/core/art/PlacedArt.h"
#include "framework/core/paint/Pattern.h"
#include "framework/core/paint/Symbol.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;

namespace {

class NewArtAtAFreedValue : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        host::ArtTree::reuseFreedHandles(true);
    }
    Art inLayer(AIArtType type) { return Art(add(type, layerGroup())); }
    // Keeps an object the caller owns in out, as a shared copy.
    static void keep(std::vector<Art>& out, Art* owned)
    {
        std::unique_ptr<Art> art(owned);
        if (art)
            out.push_back(*art);
    }
    // The group of the current document's current layer.
    std::vector<Art> currentGroup()
    {
        std::vector<Art> out;
        std::unique_ptr<Layer> layer = current() ? current()->currentLayer() : nullptr;
        if (layer)
            keep(out, layer->group());
        return out;
    }
    // The art and its children.
    static std::vector<Art> withChildren(Art const& art)
    {
        std::vector<Art> out{art};
        for (std::unique_ptr<Art> c(art.firstChild()); c; c.reset(c->sibling()))
            out.push_back(*c);
        return out;
    }
};

}  // namespace

TEST_F(NewArtAtAFreedValue, EndsTheObjectOfTheFreedArtAndGivesTheNewArtItsOwn)
{
    typedef std::function<std::vector<Art>()> Door;
    struct Row {
        const char* name;
        // Which of the door's answers takes the held art's value: as many values are freed after
        // it, for the art made before it.
        size_t at;
        // Sets up what the door needs; answers the door, which answers the framework's objects for
        // the art it made.
        std::function<Door()> prepare;
        // A door that opens a document: the first document is made current again at the end.
        bool opens = false;
    };
    std::string placedFile = ::testing::TempDir() + "new_art_at_a_freed_value.ai";
    std::ofstream(placedFile) << "%!PS\n";
    // The expanded object stands for the result group; the copy of the art is its child.
    // Each document door makes its document current: its layer's group is the first art it has.
    auto opening = [&](std::function<void()> open) -> std::function<Door()> {
        return [this, open] {
            return [this, open] {
                open();
                return currentGroup();
            };
        };
    };
    std::string openedFile = ::testing::TempDir() + "new_art_at_a_freed_value_opened.ai";
    std::ofstream(openedFile) << "document\n";
    auto expand = [&]() -> Door {
        Art expanded = inLayer(kArtTypePath);
        return [expanded]() mutable {
            expanded.expand(Art::StrokeExpandOption, 0);
            return withChildren(expanded);
        };
    };
    std::vector<Row> rows = {
        {"new art", 0, [] { return [] { return std::vector<Art>{Art(PathArtType, AboveAllPaintOrder, nullptr)}; }; }},
        {"a duplicate", 0,
         [&] {
             Art source = inLayer(kArtTypePath);
             return [source] {
                 std::vector<Art> out;
                 keep(out, source.duplicate(AbovePaintOrder, &source));
                 return out;
             };
         }},
        {"a child in a duplicate of a group", 1,
         [&] {
             Art group = inLayer(kArtTypeGroup);
             add(kArtTypePath, group.aiArtHandle());
             return [group] {
                 std::unique_ptr<Art> copy(group.duplicate(AbovePaintOrder, &group));
                 return copy ? withChildren(*copy) : std::vector<Art>();
             };
         }},
        {"point text", 0,
         [] {
             return [] {
                 return std::vector<Art>{
                     Art(ArtboardPoint(10, 10), HorizontalTextOrientation, AboveAllPaintOrder, nullptr)};
             };
         }},
        {"a symbol instance", 0,
         [&] {
             Symbol sym = Symbol::create(inLayer(kArtTypePath));
             EXPECT_FALSE(sym.isEmpty());
             return [sym] {
                 std::vector<Art> out;
                 keep(out, sym.newInstance(ArtboardPoint(0, 0), AboveAllPaintOrder, nullptr));
                 return out;
             };
         }},
        {"a symbol's art set", 0,
         [&] {
             Symbol sym = Symbol::create(inLayer(kArtTypePath));
             EXPECT_FALSE(sym.isEmpty());
             Art source = inLayer(kArtTypePath);
             return [sym, source]() mutable {
                 std::vector<Art> out;
                 sym.setSourceArt(source);
                 keep(out, sym.sourceArt());
                 return out;
             };
         }},
        {"a symbol's definition", 0,
         [&] {
             Art source = inLayer(kArtTypePath);
             return [source] {
                 std::vector<Art> out;
                 Symbol sym = Symbol::create(source);
                 keep(out, sym.sourceArt());
                 return out;
             };
         }},
        {"a pattern's art", 0,
         [&] {
             Pattern pattern = Pattern::create();
             EXPECT_FALSE(pattern.isEmpty());
             Art source = inLayer(kArtTypePath);
             return [pattern, source]() mutable {
                 std::vector<Art> out;
                 pattern.setSourceArt(source);
                 keep(out, pattern.sourceArt());
                 return out;
             };
         }},
        {"an expand's result group", 0, expand},
        {"the copy in an expand's result group", 1, expand},
        {"placed art", 0,
         [&] {
             return [&placedFile] {
                 Art placed;
                 EXPECT_TRUE(PlacedArt::Create(PlacedArt::QueryAndPlaceMode, placedFile, false, nullptr, placed));
                 return std::vector<Art>{placed};
             };
         }},
        {"a mask's art made", 0,
         [&] {
             Art owner = inLayer(kArtTypePath);
             return [owner] {
                 std::vector<Art> out;
                 EXPECT_TRUE(owner.mask()->create());
                 keep(out, owner.mask()->maskArt());
                 return out;
             };
         }},
        {"a mask's art copied", 0,
         [&] {
             Art owner = inLayer(kArtTypePath);
             EXPECT_TRUE(owner.mask()->create());
             Art target = inLayer(kArtTypePath);
             return [owner, target] {
                 std::vector<Art> out;
                 EXPECT_TRUE(owner.mask()->copy(target));
                 keep(out, target.mask()->maskArt());
                 return out;
             };
         }},
        {"a new layer's group", 0,
         [] {
             return [] {
                 std::vector<Art> out;
                 Layer layer(BelowAllPaintOrder, nullptr);
                 EXPECT_FALSE(layer.isEmpty());
                 keep(out, layer.group());
                 return out;
             };
         }},
        {"a document made by name", 0, opening([] { EXPECT_FALSE(nuv::core::Document("Print", false).isEmpty()); }),
         true},
        {"a document made by preset", 0,
         opening([] { EXPECT_FALSE(nuv::core::Document(nuv::core::Document::Preset(), false).isEmpty()); }), true},
        {"a document opened by a new name", 0,
         opening([this] { EXPECT_TRUE(app->openDocument("/nowhere/New.ai", RGBColorModel, false, false)); }), true},
        {"a document opened from a file", 0,
         opening([this, &openedFile] { EXPECT_TRUE(app->openDocument(openedFile, RGBColorModel, false, false)); }),
         true},
    };
    // The held object, and the document whose model holds its art.
    struct Held {
        const char* name;
        std::function<Art(AIDocumentHandle&)> make;
    } helds[] = {
        {"made by the framework",
         [&](AIDocumentHandle& in) {
             in = host.currentDocument();
             return Art(PathArtType, AboveAllPaintOrder, nullptr);
         }},
        {"wrapped from the host's",
         [&](AIDocumentHandle& in) {
             in = host.currentDocument();
             return inLayer(kArtTypePath);
         }},
        // Wrapped while another document is current: the framework cannot tell its document.
        {"wrapped from another document's",
         [&](AIDocumentHandle& in) {
             in = host.newDocument("Other");
             host::HostDocument& other = *in->model;
             AIArtHandle a = other.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
             other.tree.place(a, kPaintOrderInsideOnBottom, other.layers.nth(0)->group);
             return Art(a);
         }},
    };
    // A failed assertion ends only its row.
    auto run = [&](Row const& row, Held const& held) {
        SCOPED_TRACE(std::string(row.name) + ", the held object " + held.name);
        AIDocumentHandle first = host.currentDocument();
        Door door = row.prepare();
        AIDocumentHandle in = nullptr;
        Art x = held.make(in);
        AIArtHandle a = x.aiArtHandle();
        ASSERT_TRUE(in == first ? x.valid() : !x.isEmpty());
        std::vector<AIArtHandle> after;
        for (size_t i = 0; i < row.at; ++i)
            after.push_back(add(kArtTypePath, layerGroup()));
        // As a user's delete: the host alone.
        ASSERT_TRUE(in->model->disposeArt(a));
        for (AIArtHandle h : after)
            ASSERT_TRUE(doc().disposeArt(h));
        std::vector<Art> made = door();
        // Whatever the row leaves open goes with it.
        struct Closing {
            host::Host& host;
            std::vector<AIDocumentHandle> documents;
            AIDocumentHandle first;
            ~Closing()
            {
                for (AIDocumentHandle d : documents)
                    if (d != first && host.isOpenDocument(d))
                        host.closeDocument(d);
                host.setCurrentDocument(first);
            }
        } closing{host, {in, host.currentDocument()}, first};
        ASSERT_LT(row.at, made.size());
        Art const& fresh = made[row.at];
        ASSERT_EQ(a, fresh.aiArtHandle()) << "the new art took another value";
        EXPECT_FALSE(x.valid());
        EXPECT_NE(__accessImpl(fresh), __accessImpl(x));
        EXPECT_TRUE(fresh.valid());
        EXPECT_EQ(__accessImpl(fresh), __accessImpl(Art(a)));
        // The user draws in the new art where it can hold art; clearing or disposing the stale
        // object touches none of it.
        if (fresh.artType() == GroupArtType)
            add(kArtTypePath, fresh.aiArtHandle());
        size_t count = doc().artCount();
        EXPECT_FALSE(x.disposeChildren());
        EXPECT_FALSE(x.dispose());
        EXPECT_NE(nullptr, doc().art(a));
        EXPECT_EQ(count, doc().artCount());
        EXPECT_TRUE(fresh.valid());
        EXPECT_EQ(row.opens, host.currentDocument() != first);
    };
    for (Row const& row : rows)
        for (Held const& held : helds)
            run(row, held);
    std::remove(placedFile.c_str());
    std::remove(openedFile.c_str());
    EXPECT_EQ(nullptr, __IntArtData::Registry::__map);
}
