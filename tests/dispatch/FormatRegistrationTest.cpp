/*
 * Tests how Illustrator::registerFileFormat hands a waiting FileFormat to the host, how the host's
 * format list is read back by index, and how CurrentDocument::save writes through host and plug-in
 * formats. The fixture makes a temporary directory per test and removes it in TearDown, and it
 * gives the document content that host-format saves write out. Formats are built by awaiting(),
 * which fills AddData with fixed defaults. A successful registration leaves the FileFormat holding
 * only its new handle. Saving through a plug-in format sends GetParameters (when asked) and then
 * Go messages to the plug-in's callbacks, and those callbacks write the file.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/core/art/CurrentDocument.h"
#include "framework/core/dispatch/FileFormat.h"
#include "framework/core/dispatch/FileFormatMessage.h"
#include "framework/core/dispatch/Illustrator.h"
#include "platform/host/FileFormatSuite.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

namespace {

class FormatRegistration : public Running {
protected:
    void SetUp() override
    {
        Running::SetUp();
        // mkdtemp fills in the XXXXXX in place and returns null on failure, which stops the test
        // before dir is used.
        char tmpl[] = "/tmp/formatsXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        // This text is what a save through a host format must write to disk.
        doc->content = "the drawing";
    }

    void TearDown() override
    {
        Running::TearDown();
        // Removes the temporary directory after the base teardown; the path is single-quoted for
        // the shell.
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    // Default options 0x3 and ExtendedOption1 make the format registrable. Title order 4 and
    // extended option 1 are checked on the host side after registration.
    static FileFormat awaiting(std::string const& name, std::vector<std::string> const& extensions,
                               std::string const& title = "Mine", uint32_t options = 0x3,
                               FileFormat::ExtendedOptions extended = FileFormat::ExtendedOption1)
    {
        FileFormat::AddData data;
        data.macType = nuvFourCC("MINE");
        data.title = title;
        data.titleOrder = 4;
        data.extensions = extensions;
        return FileFormat(name, data, FileFormat::Options(options), extended);
    }

    static std::string read(std::string const& path)
    {
        // Reads a whole file into a string, so a save's output can be compared byte for byte.
        std::ifstream in(path);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Illustrator* app() { return Illustrator::instance(); }

    std::string dir;
};

}  // namespace

TEST_F(FormatRegistration, WhatTheHostAcceptsAndWhatItRefuses)
{
    // Eight three-letter extensions joined with commas make 8×3 + 7 = 31 characters, which the
    // host accepts; nine make 35, which it refuses.
    std::vector<std::string> eight(8, "abc"), nine(9, "abc");
    struct Case {
        const char* what;
        FileFormat format;
        bool registers;
        std::string hostExtensions;
    } cases[] = {
        {"two extensions", awaiting("Two", {"ai", "pdf"}), true, "ai,pdf"},
        {"no extensions", awaiting("None", {}), true, ""},
        {"an extension of six letters", awaiting("Six", {"ai", "abcdef"}), false, ""},
        {"eight of three letters: 31 characters", awaiting("Eight", eight), true, "abc,abc,abc,abc,abc,abc,abc,abc"},
        {"nine of three letters", awaiting("Nine", nine), false, ""},
        {"a title of 255 bytes", awaiting("Long title", {"lt"}, std::string(255, 't')), true, "lt"},
        {"a title of 256 bytes", awaiting("Too long title", {"lt"}, std::string(256, 't')), false, ""},
        {"options 0", awaiting("No options", {"no"}, "Mine", 0), false, ""},
        {"a name the host has", awaiting("Portable Document", {"pd2"}), false, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        size_t before = host::fileFormats().size();
        // Registers a copy, so c.format stays as it was and its emptiness can be compared after a
        // refusal.
        FileFormat registered = c.format;
        EXPECT_EQ(c.registers, app()->registerFileFormat(registered));
        if (!c.registers) {
            // Nothing reached the host, and the format still awaits registration.
            EXPECT_EQ(before, host::fileFormats().size());
            EXPECT_EQ(nullptr, registered.aiFileFormatHandle());
            EXPECT_EQ(c.format.isEmpty(), registered.isEmpty());
            continue;
        }
        ASSERT_EQ(before + 1, host::fileFormats().size());
        AIFileFormatHandle h = registered.aiFileFormatHandle();
        // A new handle is appended at the end of the host's list.
        ASSERT_EQ(host::fileFormats().back(), h);
        EXPECT_EQ(host.pluginRef(), h->plugin);
        EXPECT_EQ(c.hostExtensions, h->extensions);
        EXPECT_EQ(4, h->titleOrder);
        // ExtendedOption1 arrives at the host as 1.
        EXPECT_EQ(1u, h->extendedOptions);
        // After registration name() reads through the handle, so it must match the host's record.
        EXPECT_EQ(h->name, registered.name());
    }
}

TEST_F(FormatRegistration, ARegisteredFormatHoldsOnlyItsHandle)
{
    FileFormat::AddData data;
    data.macType = nuvFourCC("MINE");
    data.title = "Mine \xc3\xa9t\xc3\xa9";
    // " x " is joined into the host's comma list and comes back trimmed, as the extensions check
    // below shows.
    data.extensions = {"min", " x "};
    // Bits outside those passed to the host are dropped on the way.
    FileFormat format("Mine", data, FileFormat::Options(0x3 | 0x10000), FileFormat::NoExtendedOptions);
    ASSERT_TRUE(app()->registerFileFormat(format));
    ASSERT_NE(nullptr, format.aiFileFormatHandle());
    EXPECT_EQ(0x3u, format.aiFileFormatHandle()->options);
    EXPECT_EQ(0u, format.aiFileFormatHandle()->extendedOptions);

    EXPECT_FALSE(format.isEmpty());
    EXPECT_EQ("Mine", format.name());
    EXPECT_EQ("Mine \xc3\xa9t\xc3\xa9", format.title());
    EXPECT_EQ((uint32_t)nuvFourCC("MINE"), format.macType());
    EXPECT_EQ(std::vector<std::string>({"min", "x"}), format.extensions());
    EXPECT_EQ(0x3u, (uint32_t)format.options());

    // Only the handle is left: no registration data to hand out, copies included; and it cannot
    // be registered twice.
    std::string name = "untouched";
    FileFormat::AddData out;
    FileFormat::Options options = FileFormat::Options(0);
    FileFormat::ExtendedOptions extended = FileFormat::NoExtendedOptions;
    FileFormat copy(format);
    // Neither the original nor a copy hands out data; the outputs stay as they were, as the two
    // checks after show.
    EXPECT_FALSE(format.__add(name, out, options, extended));
    EXPECT_FALSE(copy.__add(name, out, options, extended));
    EXPECT_EQ("untouched", name);
    EXPECT_TRUE(out.extensions.empty());
    size_t count = host::fileFormats().size();
    // A second registration through the copy is refused without reaching the host; the copy still
    // equals the original by its shared handle.
    EXPECT_FALSE(app()->registerFileFormat(copy));
    EXPECT_EQ(count, host::fileFormats().size());
    EXPECT_TRUE(copy == format);
}

TEST_F(FormatRegistration, CountAndLookupListTheHostsFormatsFirst)
{
    FileFormat mine = awaiting("Mine", {"min"});
    ASSERT_TRUE(app()->registerFileFormat(mine));

    // Three formats of the host plus the one registered here.
    ASSERT_EQ(4u, app()->fileFormatCount());
    std::vector<std::string> names, titles;
    for (uint32_t i = 0; i < app()->fileFormatCount(); ++i) {
        // Each lookup returns a new FileFormat the caller owns; indices at or past the count, up
        // to 0xFFFFFFFF, give null.
        std::unique_ptr<FileFormat> f = app()->fileFormatAtIndex(i);
        ASSERT_TRUE(f);
        names.push_back(f->name());
        titles.push_back(f->title());
    }
    EXPECT_EQ(std::vector<std::string>({"Native Drawing", "Portable Document", "Scalable Vector Graphics", "Mine"}),
              names);
    EXPECT_EQ("Mine", titles.back());
    // Equal to mine because both hold the same handle.
    EXPECT_TRUE(*app()->fileFormatAtIndex(3) == mine);
    EXPECT_EQ(std::vector<std::string>({"svg", "svgz"}), app()->fileFormatAtIndex(2)->extensions());
    EXPECT_FALSE(app()->fileFormatAtIndex(4));
    EXPECT_FALSE(app()->fileFormatAtIndex(0xFFFFFFFFu));
    // A format without a handle has no title.
    EXPECT_EQ("", FileFormat().title());
    EXPECT_EQ("", awaiting("Waiting", {"w"}).title());
}

TEST_F(FormatRegistration, SavingThroughThePluginsFormatReachesItsCallbacks)
{
    FileFormat mine = awaiting("Mine", {"min"}, "Mine", 0x3);
    ASSERT_TRUE(app()->registerFileFormat(mine));
    std::vector<std::string> seen;
    // Logs each message as kind, format name, path and operation in hex, then writes the path
    // itself, since with a plug-in format the callback produces the file.
    auto record = [&](const char* what) {
        auto* m = dynamic_cast<FileFormatMessage*>(dispatcher()->lastMessage());
        if (!m || !m->fileFormat())
            return;
        std::ostringstream line;
        line << what << " " << m->fileFormat()->name() << " " << m->filePath() << " " << std::hex
             << (uint32_t)m->operation();
        seen.push_back(line.str());
        std::ofstream(m->filePath()) << "written by the plug-in";
    };
    Hook params([&] { record("params"); });
    Hook go([&] { record("go"); });
    ASSERT_TRUE(dispatcher()->registerMessageCallback(FileFormatGetParametersMessageType, params.callback()));
    ASSERT_TRUE(dispatcher()->registerMessageCallback(FileFormatGoMessageType, go.callback()));

    CurrentDocument* current = app()->currentDocument();
    ASSERT_NE(nullptr, current);
    std::string path = dir + "/out.min";
    // With the last argument true, GetParameters comes before Go; the operation seen is the
    // format's own options, 0x3.
    EXPECT_TRUE(current->save(path, mine, true));
    EXPECT_EQ(std::vector<std::string>({"params Mine " + path + " 3", "go Mine " + path + " 3"}), seen);
    EXPECT_EQ("written by the plug-in", read(path));

    seen.clear();
    // Explicit options replace the format's; the high bit 0x80000000 is dropped and only 8
    // arrives. With false, no GetParameters message is sent.
    EXPECT_TRUE(current->save(path, mine, FileFormat::Options(0x8 | 0x80000000u), false));
    EXPECT_EQ(std::vector<std::string>({"go Mine " + path + " 8"}), seen);
    // The document keeps its own file.
    EXPECT_EQ("doc", current->filePath());

    dispatcher()->unregisterMessageCallback(FileFormatGetParametersMessageType);
    dispatcher()->unregisterMessageCallback(FileFormatGoMessageType);
}

TEST_F(FormatRegistration, SavingThroughAHostFormatWritesTheFile)
{
    CurrentDocument* current = app()->currentDocument();
    ASSERT_NE(nullptr, current);
    std::unique_ptr<FileFormat> native = app()->fileFormatAtIndex(0);
    ASSERT_TRUE(native);
    std::string path = dir + "/copy.drw";
    host.clearMessageLog();
    // A host format writes the document content itself; the empty message log shows no plug-in
    // callback ran.
    EXPECT_TRUE(current->save(path, *native, true));
    EXPECT_EQ("the drawing", read(path));
    EXPECT_TRUE(host.messageLog().empty());
    EXPECT_EQ("doc", current->filePath());

    struct Case {
        const char* what;
        FileFormat format;
        bool reachesHost;
    } refused[] = {
        {"an empty format", FileFormat(), false},
        {"a format with options 0", awaiting("Mine", {"min"}, "Mine", 0), false},
        {"a format the host does not know", awaiting("Unknown", {"unk"}), true},
    };
    for (auto& c : refused) {
        SCOPED_TRACE(c.what);
        int calls = host::writeDocumentCalls();
        EXPECT_FALSE(current->save(dir + "/never", c.format, false));
        EXPECT_FALSE(current->save(dir + "/never", c.format, FileFormat::Options(1), false));
        EXPECT_EQ(calls + (c.reachesHost ? 2 : 0), host::writeDocumentCalls());
    }
    // None of the refused saves left a file behind.
    EXPECT_FALSE(std::ifstream(dir + "/never").good());

    // Without a document nothing is asked.
    host.setCurrentDocument(nullptr);
    int calls = host::writeDocumentCalls();
    // Fails with no call to the host's write.
    EXPECT_FALSE(current->save(path, *native, false));
    EXPECT_EQ(calls, host::writeDocumentCalls());
}
