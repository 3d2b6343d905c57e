/*
 * Tests the plug-in's art identifiers against the test host's document. Copies of one identifier
 * share a reference-counted implementation, counted per raw host identifier. Names are escaped
 * into the form the host stores and unescaped on reading, and the host keeps them unique. Each
 * test makes art through the fixture's add and reads the host's stored names directly through
 * doc().uids, so both sides of the escaping can be compared. TearDown requires the registry and
 * the current-document bookkeeping to be gone, so every identifier must be released before a test
 * ends.
 */
#include <memory>
#include <string>

#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/core/art/UID.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;
// Counts, for each raw host identifier, how many public UID objects refer to it.
typedef nuv::plugin::RefCountMap<_AIUID*, nuv::plugin::UID*> UIDRegistry;

class UIDTest : public ArtFixture {
protected:
    void TearDown() override
    {
        ArtFixture::TearDown();
        // Checked after ArtFixture::TearDown, so identifiers released during the fixture's own
        // teardown are accounted for; a map left behind means some UID outlived its test.
        EXPECT_EQ(nullptr, UIDRegistry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::__currDocForUIDs);
        EXPECT_EQ(0, nuv::plugin::__currDocAcquires);
    }
    // The name the host stores for a new art whose identifier is given text, and the name read back.
    std::pair<std::string, std::string> roundTrip(std::string const& text)
    {
        Art art(add(kArtTypePath, layerGroup()));
        std::unique_ptr<UID> id(art.uid());
        id->setName(text);
        // The first value comes from the host's store for the raw identifier, which holds the
        // escaped form; the second goes through the plug-in's unescaping.
        return {*doc().uids.name(id->aiUIDRef()), id->name()};
    }
    std::string readBack(std::string const& stored)
    {
        Art art(add(kArtTypePath, layerGroup()));
        std::unique_ptr<UID> id(art.uid());
        *doc().uids.name(id->aiUIDRef()) = stored;
        // The stored form is written straight into the host, bypassing setName, so only the
        // reading side is exercised.
        return id->name();
    }
};

TEST_F(UIDTest, CopiesShareOneImplementation)
{
    AIArtHandle h = add(kArtTypePath, layerGroup());
    {
        Art art(h);
        std::unique_ptr<UID> a(art.uid());
        std::unique_ptr<UID> b(art.uid());
        ASSERT_TRUE(a && b);
        EXPECT_EQ(*a, *b);
        EXPECT_EQ(nuv::core::__accessImpl(*a), nuv::core::__accessImpl(*b));
        _AIUID* raw = a->aiUIDRef();
        // Each public UID adds one to its raw identifier's count: a and b make 2.
        EXPECT_EQ(2, UIDRegistry::count(raw));
        *a = *a;
        // Assigning an identifier to itself neither releases nor adds a reference.
        EXPECT_EQ(2, UIDRegistry::count(raw));
        UID c(*a);
        EXPECT_EQ(3, UIDRegistry::count(raw));
        // The art's own count and the one the shared object owns.
        EXPECT_EQ(2, nuv::core::__accessImpl(c)->__internalRefCount());
        std::unique_ptr<Art> carrier(c.art());
        ASSERT_TRUE(carrier);
        EXPECT_EQ(art, *carrier);
    }
    // Once a, b, c and the art are out of scope, the registry map is freed entirely and the host
    // holds no live identifier references.
    EXPECT_EQ(nullptr, UIDRegistry::__map);
    EXPECT_EQ(0u, doc().uids.liveRefs());

    UID empty;
    EXPECT_EQ(UID(), empty);
    EXPECT_EQ("", empty.name());
    EXPECT_EQ(nullptr, empty.art());
    EXPECT_EQ(nullptr, empty.aiUIDRef());
    // setName on an empty identifier makes no host call at all, as the unchanged call total shows.
    int before = doc().totalCalls();
    empty.setName("x");
    EXPECT_EQ(before, doc().totalCalls());
}

