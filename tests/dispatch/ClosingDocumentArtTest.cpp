// A close ends the closing document's art and nothing else, whoever makes it and whatever its
// notices' handlers free, make, close or throw, with the host handing freed values out again.
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/Document.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/dispatch/Notifier.h"
#include "platform/host/HostDocument.h"
#include "platform/host/model/ArtTree.h"
#include "tests/dispatch/DispatchFixture.h"

using nuv::core::Art;
using nuv::core::NotifierType;

namespace {

enum Act { Nothing = 0, Make = 1, Dispose = 2, MakeAndDispose = 3 };

class ClosingDocumentArt : public DispatchTest {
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

    void on(NotifierType type, std::function<void()> f)
    {
        hooks.push_back(std::make_unique<Hook>(std::move(f)));
        notifiers.push_back(std::make_unique<nuv::core::Notifier>(type, hooks.back()->callback()));
        dispatcher()->registerNotifier(*notifiers.back());
    }

    void forgetHooks()
    {
        for (auto& n : notifiers)
            dispatcher()->unregisterNotifier(*n);
        notifiers.clear();
        hooks.clear();
    }

    static Art path() { return Art(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr); }

    // The host answers for the current document's art only: asked with its document current.
    bool validIn(AIDocumentHandle document, Art const& art)
    {
        if (host.isOpenDocument(document))
            host.setCurrentDocument(document);
        return art.valid();
    }

    // Art made now in the open document takes values the closed ones freed: each is new live art,
    // found again by its handle, and no object kept from a closed document reaches it.
    void freshArtIsItsOwn(AIDocumentHandle open, std::vector<Art>& closed)
    {
        host.setCurrentDocument(open);
        std::vector<Art> fresh;
        for (int i = 0; i < 16; ++i) {
            fresh.push_back(path());
            EXPECT_TRUE(fresh.back().valid());
            EXPECT_TRUE(Art(fresh.back().aiArtHandle()).valid());
        }
        for (Art& a : closed) {
            EXPECT_FALSE(a.valid());
            EXPECT_FALSE(a.dispose());
        }
        for (Art const& a : fresh)
            EXPECT_TRUE(host.documentModel()->tree.contains(a.aiArtHandle()));
    }

    // Ends the row: every document closed, every object let go, nothing left registered.
    void endRow(std::vector<AIDocumentHandle> const& documents)
    {
        forgetHooks();
        for (AIDocumentHandle d : documents) {
            if (host.isOpenDocument(d)) {
                EXPECT_TRUE(host.closeDocument(d));
            }
        }
    }

    std::vector<std::unique_ptr<Hook>> hooks;
    std::vector<std::unique_ptr<nuv::core::Notifier>> notifiers;
};

enum Closer { ThroughCurrentDocument, ThroughDocument, ByTheHost };
const char* const closerNames[] = {"CurrentDocument::close", "Document::close", "the host"};

bool closeAs(Closer closer, AIDocumentHandle document, host::Host& host)
{
    switch (closer) {
    case ThroughCurrentDocument:
        return nuv::plugin::Illustrator::instance()->currentDocument()->close();
    case ThroughDocument:
        nuv::core::Document(document).close();
        return !host.isOpenDocument(document);
    case ByTheHost:
        return host.closeDocument(document);
    }
    return false;
}

}  // namespace

