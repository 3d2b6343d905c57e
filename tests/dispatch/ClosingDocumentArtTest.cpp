// A close ends the closing document's art and nothing else, whoever makes it and whatever its
// notices' handlers free, make, close or throw, with the host handing freed values out again. An
// object learns its document from the host when it is reached (an undecided one at its document's
// close); the last tests count what asking costs and show what each place the host is asked covers.
#include "tests/dispatch/DocumentArtFixture.h"

namespace {

class ClosingDocumentArt : public DocumentArt {};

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

// An object of the closing document's art ends with the close wherever the plug-in got it from:
// reached while the document is current, untouched, its art deleted by the user before the
// close, or reached in the about-to-close notice whose handler then leaves the close elsewhere.
// New art of the open document at its value, whoever makes it, is then its own.
TEST_F(ClosingDocumentArt, TheClosingDocumentsArtEndsWhereverItsObjectCameFrom)
{
    enum Situation { Untouched, DeletedByTheUser, InTheNotice, InTheNoticeAnotherMadeCurrent, InTheNoticeAnotherClosed,
                     InTheNoticeThrows };
    const char* const situationNames[] = {"untouched",
                                          "its art deleted by the user before the close",
                                          "reached in the about-to-close notice, which returns",
                                          "reached in the about-to-close notice, which makes another current",
                                          "reached in the about-to-close notice, which closes another",
                                          "reached in the about-to-close notice, which throws"};
    for (Closer closer : {ThroughCurrentDocument, ThroughDocument, ByTheHost})
        for (Situation situation : {Untouched, DeletedByTheUser, InTheNotice, InTheNoticeAnotherMadeCurrent,
                                    InTheNoticeAnotherClosed, InTheNoticeThrows})
            for (Source source : {KeptHandle, LayerGroup, Iterated, Selection, Hit, TextFrame})
                for (Maker maker : {TheFramework, TheHost}) {
                    SCOPED_TRACE(std::string(closerNames[closer]) + ", " + situationNames[situation] + ", " +
                                 sourceNames[source] + ", new art " + makerNames[maker]);
                    // In this order the host makes "open" current once "other" has closed.
                    AIDocumentHandle closing = host.newDocument("closing");
                    AIDocumentHandle other = host.newDocument("other");
                    AIDocumentHandle open = host.newDocument("open");
                    host.setCurrentDocument(closing);
                    AIArtHandle h = artFor(source);
                    ASSERT_NE(nullptr, h);
                    Art object;
                    bool inNotice = situation >= InTheNotice;
                    if (!inNotice) {
                        object = reach(source, h);
                        EXPECT_TRUE(object.valid());
                    }
                    // The layer's group goes with its layer, the nearest a user comes to deleting it.
                    if (situation == DeletedByTheUser)
                        deleteAsTheUser(h);
                    bool handled = false;
                    if (inNotice)
                        on(nuv::core::DocumentAboutToCloseNotifierType, [&] {
                            if (handled || host.currentDocument() != closing)
                                return;
                            handled = true;
                            object = reach(source, h);
                            EXPECT_TRUE(object.valid());
                            if (situation == InTheNoticeAnotherMadeCurrent)
                                nuv::core::Document(open).activate();
                            if (situation == InTheNoticeAnotherClosed)
                                nuv::core::Document(other).close();
                            if (situation == InTheNoticeThrows)
                                throw std::runtime_error("the handler failed");
                        });
                    EXPECT_TRUE(closeAs(closer, closing, host));
                    ASSERT_FALSE(host.isOpenDocument(closing));
                    EXPECT_EQ(inNotice, handled);
                    ASSERT_EQ(h, object.aiArtHandle());
                    EXPECT_TRUE(ended(object)) << "the close ended the object";
                    newArtAtItsValueIsItsOwn(maker, open, object);

                    endRow({open, other});
                    object = Art();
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

// Random steps, one seed: documents made by the user, switched and closed by each closer, art made, handles
// kept bare and wrapped in any document, objects let go and disposed, art deleted by the user
// behind the framework, about-to-close handlers that make art, wrap or reach the closing document's
// art, then make another document current, close one or throw. After every step each object is
// checked against the host's own record of which art each document holds.
TEST_F(ClosingDocumentArt, RandomStepsKeepEveryObjectWithTheDocumentThatHoldsItsArt)
{
    typedef nuv::core::__IntArtData::Registry Registry;
    struct Held {
        std::unique_ptr<Art> art;
        AIArtHandle handle;
        AIDocumentHandle document;
        int tag;  // the host art it was made for
        bool disposed;
        bool deleted;  // by the user, behind the framework
    };
    std::mt19937 random(20261214);
    auto pick = [&](size_t n) { return (size_t)std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    std::vector<Held> held;
    std::vector<AIArtHandle> bare;  // handles kept without an object; their art may be gone
    int named = 0;
    // Each host art is tagged at birth: the tag of the art born last at each value, whether the
    // framework made it, and the art the framework made last at each value.
    std::map<AIArtHandle, int> tagAt, madeAt;
    std::vector<bool> byFramework{false};
    auto born = [&](AIArtHandle h, bool framework) {
        byFramework.push_back(framework);
        tagAt[h] = (int)byFramework.size() - 1;
        if (framework)
            madeAt[h] = tagAt[h];
    };
    auto impl = [](Art const& a) { return nuv::core::__accessImpl(a); };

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
    // Holds an object of the art at its value now. Joined by handle to an object of art the user
    // deleted in a document still open, it is that object again when the host made the art there
    // itself: only the art it makes is known new to the framework. Reached again, the object is
    // of the document that holds the art now (the same one, unless the host could not tell it
    // before).
    auto hold = [&](Art const& a) {
        AIArtHandle h = a.aiArtHandle();
        for (Held const& o : held)
            if (impl(*o.art) == impl(a) && o.deleted && host.isOpenDocument(o.document) && !byFramework[tagAt[h]]) {
                AIDocumentHandle now = holder(h);
                for (Held& same : held)
                    if (impl(*same.art) == impl(a))
                        same.document = now;
                Held again{std::make_unique<Art>(a), h, now, o.tag, o.disposed, true};
                held.push_back(std::move(again));
                return;
            }
        held.push_back({std::make_unique<Art>(a), h, holder(h), tagAt[h], false, false});
    };
    auto make = [&] {
        if (!host.currentDocument())
            return;
        Art a = path();
        if (a.isEmpty())
            return;
        born(a.aiArtHandle(), true);
        hold(a);
    };
    // A bare handle of art some open document holds (of document's art, when given) wrapped.
    auto wrap = [&](AIDocumentHandle document) {
        std::vector<AIArtHandle> art;
        for (AIArtHandle h : bare)
            if (AIDocumentHandle d = holder(h))
                if (!document || d == document)
                    art.push_back(h);
        if (!art.empty())
            hold(Art(art[pick(art.size())]));
    };
    // The current document's art reached through the public current document: its current
    // layer's group, or the art an iterator begun on the group's first stands on some steps on.
    auto reach = [&] {
        std::unique_ptr<nuv::core::Layer> layer = nuv::core::Illustrator::instance()->currentDocument()->currentLayer();
        std::unique_ptr<Art> group(layer ? layer->group() : nullptr);
        std::unique_ptr<Art> first(group ? group->firstChild() : nullptr);
        if (!first || pick(2)) {
            if (group)
                hold(*group);
            return;
        }
        Art::Iterator it = first->begin();
        for (size_t k = pick(group->childCount()); k > 0; --k)
            ++it;
        if (std::unique_ptr<Art> at{it.art()})
            hold(*at);
    };
    // The first object that does not answer as the host's record says, described; empty when all do.
    auto mismatch = [&]() -> std::string {
        std::ostringstream out;
        std::map<nuv::plugin::Art*, size_t> firstOf;  // the first object of each implementation
        for (size_t i = 0; i < held.size(); ++i) {
            Held const& o = held[i];
            nuv::plugin::Art* shared = impl(*o.art);
            Registry::Entry* e = Registry::entry(o.handle);
            bool onKey = shared && e && e->first && e->first->impl == shared;
            bool valid = shared && shared->__validFlag();
            bool open = host.isOpenDocument(o.document);
            size_t first = firstOf.emplace(shared, i).first->second;
            auto made = madeAt.find(o.handle);
            if (!shared)
                out << "object " << i << " is empty";
            else if (open && !o.disposed && !o.deleted &&
                     !(valid && onKey && o.document->model->tree.contains(o.handle)))
                out << "object " << i << " of an open document does not answer for its art";
            // A disposed object keeps its entry until its last copy goes; a closed one is off its
            // key. Of a user's delete the framework learns nothing while the document is open.
            else if ((o.disposed || !open) && (valid || (onKey && !o.disposed)))
                out << "object " << i << (o.disposed ? " disposed" : " of a closed document") << " still answers";
            else if (held[first].tag != o.tag)
                out << "objects " << first << " and " << i << " of different art share an implementation";
            else if (valid && onKey && made != madeAt.end() && made->second > o.tag)
                out << "object " << i << " answers for art the framework made after it at its value";
            if (out.tellp() > 0)
                return out.str();
        }
        if (Registry::__map)
            for (auto const& e : *Registry::__map) {
                nuv::plugin::Art* shared = e.second && e.second->first ? e.second->first->impl : nullptr;
                if (!shared || !shared->__validFlag() || holder(e.first))
                    continue;
                bool deletedInAnOpenDocument = false;
                for (Held const& o : held)
                    deletedInAnOpenDocument |= impl(*o.art) == shared && o.deleted && host.isOpenDocument(o.document);
                if (!deletedInAnOpenDocument)
                    return "a registered object answers for art no open document holds";
            }
        return std::string();
    };

    enum Before { NothingFirst, MakeFirst, WrapFirst, ReachFirst };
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
            wrap(closing);
        if (before == ReachFirst)
            reach();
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

    const int steps = 1000;
    for (int step = 0; step < steps; ++step) {
        std::vector<AIDocumentHandle> documents = openDocuments();
        AIDocumentHandle current = host.currentDocument();
        std::ostringstream did;
        size_t choice = pick(100);
        if (documents.empty() || (choice < 8 && documents.size() < 5)) {
            // As the user makes one: its opened notice reaches the plug-in.
            AIDocumentHandle d = host.createDocument("doc" + std::to_string(++named));
            for (AIArtHandle h : d->model->tree.handles())
                born(h, false);
            host.setCurrentDocument(d);
            did << "opened a document";
        } else if (choice < 20) {
            AIDocumentHandle d = documents[pick(documents.size())];
            if (pick(2))
                host.setCurrentDocument(d);
            else
                nuv::core::Document(d).activate();
            did << "switched documents";
        } else if (choice < 38) {
            make();
            did << "made art";
        } else if (choice < 46) {
            if (!held.empty()) {
                size_t i = pick(held.size());
                bare.push_back(held[i].handle);
                held.erase(held.begin() + (long)i);
            }
            did << "let an object go, keeping its handle";
        } else if (choice < 60) {
            wrap(nullptr);
            did << "wrapped a handle";
        } else if (choice < 68) {
            // Disposed through the framework while its document is current, as the host wants. A
            // kept value may name a layer's group by now, which only its layer lets go.
            for (Held& o : held)
                if (!o.disposed && !o.deleted && o.document == current && host.isOpenDocument(o.document) &&
                    !o.document->model->tree.node(o.handle)->layer) {
                    EXPECT_TRUE(o.art->dispose());
                    // Every object of that art learns it, one implementation serving them all.
                    int tag = o.tag;
                    for (Held& same : held)
                        same.disposed |= same.tag == tag;
                    break;
                }
            did << "disposed an object";
        } else if (choice < 78) {
            // Deleted by the user in the current document, behind the framework: held art or bare.
            std::vector<AIArtHandle> art;
            for (Held const& o : held)
                if (!o.disposed && !o.deleted && o.document == current)
                    art.push_back(o.handle);
            for (AIArtHandle h : bare)
                if (current && holder(h) == current)
                    art.push_back(h);
            host::HostDocument* d = host.isOpenDocument(current) ? host.documentModel() : nullptr;
            if (d && !art.empty()) {
                AIArtHandle h = art[pick(art.size())];
                if (d->tree.contains(h) && !d->tree.node(h)->layer) {
                    EXPECT_TRUE(d->disposeArt(h));
                    for (Held& o : held)
                        o.deleted |= o.tag == tagAt[h];
                }
            }
            did << "the user deleted art";
        } else if (choice < 83) {
            if (!held.empty())
                held.erase(held.begin() + (long)pick(held.size()));
            did << "let an object go";
        } else {
            AIDocumentHandle d = documents[pick(documents.size())];
            Closer closer = (Closer)pick(3);
            before = (Before)pick(4);
            end = (End)pick(5);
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

// Made from a handle, or found again by it: the current document and whether it holds the art,
// except that an object of the current document's art is asked nothing more. An undecided one is
// asked again each time: the user may have drawn at its value since.
TEST_F(ClosingDocumentArt, AnObjectMadeFromAHandleCostsTheHostAtMostTwoCalls)
{
    AIDocumentHandle mine = host.newDocument("mine");
    AIDocumentHandle other = host.newDocument("other");
    host.setCurrentDocument(mine);
    for (AIDocumentHandle of : {mine, other}) {
        SCOPED_TRACE(of == mine ? "the current document's art" : "another document's art");
        AIArtHandle h = bareArt(of, 1)[0];
        long documents = host.calls().getDocument;
        int valid = calls(mine, "ValidArt");
        Art first(h);
        EXPECT_EQ(1, host.calls().getDocument - documents);
        EXPECT_EQ(1, calls(mine, "ValidArt") - valid);

        documents = host.calls().getDocument;
        valid = calls(mine, "ValidArt");
        Art again(h);
        EXPECT_EQ(impl(first), impl(again));
        EXPECT_EQ(1, host.calls().getDocument - documents);
        EXPECT_EQ(of == mine ? 0 : 1, calls(mine, "ValidArt") - valid);
    }
    // A neighbour the host answers is the current document's art: only which document that is.
    std::vector<AIArtHandle> two = bareArt(mine, 2);
    Art top(two[1]);
    long documents = host.calls().getDocument;
    int valid = calls(mine, "ValidArt");
    std::unique_ptr<Art> below(top.sibling());
    ASSERT_TRUE(below && below->aiArtHandle() == two[0]);
    EXPECT_EQ(1, host.calls().getDocument - documents);
    EXPECT_EQ(0, calls(mine, "ValidArt") - valid);
}

// Objects of another open document's art, wrapped while the closing one is current: the close asks
// the host about each once, however many places a close asks at, and they stay with their document.
TEST_F(ClosingDocumentArt, ACloseAsksAboutAnUndecidedObjectOnce)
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
TEST_F(ClosingDocumentArt, EachAskAtACloseEndsTheObjectsOnlyItCanPlace)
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
        // Of the open document's art, wrapped while the closing one is current: every ask at the
        // close has it to look at (and need not ask it again), and it stays.
        Art openArt(bareArt(open, 1)[0]);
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
        EXPECT_TRUE(impl(openArt)->__validFlag() && openArt.valid());

        // Asked before anything can tell: valid() would ask the host, new framework art ends
        // whatever it finds at its values.
        for (Art const& o : objects)
            EXPECT_FALSE(impl(o)->__validFlag()) << "an object outlived its document's close";
        // The user draws in the open document at the freed values; the plug-in wraps that art.
        std::vector<Art> drawn;
        for (int i = 0; i < 8; ++i)
            drawn.emplace_back(draw());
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

        endRow({open});
        objects.clear();
        drawn.clear();
        openArt = Art();
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
    }
}

// A message looks for closed documents: no list while only the current document holds objects
// (or none does), one walk of it otherwise; the current document counts as open whatever the list
// answers for it.
TEST_F(ClosingDocumentArt, AMessageWalksTheDocumentListOnlyForObjectsOfOtherDocuments)
{
    std::vector<AIDocumentHandle> documents;
    for (int i = 0; i < 5; ++i)
        documents.push_back(host.newDocument("doc" + std::to_string(i)));
    AIDocumentHandle current = documents[2];
    host.setCurrentDocument(current);
    auto listedFor = [&](std::function<void()> between) {
        between();
        long before = listCalls();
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

// An object the host said no to while another document was current is asked again when reached:
// the user deleted its art and drew at its value in the current document, whose art the plug-in
// wraps or reaches as a neighbour the host answered. The object is that document's from then on
// and ends with its close; the next document's art at the value is its own.
TEST_F(ClosingDocumentArt, AnObjectReachedAgainIsAskedAgain)
{
    for (Closer closer : {ThroughCurrentDocument, ThroughDocument, ByTheHost})
        for (Source source : {KeptHandle, Iterated}) {
            SCOPED_TRACE(std::string(closerNames[closer]) + ", " + sourceNames[source]);
            AIDocumentHandle a = host.newDocument("A");
            AIDocumentHandle d = host.newDocument("D");
            AIArtHandle h = bareArt(a, 1)[0];
            host.setCurrentDocument(d);
            Art x(h);
            host.setCurrentDocument(a);
            deleteAsTheUser(h);
            host.setCurrentDocument(d);
            ASSERT_EQ(h, draw()) << "the host handed the freed value out again";
            Art wrapped = reach(source, h);
            EXPECT_TRUE(wrapped.valid());
            ASSERT_TRUE(closeAs(closer, d, host));
            EXPECT_TRUE(ended(x)) << "the object outlived the document that held its art";
            EXPECT_TRUE(ended(wrapped));

            AIDocumentHandle e = host.newDocument("E");
            host.setCurrentDocument(e);
            ASSERT_EQ(h, draw());
            Art fresh(h);
            EXPECT_NE(impl(fresh), impl(x)) << "E's art joined the object";
            size_t size = host.documentModel()->tree.size();
            EXPECT_FALSE(x.dispose());
            EXPECT_EQ(size, host.documentModel()->tree.size());
            EXPECT_TRUE(fresh.valid());
            endRow({a, e});
        }
}

// The art of C's object was deleted by the user; while C's close is under way its handler makes D
// current, the user's drawing there takes the value and the plug-in wraps it, or reaches it as a
// neighbour the host answered. That is D's own object: C's close ends C's object and not D's.
TEST_F(ClosingDocumentArt, AWrapDuringACloseNeverJoinsTheClosingDocumentsObject)
{
    for (Closer closer : {ThroughCurrentDocument, ThroughDocument, ByTheHost})
        for (Source source : {KeptHandle, Iterated}) {
            SCOPED_TRACE(std::string(closerNames[closer]) + ", " + sourceNames[source]);
            AIDocumentHandle c = host.newDocument("C");
            AIDocumentHandle d = host.newDocument("D");
            host.setCurrentDocument(c);
            Art held = path();
            AIArtHandle h = held.aiArtHandle();
            deleteAsTheUser(h);
            Art wrapped;
            on(nuv::core::DocumentAboutToCloseNotifierType, [&] {
                nuv::core::Document(d).activate();
                EXPECT_EQ(h, draw()) << "the host handed the freed value out again";
                wrapped = reach(source, h);
            });
            ASSERT_TRUE(closeAs(closer, c, host));
            ASSERT_FALSE(wrapped.isEmpty());
            EXPECT_NE(impl(wrapped), impl(held)) << "D's art joined C's object";
            EXPECT_TRUE(ended(held));
            EXPECT_TRUE(impl(wrapped)->__validFlag()) << "C's close ended D's object";
            host.setCurrentDocument(d);
            EXPECT_TRUE(wrapped.valid());
            EXPECT_FALSE(held.dispose());
            EXPECT_TRUE(host.documentModel()->tree.contains(h));
            endRow({d});
        }
}

// A document list that answers an error is no answer: the message ends nothing, whichever entry
// fails, and a close after the list recovers still ends its document's art.
TEST_F(ClosingDocumentArt, AListThatFailsEndsNothing)
{
    struct Row {
        const char* name;
        bool count, current;
        int failing;  // the document whose entry fails: 0 the current one, 1 another, -1 none
    } rows[] = {
        {"an open document's entry, not the current one", false, false, 1},
        {"the current document's entry, with no current document answered", false, true, 0},
        {"the count", true, false, -1},
        {"the count, with no current document answered", true, true, -1},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        AIDocumentHandle current = host.newDocument("current");
        AIDocumentHandle other = host.newDocument("other");
        host.setCurrentDocument(other);
        Art inOther = path();
        host.setCurrentDocument(current);
        Art inCurrent = path();
        host.failListing(row.failing == 0 ? current : row.failing == 1 ? other : nullptr);
        host.failCount(row.count);
        host.failCurrent(row.current);
        message();
        host.failListing(nullptr);
        host.failCount(false);
        host.failCurrent(false);
        EXPECT_TRUE(impl(inCurrent)->__validFlag());
        EXPECT_TRUE(impl(inOther)->__validFlag());
        message();
        EXPECT_TRUE(inCurrent.valid());
        ASSERT_TRUE(host.closeDocument(other));
        EXPECT_TRUE(ended(inOther));
        endRow({current});
    }
}

// A close asks about undecided objects in up to three places; once one has walked the registry,
// the others walk it only when an undecided object was reached since.
TEST_F(ClosingDocumentArt, ACloseWalksTheRegistryForUndecidedObjectsOnlyWhenOneWasReached)
{
    for (bool reachInHandler : {false, true}) {
        SCOPED_TRACE(reachInHandler ? "one reached in the handler" : "none reached since");
        AIDocumentHandle closing = host.newDocument("closing");
        AIDocumentHandle open = host.newDocument("open");
        std::vector<AIArtHandle> handles = bareArt(open, 4);
        host.setCurrentDocument(closing);
        std::vector<Art> objects(handles.begin(), handles.begin() + 3);
        on(nuv::core::DocumentAboutToCloseNotifierType, [&] {
            if (reachInHandler)
                objects.emplace_back(handles[3]);
        });
        std::uint64_t before = nuv::core::__IntArtBeneath::__undecidedWalks();
        // The close's own ask, the notice's and the one after the handlers.
        EXPECT_TRUE(nuv::plugin::Illustrator::instance()->currentDocument()->close());
        EXPECT_EQ(reachInHandler ? 2u : 1u, nuv::core::__IntArtBeneath::__undecidedWalks() - before);
        for (Art const& o : objects)
            EXPECT_TRUE(impl(o)->__validFlag());
        objects.clear();
        endRow({open});
    }
}

// A copy of an implementation object, and one assigned from it, hold its document's record: they
// know the document after the original is gone, and the record goes with the last of them.
TEST_F(ClosingDocumentArt, ACopyOfAnObjectHoldsItsDocument)
{
    AIDocumentHandle document = host.newDocument("document");
    host.setCurrentDocument(document);
    std::unique_ptr<nuv::plugin::Art> copy, assigned;
    {
        Art original = path();
        copy.reset(impl(original)->clone());
        assigned.reset(new nuv::plugin::Art(bareArt(document, 1)[0]));
        *assigned = *impl(original);
    }
    EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map) << "the original is gone";
    EXPECT_EQ(document, copy->__document());
    EXPECT_EQ(document, assigned->__document());
    copy.reset();
    EXPECT_EQ(document, assigned->__document());
    assigned.reset();
    endRow({document});
}
