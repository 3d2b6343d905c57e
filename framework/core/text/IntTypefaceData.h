#pragma once
#include "platform/sdk/AIFontSuite.h"

namespace nuv {
namespace core {

// A typeface's private record: the host's typeface key, null in an empty typeface.
class __IntTypefaceData {
public:
    explicit __IntTypefaceData(AITypefaceKey k) : key(k) {}
    virtual ~__IntTypefaceData() {}

    AITypefaceKey key;
};

}  // namespace core
}  // namespace nuv
