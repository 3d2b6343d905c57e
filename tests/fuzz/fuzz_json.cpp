// Reads any bytes as JSON; what is accepted is written in both forms and read back, and from the
// second reading on the text must stay the same. Everything made is released (LeakSanitizer).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/json/JsonText.h"
#include "framework/json/Node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using nuv::json::Node;
    std::string text(reinterpret_cast<const char*>(data), size);
    Node* doc = nuv::json::parse(text);
    if (doc == nullptr)
        return 0;
    for (bool pretty : {false, true}) {
        Node* again = nuv::json::parse(nuv::json::serialize(doc, pretty, 0));
        if (again == nullptr)
            std::abort();  // the writer wrote what the reader refuses
        std::string written = nuv::json::serialize(again, pretty, 0);
        Node* third = nuv::json::parse(written);
        if (third == nullptr || nuv::json::serialize(third, pretty, 0) != written)
            std::abort();  // a value changed on its way through the text
        third->release();
        again->release();
    }
    doc->release();
    return 0;
}
