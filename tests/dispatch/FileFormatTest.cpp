/*
 * Tests how FileFormatMessage and FileFormat wrap the host's file-format record and format handle.
 * The Formats fixture registers one host format in SetUp. Each test builds an AIFileFormatMessage
 * record, or has a host helper build one, and sends it through the dispatcher. A Hook callback
 * reads the message from dispatcher()->lastMessage() while the record is still live. After the
 * dispatch ends, the tests read the same message again to show which fields it no longer answers.
 * Every callback is registered before its message is sent and unregistered afterwards.
 */
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/core/dispatch/FileFormat.h"
#include "framework/core/dispatch/FileFormatMessage.h"
#include "platform/host/ArtboardSuite.h"
#include "platform/host/FileFormatSuite.h"
#include "platform/sdk/FilePath.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

namespace {

// Adds one registered host format to the Running setup, so every test has a real handle to put
// into records.
class Formats : public Running {
protected:
    void SetUp() override
    {
        Running::SetUp();
        // Runs after Running::SetUp so the host exists. The extension text has stray spaces, and
        // the first test expects them trimmed to "tst", "tx" and "t"; the last argument is what
        // macType() later answers as the TEST FourCC.
        format = host::addFileFormat(host.pluginRef(), "Test Format", 0x3, "tst, tx ,t", {nuvFourCC("TEST"), 7});
    }

    // Returns a zeroed record with only the handle filled in, so path, operation, extended flag,
    // action parameter and artboard range all start empty; the "no path" and "no range" cases rely
    // on this.
    AIFileFormatMessage record(AIFileFormatHandle f)
    {
        auto r = zeroed<AIFileFormatMessage>();
        r.fileFormat = f;
        return r;
    }

    // Stays null until SetUp registers the format; tests compare handles against it.
    AIFileFormatHandle format = nullptr;
};

}  // namespace

TEST_F(Formats, ASaveThroughThePluginsFormatReachesItsCallbackWithTheRecord)
{
    struct Seen {
        FileFormatMessage* msg = nullptr;
        std::string name, path;
        uint32_t operation = 0, macType = 0;
        std::vector<std::string> extensions;
        bool sameFormat = false, extended = true;
    } seen;
    // Copies every field into seen inside the callback, because the record is readable only during
    // the dispatch; the message kept afterwards answers defaults.
    Hook go([&] {
        seen.msg = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
        if (!seen.msg || !seen.msg->fileFormat())
            return;
        FileFormat* f = seen.msg->fileFormat();
        seen.sameFormat = f->aiFileFormatHandle() == format;
        seen.name = f->name();
        seen.macType = f->macType();
        seen.extensions = f->extensions();
        seen.operation = seen.msg->operation();
        seen.extended = seen.msg->extendedOperation();
        seen.path = seen.msg->filePath();
        // Writing the path here is what host::saveAs hands back, which is checked against
        // "/saved/elsewhere.tst" below.
        seen.msg->setFilePath("/saved/elsewhere.tst");
    });
    ASSERT_TRUE(dispatcher()->registerMessageCallback(FileFormatGoMessageType, go.callback()));

    // Passes 0x2 | 0x10000 as the operation; the callback must see only 0x2.
    std::string saved = host::saveAs(host, format, "/work/doc.tst", 0x2 | 0x10000);

    ASSERT_NE(nullptr, seen.msg);
    EXPECT_EQ(FileFormatGoMessageType, seen.msg->type());
    EXPECT_TRUE(seen.sameFormat);
    EXPECT_EQ("Test Format", seen.name);
    EXPECT_EQ((uint32_t)nuvFourCC("TEST"), seen.macType);
    EXPECT_EQ(std::vector<std::string>({"tst", "tx", "t"}), seen.extensions);
    // Option bits outside those passed between host and framework are dropped.
    EXPECT_EQ(0x2u, seen.operation);
    // seen.extended starts true, so this passing shows the callback really stored false.
    EXPECT_FALSE(seen.extended);
    EXPECT_EQ("/work/doc.tst", seen.path);
    EXPECT_EQ("/saved/elsewhere.tst", saved);

    // Kept past the host's call: the format remains, the record is no longer read.
    auto* kept = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
    ASSERT_NE(nullptr, kept);
    ASSERT_NE(nullptr, kept->fileFormat());
    EXPECT_EQ(format, kept->fileFormat()->aiFileFormatHandle());
    EXPECT_EQ("", kept->filePath());
    EXPECT_EQ(0u, (uint32_t)kept->operation());
    EXPECT_EQ(nullptr, kept->actionParam());
    // No record is behind the kept message any more; the test only needs this write to return
    // without effect on later reads.
    kept->setFilePath("/ignored");
    dispatcher()->unregisterMessageCallback(FileFormatGoMessageType);
}

