// The interned pattern, over several classes: one implementation per host reference, counted by
// its holders, holding one host count; the suite step; the public handles' copy and comparison.
#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/core/text/TextCharFeatures.h"
#include "framework/core/text/TextCharStyle.h"
#include "framework/core/text/TextParaInspector.h"
#include "framework/core/text/TextTabStop.h"
#include "tests/text/TextFixture.h"

using host::text::Kind;
using host::text::TextObject;

namespace {

// Each case names an implementation class, its host reference type and kind, and make, which
// returns a new reference holding one host count. Stories and ranges need a one-character story;
// the other kinds are made empty by kind.
struct StoryCase {
    typedef nuv::plugin::TextStory Impl;
    typedef ATE::StoryRef Ref;
    static constexpr Kind kind = Kind::Story;
    static Ref make(host::text::TextDocument& d) { return static_cast<Ref>(host::text::TextEngine::instance().storyRef(d.newStory({'a'}))); }
};
struct RangeCase {
    typedef nuv::plugin::TextRange Impl;
    typedef ATE::TextRangeRef Ref;
    static constexpr Kind kind = Kind::TextRange;
    static Ref make(host::text::TextDocument& d)
    {
        return static_cast<Ref>(host::text::TextEngine::instance().newRange(host::text::Span{d.newStory({'a'}), 0, 1}));
    }
};
struct RangeSetCase {
    typedef nuv::plugin::TextRangeSet Impl;
    typedef ATE::TextRangesRef Ref;
    static constexpr Kind kind = Kind::TextRanges;
    static Ref make(host::text::TextDocument&) { return static_cast<Ref>(host::text::TextEngine::instance().create(kind, TextObject())); }
};
struct ParagraphCase {
    typedef nuv::plugin::TextPara Impl;
    typedef ATE::ParagraphRef Ref;
    static constexpr Kind kind = Kind::Paragraph;
    static Ref make(host::text::TextDocument&) { return static_cast<Ref>(host::text::TextEngine::instance().create(kind, TextObject())); }
};
struct CharInspectorCase {
    typedef nuv::plugin::TextCharInspector Impl;
    typedef ATE::CharInspectorRef Ref;
    static constexpr Kind kind = Kind::CharInspector;
    static Ref make(host::text::TextDocument&) { return static_cast<Ref>(host::text::TextEngine::instance().create(kind, TextObject())); }
};

template <typename Case>
class Interned : public TextFixture {
};

// Every typed test below runs once for each of these five classes.
typedef ::testing::Types<StoryCase, RangeCase, RangeSetCase, ParagraphCase, CharInspectorCase> Cases;
TYPED_TEST_SUITE(Interned, Cases);

TYPED_TEST(Interned, NullReferenceGivesNullWithoutRegistryOrSuite)
{
    typedef typename TypeParam::Impl Impl;
    // A null reference gives null before any registry is made or any suite is asked for.
    EXPECT_EQ(nullptr, Impl::acquire(typename TypeParam::Ref(nullptr)));
    EXPECT_EQ(nullptr, Impl::Registry::__map);
    EXPECT_TRUE(this->host.suiteLog().empty());
}

TYPED_TEST(Interned, OneObjectPerReferenceHoldingOneHostCount)
{
    typedef typename TypeParam::Impl Impl;
    typename TypeParam::Ref ref = TypeParam::make(this->text());
    host::text::TextEngine& e = this->engine();
    ASSERT_EQ(1, e.refCount(ref));

    // The first acquire makes the implementation, which takes a host count of its own: 1 becomes
    // 2.
    Impl* first = Impl::acquire(ref);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(2, e.refCount(ref));

    // With every suite held, a second factory call asks the host nothing.
    this->host.clearSuiteLog();
    e.clearCalls();
    // A second acquire of the same reference finds the registered object. Its holder count becomes
    // 2, the host count stays 2, and no engine call or suite request is made.
    Impl* second = Impl::acquire(ref);
    EXPECT_EQ(first, second);
    EXPECT_EQ(2, Impl::Registry::count(ref));
    EXPECT_EQ(2, e.refCount(ref));
    EXPECT_EQ(0, e.totalCalls());
    EXPECT_TRUE(this->host.suiteLog().empty());

    second->release();
    // The registry map is deleted only when the last holder releases; the implementation's host
    // count goes with it, back to 1.
    EXPECT_NE(nullptr, Impl::Registry::__map);
    first->release();
    EXPECT_EQ(nullptr, Impl::Registry::__map);
    EXPECT_EQ(1, e.refCount(ref));

    // The same reference again: a new registry and object.
    Impl* third = Impl::acquire(ref);
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(1, Impl::Registry::count(ref));
    third->release();
    // The test gives back its own creation count, so the engine reports no live objects at
    // teardown.
    e.release(ref, TypeParam::kind);
}

TYPED_TEST(Interned, MissingSuiteGivesNullAndNoCall)
{
    typedef typename TypeParam::Impl Impl;
    typename TypeParam::Ref ref = TypeParam::make(this->text());
    // The suite is named "ATE " followed by the kind's name and " Suite"; with it refused, acquire
    // gives null and the reference keeps only the test's count.
    this->host.refuseSuite(std::string("ATE ") + host::text::kindName(TypeParam::kind) + " Suite");
    EXPECT_EQ(nullptr, Impl::acquire(ref));
    EXPECT_EQ(nullptr, Impl::Registry::__map);
    EXPECT_EQ(1, this->engine().refCount(ref));
    this->engine().release(ref, TypeParam::kind);
}

}  // namespace

