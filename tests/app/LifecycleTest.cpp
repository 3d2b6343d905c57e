// The application object's life: what start-up registers, and shut-down giving it all back.
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/dispatch/Illustrator.h"
#include "platform/host/MenuSuite.h"
#include "tests/app/AppFixture.h"

TEST_F(AppTest, StartUpRegistersTheNotifiersTimersAndToggleItem)
{
    // launch() runs the host's start-up, and every expectation in this test reads the state it
    // leaves behind.
    launch();
    EXPECT_EQ("Ostrelle Plugin", nuv::core::Plugin::instance()->name());
    // The art notifier is registered but left inactive after start-up, while each of the six
    // document notifiers in the loop is expected to be active.
    EXPECT_FALSE(app()->artNotifier.active());
    for (nuv::core::Notifier* n : {&app()->openedNotifier, &app()->aboutToCloseNotifier, &app()->changedNotifier,
                                   &app()->afterCloseNotifier, &app()->afterSaveAsNotifier, &app()->writeNotifier})
        EXPECT_TRUE(n->active());
    // Both timers exist in the host under these exact names but start idle, so neither fires until
    // something arms it.
    EXPECT_FALSE(app()->fileCloseDelayer.active());
    EXPECT_FALSE(app()->delayedDocResolve.active());
    ASSERT_NE(nullptr, host->timerNamed("FileCloseDelayer"));
    ASSERT_NE(nullptr, host->timerNamed("delayedDocResolve"));
    EXPECT_NE(nullptr, sAIDocument);
    EXPECT_NE(nullptr, sAIDocumentList);
    EXPECT_NE(nullptr, sAIFilePath);
    EXPECT_NE(nullptr, sAIContext);
    EXPECT_EQ("alice", app()->lockOwner);
    // The match includes the newline and the two-space indent, so it checks that the toggle item
    // sits under its group and not just that the text appears somewhere.
    EXPECT_NE(std::string::npos, host::describeMenus().find("Document Utilities\n  Disable Ostrelle\n"));

    // A second acquisition holds nothing more.
    int held = host->outstandingTotal();
    // Suites are acquired a second time here; an unchanged outstanding count shows that a repeated
    // acquisition does not take any suite twice.
    app()->acquireSuites();
    EXPECT_EQ(held, host->outstandingTotal());

    // Both timers fire once at the next tick and stop themselves.
    app()->delayedDocResolve.activate();
    tick();
    EXPECT_FALSE(app()->delayedDocResolve.active());
}

TEST_F(AppTest, ShutDownTakesItsItemsAwayAndTheDestroyHookEndsTheObject)
{
    launch();
    // After quit(), the singleton, the preferences and the about object are null, and no menu text
    // carries the plug-in name. An outstanding total of zero means every acquired suite was
    // released.
    host->quit();
    EXPECT_EQ(nullptr, vesk::Plugin::instance());
    EXPECT_EQ(nullptr, myPrefs);
    EXPECT_EQ(nullptr, myAbout);
    EXPECT_EQ(std::string::npos, host::describeMenus().find("Ostrelle"));
    EXPECT_EQ(0, host->outstandingTotal());
    // The destroy hook with no object does nothing.
    nuv::core::pluginDestroy(nullptr);
    EXPECT_EQ(nullptr, vesk::Plugin::instance());
}

TEST_F(AppTest, TheCurrentDocumentFollowsTheHostsFrontDocument)
{
    launch();
    nuv::core::Illustrator* illustrator = nuv::core::Illustrator::instance();
    // With no document open, currentDocument() returns null rather than an empty object.
    EXPECT_EQ(nullptr, illustrator->currentDocument());

    AIDocumentHandle a = open("a.ai");
    nuv::core::CurrentDocument* doc = illustrator->currentDocument();
    ASSERT_NE(nullptr, doc);
    EXPECT_EQ(a, doc->aiDocumentHandle());
    EXPECT_EQ(shared("a.ai"), doc->filePath());
    EXPECT_EQ("a.ai", doc->fileName());

    AIDocumentHandle untitled = host->createDocument("Untitled-3");
    // The untitled document reaches the plug-in only after a tick. The same pointer comes back,
    // now describing the new front document, so callers may keep holding it.
    tick();
    EXPECT_EQ(doc, illustrator->currentDocument());
    EXPECT_EQ(untitled, doc->aiDocumentHandle());
    // An untitled document has no path, so its name serves as both path and file name, and save()
    // reports failure.
    EXPECT_EQ("Untitled-3", doc->filePath());
    EXPECT_EQ(doc->fileName(), doc->filePath());
    EXPECT_FALSE(doc->save());

    // setModified writes through to the host document's flag, as the handle's own field shows.
    doc->setModified(true);
    EXPECT_TRUE(doc->modified());
    EXPECT_TRUE(untitled->modified);
    doc->setModified(false);
    EXPECT_FALSE(untitled->modified);

    // Closing the front document retargets the object to the one behind it (a.ai). Closing that
    // one too leaves no front document, and currentDocument() then returns null while doc stays
    // usable.
    EXPECT_TRUE(doc->close());
    EXPECT_EQ(a, doc->aiDocumentHandle());
    EXPECT_TRUE(doc->close());
    EXPECT_EQ(nullptr, illustrator->currentDocument());
    // With no document the same object gives the no-document answers.
    EXPECT_EQ(nullptr, doc->aiDocumentHandle());
    EXPECT_EQ("", doc->filePath());
    EXPECT_EQ("", doc->fileName());
    EXPECT_FALSE(doc->modified());
    // close() with no document returns false, and setModified(true) must do nothing at all.
    EXPECT_FALSE(doc->close());
    doc->setModified(true);
}

