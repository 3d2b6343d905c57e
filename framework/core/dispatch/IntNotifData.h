#pragma once
#include "framework/core/vocabulary/NotifierType.h"

namespace nuv {
namespace core {

// The private record every notification class extends.
class __IntNotifData {
public:
    explicit __IntNotifData(NotifierType t) : valid(false), type(t) {}
    virtual ~__IntNotifData() {}

    bool valid;
    NotifierType type;
};

}  // namespace core
}  // namespace nuv
