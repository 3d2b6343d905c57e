// Any bytes as a lock file's text: the parser answers and never reads outside the text, and the
// text shown for it is readable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/LockLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string owner, file, when;
    if (vesk::LockLine::parse(text, owner, file, when)) {
        // What was parsed is part of the text, and a formatted line parses back the same.
        if (owner.size() + file.size() > text.size())
            __builtin_trap();
        std::string again, f2, w2;
        std::string line = vesk::LockLine::format(owner, file, when) + "\n";
        if (owner.find('\t') == std::string::npos && file.find('\t') == std::string::npos &&
            (!vesk::LockLine::parse(line, again, f2, w2) || again != owner || f2 != file))
            __builtin_trap();
    }
    vesk::LockLine::clean(text);
    // Shown to the user: valid UTF-8 without NUL or other control bytes, and bounded.
    std::string shown = vesk::LockLine::readable(text, 100);
    size_t chars = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        unsigned char c = (unsigned char)shown[i];
        if (c < 0x20 || c == 0x7f)
            __builtin_trap();
        size_t n = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
        if (n == 0 || i + n > shown.size())
            __builtin_trap();
        for (size_t k = 1; k < n; ++k)
            if (((unsigned char)shown[i + k] & 0xc0) != 0x80)
                __builtin_trap();
        i += n - 1;
        ++chars;
    }
    if (chars > 101)
        __builtin_trap();
    return 0;
}
