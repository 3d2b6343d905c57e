// A close ends the closing document's art and nothing else, whoever makes it and whatever its
// notices' handlers free, make, close or throw, with the host handing freed values out again.
#include <map>
#include <memory>
#include <random>
#include <sstream>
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

// A handle kept from one document and wrapped while another is current: the object belongs to the
// document the host holds its art in, whichever was current at the wrap.
TEST_F(ClosingDocumentArt, AWrappedHandleBelongsToTheDocumentItsArtIsIn)
{
    enum Wrapped { TheClosingOnesWhileTheOpenOneIsCurrent, TheOpenOnesWhileTheClosingOneIsCurrent };
    const char* const wrappedNames[] = {"the closing document's handles wrapped while the open one is current",
                                        "the open document's handles wrapped while the closing one is current"};
    enum Then { Kept, KeptAndDisposed, ItsValueTaken };
    const char* const thenNames[] = {"kept", "kept and disposed", "its value taken by the open document's new art"};
    // Which implementation an object shares: equality alone answers true for a dead object's handle.
    auto impl = [](Art const& a) { return nuv::core::__accessImpl(a); };
    for (Closer closer : {ThroughCurrentDocument, ThroughDocument, ByTheHost})
        for (Wrapped wrapped : {TheClosingOnesWhileTheOpenOneIsCurrent, TheOpenOnesWhileTheClosingOneIsCurrent})
            for (Then then : {Kept, KeptAndDisposed, ItsValueTaken}) {
                SCOPED_TRACE(std::string(closerNames[closer]) + ", " + wrappedNames[wrapped] + ", " + thenNames[then]);
                AIDocumentHandle closing = host.newDocument("closing");
                AIDocumentHandle open = host.newDocument("open");
                bool ofClosing = wrapped == TheClosingOnesWhileTheOpenOneIsCurrent;
                // Handles kept bare, as a plug-in keeps them: nothing is registered under them.
                std::vector<AIArtHandle> handles;
                host.setCurrentDocument(ofClosing ? closing : open);
                for (int i = 0; i < 4; ++i)
                    handles.push_back(path().aiArtHandle());
                ASSERT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
                host.setCurrentDocument(ofClosing ? open : closing);
                std::vector<Art> objects;
                for (AIArtHandle h : handles)
                    objects.emplace_back(h);
                if (closer == ThroughCurrentDocument)
                    host.setCurrentDocument(closing);
                EXPECT_TRUE(closeAs(closer, closing, host));
                ASSERT_FALSE(host.isOpenDocument(closing));
                ASSERT_EQ(open, host.currentDocument());

                // The open document's new art takes the values the close freed.
                std::vector<Art> fresh;
                for (int i = 0; i < 16; ++i)
                    fresh.push_back(path());
                size_t inOpen = host.documentModel()->tree.size();
                if (ofClosing) {
                    bool taken = false;
                    for (size_t i = 0; i < objects.size(); ++i) {
                        Art const* taker = nullptr;
                        for (Art const& f : fresh)
                            if (f.aiArtHandle() == handles[i])
                                taker = &f;
                        taken |= taker != nullptr;
                        if (then == Kept) {
                            EXPECT_FALSE(objects[i].valid());
                        }
                        if (then == KeptAndDisposed) {
                            EXPECT_FALSE(objects[i].dispose());
                        }
                        if (then == ItsValueTaken && taker) {
                            EXPECT_NE(impl(*taker), impl(objects[i])) << "the new art joined a closed document's object";
                            EXPECT_EQ(impl(Art(handles[i])), impl(*taker));
                            EXPECT_FALSE(objects[i].valid());
                            EXPECT_TRUE(taker->valid());
                        }
                    }
                    EXPECT_TRUE(taken) << "the host handed a freed value out again";
                    EXPECT_EQ(inOpen, host.documentModel()->tree.size()) << "no art of the open document went";
                    for (Art const& f : fresh)
                        EXPECT_TRUE(f.valid() && host.documentModel()->tree.contains(f.aiArtHandle()));
                } else {
                    for (size_t i = 0; i < objects.size(); ++i) {
                        if (then == Kept) {
                            EXPECT_TRUE(objects[i].valid());
                            EXPECT_EQ(impl(Art(handles[i])), impl(objects[i]));
                        }
                        if (then == KeptAndDisposed || then == ItsValueTaken) {
                            EXPECT_TRUE(objects[i].dispose());
                            EXPECT_FALSE(host.documentModel()->tree.contains(handles[i]));
                        }
                    }
                    if (then == ItsValueTaken) {
                        // New art at the values the disposals freed is its own.
                        for (int i = 0; i < 8; ++i) {
                            Art made = path();
                            for (Art const& o : objects)
                                EXPECT_NE(impl(made), impl(o));
                            EXPECT_TRUE(made.valid());
                            fresh.push_back(made);
                        }
                    }
                }

                endRow({open});
                objects.clear();
                fresh.clear();
                EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
            }
}