TEST_F(ClosingDocumentArt, EndsOnlyTheClosingDocumentsArt)
{
    const NotifierType AboutToClose = nuv::core::DocumentAboutToCloseNotifierType;
    const NotifierType Closed = nuv::core::DocumentClosedNotifierType;
    const NotifierType AfterClose = nuv::core::CommandAfterCloseNotifierType;
    const NotifierType Changed = nuv::core::DocumentChangedNotifierType;
    struct Row {
        const char* name;
        std::map<NotifierType, Act> acts;  // a notice not named is not registered
    } rows[] = {
        {"disposed on about to close, made once closed", {{AboutToClose, Dispose}, {Closed, Make}}},
        {"disposed on about to close, made after the close command", {{AboutToClose, Dispose}, {AfterClose, Make}}},
        {"disposed on about to close, made on document changed", {{AboutToClose, Dispose}, {Changed, Make}}},
        {"made once closed, values the host freed", {{Closed, Make}}},
        {"made on document changed, values the host freed", {{Changed, Make}}},
        {"made and disposed in every notice",
         {{AboutToClose, MakeAndDispose}, {Closed, MakeAndDispose}, {AfterClose, MakeAndDispose}, {Changed, MakeAndDispose}}},
        {"made in the closing document and on document changed", {{AboutToClose, Make}, {Changed, Make}}},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        AIDocumentHandle other = host.newDocument("other");
        host.setCurrentDocument(other);
        Art kept(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr);
        AIDocumentHandle closing = host.newDocument("closing");
        host.setCurrentDocument(closing);
        std::vector<Art> closingArt;
        for (int i = 0; i < 4; ++i)
            closingArt.emplace_back(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr);
        ASSERT_TRUE(closingArt.back().valid());

        std::vector<Art> madeInClosing, madeInOther;
        size_t disposed = 0;
        for (auto const& a : row.acts) {
            Act act = a.second;
            on(a.first, [&, act] {
                bool inClosing = host.currentDocument() == closing;
                if ((act & Dispose) && inClosing && disposed < closingArt.size()) {
                    EXPECT_TRUE(closingArt[disposed++].dispose());
                }
                if ((act & Dispose) && !inClosing) {
                    EXPECT_TRUE(Art(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr).dispose());
                }
                // A few, to reach past the values freed last (the host frees a container after
                // what it holds).
                for (int i = 0; (act & Make) && i < 3; ++i)
                    (inClosing ? madeInClosing : madeInOther)
                        .emplace_back(nuv::core::PathArtType, nuv::core::AbovePaintOrder, nullptr);
            });
        }
        ASSERT_TRUE(nuv::plugin::Illustrator::instance()->currentDocument()->close());
        ASSERT_EQ(other, host.currentDocument());

        for (Art const& a : closingArt)
            EXPECT_FALSE(a.valid());
        for (Art const& a : madeInClosing)
            EXPECT_FALSE(a.valid());
        EXPECT_TRUE(kept.valid());
        for (Art const& a : madeInOther) {
            EXPECT_TRUE(a.valid());
            EXPECT_TRUE(host.documentModel()->tree.contains(a.aiArtHandle()));
            // Found again by its handle, it is the same live art.
            EXPECT_TRUE(Art(a.aiArtHandle()).valid());
        }
        bool madeSomewhereElse = false;
        for (auto const& a : row.acts)
            madeSomewhereElse |= a.first != AboutToClose && (a.second & Make);
        EXPECT_EQ(madeSomewhereElse, !madeInOther.empty());

        for (auto& n : notifiers)
            dispatcher()->unregisterNotifier(*n);
        notifiers.clear();
        hooks.clear();
        closingArt.clear();
        madeInClosing.clear();
        madeInOther.clear();
        kept = Art();
        ASSERT_TRUE(host.closeDocument(other));
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
    }
}

