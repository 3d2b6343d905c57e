#pragma once
// Between the public text enumerations and the text engine's. Public values without a row give
// the host's 0; host values without a row give 0 (no enumerator) unless said otherwise.
#include "framework/core/text/AutoKernType.h"
#include "framework/core/text/CaseChangeType.h"
#include "platform/sdk/ATETypes.h"

namespace nuv {
namespace core {

ATE::AutoKernType __pubKernTypeToIntKernType(AutoKernType type);
AutoKernType __intKernTypeToPubKernType(ATE::AutoKernType type);

// False for a value outside the table: there is no case change to make then.
bool __pubCaseChangeToIntCaseChange(CaseChangeType type, ATE::CaseChangeType& host);

}  // namespace core
}  // namespace nuv