TEST_F(Formats, AFileFormatMessageIsValidOnlyWithItsHandle)
{
    int action = 0;
    AIFileFormatMessage withHandle = record(format);
    // Sets extendedOp and actionParm so the dispatched check below can show them read through,
    // while the direct loop shows them unread outside a dispatch.
    withHandle.extendedOp = 1;
    withHandle.actionParm = &action;
    AIFileFormatMessage withoutHandle = record(nullptr);

    struct Case {
        const char* what;
        MessageType type;
        void* record;
        bool valid;
    } cases[] = {
        {"handle", FileFormatCheckMessageType, &withHandle, true},
        {"null handle", FileFormatCheckMessageType, &withoutHandle, false},
        {"no record", FileFormatGoMessageType, nullptr, false},
        {"another type", ToolSelectMessageType, &withHandle, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Built directly rather than dispatched. An invalid message reports type 0 rather than the
        // type passed in, and it has no FileFormat.
        FileFormatMessage m(c.type, c.record);
        EXPECT_EQ(c.valid ? c.type : (MessageType)0, m.type());
        EXPECT_EQ(c.valid, m.fileFormat() != nullptr);
        if (c.valid) {
            EXPECT_EQ(format, m.fileFormat()->aiFileFormatHandle());
        }
        // Read outside any message: the record's fields answer their defaults.
        EXPECT_FALSE(m.extendedOperation());
        EXPECT_EQ(nullptr, m.actionParam());
    }

    // Through the dispatcher, a record without a handle reaches the callback with an invalid message.
    struct Seen {
        bool valid = true;
        bool extended = false;
        void* action = nullptr;
    } seen;
    Hook check([&] {
        auto* m = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
        // A message counts as valid when it exists and its type is nonzero; valid starts true, so
        // a false value can only come from the callback.
        seen.valid = m && m->type() != 0;
        seen.extended = m && m->extendedOperation();
        seen.action = m ? m->actionParam() : nullptr;
    });
    dispatcher()->registerMessageCallback(FileFormatCheckMessageType, check.callback());
    // The dispatcher still reports MessageHandled for a record without a handle; only the message
    // it hands the callback is invalid.
    EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(FileFormatCheckMessageType, &withoutHandle));
    EXPECT_FALSE(seen.valid);
    EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(FileFormatCheckMessageType, &withHandle));
    EXPECT_TRUE(seen.valid);
    EXPECT_TRUE(seen.extended);
    EXPECT_EQ(&action, seen.action);
    dispatcher()->unregisterMessageCallback(FileFormatCheckMessageType);
}

TEST_F(Formats, TheRecordsPathIsReadInItsStoredFormAndReplacedInPlace)
{
    struct Case {
        const char* what;
        bool hasPath;
        std::string path;
        std::string replacement;
        std::string read;
        std::string after;
    } cases[] = {
        {"full path", true, "/work/doc.tst", "/work/other.tst", "/work/doc.tst", "/work/other.tst"},
        {"non-ASCII path", true, "/Users/zo\xc3\xab/plan \xe2\x82\xac.tst", "/tmp/caf\xc3\xa9.tst",
         "/Users/zo\xc3\xab/plan \xe2\x82\xac.tst", "/tmp/caf\xc3\xa9.tst"},
        // The display form of a bare name is "/"; the message hands out what is stored.
        {"bare name", true, "Untitled-1", "Untitled-2", "Untitled-1", "Untitled-2"},
        {"no path in the record", false, "", "/nowhere.tst", "", ""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The record points at this stack object, so setFilePath writes into it, and __utf8()
        // afterwards shows what the callback stored.
        ai::FilePath file(c.path);
        AIFileFormatMessage r = record(format);
        // With a null filePath the message reads "" and drops the replacement; file then keeps its
        // empty value.
        r.filePath = c.hasPath ? &file : nullptr;
        // The sentinel "unset" tells a callback that never ran apart from one that read an empty
        // path.
        std::string read = "unset";
        // A fresh Hook per case, because it captures the loop's case by reference; it is
        // unregistered before the next case registers its own.
        Hook go([&] {
            auto* m = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
            if (!m)
                return;
            read = m->filePath();
            m->setFilePath(c.replacement);
        });
        ASSERT_TRUE(dispatcher()->registerMessageCallback(FileFormatGoMessageType, go.callback()));
        EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(FileFormatGoMessageType, &r));
        dispatcher()->unregisterMessageCallback(FileFormatGoMessageType);
        EXPECT_EQ(c.read, read);
        EXPECT_EQ(c.after, file.__utf8());
    }
}