// An about-to-close handler that leaves the close elsewhere than it found it (another document
// current, another closed, a throw) changes nothing of which objects end: the closing document's
// ones, whatever was done to them in the notice, and no other.
TEST_F(ClosingDocumentArt, TheClosingDocumentsArtEndsWhereverItsHandlerLeavesTheClose)
{
    enum End { AnotherMadeCurrent, AnotherClosed, Throws };
    const char* const endNames[] = {"another made current", "another closed", "a throw"};
    enum Done { Kept, Deleted, ExpandedAndDeleted, MadeInTheNotice };
    const char* const doneNames[] = {"kept", "deleted", "expanded and deleted", "made in the notice"};
    for (Closer closer : {ThroughCurrentDocument, ThroughDocument, ByTheHost})
        for (End end : {AnotherMadeCurrent, AnotherClosed, Throws})
            for (Done done : {Kept, Deleted, ExpandedAndDeleted, MadeInTheNotice}) {
                SCOPED_TRACE(std::string(closerNames[closer]) + ", " + endNames[end] + ", closing art " +
                             doneNames[done]);
                // In this order the host makes "open" current once "other" has closed.
                AIDocumentHandle closing = host.newDocument("closing");
                AIDocumentHandle other = host.newDocument("other");
                AIDocumentHandle open = host.newDocument("open");
                host.setCurrentDocument(open);
                Art keptOpen = path();
                host.setCurrentDocument(other);
                Art keptOther = path();
                host.setCurrentDocument(closing);
                std::vector<std::unique_ptr<Art>> closingArt;
                for (int i = 0; i < 4; ++i)
                    closingArt.push_back(std::make_unique<Art>(path()));
                std::vector<Art> madeInNotice;
                bool handled = false;
                on(nuv::core::DocumentAboutToCloseNotifierType, [&] {
                    if (handled || host.currentDocument() != closing)
                        return;
                    handled = true;
                    if (done == Deleted)
                        closingArt[0].reset();
                    if (done == ExpandedAndDeleted) {
                        closingArt[0]->expand(Art::StrokeExpandOption, 0);
                        EXPECT_TRUE(closingArt[0]->valid());
                        closingArt[0].reset();
                    }
                    for (int i = 0; done == MadeInTheNotice && i < 3; ++i)
                        madeInNotice.push_back(path());
                    if (end == AnotherMadeCurrent)
                        nuv::core::Document(open).activate();
                    if (end == AnotherClosed)
                        nuv::core::Document(other).close();
                    if (end == Throws)
                        throw std::runtime_error("the handler failed");
                });
                EXPECT_TRUE(closeAs(closer, closing, host));
                ASSERT_FALSE(host.isOpenDocument(closing));
                EXPECT_TRUE(handled);

                std::vector<Art> closed = madeInNotice;
                for (auto const& a : closingArt)
                    if (a)
                        closed.push_back(*a);
                EXPECT_TRUE(validIn(open, keptOpen));
                EXPECT_EQ(end != AnotherClosed, validIn(other, keptOther));
                // The closed art is asked once its values are taken again: before, the host itself
                // would answer that it has no such art.
                freshArtIsItsOwn(open, closed);
                EXPECT_TRUE(validIn(open, keptOpen));

                endRow({open, other});
                closingArt.clear();
                madeInNotice.clear();
                closed.clear();
                keptOpen = Art();
                keptOther = Art();
                EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
            }
}

// A close inside a close: the about-to-close handler closes the same document again, or another,
// so that a third becomes current. Each closed document's objects end, those made in its notices
// included, and no open document's.
TEST_F(ClosingDocumentArt, ACloseInsideACloseEndsEachClosedDocumentsArtAndNoOther)
{
    enum Inner { TheSameAgain, AnotherOne };
    const char* const innerNames[] = {"the same again (CurrentDocument::close)", "another (Document::close)"};
    for (Closer closer : {ThroughCurrentDocument, ThroughDocument, ByTheHost})
        for (Inner inner : {TheSameAgain, AnotherOne}) {
            SCOPED_TRACE(std::string(closerNames[closer]) + ", inside it " + innerNames[inner]);
            AIDocumentHandle closing = host.newDocument("closing");
            AIDocumentHandle other = host.newDocument("other");
            AIDocumentHandle open = host.newDocument("open");
            std::map<AIDocumentHandle, std::vector<Art>> art;
            for (AIDocumentHandle d : {open, other, closing}) {
                host.setCurrentDocument(d);
                art[d].push_back(path());
            }
            bool closedInside = false;
            // Every notice makes art where it finds itself.
            for (NotifierType type : {nuv::core::DocumentClosedNotifierType, nuv::core::CommandAfterCloseNotifierType,
                                      nuv::core::DocumentChangedNotifierType})
                on(type, [&] { art[host.currentDocument()].push_back(path()); });
            on(nuv::core::DocumentAboutToCloseNotifierType, [&] {
                art[host.currentDocument()].push_back(path());
                if (closedInside)
                    return;
                closedInside = true;
                if (inner == TheSameAgain)
                    EXPECT_TRUE(nuv::plugin::Illustrator::instance()->currentDocument()->close());
                else
                    nuv::core::Document(other).close();
                art[host.currentDocument()].push_back(path());
            });
            EXPECT_TRUE(closeAs(closer, closing, host));
            ASSERT_FALSE(host.isOpenDocument(closing));
            EXPECT_EQ(inner == TheSameAgain, host.isOpenDocument(other));
            ASSERT_TRUE(host.isOpenDocument(host.currentDocument()));

            size_t inOpen = 0;
            std::vector<Art> closedArt;
            for (auto& d : art) {
                if (!host.isOpenDocument(d.first)) {
                    closedArt.insert(closedArt.end(), d.second.begin(), d.second.end());
                    continue;
                }
                inOpen += d.second.size();
                for (Art const& a : d.second)
                    EXPECT_TRUE(validIn(d.first, a)) << "an open document's art";
            }
            // Beside the one kept in each, the notices after a close made art in an open document.
            EXPECT_GT(inOpen, inner == TheSameAgain ? 2u : 1u);
            EXPECT_GT(closedArt.size(), inner == TheSameAgain ? 1u : 2u);
            freshArtIsItsOwn(open, closedArt);
            for (Art const& a : art[open])
                EXPECT_TRUE(validIn(open, a));

            endRow({open, other});
            art.clear();
            closedArt.clear();
            EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
        }
}

