#pragma once
#include "framework/core/dispatch/IntToolSubclass.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

// The private record of a Tool: its hold on the tool object shared per host tool.
class __IntToolData : public __IntSharedData<AIToolHandle, __IntToolSubclass> {
public:
    virtual ~__IntToolData() {}
};

}  // namespace core
}  // namespace nuv
