#pragma once
#include "framework/core/vocabulary/MessageType.h"

namespace nuv {
namespace core {

// The private record every message class extends: whether the construction check passed, and
// the type it was given.
class __IntMsgData {
public:
    explicit __IntMsgData(MessageType t) : valid(false), type(t) {}
    virtual ~__IntMsgData() {}

    bool valid;
    MessageType type;
};

}  // namespace core
}  // namespace nuv
