// New art the framework has the host make, at the value of art the host freed behind an object
// the plug-in still holds: the held object has ended, and the new art gets an object of its own.
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/art/Layer.h"
#include "framework/core/art/MaskArt.h"
#include "framework/core/art/PlacedArt.h"
#include "framework/core/paint/Pattern.h"
#include "framework/core/paint/Symbol.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

class NewArtAtAFreedValue : public ArtFixture {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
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
    };
    std::string placedFile = ::testing::TempDir() + "new_art_at_a_freed_value.ai";
    std::ofstream(placedFile) << "%!PS\n";
    // The expanded object stands for the result group; the copy of the art is its child.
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
    };
    struct Held {
        const char* name;
        std::function<Art()> make;
    } helds[] = {
        {"made by the framework", [] { return Art(PathArtType, AboveAllPaintOrder, nullptr); }},
        {"wrapped from the host's", [&] { return inLayer(kArtTypePath); }},
    };
    // A failed assertion ends only its row.
    auto run = [&](Row const& row, Held const& held) {
        SCOPED_TRACE(std::string(row.name) + ", the held object " + held.name);
        Door door = row.prepare();
        Art x = held.make();
        AIArtHandle a = x.aiArtHandle();
        ASSERT_TRUE(x.valid());
        std::vector<AIArtHandle> after;
        for (size_t i = 0; i < row.at; ++i)
            after.push_back(add(kArtTypePath, layerGroup()));
        // As a user's delete: the host alone.
        ASSERT_TRUE(doc().disposeArt(a));
        for (AIArtHandle h : after)
            ASSERT_TRUE(doc().disposeArt(h));
        std::vector<Art> made = door();
        ASSERT_LT(row.at, made.size());
        Art const& fresh = made[row.at];
        ASSERT_EQ(a, fresh.aiArtHandle()) << "the new art took another value";
        EXPECT_FALSE(x.valid());
        EXPECT_NE(__accessImpl(fresh), __accessImpl(x));
        EXPECT_TRUE(fresh.valid());
        EXPECT_EQ(__accessImpl(fresh), __accessImpl(Art(a)));
        size_t count = doc().artCount();
        EXPECT_FALSE(x.dispose());
        EXPECT_NE(nullptr, doc().art(a));
        EXPECT_EQ(count, doc().artCount());
        EXPECT_TRUE(fresh.valid());
    };
    for (Row const& row : rows)
        for (Held const& held : helds)
            run(row, held);
    std::remove(placedFile.c_str());
    EXPECT_EQ(nullptr, __IntArtData::Registry::__map);
}
