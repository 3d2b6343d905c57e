// Any bytes as a lock file's text: the parser answers and never reads outside the text.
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
    return 0;
}