TEST_F(Formats, FormatsAwaitingRegistrationAndFormatsOfTheHost)
{
    FileFormat::AddData data;
    data.title = "Test";
    data.extensions = {"tst"};
    // Options 1 make this a format awaiting registration; the next line shows that options 0 count
    // as empty even with a name and data.
    FileFormat waiting("Mine", data, FileFormat::Options(1), FileFormat::NoExtendedOptions);
    FileFormat noOptions("Mine", data, FileFormat::Options(0), FileFormat::NoExtendedOptions);
    FileFormat::AddData other;
    other.title = "Other";
    FileFormat sameName("Mine", other, FileFormat::Options(4), FileFormat::NoExtendedOptions);
    FileFormat wrapped(format);

    EXPECT_FALSE(waiting.isEmpty());
    EXPECT_TRUE(noOptions.isEmpty());
    EXPECT_TRUE(FileFormat().isEmpty());
    // Waiting formats compare by name only, so different AddData and options still compare equal.
    EXPECT_TRUE(waiting == sameName);
    // A handle-backed format never equals a waiting one, even when the names match.
    EXPECT_FALSE(waiting == FileFormat(host::addFileFormat(host.pluginRef(), "Mine", 1, "", {})));
    // name() and options() read through the handle, so a format without one answers "" and 0.
    EXPECT_EQ("", waiting.name());
    EXPECT_EQ(0u, (uint32_t)waiting.options());

    std::string name;
    FileFormat::AddData out;
    FileFormat::Options options = FileFormat::Options(0);
    FileFormat::ExtendedOptions extended = FileFormat::NoExtendedOptions;
    // __add hands out registration data only for a waiting format with nonzero options. The empty
    // format and the handle-backed one both return false.
    EXPECT_FALSE(noOptions.__add(name, out, options, extended));
    EXPECT_TRUE(waiting.__add(name, out, options, extended));
    EXPECT_EQ("Mine", name);
    EXPECT_EQ("Test", out.title);
    EXPECT_FALSE(wrapped.__add(name, out, options, extended));

    // The copy shares the handle, so setOptions writes into the host's record. The 0x100000 bit is
    // dropped, and both the record and wrapped then read 0x8.
    FileFormat copy(wrapped);
    copy.setOptions(FileFormat::Options(0x8 | 0x100000));
    EXPECT_EQ(0x8u, format->options);
    EXPECT_EQ(0x8u, (uint32_t)wrapped.options());

    struct Ext {
        const char* text;
        std::vector<std::string> want;
    } texts[] = {
        {"a, b ,c", {"a", "b", "c"}},
        {" one ", {" one "}},
        {"", {""}},
    };
    for (auto const& t : texts) {
        // Writes the host record directly; wrapped reads extensions through the handle on each
        // call.
        format->extensions = t.text;
        EXPECT_EQ(t.want, wrapped.extensions());
    }
    // With no mac types left in the record, macType() answers 0.
    format->macTypes.clear();
    EXPECT_EQ(0u, wrapped.macType());
}

