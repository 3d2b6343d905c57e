// A close the plug-in makes ends the closing document's art and nothing else, whatever its
// notices free and make, with the host handing freed values out again.
#include <map>
#include <memory>
#include <vector>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/art/Art.h"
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

    std::vector<std::unique_ptr<Hook>> hooks;
    std::vector<std::unique_ptr<nuv::core::Notifier>> notifiers;
};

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
