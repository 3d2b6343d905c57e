/*
 * Sets up a host with a current document for each text test, and at teardown deletes the plug-in's
 * Illustrator object, drains the autorelease pool, then expects every text registry map, the art
 * data registry and the font count map to be null and the engine to report no live objects. Once
 * every suite is released, the host's outstanding total must also be zero. The helpers make frames
 * of new text and read a story's id and text through the host's text document. publicHandle turns
 * a host reference the test made into a public handle and gives back the test's own host count, so
 * only the implementation's count remains.
 */
#pragma once
#include <gtest/gtest.h>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/Sources/text/nuvpluginTextStorySet.h"
#include "framework/Sources/text/nuvpluginTextWord.h"
#include "framework/core/art/IntArtData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/text/TextDocument.h"

// A host with a current document, and checks at the end that every text registry emptied, the
// engine holds no object, the art registry emptied and every suite was released.
class TextFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global basic suite pointer is set before anything asks for a suite, and it stays set
        // until after Suite::releaseAll in TearDown.
        sSPBasic = host.basicSuite();
        pool = NSAutoreleasePool::push();
        host.setCurrentDocument(host.newDocument("Text"));
    }

    void TearDown() override
    {
        // The Illustrator object is deleted and the pool drained before the checks below, so
        // whatever they held is released first and the maps can be null.
        delete nuv::plugin::Illustrator::existing();
        pool->drain();
        EXPECT_EQ(nullptr, nuv::plugin::TextStorySet::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextStory::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextRange::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextRangeSet::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextPara::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextWord::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextCharFeatures::Registry::__map);
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
        EXPECT_EQ(nullptr, (nuv::plugin::RefCountMap<AIFontKey, nuv::plugin::Font*>::__map));
        EXPECT_EQ(0, engine().liveObjects()) << "text objects left in the host";
        // Suites are released only after the registry checks, and the outstanding total is read
        // last, once nothing the plug-in holds is left.
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(0, host.outstandingTotal());
    }

    host::HostDocument& doc() { return *host.documentModel(); }
    host::text::TextDocument& text() { return doc().text; }
    static host::text::TextEngine& engine() { return host::text::TextEngine::instance(); }
    // The count of engine calls to the named function since the engine's counts were last cleared.
    int calls(const char* function) { return engine().calls(function); }

    // A frame of new text; its story id in story.
    AIArtHandle frame(std::string const& utf8, int* story = nullptr)
    {
        AIArtHandle a = text().newTextFrame(utf8);
        // The story id is written only when the caller passes somewhere to put it.
        if (story)
            *story = text().storyOf(a);
        return a;
    }
    int storyOf(std::string const& utf8)
    {
        int s = 0;
        frame(utf8, &s);
        return s;
    }
    std::string storyText(int story) { return text().storyText(story); }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
};

#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextRangeSet.h"
#include "framework/core/text/TextStory.h"
#include "framework/core/text/TextStorySet.h"

// Public handles on host objects the test made: the test's own host count is given back.
template <typename Pub, typename Impl, typename Ref>
Pub publicHandle(Ref ref, host::text::Kind kind)
{
    // acquire gives the implementation with one count of its own; the handle takes its own hold,
    // then that count is dropped. For a fresh story the host count goes from 1 to 2 on acquire,
    // and back to 1 when the creation count is given back, so the implementation keeps a single
    // host count.
    Impl* impl = Impl::acquire(ref);
    // A null implementation gives an empty handle.
    Pub out = impl ? Pub(*impl) : Pub();
    if (impl)
        impl->release();
    // The creation count is given back whether or not an implementation was made.
    host::text::TextEngine::instance().release(ref, kind);
    return out;
}

inline nuv::core::TextStory publicStory(int story)
{
    return publicHandle<nuv::core::TextStory, nuv::plugin::TextStory>(
        static_cast<ATE::StoryRef>(host::text::TextEngine::instance().storyRef(story)), host::text::Kind::Story);
}

inline nuv::core::TextRange publicRange(int story, int start, int end)
{
    return publicHandle<nuv::core::TextRange, nuv::plugin::TextRange>(
        static_cast<ATE::TextRangeRef>(host::text::TextEngine::instance().newRange(host::text::Span{story, start, end})),
        host::text::Kind::TextRange);
}
