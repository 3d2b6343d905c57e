#pragma once
// What the style and style-map preference values share: their member keys, the text forms of caps
// and joins, the tests that tell a stored style or map inside a dictionary, and the readers and
// writers between a style (or map) and its dictionary.
#include <string>

#include "framework/core/paint/PathStyle.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

extern const std::string __prefDataDashStyleLengthsName;
extern const std::string __prefDataDashStyleCountName;
extern const std::string __prefDataDashStyleOffsetName;
extern const std::string __prefDataFillStyleColorName;
extern const std::string __prefDataFillStyleOverprintName;
extern const std::string __prefDataStrokeStyleColorName;
extern const std::string __prefDataStrokeStyleOverprintName;
extern const std::string __prefDataStrokeStyleWidthName;
extern const std::string __prefDataStrokeStyleDashName;
extern const std::string __prefDataStrokeStyleCapName;
extern const std::string __prefDataStrokeStyleJoinName;
extern const std::string __prefDataStrokeStyleMiterLimitName;
extern const std::string __prefDataPathStyleUseFillName;
extern const std::string __prefDataPathStyleFillName;
extern const std::string __prefDataPathStyleUseStrokeName;
extern const std::string __prefDataPathStyleStrokeName;
extern const std::string __prefDataPathStyleEvenOddName;
extern const std::string __prefDataPathStyleResolutionName;

extern const std::string __prefDataDashStyleLengthsKnownName;
extern const std::string __prefDataDashStyleCountKnownName;
extern const std::string __prefDataDashStyleOffsetKnownName;
extern const std::string __prefDataFillStyleColorKnownName;
extern const std::string __prefDataFillStyleOverprintKnownName;
extern const std::string __prefDataStrokeStyleColorKnownName;
extern const std::string __prefDataStrokeStyleOverprintKnownName;
extern const std::string __prefDataStrokeStyleWidthKnownName;
extern const std::string __prefDataStrokeStyleDashKnownName;
extern const std::string __prefDataStrokeStyleCapKnownName;
extern const std::string __prefDataStrokeStyleJoinKnownName;
extern const std::string __prefDataStrokeStyleMiterLimitKnownName;
extern const std::string __prefDataPathStyleUseFillKnownName;
extern const std::string __prefDataPathStyleFillKnownName;
extern const std::string __prefDataPathStyleUseStrokeKnownName;
extern const std::string __prefDataPathStyleStrokeKnownName;
extern const std::string __prefDataPathStyleEvenOddKnownName;
extern const std::string __prefDataPathStyleResolutionKnownName;

std::string __capEnumToStr(StrokeStyle::CapStyle cap);
std::string __joinEnumToStr(StrokeStyle::JoinStyle join);
StrokeStyle::CapStyle __capStrToEnum(std::string const& text);
StrokeStyle::JoinStyle __joinStrToEnum(std::string const& text);

bool __validDashStyleNode(nuv::plugin::PersistentDictionary* dict);
bool __validFillStyleNode(nuv::plugin::PersistentDictionary* dict);
bool __validStrokeStyleNode(nuv::plugin::PersistentDictionary* dict);
bool __validPathStyleNode(nuv::plugin::PersistentDictionary* dict);
bool __validDashStyleMapNode(nuv::plugin::PersistentDictionary* dict);
bool __validFillStyleMapNode(nuv::plugin::PersistentDictionary* dict);
bool __validStrokeStyleMapNode(nuv::plugin::PersistentDictionary* dict);
bool __validPathStyleMapNode(nuv::plugin::PersistentDictionary* dict);

// Readers start from the default and take a field only from a member of the expected kind.
DashStyle __readDashStyle(nuv::plugin::PersistentDictionary const* dict);
FillStyle __readFillStyle(nuv::plugin::PersistentDictionary const* dict);
StrokeStyle __readStrokeStyle(nuv::plugin::PersistentDictionary const* dict);
PathStyle __readPathStyle(nuv::plugin::PersistentDictionary const* dict);
DashStyle::Map __readDashStyleMap(nuv::plugin::PersistentDictionary const* dict);
FillStyle::Map __readFillStyleMap(nuv::plugin::PersistentDictionary const* dict);
StrokeStyle::Map __readStrokeStyleMap(nuv::plugin::PersistentDictionary const* dict);
PathStyle::Map __readPathStyleMap(nuv::plugin::PersistentDictionary const* dict);

// Writers answer false when a member could not be written or a member of another kind kept its
// key, so that the write never reached the dictionary; every member is written all the same.
bool __writeDashStyle(nuv::plugin::PersistentDictionary* dict, DashStyle const& style);
bool __writeFillStyle(nuv::plugin::PersistentDictionary* dict, FillStyle const& style);
bool __writeStrokeStyle(nuv::plugin::PersistentDictionary* dict, StrokeStyle const& style);
bool __writePathStyle(nuv::plugin::PersistentDictionary* dict, PathStyle const& style);
bool __writeDashStyleMap(nuv::plugin::PersistentDictionary* dict, DashStyle::Map const& map);
bool __writeFillStyleMap(nuv::plugin::PersistentDictionary* dict, FillStyle::Map const& map);
bool __writeStrokeStyleMap(nuv::plugin::PersistentDictionary* dict, StrokeStyle::Map const& map);
bool __writePathStyleMap(nuv::plugin::PersistentDictionary* dict, PathStyle::Map const& map);

}  // namespace core
}  // namespace nuv
