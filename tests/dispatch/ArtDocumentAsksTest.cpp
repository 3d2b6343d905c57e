// Which document an art object belongs to, as the host tells it, and what asking costs: an object
// made from a handle asks when it is reached, an undecided one once at its document's close, and a
// message walks the host's document list only when a document other than the current one holds
// objects. Each place the host is asked at a close ends objects that no other place would.
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/Document.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/dispatch/Notifier.h"
#include "platform/host/HostDocument.h"
#include "platform/host/model/ArtTree.h"
#include "tests/dispatch/DispatchFixture.h"

using nuv::core::Art;

namespace {

class ArtDocumentAsks : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        host::ArtTree::reuseFreedHandles(true);
        host.launch();
        ASSERT_NE(nullptr, nuv::core::Plugin::instance());
    }
    void TearDown() override
    {
        for (auto& n : notifiers)
            dispatcher()->unregisterNotifier(*n);
        notifiers.clear();
        host::ArtTree::reuseFreedHandles(false);
        DispatchTest::TearDown();
    }

    void on(nuv::core::NotifierType type, std::function<void()> f)
    {
        hooks.push_back(std::make_unique<Hook>(std::move(f)));
        notifiers.push_back(std::make_unique<nuv::core::Notifier>(type, hooks.back()->callback()));
        dispatcher()->registerNotifier(*notifiers.back());
    }

    static Art path() { return Art(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr); }

    // Bare handles of new art in document, nothing registered under them.
    std::vector<AIArtHandle> bareArt(AIDocumentHandle document, int n)
    {
        AIDocumentHandle was = host.currentDocument();
        host.setCurrentDocument(document);
        std::vector<AIArtHandle> out;
        for (int i = 0; i < n; ++i)
            out.push_back(path().aiArtHandle());
        host.setCurrentDocument(was);
        return out;
    }

    // Art the host makes in the current document, as a user draws it.
    AIArtHandle drawnArt()
    {
        host::HostDocument* d = host.documentModel();
        AIArtHandle a = d->tree.create(kArtTypePath);
        EXPECT_TRUE(d->placeArt(a, kPaintOrderAboveAll, nullptr));
        return a;
    }

    int calls(AIDocumentHandle document, const char* function) { return document->model->calls(function); }
    int listCalls() { return host.calls().calls("Count") + host.calls().calls("GetNthDocument"); }
    // A message that reaches the plug-in and no handler.
    void message() { EXPECT_EQ(kNoErr, host.send(kSPAccessCaller, "Reload")); }

    std::vector<std::unique_ptr<Hook>> hooks;
    std::vector<std::unique_ptr<nuv::core::Notifier>> notifiers;
};

// Which implementation an object shares: equality alone answers true for a dead object's handle.
nuv::plugin::Art* impl(Art const& a) { return nuv::core::__accessImpl(a); }

}  // namespace

// Made from a handle of the current document's art: the current document and whether it holds the
// art; found again: nothing. Of another document's art: asked again only while another document is
// current, and then only which one is.
TEST_F(ArtDocumentAsks, AnObjectMadeFromAHandleCostsTheHostAtMostTwoCalls)
{
    AIDocumentHandle mine = host.newDocument("mine");
    AIDocumentHandle other = host.newDocument("other");
    host.setCurrentDocument(mine);
    for (AIDocumentHandle of : {mine, other}) {
        SCOPED_TRACE(of == mine ? "the current document's art" : "another document's art");
        AIArtHandle h = bareArt(of, 1)[0];
        int documents = host.calls().calls("GetDocument"), valid = calls(mine, "ValidArt");
        Art first(h);
        EXPECT_EQ(1, host.calls().calls("GetDocument") - documents);
        EXPECT_EQ(1, calls(mine, "ValidArt") - valid);

        documents = host.calls().calls("GetDocument");
        valid = calls(mine, "ValidArt");
        Art again(h);
        EXPECT_EQ(impl(first), impl(again));
        EXPECT_EQ(of == mine ? 0 : 1, host.calls().calls("GetDocument") - documents);
        EXPECT_EQ(0, calls(mine, "ValidArt") - valid);
    }
}

// Objects of another open document's art, wrapped while the closing one is current: the close asks
// the host about each once, however many places a close asks at, and they stay with their document.
TEST_F(ArtDocumentAsks, ACloseAsksAboutAnUndecidedObjectOnce)
{
    AIDocumentHandle closing = host.newDocument("closing");
    AIDocumentHandle open = host.newDocument("open");
    std::vector<Art> objects;
    for (AIArtHandle h : bareArt(open, 8))
        objects.emplace_back(h);
    host.setCurrentDocument(closing);
    int before = calls(closing, "ValidArt");
    ASSERT_TRUE(nuv::plugin::Illustrator::instance()->currentDocument()->close());
    EXPECT_EQ(8, calls(closing, "ValidArt") - before);
    ASSERT_EQ(open, host.currentDocument());
    for (Art const& a : objects)
        EXPECT_TRUE(a.valid());
}