TEST_F(Formats, TheArtboardsOfTheRecordsRangeInItsOrder)
{
    // Document artboards get indices 0 for First and 1 for Second, which the range below refers
    // to.
    host::addArtboard(doc, "First", AIRealRect{0, 100, 200, 0});
    host::addArtboard(doc, "Second", AIRealRect{300, 100, 400, 0});
    AIFileFormatMessage r = record(format);
    // The range lists 1, 7, 0, -1; the result keeps range order, not document order.
    r.artboardRange = host::newArtboardRange({1, 7, 0, -1});

    struct Seen {
        std::vector<std::string> names;
        std::vector<ArtboardRect> bounds;
        size_t withoutRange = 99, withoutDocument = 99;
    } seen;
    Hook go([&] {
        auto* m = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
        if (!m)
            return;
        std::vector<Artboard*> boards = m->artboards();
        for (Artboard* b : boards) {
            seen.names.push_back(b->name());
            seen.bounds.push_back(b->bounds());
            // Each Artboard returned by artboards() is owned by the caller and must be deleted.
            delete b;
        }
    });
    dispatcher()->registerMessageCallback(FileFormatGoMessageType, go.callback());
    host::sendFileFormatMessage(host, "AI Go", r);
    // Index 7 and -1 name no artboard of the document and are skipped.
    EXPECT_EQ(std::vector<std::string>({"Second", "First"}), seen.names);
    ASSERT_EQ(2u, seen.bounds.size());
    // Index 0 of the result is Second, so its rect comes first.
    EXPECT_EQ(ArtboardRect(AIRealRect{300, 100, 400, 0}), seen.bounds[0]);

    Hook empty([&] {
        auto* m = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
        // 98 marks a message that was not a FileFormatMessage, and 99 a callback that never ran,
        // so only a real empty result gives 0.
        seen.withoutRange = m ? m->artboards().size() : 98;
    });
    dispatcher()->registerMessageCallback(FileFormatGoMessageType, empty.callback());
    AIFileFormatMessage noRange = record(format);
    host::sendFileFormatMessage(host, "AI Go", noRange);
    EXPECT_EQ(0u, seen.withoutRange);

    Hook noDoc([&] {
        auto* m = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
        seen.withoutDocument = m ? m->artboards().size() : 98;
    });
    dispatcher()->registerMessageCallback(FileFormatGoMessageType, noDoc.callback());
    // With no current document the same range resolves to no artboards.
    host.setCurrentDocument(nullptr);
    host::sendFileFormatMessage(host, "AI Go", r);
    EXPECT_EQ(0u, seen.withoutDocument);
    dispatcher()->unregisterMessageCallback(FileFormatGoMessageType);

    // Kept past its message, the range is no longer read.
    host.setCurrentDocument(doc);
    auto* kept = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
    ASSERT_NE(nullptr, kept);
    EXPECT_TRUE(kept->artboards().empty());
}

TEST_F(Formats, EqualityComparesHandlesWhenEitherHasOneElseNames)
{
    FileFormat::AddData data, other;
    data.title = "Data";
    other.title = "Other";
    // A second registered handle, so two different handles can be compared.
    AIFileFormatHandle second = host::addFileFormat(host.pluginRef(), "Second", 1, "", {});
    struct Case {
        const char* what;
        FileFormat a, b;
        bool equal;
    } cases[] = {
        {"two empty formats", FileFormat(), FileFormat(), true},
        {"same name, other data", FileFormat("Mine", data, FileFormat::Options(1), FileFormat::NoExtendedOptions),
         FileFormat("Mine", other, FileFormat::Options(4), FileFormat::ExtendedOption1), true},
        {"same name, one without options", FileFormat("Mine", data, FileFormat::Options(1), FileFormat::NoExtendedOptions),
         FileFormat("Mine", data, FileFormat::Options(0), FileFormat::NoExtendedOptions), true},
        {"other names", FileFormat("Mine", data, FileFormat::Options(1), FileFormat::NoExtendedOptions),
         FileFormat("Yours", data, FileFormat::Options(1), FileFormat::NoExtendedOptions), false},
        {"registered and waiting, same name", FileFormat(format),
         FileFormat("Test Format", data, FileFormat::Options(1), FileFormat::NoExtendedOptions), false},
        {"the same handle", FileFormat(format), FileFormat(format), true},
        {"two handles", FileFormat(format), FileFormat(second), false},
        {"a handle and an empty format", FileFormat(format), FileFormat(), false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.equal, c.a == c.b);
        // Each case is checked both ways round, and != must be the exact negation of ==.
        EXPECT_EQ(c.equal, c.b == c.a);
        EXPECT_EQ(!c.equal, c.a != c.b);
    }
}