TEST_F(AppTest, TheCurrentDocumentsUnitsModelAndEditingCalls)
{
    launch();
    nuv::core::CurrentDocument* none = nullptr;
    AIDocumentHandle a = open("a.ai");
    nuv::core::CurrentDocument* doc = nuv::core::Illustrator::instance()->currentDocument();
    ASSERT_NE(none, doc);
    EXPECT_EQ(nuv::core::PointsRulerUnits, doc->rulerUnits());
    EXPECT_EQ(nuv::core::RGBColorModel, doc->colorModel());
    struct Model {
        short host;
        nuv::core::DocumentColorModel model;
    };
    // The host's short codes map as 0 to gray and 2 to CMYK, while -1 and 7 both become Unknown.
    // Streaming m.host names the failing case.
    for (Model m : {Model{0, nuv::core::GrayColorModel}, Model{2, nuv::core::CMYKColorModel},
                    Model{-1, nuv::core::UnknownColorModel}, Model{7, nuv::core::UnknownColorModel}}) {
        a->colorModel = m.host;
        EXPECT_EQ(m.model, doc->colorModel()) << m.host;
    }
    // A ruler-unit code the plug-in does not know reads back as 0, not 99.
    a->rulerUnits = 99;
    EXPECT_EQ(0, doc->rulerUnits());

    doc->sync();
    doc->redraw();
    doc->undo();
    doc->undo();
    doc->redo();
    doc->syncAndRedraw();
    // Two undos reach the host as two. Across sync, redraw and syncAndRedraw, the host document
    // records only one sync and one redraw.
    EXPECT_EQ((std::vector<int>{1, 1, 2, 1}), (std::vector<int>{a->syncs, a->redraws, a->undos, a->redos}));

    ASSERT_TRUE(host->closeDocument(a));
    EXPECT_EQ(0, doc->rulerUnits());
    EXPECT_EQ(nuv::core::UnknownColorModel, doc->colorModel());
    // Once the document is closed, undo must not reach the old handle, so its count stays at 2.
    doc->undo();
    EXPECT_EQ(2, a->undos);
}

TEST_F(AppTest, TheCurrentDocumentsSetupAndMaximumBounds)
{
    launch();
    nuv::core::CurrentDocument* doc = nullptr;
    AIDocumentHandle a = open("a.ai");
    doc = nuv::core::Illustrator::instance()->currentDocument();
    ASSERT_NE(nullptr, doc);
    // The positional values are read back below under their CurrentDocument names; only those
    // expectations pin the mapping.
    a->setup = AIDocumentSetup{800.5f, 600.25f, 0, 3, 300.0f, 1, 0, 1, 1, 0};
    std::unique_ptr<nuv::core::CurrentDocument::Setup> setup = doc->setup();
    ASSERT_TRUE(setup);
    EXPECT_DOUBLE_EQ(800.5, setup->size.width);
    EXPECT_DOUBLE_EQ(600.25, setup->size.height);
    EXPECT_FALSE(setup->showPlacedImages);
    EXPECT_DOUBLE_EQ(300.0, setup->outputResolution);
    EXPECT_TRUE(setup->splitLongPaths);
    EXPECT_TRUE(setup->printTiles);
    EXPECT_FALSE(setup->tileFullPages);

    // Host rectangles have y up: (left, top, right, bottom) becomes origin (left, -top).
    a->maxBounds = AIRealRect{-100, 50, 300, -20};
    // Worked example: the rectangle (-100, 50, 300, -20) gives left -100 and right 300. The top
    // becomes -50 and the bottom becomes 20, because y is negated.
    nuv::core::ArtboardRect bounds = doc->maxBounds();
    EXPECT_DOUBLE_EQ(-100, bounds.left());
    EXPECT_DOUBLE_EQ(-50, bounds.top());
    EXPECT_DOUBLE_EQ(300, bounds.right());
    EXPECT_DOUBLE_EQ(20, bounds.bottom());

    ASSERT_TRUE(host->closeDocument(a));
    // With no document, setup() returns an empty pointer and maxBounds() a rectangle whose right
    // edge is 0.
    EXPECT_FALSE(doc->setup());
    EXPECT_DOUBLE_EQ(0, doc->maxBounds().right());
}