TEST_F(TextFixture, PublicHandlesShareCompareAndCopy)
{
    nuv::core::TextStory empty1, empty2;
    EXPECT_TRUE(empty1.isEmpty());
    EXPECT_TRUE(empty1 == empty2);
    EXPECT_FALSE(empty1 != empty2);
    // An empty handle answers null without asking the host for any suite.
    EXPECT_EQ(nullptr, empty1.ateStory());
    EXPECT_TRUE(host.suiteLog().empty());

    int id = storyOf("abc");
    nuv::core::TextStory a = publicStory(id);
    nuv::core::TextStory b = publicStory(id);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == empty1);
    nuv::plugin::TextStory* impl = nuv::core::__accessImpl(a);
    // Two handles on one story share one implementation with two holders, while the host count
    // stays 1.
    EXPECT_EQ(2, nuv::plugin::TextStory::Registry::count(impl->ref()));
    EXPECT_EQ(1, engine().refCount(impl->ref()));

    // Self-assignment leaves the holder count unchanged.
    a = a;
    EXPECT_EQ(2, nuv::plugin::TextStory::Registry::count(impl->ref()));
    {
        nuv::core::TextStory c(b);
        // a, b and c hold it: 3. Assigning empty to b drops it to 2, and c leaving the scope
        // brings it to 1.
        EXPECT_EQ(3, nuv::plugin::TextStory::Registry::count(impl->ref()));
        b = empty1;
        EXPECT_TRUE(b.isEmpty());
        EXPECT_TRUE(c == a);
    }
    EXPECT_EQ(1, nuv::plugin::TextStory::Registry::count(impl->ref()));

    // A wrapper handed out keeps the host object after the handle goes.
    std::unique_ptr<ATE::IStory> wrapper = a.ateStory();
    ASSERT_TRUE(wrapper);
    // The wrapper takes its own host count (2). When a goes empty the implementation's count is
    // dropped (1), and the wrapper still reads the size of "abc".
    EXPECT_EQ(2, engine().refCount(wrapper->GetRef()));
    a = empty1;
    EXPECT_EQ(1, engine().refCount(wrapper->GetRef()));
    EXPECT_EQ(3, wrapper->GetSize());
}

TEST_F(TextFixture, DefaultConstructorsMakeHostObjectsOnlyWhereTheyShould)
{
    // A default character style stays empty and asks for no suite.
    nuv::core::TextCharStyle style;
    EXPECT_TRUE(style.isEmpty());
    EXPECT_TRUE(host.suiteLog().empty());

    // A default feature set makes one host object, and its wrapper adds a second count.
    nuv::core::TextCharFeatures features;
    ASSERT_FALSE(features.isEmpty());
    EXPECT_EQ(1, engine().liveObjects(Kind::CharFeatures));
    std::unique_ptr<ATE::ICharFeatures> w = features.ateCharFeatures();
    EXPECT_EQ(2, engine().refCount(w->GetRef()));
    w.reset();

    // The first text call of all: the suite step runs before the host object is made.
    nuv::plugin::Suite::releaseAll();
    nuv::core::TextParaInspector inspector;
    EXPECT_FALSE(inspector.isEmpty());

    // With the class's suite refused the handle stays empty and nothing is called.
    nuv::plugin::Suite::releaseAll();
    // The tab stop suite is refused, so the default tab stop stays empty and no tab stop object is
    // made.
    host.refuseSuite("ATE TabStop Suite");
    nuv::core::TextTabStop stop;
    EXPECT_TRUE(stop.isEmpty());
    EXPECT_EQ(0, engine().liveObjects(Kind::TabStop));
}