// Random steps, one seed: documents opened, switched and closed by each closer, art made, handles
// kept bare and wrapped in any document, objects let go and disposed, about-to-close handlers that
// make art, wrap, make another document current, close one or throw. After every step each object
// is checked against the host's own record of which art each document holds.
TEST_F(ClosingDocumentArt, RandomStepsKeepEveryObjectWithTheDocumentThatHoldsItsArt)
{
    typedef nuv::core::__IntArtData::Registry Registry;
    struct Held {
        std::unique_ptr<Art> art;
        AIArtHandle handle;
        AIDocumentHandle document;
        bool disposed;
    };
    std::mt19937 random(20261214);
    auto pick = [&](size_t n) { return (size_t)std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    std::vector<Held> held;
    std::vector<AIArtHandle> bare;  // handles kept without an object; their art may be gone
    int named = 0;

    auto openDocuments = [&] {
        std::vector<AIDocumentHandle> out;
        for (auto const& d : host.documents())
            if (host.isOpenDocument(d.get()))
                out.push_back(d.get());
        return out;
    };
    // The open document whose art the host holds at that value, if any.
    auto holder = [&](AIArtHandle h) -> AIDocumentHandle {
        for (AIDocumentHandle d : openDocuments())
            if (d->model->tree.contains(h))
                return d;
        return nullptr;
    };
    auto make = [&] {
        if (!host.currentDocument())
            return;
        Art a = path();
        held.push_back({std::make_unique<Art>(a), a.aiArtHandle(), holder(a.aiArtHandle()), false});
    };
    auto wrap = [&] {
        if (bare.empty())
            return;
        AIArtHandle h = bare[pick(bare.size())];
        if (AIDocumentHandle d = holder(h))
            held.push_back({std::make_unique<Art>(h), h, d, false});
    };
    // The first object that does not answer as the host's record says, described; empty when all do.
    auto mismatch = [&]() -> std::string {
        std::ostringstream out;
        for (size_t i = 0; i < held.size(); ++i) {
            Held const& o = held[i];
            nuv::plugin::Art* impl = nuv::core::__accessImpl(*o.art);
            Registry::Entry* e = Registry::entry(o.handle);
            bool onKey = impl && e && e->first && e->first->impl == impl;
            bool live = !o.disposed && host.isOpenDocument(o.document);
            if (!impl)
                out << "object " << i << " is empty";
            else if (live && !(impl->__validFlag() && onKey && o.document->model->tree.contains(o.handle)))
                out << "object " << i << " of an open document does not answer for its art";
            // A disposed object keeps its entry until its last copy goes; a closed one is off its key.
            else if (!live && (impl->__validFlag() || (onKey && !o.disposed)))
                out << "object " << i << (o.disposed ? " disposed" : " of a closed document") << " still answers";
            if (out.tellp() > 0)
                return out.str();
        }
        if (Registry::__map)
            for (auto const& e : *Registry::__map) {
                nuv::plugin::Art* impl = e.second && e.second->first ? e.second->first->impl : nullptr;
                if (impl && impl->__validFlag() && !holder(e.first))
                    return "a registered object answers for art no open document holds";
            }
        return std::string();
    };

    enum Before { NothingFirst, MakeFirst, WrapFirst };
    enum End { Returns, AnotherMadeCurrent, AnotherClosed, TheSameClosedAgain, Throws };
    Before before = NothingFirst;
    End end = Returns;
    bool inNotice = false;
    on(nuv::core::DocumentAboutToCloseNotifierType, [&] {
        if (inNotice)
            return;
        inNotice = true;
        AIDocumentHandle closing = host.currentDocument();
        if (before == MakeFirst)
            make();
        if (before == WrapFirst)
            wrap();
        std::vector<AIDocumentHandle> others;
        for (AIDocumentHandle d : openDocuments())
            if (d != closing)
                others.push_back(d);
        if (end == AnotherMadeCurrent && !others.empty())
            nuv::core::Document(others[pick(others.size())]).activate();
        if (end == AnotherClosed && !others.empty())
            nuv::core::Document(others[pick(others.size())]).close();
        if (end == TheSameClosedAgain)
            nuv::plugin::Illustrator::instance()->currentDocument()->close();
        inNotice = false;
        if (end == Throws)
            throw std::runtime_error("the handler failed");
    });
    // Art made as soon as the host has freed the closed document's.
    bool makeOnClosed = false;
    on(nuv::core::DocumentClosedNotifierType, [&] {
        if (makeOnClosed)
            make();
    });

    const int steps = 400;
    for (int step = 0; step < steps; ++step) {
        std::vector<AIDocumentHandle> documents = openDocuments();
        std::ostringstream did;
        size_t choice = pick(100);
        if (documents.empty() || (choice < 8 && documents.size() < 5)) {
            AIDocumentHandle d = host.newDocument("doc" + std::to_string(++named));
            host.setCurrentDocument(d);
            did << "opened a document";
        } else if (choice < 20) {
            AIDocumentHandle d = documents[pick(documents.size())];
            if (pick(2))
                host.setCurrentDocument(d);
            else
                nuv::core::Document(d).activate();
            did << "switched documents";
        } else if (choice < 40) {
            make();
            did << "made art";
        } else if (choice < 50) {
            if (!held.empty()) {
                size_t i = pick(held.size());
                bare.push_back(held[i].handle);
                held.erase(held.begin() + (long)i);
            }
            did << "let an object go, keeping its handle";
        } else if (choice < 70) {
            wrap();
            did << "wrapped a handle";
        } else if (choice < 78) {
            // Disposed through the framework while its document is current, as the host wants. A
            // kept value may name a layer's group by now, which only its layer lets go.
            for (Held& o : held)
                if (!o.disposed && o.document == host.currentDocument() && host.isOpenDocument(o.document) &&
                    !o.document->model->tree.node(o.handle)->layer) {
                    EXPECT_TRUE(o.art->dispose());
                    // Every object of that art learns it, one implementation serving them all.
                    for (Held& same : held)
                        if (same.handle == o.handle && same.document == o.document)
                            same.disposed = true;
                    break;
                }
            did << "disposed an object";
        } else if (choice < 84) {
            if (!held.empty())
                held.erase(held.begin() + (long)pick(held.size()));
            did << "let an object go";
        } else {
            AIDocumentHandle d = documents[pick(documents.size())];
            Closer closer = (Closer)pick(3);
            before = (Before)pick(3);
            end = (End)pick(5);
            // An object wrapped in the notice is told apart while the closing document is current.
            if (before == WrapFirst && end != Returns && end != Throws && end != TheSameClosedAgain)
                end = Returns;
            makeOnClosed = pick(2) == 0;
            if (closer == ThroughCurrentDocument)
                host.setCurrentDocument(d);
            closeAs(closer, d, host);
            EXPECT_FALSE(host.isOpenDocument(d));
            did << "closed a document through " << closerNames[closer] << " (handler: first " << (int)before
                << ", then " << (int)end << ")";
            before = NothingFirst;
            end = Returns;
            makeOnClosed = false;
        }
        std::string wrong = mismatch();
        if (!wrong.empty()) {
            ADD_FAILURE() << "step " << step << " (" << did.str() << "): " << wrong;
            break;
        }
    }

    forgetHooks();
    held.clear();
    for (AIDocumentHandle d : openDocuments())
        EXPECT_TRUE(host.closeDocument(d));
    EXPECT_EQ(nullptr, Registry::__map);
}
