/*
 * Tests a reference-counted object runtime with nested autorelease pools, and `NSString`
 * conversions between UTF-8, UTF-16 units and the Latin-1 default C-string encoding, plus the
 * plugin helpers between `std::string` and `NSString`. Each test runs with one pushed pool, which
 * teardown drains unless the test already did, and then checks that no pools are left. Destructors
 * of the test classes count into `gDeallocated`, so tests can tell exactly when an object was
 * freed.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSString.h"

namespace {

// Reset in `SetUp`, so each test counts only its own frees.
int gDeallocated = 0;

class Tracked : public NSObject {
public:
    int field;

protected:
    // The protected destructor means objects end only through `release`.
    ~Tracked() override { ++gDeallocated; }
};

class FailingInit : public NSObject {
public:
    // Models an initialiser that fails. It frees its own allocation before answering null, so the
    // caller has nothing to release.
    NSObject* init() override
    {
        release();
        return nullptr;
    }

protected:
    ~FailingInit() override { ++gDeallocated; }
};

class Pooled : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDeallocated = 0;
        pool = NSAutoreleasePool::push();
    }
    void TearDown() override
    {
        // Tests that drain the outer pool themselves set it to null so it is not drained twice.
        if (pool)
            pool->drain();
        EXPECT_EQ(0u, NSAutoreleasePool::depth());
    }
    NSAutoreleasePool* pool = nullptr;
};

// Copies every UTF-16 unit. An empty string gives an empty result without writing anything.
std::u16string unitsOf(NSString* s)
{
    std::u16string out(s->length(), u'\0');
    s->getCharacters_range(reinterpret_cast<unichar*>(&out[0]), NSMakeRange(0, s->length()));
    return out;
}

}  // namespace

TEST_F(Pooled, RetainReleaseCountsAndFreesAtZero)
{
    Tracked* t = static_cast<Tracked*>(alloc<Tracked>()->init());
    EXPECT_EQ(0, t->field);  // alloc hands out zeroed fields
    EXPECT_EQ(1u, t->retainCount());
    EXPECT_EQ(t, t->retain());
    EXPECT_EQ(2u, t->retainCount());
    t->release();
    EXPECT_EQ(1u, t->retainCount());
    EXPECT_EQ(0, gDeallocated);
    t->release();
    EXPECT_EQ(1, gDeallocated);
}

TEST_F(Pooled, FailedInitAnswersNilAndFreesTheObject)
{
    EXPECT_EQ(nullptr, alloc<FailingInit>()->init());
    EXPECT_EQ(1, gDeallocated);
}

// Each `autorelease` queues one release on the innermost pool. Here the count is 2 with two
// releases pending, so the object survives until the outer drain.
TEST_F(Pooled, DrainReleasesEachAutoreleaseOnce)
{
    Tracked* t = static_cast<Tracked*>(alloc<Tracked>()->init());
    t->retain();
    t->autorelease();
    t->autorelease();
    EXPECT_EQ(2u, t->retainCount());
    NSAutoreleasePool* inner = NSAutoreleasePool::push();
    Tracked* u = static_cast<Tracked*>(alloc<Tracked>()->init()->autorelease());
    EXPECT_EQ(2u, NSAutoreleasePool::depth());
    // The inner drain frees only `u`; the pending releases of `t` belong to the outer pool.
    inner->drain();
    EXPECT_EQ(1, gDeallocated);  // u went with the inner pool
    (void)u;
    EXPECT_EQ(2u, t->retainCount());
    pool->drain();
    pool = nullptr;
    EXPECT_EQ(2, gDeallocated);
}

// The pushed pools are not kept, because draining the outer pool also drains every pool above it.
TEST_F(Pooled, DrainingAnOuterPoolDrainsThePoolsAboveIt)
{
    NSAutoreleasePool::push();
    alloc<Tracked>()->init()->autorelease();
    NSAutoreleasePool::push();
    alloc<Tracked>()->init()->autorelease();
    EXPECT_EQ(3u, NSAutoreleasePool::depth());
    pool->drain();
    pool = nullptr;
    EXPECT_EQ(0u, NSAutoreleasePool::depth());
    EXPECT_EQ(2, gDeallocated);
}

// U+1F600 and U+10FFFF lie above U+FFFF and each take a surrogate pair, so their lengths count two
// units per character.
TEST_F(Pooled, LengthCountsUTF16Units)
{
    struct Case {
        const char* utf8;
        std::u16string units;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xc3\xa9t\xc3\xa9", u"\u00e9t\u00e9"},
        {"\xe2\x82\xac", u"\u20ac"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},  // one character, two units
        {"a\xf4\x8f\xbf\xbfz", u"a\U0010FFFFz"},
    };
    for (auto const& c : cases) {
        NSString* s = NSString::stringWithUTF8String(c.utf8);
        ASSERT_NE(nullptr, s) << c.utf8;
        EXPECT_EQ(c.units.size(), s->length()) << c.utf8;
        EXPECT_EQ(c.units, unitsOf(s));
        for (size_t i = 0; i < c.units.size(); ++i)
            EXPECT_EQ(c.units[i], s->characterAtIndex(i));
        EXPECT_STREQ(c.utf8, s->UTF8String());
    }
    NSString* s = NSString::stringWithUTF8String("ab");
    // An index past the end answers 0 rather than failing.
    EXPECT_EQ(0, s->characterAtIndex(2));
    unichar buffer[3] = {1, 1, 1};
    // The range 1..6 is clipped to one unit, so only `buffer[0]` is written and `buffer[1]` keeps
    // its 1.
    s->getCharacters_range(buffer, NSMakeRange(1, 5));  // clipped to the string
    EXPECT_EQ(u'b', buffer[0]);
    EXPECT_EQ(1, buffer[1]);
}

// UTF-8 is decoded strictly: truncated, overlong, surrogate and out-of-range sequences all give
// nil.
TEST_F(Pooled, InvalidUTF8GivesNil)
{
    const char* invalid[] = {
        "\xc3",              // cut off at the end
        "abc\xe2\x82",       // cut off after two bytes of three
        "\xf0\x9f\x98",      // cut off after three of four
        "\x80",              // stray continuation
        "\xc0\xaf",          // overlong
        "\xe0\x80\xaf",      // overlong
        "\xed\xa0\x80",      // encoded surrogate
        "\xf4\x90\x80\x80",  // beyond U+10FFFF
        "\xff",
        "a\xc3(b",
    };
    for (const char* s : invalid)
        EXPECT_EQ(nullptr, NSString::stringWithUTF8String(s)) << s;
    EXPECT_EQ(nullptr, NSString::stringWithUTF8String(nullptr));
    // Failed conversions create no object, so nothing is freed.
    EXPECT_EQ(0, gDeallocated);
}

TEST_F(Pooled, CStringEncodings)
{
    EXPECT_EQ(static_cast<NSStringEncoding>(NSISOLatin1StringEncoding), NSString::defaultCStringEncoding());
    NSString* latin = NSString::stringWithCString_encoding("caf\xe9", NSISOLatin1StringEncoding);
    ASSERT_NE(nullptr, latin);
    EXPECT_EQ(4u, latin->length());
    EXPECT_EQ(0xE9, latin->characterAtIndex(3));
    EXPECT_STREQ("caf\xc3\xa9", latin->UTF8String());
    EXPECT_STREQ("caf\xe9", latin->cStringUsingEncoding(NSISOLatin1StringEncoding));
    // é has no ASCII form, so both directions give null.
    EXPECT_EQ(nullptr, latin->cStringUsingEncoding(NSASCIIStringEncoding));
    EXPECT_EQ(nullptr, NSString::stringWithCString_encoding("caf\xe9", NSASCIIStringEncoding));

    NSString* euro = NSString::stringWithUTF8String("\xe2\x82\xac");
    EXPECT_EQ(nullptr, euro->cStringUsingEncoding(NSISOLatin1StringEncoding));

    const unichar lone[] = {'a', 0xD800};
    // Building from units accepts a lone surrogate, but that string then has no UTF-8 form.
    NSString* broken = NSString::stringWithCharacters_length(lone, 2);
    ASSERT_NE(nullptr, broken);
    EXPECT_EQ(nullptr, broken->UTF8String());

    EXPECT_TRUE(NSString::stringWithString(latin)->isEqualToString(latin));
    EXPECT_EQ(nullptr, NSString::stringWithString(nullptr));
    EXPECT_EQ(0u, NSString::string()->length());
}

// Text that is not valid UTF-8 is read byte by byte as Latin-1, so "abc\xe2\x82" becomes five
// units.
TEST_F(Pooled, StdStringToNSStringFallsBackAndNeverAnswersNil)
{
    struct Case {
        std::string in;
        std::u16string units;
    } cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},
        {"caf\xe9", u"caf\u00e9"},          // not UTF-8: read as the default C-string encoding
        {"abc\xe2\x82", u"abc\u00e2\u0082"},
        {std::string("ab\0cd", 5), u"ab"},  // the C form ends at the NUL
    };
    for (auto const& c : cases) {
        NSString* ns = nuv::plugin::stdStringToNSString(c.in);
        ASSERT_NE(nullptr, ns);
        EXPECT_EQ(c.units, unitsOf(ns));
    }
}

TEST_F(Pooled, NSStringToStdString)
{
    EXPECT_EQ("", nuv::plugin::nsStringToStdString(nullptr));
    const std::string texts[] = {"", "x", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"};
    // Valid UTF-8, including a four-byte character, round-trips unchanged.
    for (auto const& t : texts)
        EXPECT_EQ(t, nuv::plugin::nsStringToStdString(nuv::plugin::stdStringToNSString(t)));

    // A lone surrogate has no UTF-8 form and none in the default encoding either: it alone
    // becomes U+FFFD, and the rest of the text is kept.
    const unichar lone[] = {'a', 0xDC00};
    EXPECT_EQ("a\xEF\xBF\xBD", nuv::plugin::nsStringToStdString(NSString::stringWithCharacters_length(lone, 2)));
}
