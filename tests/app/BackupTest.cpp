// A backup copy of the current document's saved file beside it.
#include <sys/stat.h>

#include <filesystem>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "tests/app/AppFixture.h"

TEST_F(AppTest, ABackupTakesTheFirstFreeName)
{
    launch();
    open("plan.ai");
    nuv::plugin::CurrentDocument* doc = nuv::plugin::Illustrator::instance()->currentDocument();
    ASSERT_NE(nullptr, doc);
    // Three backups with the same suffix: the first takes the plain name, the next ones take the
    // first free numbered name (.bak1, then .bak2), and each is a copy of the saved file.
    ASSERT_TRUE(doc->backup(".bak"));
    ASSERT_TRUE(doc->backup(".bak"));
    ASSERT_TRUE(doc->backup(".bak"));
    EXPECT_EQ(read(shared("plan.ai")), read(shared("plan.ai.bak")));
    EXPECT_EQ(read(shared("plan.ai")), read(shared("plan.ai.bak1")));
    EXPECT_EQ(read(shared("plan.ai")), read(shared("plan.ai.bak2")));
}

TEST_F(AppTest, NoBackupOfANeverSavedDocumentOrInAFolderWithoutWriteBits)
{
    launch();
    // A document that was created but never saved has no file to copy, so backup fails.
    host->createDocument("Untitled-1");
    nuv::plugin::CurrentDocument* doc = nuv::plugin::Illustrator::instance()->currentDocument();
    ASSERT_NE(nullptr, doc);
    EXPECT_FALSE(doc->backup(".bak"));

    open("plan.ai");
    doc = nuv::plugin::Illustrator::instance()->currentDocument();
    // With the write bits removed from the shared folder, no backup can be created there; the bits
    // are restored before checking that nothing was left.
    ASSERT_EQ(0, chmod(shared("").c_str(), 0555));
    EXPECT_FALSE(doc->backup(".bak"));
    ASSERT_EQ(0, chmod(shared("").c_str(), 0755));
    EXPECT_FALSE(exists(shared("plan.ai.bak")));
}
