#include "framework/core/vocabulary/TextConversions.h"

namespace nuv {
namespace core {

ATE::AutoKernType __pubKernTypeToIntKernType(AutoKernType type)
{
    switch (type) {
    case MetricAutoKernType: return ATE::kMetricKern;
    case OpticalAutoKernType: return ATE::kOpticalKern;
    case MetricRomanOnlyAutoKernType: return ATE::kMetricRomanOnlyKern;
    default: return ATE::kNoAutoKern;
    }
}

AutoKernType __intKernTypeToPubKernType(ATE::AutoKernType type)
{
    switch (type) {
    case ATE::kNoAutoKern: return NoAutoKernType;
    case ATE::kMetricKern: return MetricAutoKernType;
    case ATE::kOpticalKern: return OpticalAutoKernType;
    case ATE::kMetricRomanOnlyKern: return MetricRomanOnlyAutoKernType;
    }
    return AutoKernType(0);
}

bool __pubCaseChangeToIntCaseChange(CaseChangeType type, ATE::CaseChangeType& host)
{
    switch (type) {
    case UpperCaseChangeType: host = ATE::kAllUpperCase; return true;
    case LowerCaseChangeType: host = ATE::kAllLowerCase; return true;
    case TitleCaseChangeType: host = ATE::kTitleCase; return true;
    case SentenceCaseChangeType: host = ATE::kSentenceCase; return true;
    }
    return false;
}

}  // namespace core
}  // namespace nuv
