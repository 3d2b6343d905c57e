#pragma once
// Documents and art objects as a plug-in meets them: a launched plug-in, the host handing freed
// values out again, notice handlers, the user drawing and deleting through the host, and ways to
// reach, close and look at objects without asking the host.
#include <cstdint>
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
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/art/Document.h"
#include "framework/core/art/HitData.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/art/Layer.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextStory.h"
#include "platform/host/HostDocument.h"
#include "platform/host/model/ArtTree.h"
#include "tests/dispatch/DispatchFixture.h"

using nuv::core::Art;
using nuv::core::NotifierType;

namespace {

enum Act { Nothing = 0, Make = 1, Dispose = 2, MakeAndDispose = 3 };

// Where a plug-in gets an object of art from.
enum Source { KeptHandle, LayerGroup, Iterated, Selection, Hit, TextFrame };
const char* const sourceNames[] = {"a kept handle wrapped", "the current layer's group", "an iterator",
                                   "the selection", "a hit", "a text frame"};
// Who makes new art.
enum Maker { TheFramework, TheHost };
const char* const makerNames[] = {"made by the framework", "drawn by the host and wrapped"};

class DocumentArt : public DispatchTest {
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

    // New path art the host draws on top of the current layer, as a user does.
    AIArtHandle draw()
    {
        host::HostDocument* d = host.documentModel();
        AIArtHandle a = d->newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
        EXPECT_TRUE(d->placeArt(a, kPaintOrderInsideOnTop, nullptr));
        return a;
    }

    // Art of the current document that source reaches, with nothing registered under it: the
    // current layer's group (beside another layer), point text, else a line the user drew from
    // (0, 0) to (20, 0), with other art drawn in front of it.
    AIArtHandle artFor(Source source)
    {
        host::HostDocument* d = host.documentModel();
        if (source == LayerGroup) {
            d->newLayer("Another");
            return d->layers.current() ? d->layers.current()->group : nullptr;
        }
        if (source == TextFrame)
            return Art(nuv::core::ArtboardPoint(0, 0), nuv::core::HorizontalTextOrientation,
                       nuv::core::AbovePaintOrder, nullptr)
                .aiArtHandle();
        AIArtHandle a = draw();
        d->art(a)->segments = {AIPathSegment{{0, 0}, {0, 0}, {0, 0}, true},
                               AIPathSegment{{20, 0}, {20, 0}, {20, 0}, true}};
        if (source == Selection)
            d->art(a)->attributes |= kArtAttrSelected;
        draw();
        return a;
    }

    // The object of the current document's art at h that source answers (empty when it answers
    // none).
    static Art reach(Source source, AIArtHandle h)
    {
        nuv::core::CurrentDocument* document = nuv::core::Illustrator::instance()->currentDocument();
        std::unique_ptr<nuv::core::Layer> layer = document->currentLayer();
        std::unique_ptr<Art> group(layer ? layer->group() : nullptr);
        Art found;
        switch (source) {
        case KeptHandle:
            found = Art(h);
            break;
        case LayerGroup:
            if (group)
                found = *group;
            break;
        case Iterated: {
            // Begun on the art in front, the group's first.
            std::unique_ptr<Art> first(group ? group->firstChild() : nullptr);
            for (Art::Iterator it = first ? first->begin() : Art::Iterator(Art()); !it.atEnd(); ++it) {
                std::unique_ptr<Art> at(it.art());
                if (at && at->aiArtHandle() == h)
                    found = *at;
            }
            break;
        }
        case Selection:
            for (Art* a : document->selectedArt()) {
                if (a->aiArtHandle() == h)
                    found = *a;
                delete a;
            }
            break;
        case Hit: {
            nuv::core::HitData hit(nullptr, nuv::core::ArtboardPoint(10, 0), nuv::core::SegmentRequest, 1, false);
            if (std::unique_ptr<Art> a = hit.art())
                found = *a;
            break;
        }
        case TextFrame: {
            std::unique_ptr<nuv::core::TextStory> story = Art(h).text()->parentStory();
            std::unique_ptr<nuv::core::TextArt> frame(story ? story->textFrame(0) : nullptr);
            if (frame && frame->art())
                found = *frame->art();
            break;
        }
        }
        EXPECT_EQ(h, found.aiArtHandle()) << "the source answers the art";
        return found;
    }

    // The art at h deleted by the user through the host, behind the framework; a layer's group
    // goes only with its layer.
    void deleteAsTheUser(AIArtHandle h)
    {
        host::HostDocument* d = host.documentModel();
        if (AILayerHandle layer = d->tree.node(h)->layer) {
            EXPECT_TRUE(d->deleteLayer(layer));
        } else {
            EXPECT_TRUE(d->disposeArt(h));
        }
        EXPECT_FALSE(d->tree.contains(h));
    }

    // Which implementation an object shares: equality alone answers true for a dead object's handle.
    static nuv::plugin::Art* impl(Art const& a) { return nuv::core::__accessImpl(a); }

    // Whether the object has ended: flagged invalid and off its key. Read without asking the host,
    // whose "no such art" would end it there and then.
    static bool ended(Art const& a)
    {
        typedef nuv::core::__IntArtData::Registry Registry;
        Registry::Entry* e = Registry::entry(a.aiArtHandle());
        return impl(a) && !impl(a)->__validFlag() && !(e && e->first && e->first->impl == impl(a));
    }

    // New art of the open document at the value of a closed document's object, made by the
    // framework or drawn by the host and wrapped, is its own: live, and the object neither answers
    // for it nor deletes it.
    void newArtAtItsValueIsItsOwn(Maker maker, AIDocumentHandle open, Art& closed)
    {
        host.setCurrentDocument(open);
        host::HostDocument* d = host.documentModel();
        AIArtHandle value = closed.aiArtHandle();
        Art fresh;
        // Values freed before the close come back after those it freed.
        for (int i = 0; i < 64 && fresh.isEmpty(); ++i) {
            if (maker == TheFramework) {
                Art made = path();
                if (made.aiArtHandle() == value)
                    fresh = made;
            } else if (draw() == value) {
                fresh = Art(value);
            }
        }
        ASSERT_FALSE(fresh.isEmpty()) << "new art took the freed value";
        size_t size = d->tree.size();
        EXPECT_NE(impl(fresh), impl(closed)) << "the new art joined a closed document's object";
        EXPECT_TRUE(fresh.valid());
        EXPECT_FALSE(closed.valid());
        EXPECT_FALSE(closed.dispose());
        EXPECT_EQ(size, d->tree.size()) << "the open document's art stays";
        EXPECT_TRUE(fresh.valid()) << "live after the closed object's dispose";
    }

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

    // What a document's model and the host's document list were asked.
    static int calls(AIDocumentHandle document, const char* function) { return document->model->calls(function); }
    long listCalls() { return host.calls().count + host.calls().nthDocument; }
    // A message that reaches the plug-in and no handler.
    void message() { EXPECT_EQ(kNoErr, host.send(kSPAccessCaller, "Reload")); }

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

inline bool closeAs(Closer closer, AIDocumentHandle document, host::Host& host)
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
