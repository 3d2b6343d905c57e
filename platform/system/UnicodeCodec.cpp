#include "platform/system/UnicodeCodec.h"

namespace nuvsys {
namespace unicode {

bool isScalarValue(uint32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

namespace {

// Length of the sequence a lead byte starts, its value bits and the range its second byte must lie
// in (which rules out overlong forms, surrogates and values past U+10FFFF); 0 for a byte that
// cannot lead (continuation bytes, overlong leads C0/C1, F5 and above).
int sequenceLength(unsigned char lead, uint32_t& bits, unsigned char& low, unsigned char& high)
{
    low = 0x80;
    high = 0xBF;
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead < 0xE0) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        bits = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        bits = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
        return 4;
    }
    return 0;
}

}  // namespace

bool decodeUTF8(const char* bytes, size_t length, UTF32String& out, bool lenient)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = 0;
    while (i < length) {
        uint32_t c = 0;
        unsigned char low = 0, high = 0;
        int n = sequenceLength(s[i], c, low, high);
        // The bytes read so far that can still begin a well-formed sequence: on a fault they
        // make one U+FFFD (a maximal subpart, as the Unicode standard recommends).
        size_t used = 1;
        bool ok = n > 0;
        for (int k = 1; ok && k < n; ++k) {
            if (i + k >= length || s[i + k] < low || s[i + k] > high) {
                ok = false;
                break;
            }
            c = (c << 6) | (s[i + k] & 0x3F);
            used = k + 1;
            low = 0x80;
            high = 0xBF;
        }
        if (!ok) {
            if (!lenient)
                return false;
            out.push_back(kReplacementCharacter);
            i += used;
            continue;
        }
        out.push_back(c);
        i += n;
    }
    return true;
}

bool decodeUTF16(const uint16_t* units, size_t length, UTF32String& out, bool lenient)
{
    size_t i = 0;
    while (i < length) {
        uint32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            i += 2;
            continue;
        }
        if (u >= 0xD800 && u <= 0xDFFF) {
            if (!lenient)
                return false;
            u = kReplacementCharacter;
        }
        out.push_back(u);
        ++i;
    }
    return true;
}

void appendUTF8(uint32_t c, std::string& out)
{
    if (!isScalarValue(c))
        c = kReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void appendUTF16(uint32_t c, UTF16String& out)
{
    if (!isScalarValue(c))
        c = kReplacementCharacter;
    if (c < 0x10000) {
        out.push_back(static_cast<uint16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<uint16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
    }
}

}  // namespace unicode
}  // namespace nuvsys