// A close that no about-to-close notice announces (the framework's own notifier put out of action
// through the implementation): the closed document's objects end before any later message's
// handler runs.
TEST_F(ClosingDocumentArt, ACloseNoNoticeAnnouncesStillEndsTheDocumentsArt)
{
    nuv::plugin::Notifier* own =
        nuv::plugin::BasePlugin::instance()->dispatcher()->notifierByType("AI Document About To Close Notifier");
    ASSERT_NE(nullptr, own);
    own->deactivate();
    for (NotifierType later : {nuv::core::DocumentClosedNotifierType, nuv::core::DocumentChangedNotifierType}) {
        SCOPED_TRACE(later == nuv::core::DocumentClosedNotifierType ? "made once closed" : "made on document changed");
        AIDocumentHandle closing = host.newDocument("closing");
        AIDocumentHandle open = host.newDocument("open");
        host.setCurrentDocument(closing);
        std::vector<Art> closingArt;
        for (int i = 0; i < 4; ++i)
            closingArt.push_back(path());
        std::vector<Art> made;
        on(later, [&] {
            for (int i = 0; i < 4; ++i) {
                made.push_back(path());
                EXPECT_TRUE(Art(made.back().aiArtHandle()).valid());
            }
        });
        ASSERT_TRUE(host.closeDocument(closing));
        ASSERT_EQ(open, host.currentDocument());
        ASSERT_EQ(4u, made.size());
        for (Art const& a : made)
            EXPECT_TRUE(a.valid());
        freshArtIsItsOwn(open, closingArt);
        for (Art const& a : made)
            EXPECT_TRUE(a.valid() && host.documentModel()->tree.contains(a.aiArtHandle()));

        endRow({open});
        closingArt.clear();
        made.clear();
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
    }
    own->activate();
}

// An object whose entry an expand's result displaced (the host had freed its art behind the
// framework and gave the value to the result) ends with its document too.
TEST_F(ClosingDocumentArt, AnObjectAnExpandDisplacedEndsWithItsDocument)
{
    AIDocumentHandle closing = host.newDocument("closing");
    AIDocumentHandle open = host.newDocument("open");
    host.setCurrentDocument(closing);
    Art expanded = path();
    Art displaced = path();
    ASSERT_TRUE(host.documentModel()->disposeArt(displaced.aiArtHandle()));
    expanded.expand(Art::StrokeExpandOption, 0);
    ASSERT_EQ(displaced.aiArtHandle(), expanded.aiArtHandle()) << "the result took the freed value";

    ASSERT_TRUE(host.closeDocument(closing));
    std::vector<Art> closed{displaced, expanded};
    freshArtIsItsOwn(open, closed);

    endRow({open});
    closed.clear();
    displaced = Art();
    expanded = Art();
    EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
}