TEST_F(UIDTest, NamesAreEscapedBothWays)
{
    const struct {
        const char* text;
        const char* stored;
        const char* read;
    } cases[] = {
        {"Layer 1", "Layer__x31_", "Layer_1"},
        {"50%", "_x35__x30__x25_", "50%"},
        {"_x21_", "_x5F_x_x32__x31__x5F_", "_x21_"},
        {"A:B", "A:B", "A:B"},
        // Each code is read where it stands: names that spell a code between two others read back.
        {"1xAF2", "_x31_xAF_x32_", "1xAF2"},
        {"_xAF_", "_x5F_xAF_x5F_", "_xAF_"},
        {"a1xBB2b", "a_x31_xBB_x32_b", "a1xBB2b"},
        {"x5F_9", "x_x35_F_x5F__x39_", "x5F_9"},
        {".xBB.", "_x2E_xBB_x2E_", ".xBB."},
        {"3 \xE2\x82\xAC \xEF\xAC\x81", "_x33___x20AC___xFB01_", "3_\xE2\x82\xAC_\xEF\xAC\x81"},
        {"\xC2\xA0\xC2\xAD", "\xC2\xA0\xC2\xAD", "\xC2\xA0\xC2\xAD"},
    };
    for (auto const& c : cases) {
        std::pair<std::string, std::string> r = roundTrip(c.text);
        EXPECT_EQ(c.stored, r.first) << c.text;
        EXPECT_EQ(c.read, r.second) << c.text;
    }
    // Stored forms read back unchanged when they are not decodable: a code for a character the
    // table lacks (the colon), lower-case hex digits, and a code without its closing underscore.
    EXPECT_EQ("_x3A_", readBack("_x3A_"));
    EXPECT_EQ("_x2e_", readBack("_x2e_"));
    EXPECT_EQ("_x2E", readBack("_x2E"));

    // An empty text changes nothing, asking the host nothing.
    Art art(add(kArtTypePath, layerGroup()));
    std::unique_ptr<UID> id(art.uid());
    id->setName("Kept");
    int asked = calls("MakeUniqueNameFromBase");
    // An empty name returns before asking the host for a unique name, so the earlier name stays.
    id->setName("");
    EXPECT_EQ(asked, calls("MakeUniqueNameFromBase"));
    EXPECT_EQ("Kept", id->name());
}

TEST_F(UIDTest, TheHostMakesNamesUnique)
{
    Art a(add(kArtTypePath, layerGroup()));
    Art b(add(kArtTypePath, layerGroup()));
    std::unique_ptr<UID> ia(a.uid()), ib(b.uid());
    ia->setName("Logo");
    ib->setName("Logo");
    EXPECT_EQ("Logo", ia->name());
    // The second art asking for a taken name gets the host's suffixed form.
    EXPECT_EQ("Logo_2", ib->name());
    // An art's own name is not taken for it: renaming it to that name keeps the name.
    ia->setName("Logo");
    ib->setName("Logo_2");
    EXPECT_EQ("Logo", ia->name());
    EXPECT_EQ("Logo_2", ib->name());
}

TEST_F(UIDTest, TheCharacterTable)
{
    // The table pointer and contents are checked only after this initializer has run.
    nuv::plugin::__initUIDRawToHexMap();
    ASSERT_TRUE(nuv::plugin::__uidRawToHexMap);
    EXPECT_EQ(103u, nuv::plugin::__uidRawToHexMap->size());
    const struct {
        const char* key;
        const char* code;
    } rows[] = {{"!", "_x21_"}, {".", "_x2E_"}, {"\xC2\xB0", "_xB0_"}, {"\xCB\x86", "_x2C6_"},
                {"\xE2\x82\xAC", "_x20AC_"}, {"\xEF\xAC\x81", "_xFB01_"}, {"~", "_x7E_"}};
    for (auto const& r : rows) {
        std::string code;
        EXPECT_TRUE(nuv::plugin::__uidRawToHexMap->find(r.key, code)) << r.key;
        EXPECT_EQ(r.code, code);
    }
    // Characters missing from the table are stored as they stand, as the colon and last escaping
    // rows show.
    for (const char* absent : {":", "_", "a", " ", "\xC2\xA0", "\xC2\xAD"})
        EXPECT_FALSE(nuv::plugin::__uidRawToHexMap->contains(absent)) << absent;
}

TEST_F(UIDTest, NoDocumentNoIdentifier)
{
    AIArtHandle h = add(kArtTypePath, layerGroup());
    AIUIDRef raw = doc().uids.uidOfArt(h, true);
    ASSERT_TRUE(host.closeDocument(host.currentDocument()));
    ArtObject* art = h;
    EXPECT_EQ(nullptr, nuv::plugin::UID::acquire(art));
    EXPECT_EQ(nullptr, nuv::plugin::__currDocForUIDs);
    EXPECT_EQ(0, nuv::plugin::__currDocAcquires);
    // A raw identifier saved while the document was open gives an empty UID with no art after the
    // close.
    UID id(raw);
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(nullptr, id.art());
}