// Where the host is asked at a close, each for objects that nothing else tells apart: objects of
// the closing document's art wrapped while another was current (or, last row, in the handler while
// another was current) end with the close, and the open document's new art at their values is its own.
TEST_F(ArtDocumentAsks, EachAskAtACloseEndsTheObjectsOnlyItCanPlace)
{
    enum Row { CurrentDocumentCloseWithoutANotice, DocumentCloseWithoutANotice, AtTheNotice, AfterTheHandlers };
    const char* const names[] = {"CurrentDocument::close, no notice (the closer's own ask)",
                                 "Document::close, no notice (the closer's own ask)",
                                 "the host's close, its handler makes another current first (the ask at the notice)",
                                 "the host's close, its handler wraps while another is current, then makes the closing "
                                 "one current again (the ask after the handlers)"};
    auto own = [] {
        return nuv::plugin::BasePlugin::instance()->dispatcher()->notifierByType("AI Document About To Close Notifier");
    };
    ASSERT_NE(nullptr, own());
    for (Row row : {CurrentDocumentCloseWithoutANotice, DocumentCloseWithoutANotice, AtTheNotice, AfterTheHandlers}) {
        SCOPED_TRACE(names[row]);
        AIDocumentHandle closing = host.newDocument("closing");
        AIDocumentHandle open = host.newDocument("open");
        std::vector<AIArtHandle> handles = bareArt(closing, 4);
        host.setCurrentDocument(open);
        std::vector<Art> objects;
        if (row != AfterTheHandlers)
            for (AIArtHandle h : handles)
                objects.emplace_back(h);
        bool handled = false;
        bool noNotice = row == CurrentDocumentCloseWithoutANotice || row == DocumentCloseWithoutANotice;
        // No notifier of that type at all: no notice reaches the plug-in.
        if (!noNotice)
            on(nuv::core::DocumentAboutToCloseNotifierType, [&] {
                if (handled || host.currentDocument() != closing)
                    return;
                handled = true;
                nuv::core::Document(open).activate();
                if (row == AfterTheHandlers) {
                    for (AIArtHandle h : handles)
                        objects.emplace_back(h);
                    nuv::core::Document(closing).activate();
                }
            });
        if (noNotice)
            own()->deactivate();
        host.setCurrentDocument(closing);
        if (row == CurrentDocumentCloseWithoutANotice)
            EXPECT_TRUE(nuv::plugin::Illustrator::instance()->currentDocument()->close());
        else if (row == DocumentCloseWithoutANotice)
            nuv::core::Document(closing).close();
        else
            EXPECT_TRUE(host.closeDocument(closing));
        own()->activate();
        ASSERT_FALSE(host.isOpenDocument(closing));
        ASSERT_EQ(open, host.currentDocument());
        EXPECT_EQ(!noNotice, handled);

        // Asked before anything can tell: valid() would ask the host, new framework art ends
        // whatever it finds at its values.
        for (Art const& o : objects)
            EXPECT_FALSE(impl(o)->__validFlag()) << "an object outlived its document's close";
        // The user draws in the open document at the freed values; the plug-in wraps that art.
        std::vector<Art> drawn;
        for (int i = 0; i < 8; ++i)
            drawn.emplace_back(drawnArt());
        bool taken = false;
        for (Art& o : objects)
            for (Art const& d : drawn)
                if (d.aiArtHandle() == o.aiArtHandle()) {
                    taken = true;
                    EXPECT_NE(impl(d), impl(o)) << "the user's art joined a closed document's object";
                    EXPECT_TRUE(d.valid());
                }
        EXPECT_TRUE(taken) << "the host handed a freed value out again";
        size_t inOpen = host.documentModel()->tree.size();
        for (Art& o : objects)
            EXPECT_FALSE(o.dispose());
        EXPECT_EQ(inOpen, host.documentModel()->tree.size());

        for (auto& n : notifiers)
            dispatcher()->unregisterNotifier(*n);
        notifiers.clear();
        hooks.clear();
        objects.clear();
        drawn.clear();
        EXPECT_TRUE(host.closeDocument(open));
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
    }
}

// A message looks for closed documents: no list while only the current document holds objects
// (or none does), one walk of it otherwise; the current document counts as open whatever the list
// answers for it.
TEST_F(ArtDocumentAsks, AMessageWalksTheDocumentListOnlyForObjectsOfOtherDocuments)
{
    std::vector<AIDocumentHandle> documents;
    for (int i = 0; i < 5; ++i)
        documents.push_back(host.newDocument("doc" + std::to_string(i)));
    AIDocumentHandle current = documents[2];
    host.setCurrentDocument(current);
    auto listedFor = [&](std::function<void()> between) {
        between();
        int before = listCalls();
        message();
        return listCalls() - before;
    };

    EXPECT_EQ(0, listedFor([] {})) << "no object";
    Art mine = path();
    EXPECT_EQ(0, listedFor([] {})) << "objects of the current document only";
    {
        std::vector<Art> others;
        for (AIDocumentHandle d : documents)
            if (d != current) {
                host.setCurrentDocument(d);
                others.push_back(path());
            }
        host.setCurrentDocument(current);
        // Count, then each document once.
        EXPECT_EQ(1 + (int)documents.size(), listedFor([] {})) << "objects of every document";

        host.failListing(current);
        message();
        EXPECT_TRUE(mine.valid()) << "the list failed at the current document";
        for (Art const& o : others)
            EXPECT_TRUE(nuv::core::__accessImpl(o)->__validFlag());
        host.failListing(nullptr);
    }
    EXPECT_EQ(0, listedFor([] {})) << "the other documents' objects let go";
    EXPECT_TRUE(mine.valid());
}
