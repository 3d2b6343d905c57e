/*
 * Builds the table of image sizes the framework offers and makes greyscale PNG files of a single
 * shade on request. makePNG writes the signature and the IHDR, IDAT and IEND chunks through chunk.
 * chunk frames each one with its big-endian length and a CRC-32 from crc32Of. The pixel rows go
 * into a zlib stream of stored, uncompressed deflate blocks, closed by the checksum from
 * adler32Of.
 */
#include "platform/host/FrameworkImages.h"

#include <algorithm>
#include <cstdint>

namespace host {

namespace {

uint32_t crc32Of(std::string const& bytes)
{
    // The table is built on the first call, from the reflected polynomial of the CRC-32 that PNG
    // specifies.
    static uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

uint32_t adler32Of(std::string const& bytes)
{
    uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        // Both sums are taken mod 65521, the Adler-32 modulus of zlib, and an empty input gives 1.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void be32(std::string& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

void chunk(std::string& out, const char* type, std::string const& data)
{
    be32(out, uint32_t(data.size()));
    // The CRC covers the chunk type and data but not the length.
    std::string body = std::string(type, 4) + data;
    out += body;
    be32(out, crc32Of(body));
}

}  // namespace

std::vector<FrameworkImage> const& frameworkImages()
{
    static const auto* images = [] {
        // The loops below add 12, 3 and 153 entries to these 4, 172 in all; for id 160 the entry
        // is {160, 12, 17}.
        auto* list = new std::vector<FrameworkImage>{{150, 32, 32}, {151, 32, 32}, {153, 11, 11}, {154, 11, 12}};
        for (int id = 155; id <= 166; ++id)
            list->push_back({id, 12, 12 + (id - 155)});
        for (int id = 2501; id <= 2503; ++id)
            list->push_back({id, 16, 16 + (id - 2501)});
        // The stock cursors share one size.
        for (int id = 2505; id <= 2657; ++id)
            list->push_back({id, 24, 24});
        return list;
    }();
    return *images;
}

std::string makePNG(int width, int height, unsigned char grey)
{
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    be32(ihdr, uint32_t(width));
    be32(ihdr, uint32_t(height));
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit greyscale
    chunk(out, "IHDR", ihdr);
    // Rows with filter 0, stored in deflate blocks of at most 65,535 bytes.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        raw.append(std::size_t(width), char(grey));
    }
    // A zlib header, followed by stored deflate blocks.
    std::string z("\x78\x01", 2);
    std::size_t pos = 0;
    // A do-while, so an image with no rows still gets one final empty block; a 3 by 2 image has 8
    // raw bytes in one final block, with length bytes 08 00 and complement F7 FF.
    do {
        std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z.push_back(last ? '\x01' : '\x00');
        z.push_back(char(len & 0xff));
        z.push_back(char(len >> 8));
        z.push_back(char(~len & 0xff));
        z.push_back(char((~len >> 8) & 0xff));
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    be32(z, adler32Of(raw));
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

}  // namespace host
