#pragma once
// What the list and column view tests share: pictures of known sizes as 'PNGI' resources and a
// way to reach the outline view of a view's Cocoa objects.
#include <zlib.h>

#include <cstdint>
#include <string>

#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "framework/core/controls/Widget.h"
#include "platform/host/UIThemeSuite.h"
#include "tests/dialogs/DialogsFixture.h"

// A complete one-pixel-row PNG of the given size (the size is what the headless image reads).
inline std::string pngOfSize(uint32_t width, uint32_t height)
{
    auto be32 = [](std::string& s, uint32_t v) {
        for (int i = 3; i >= 0; --i)
            s.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto chunk = [&](std::string& out, const char* type, std::string const& data) {
        be32(out, uint32_t(data.size()));
        std::string body = std::string(type, 4) + data;
        out += body;
        be32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);
    chunk(out, "IHDR", ihdr);
    chunk(out, "IEND", "");
    return out;
}

const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

// Pictures: 501 is 10 x 10, 502 is 12 x 40 (taller than any row), 503 is 300 x 8 (wider than a cell).
class ListTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        host.addResource(kPNGI, 501, "", pngOfSize(10, 10));
        host.addResource(kPNGI, 502, "", pngOfSize(12, 40));
        host.addResource(kPNGI, 503, "", pngOfSize(300, 8));
    }
    void TearDown() override
    {
        host::setUIThemeDark(false);
        DialogsTest::TearDown();
    }
    static __x3b1d7e42CocoaOutlineView* outlineOf(nuv::core::Widget const& w)
    {
        auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(w.platformWidget());
        return scroll ? scroll->outlineView() : nullptr;
    }
};
