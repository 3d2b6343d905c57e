/*
 * Translates dash, fill, stroke and path styles, and their maps of known fields, to and from
 * persistent dictionaries whose members carry reserved names. The __valid functions check that a
 * dictionary has the members a style or map needs, and the style checks also test the shape of
 * colors. The __read functions start from a default value and overwrite only what they find, while
 * the __write functions store every field and report whether all of it landed in the dictionary
 * itself. Strokes nest a dash dictionary and paths nest fill and stroke dictionaries; writers
 * replace those nested dictionaries whole but update plain members in place. Each persistent
 * object a dictionary query hands back is freed here right after use.
 */
#include "framework/core/prefs/StylePrefSupport.h"

#include <cstdint>
#include <cstdlib>

#include "framework/Sources/prefs/nuvpluginPersistentArray.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"

namespace nuv {
namespace core {

// Member names of the style dictionaries. Fill and stroke use the same strings for color and
// overprint, so the two layouts agree on those members.
const std::string __prefDataDashStyleLengthsName = "__lens";
const std::string __prefDataDashStyleCountName = "__ct";
const std::string __prefDataDashStyleOffsetName = "__off";
const std::string __prefDataFillStyleColorName = "__col";
const std::string __prefDataFillStyleOverprintName = "__oprnt";
const std::string __prefDataStrokeStyleColorName = "__col";
const std::string __prefDataStrokeStyleOverprintName = "__oprnt";
const std::string __prefDataStrokeStyleWidthName = "__w";
const std::string __prefDataStrokeStyleDashName = "__dash";
const std::string __prefDataStrokeStyleCapName = "__cap";
const std::string __prefDataStrokeStyleJoinName = "__jn";
const std::string __prefDataStrokeStyleMiterLimitName = "__ml";
const std::string __prefDataPathStyleUseFillName = "__uf";
const std::string __prefDataPathStyleFillName = "__f";
const std::string __prefDataPathStyleUseStrokeName = "__us";
const std::string __prefDataPathStyleStrokeName = "__s";
const std::string __prefDataPathStyleEvenOddName = "__eo";
const std::string __prefDataPathStyleResolutionName = "__res";

// Member names of the map dictionaries, each the matching style name with Kn appended; the fill
// and stroke names again coincide.
const std::string __prefDataDashStyleLengthsKnownName = "__lensKn";
const std::string __prefDataDashStyleCountKnownName = "__ctKn";
const std::string __prefDataDashStyleOffsetKnownName = "__offKn";
const std::string __prefDataFillStyleColorKnownName = "__colKn";
const std::string __prefDataFillStyleOverprintKnownName = "__oprntKn";
const std::string __prefDataStrokeStyleColorKnownName = "__colKn";
const std::string __prefDataStrokeStyleOverprintKnownName = "__oprntKn";
const std::string __prefDataStrokeStyleWidthKnownName = "__wKn";
const std::string __prefDataStrokeStyleDashKnownName = "__dashKn";
const std::string __prefDataStrokeStyleCapKnownName = "__capKn";
const std::string __prefDataStrokeStyleJoinKnownName = "__jnKn";
const std::string __prefDataStrokeStyleMiterLimitKnownName = "__mlKn";
const std::string __prefDataPathStyleUseFillKnownName = "__ufKn";
const std::string __prefDataPathStyleFillKnownName = "__fKn";
const std::string __prefDataPathStyleUseStrokeKnownName = "__usKn";
const std::string __prefDataPathStyleStrokeKnownName = "__sKn";
const std::string __prefDataPathStyleEvenOddKnownName = "__eoKn";
const std::string __prefDataPathStyleResolutionKnownName = "__resKn";

using nuv::plugin::PersistentArray;
using nuv::plugin::PersistentArtColor;
using nuv::plugin::PersistentBool;
using nuv::plugin::PersistentData;
using nuv::plugin::PersistentDictionary;
using nuv::plugin::PersistentNumber;
using nuv::plugin::PersistentString;

namespace {

// A dash style has six length slots.
const int kMaxDash = (int)(sizeof(DashStyle().lengths) / sizeof(double));

// Present: the member exists and is not JSON null; its kind is not looked at.
bool present(PersistentDictionary* dict, std::string const& key)
{
    PersistentData* value = dict->member(key);
    delete value;
    return value != nullptr;
}

// test runs only when getDictMember returned a nested dictionary, so a missing member fails; the
// nested object is freed either way.
template <typename Test>
bool nestedPasses(PersistentDictionary* dict, std::string const& key, Test test)
{
    PersistentDictionary* nested = dict->getDictMember(key);
    bool passes = nested && test(nested);
    delete nested;
    return passes;
}

// Unlike present, this check requires the color member's node to pass
// PersistentArtColor::validArtColorNode, so a color of the wrong shape fails recognition.
bool colorPasses(PersistentDictionary* dict, std::string const& key)
{
    PersistentData* value = dict->member(key);
    bool passes = value && PersistentArtColor::validArtColorNode(value->__node());
    delete value;
    return passes;
}

// Each setter takes the member of the wanted kind or creates it; the write counts only when the
// member is the one filed in the dictionary.
template <typename T>
bool settled(PersistentDictionary* dict, T* member, bool written)
{
    // __holds is asked before member is freed; written holds the setter's own result, which the
    // caller computed as an argument before this call began.
    bool held = dict->__holds(member);
    delete member;
    return written && held;
}

bool setBool(PersistentDictionary* dict, std::string const& key, bool value)
{
    // getOrCreateBoolMember receives value in case it creates the member; setBoolValue then writes
    // value again so an existing member is overwritten too. The other setters below follow the
    // same pattern.
    PersistentBool* member = dict->getOrCreateBoolMember(key, value);
    return settled(dict, member, member->setBoolValue(value));
}

bool setDouble(PersistentDictionary* dict, std::string const& key, double value)
{
    PersistentNumber* member = dict->getOrCreateDoubleMember(key, value);
    return settled(dict, member, member->setDoubleValue(value));
}

bool setInt(PersistentDictionary* dict, std::string const& key, long long value)
{
    PersistentNumber* member = dict->getOrCreateIntMember(key, value);
    return settled(dict, member, member->setIntValue(value));
}

bool setString(PersistentDictionary* dict, std::string const& key, std::string const& value)
{
    PersistentString* member = dict->getOrCreateStringMember(key, value);
    return settled(dict, member, member->setStringValue(value));
}

bool setArtColor(PersistentDictionary* dict, std::string const& key, ArtColor const& value)
{
    // The ArtColor is passed as its underlying impl, both to create the member and to set it.
    PersistentArtColor* member = dict->getOrCreateArtColorMember(key, *__accessImpl(value));
    return settled(dict, member, member->setArtColor(*__accessImpl(value)));
}

// Nested objects are replaced whole. A JSON null under the key cannot be taken out and keeps it.
template <typename V, typename Writer>
bool replaceNested(PersistentDictionary* dict, std::string const& key, V const& value, Writer write)
{
    // removeMember hands back the detached member, and delete of a null pointer does nothing, so
    // an absent key is fine here.
    delete dict->removeMember(key);
    // fresh starts detached with no parent, is filled by write, and only then is offered to dict.
    PersistentDictionary* fresh = new PersistentDictionary(nullptr, key);
    bool done = write(fresh, value);
    // addMember is evaluated before done, so it runs even when write failed; the result is true
    // only when both succeeded. fresh is freed whatever addMember returned.
    done = dict->addMember(fresh) && done;
    delete fresh;
    return done;
}

// The array under key, emptied: the one filed in the dictionary, or a detached one.
PersistentArray* emptiedArray(PersistentDictionary* dict, std::string const& key, bool& held)
{
    // Created with no initial contents. clear runs whether or not the array is dict's own, and
    // held tells the caller whether pushes will reach dict; the caller must free the returned
    // array.
    PersistentArray* array = dict->getOrCreateArrayMember(key, nullptr);
    held = dict->__holds(array);
    array->clear();
    return array;
}

bool readBool(PersistentDictionary const* dict, std::string const& key, bool& out)
{
    // out stays untouched when no member comes back, so the caller's default value survives;
    // readDouble behaves the same way.
    PersistentBool* member = dict->getBoolMember(key);
    if (member)
        out = member->boolValue();
    delete member;
    return member != nullptr;
}

bool readDouble(PersistentDictionary const* dict, std::string const& key, double& out)
{
    PersistentNumber* member = dict->getNumberMember(key);
    if (member)
        out = member->doubleValue();
    delete member;
    return member != nullptr;
}

}  // namespace

// Any value other than the three named caps becomes "", which __capStrToEnum reads back as
// ButtCapStyle.
std::string __capEnumToStr(StrokeStyle::CapStyle cap)
{
    switch (cap) {
    case StrokeStyle::ButtCapStyle:
        return "butt";
    case StrokeStyle::RoundCapStyle:
        return "round";
    case StrokeStyle::ProjectingCapStyle:
        return "proj";
    default:
        return "";
    }
}

// Any value other than the three named joins becomes "", which __joinStrToEnum reads back as
// MiterJoinStyle.
std::string __joinEnumToStr(StrokeStyle::JoinStyle join)
{
    switch (join) {
    case StrokeStyle::MiterJoinStyle:
        return "miter";
    case StrokeStyle::RoundJoinStyle:
        return "round";
    case StrokeStyle::BevelJoinStyle:
        return "bevel";
    default:
        return "";
    }
}

// Any text besides "round" and "proj", including "" and "butt", gives ButtCapStyle, so reading a
// cap never fails.
StrokeStyle::CapStyle __capStrToEnum(std::string const& text)
{
    if (text == "round")
        return StrokeStyle::RoundCapStyle;
    if (text == "proj")
        return StrokeStyle::ProjectingCapStyle;
    return StrokeStyle::ButtCapStyle;
}

// Any text besides "round" and "bevel", including "" and "miter", gives MiterJoinStyle.
StrokeStyle::JoinStyle __joinStrToEnum(std::string const& text)
{
    if (text == "round")
        return StrokeStyle::RoundJoinStyle;
    if (text == "bevel")
        return StrokeStyle::BevelJoinStyle;
    return StrokeStyle::MiterJoinStyle;
}

// ---------------------------------------------------------------------------------------------
// Recognition

bool __validDashStyleNode(PersistentDictionary* dict)
{
    // All three dash members must exist; their kinds are not checked, so a count stored as a
    // string still passes.
    return dict && present(dict, __prefDataDashStyleLengthsName) && present(dict, __prefDataDashStyleCountName) &&
           present(dict, __prefDataDashStyleOffsetName);
}

bool __validFillStyleNode(PersistentDictionary* dict)
{
    // The color must have a valid art color node, while overprint only has to exist.
    return dict && colorPasses(dict, __prefDataFillStyleColorName) && present(dict, __prefDataFillStyleOverprintName);
}

bool __validStrokeStyleNode(PersistentDictionary* dict)
{
    // A stroke also needs its nested dash dictionary to pass as a dash style. Because the chain
    // short-circuits, the color is checked first, and no later member is fetched once one check
    // fails.
    return dict && colorPasses(dict, __prefDataStrokeStyleColorName) &&
           nestedPasses(dict, __prefDataStrokeStyleDashName, __validDashStyleNode) &&
           present(dict, __prefDataStrokeStyleOverprintName) && present(dict, __prefDataStrokeStyleWidthName) &&
           present(dict, __prefDataStrokeStyleCapName) && present(dict, __prefDataStrokeStyleJoinName) &&
           present(dict, __prefDataStrokeStyleMiterLimitName);
}

bool __validPathStyleNode(PersistentDictionary* dict)
{
    // Both nested styles must pass their own checks, so a path whose stroke lacks its dash member
    // is rejected as a whole.
    return dict && nestedPasses(dict, __prefDataPathStyleFillName, __validFillStyleNode) &&
           nestedPasses(dict, __prefDataPathStyleStrokeName, __validStrokeStyleNode) &&
           present(dict, __prefDataPathStyleUseFillName) && present(dict, __prefDataPathStyleUseStrokeName) &&
           present(dict, __prefDataPathStyleEvenOddName) && present(dict, __prefDataPathStyleResolutionName);
}

bool __validDashStyleMapNode(PersistentDictionary* dict)
{
    return dict && present(dict, __prefDataDashStyleLengthsKnownName) &&
           present(dict, __prefDataDashStyleCountKnownName) && present(dict, __prefDataDashStyleOffsetKnownName);
}

bool __validFillStyleMapNode(PersistentDictionary* dict)
{
    // Here the color flag only has to exist; the art color shape check applies to styles, not to
    // maps.
    return dict && present(dict, __prefDataFillStyleColorKnownName) &&
           present(dict, __prefDataFillStyleOverprintKnownName);
}

bool __validStrokeStyleMapNode(PersistentDictionary* dict)
{
    // The nested dash map under its known name must pass as well.
    return dict && nestedPasses(dict, __prefDataStrokeStyleDashKnownName, __validDashStyleMapNode) &&
           present(dict, __prefDataStrokeStyleColorKnownName) &&
           present(dict, __prefDataStrokeStyleOverprintKnownName) &&
           present(dict, __prefDataStrokeStyleWidthKnownName) && present(dict, __prefDataStrokeStyleCapKnownName) &&
           present(dict, __prefDataStrokeStyleJoinKnownName) &&
           present(dict, __prefDataStrokeStyleMiterLimitKnownName);
}

bool __validPathStyleMapNode(PersistentDictionary* dict)
{
    // The fill and stroke maps nested under their known names must both pass.
    return dict && nestedPasses(dict, __prefDataPathStyleFillKnownName, __validFillStyleMapNode) &&
           nestedPasses(dict, __prefDataPathStyleStrokeKnownName, __validStrokeStyleMapNode) &&
           present(dict, __prefDataPathStyleUseFillKnownName) &&
           present(dict, __prefDataPathStyleUseStrokeKnownName) &&
           present(dict, __prefDataPathStyleEvenOddKnownName) &&
           present(dict, __prefDataPathStyleResolutionKnownName);
}

// ---------------------------------------------------------------------------------------------
// Styles

DashStyle __readDashStyle(PersistentDictionary const* dict)
{
    // style starts from DashStyle's defaults, and a null dict returns them unchanged.
    DashStyle style;
    if (!dict)
        return style;
    PersistentNumber* count = dict->getNumberMember(__prefDataDashStyleCountName);
    if (count) {
        long long stored = count->intValue();
        // Only the low 16 bits of a count written elsewhere are kept.
        int16_t narrow = (int16_t)(uint16_t)(stored & 0xFFFF);
        // Worked values: a stored 65539 keeps 3, a stored 40 is clamped to 6, and a stored 65535
        // becomes -1 and stays negative, so no lengths are read below.
        style.count = narrow > kMaxDash ? (int16_t)kMaxDash : narrow;
        // A missing count leaves the default count in style.
        delete count;
    }
    readDouble(dict, __prefDataDashStyleOffsetName, style.offset);
    PersistentArray* lengths = dict->getArrayMember(__prefDataDashStyleLengthsName);
    if (lengths) {
        // Only min(count, stored array size) lengths are read. For example, count 4 with two
        // stored lengths fills slots 0 and 1 and leaves slots 2 and 3 at their defaults.
        int n = style.count < (int)lengths->count() ? style.count : (int)lengths->count();
        for (int i = 0; i < n; ++i) {
            // An element that does not come back as a number yields null, and its slot keeps its
            // default.
            PersistentNumber* length = lengths->getNumberElement((unsigned int)i);
            if (length)
                style.lengths[i] = length->doubleValue();
            delete length;
        }
        delete lengths;
    }
    return style;
}

FillStyle __readFillStyle(PersistentDictionary const* dict)
{
    FillStyle style;
    if (!dict)
        return style;
    // Absent overprint or color members leave the FillStyle defaults in place.
    readBool(dict, __prefDataFillStyleOverprintName, style.overprint);
    PersistentArtColor* color = dict->getArtColorMember(__prefDataFillStyleColorName);
    if (color)
        style.color = __accessCtor(color->artColor());
    delete color;
    return style;
}

StrokeStyle __readStrokeStyle(PersistentDictionary const* dict)
{
    StrokeStyle style;
    if (!dict)
        return style;
    // The dash is read from its nested dictionary with the dash reader; without one, the default
    // dash stays.
    PersistentDictionary* dash = dict->getDictMember(__prefDataStrokeStyleDashName);
    if (dash)
        style.dash = __readDashStyle(dash);
    delete dash;
    PersistentArtColor* color = dict->getArtColorMember(__prefDataStrokeStyleColorName);
    if (color)
        style.color = __accessCtor(color->artColor());
    delete color;
    readBool(dict, __prefDataStrokeStyleOverprintName, style.overprint);
    readDouble(dict, __prefDataStrokeStyleWidthName, style.width);
    // Cap and join pass through the string mapping, so unrecognised text reads as butt and miter.
    PersistentString* cap = dict->getStringMember(__prefDataStrokeStyleCapName);
    if (cap)
        style.cap = __capStrToEnum(cap->stringValue());
    delete cap;
    PersistentString* join = dict->getStringMember(__prefDataStrokeStyleJoinName);
    if (join)
        style.join = __joinStrToEnum(join->stringValue());
    delete join;
    readDouble(dict, __prefDataStrokeStyleMiterLimitName, style.miterLimit);
    return style;
}

PathStyle __readPathStyle(PersistentDictionary const* dict)
{
    PathStyle style;
    if (!dict)
        return style;
    // Fill and stroke come from nested dictionaries, each read with its own reader; the flags and
    // resolution are plain members.
    PersistentDictionary* fill = dict->getDictMember(__prefDataPathStyleFillName);
    if (fill)
        style.fill = __readFillStyle(fill);
    delete fill;
    PersistentDictionary* stroke = dict->getDictMember(__prefDataPathStyleStrokeName);
    if (stroke)
        style.stroke = __readStrokeStyle(stroke);
    delete stroke;
    readBool(dict, __prefDataPathStyleUseFillName, style.useFill);
    readBool(dict, __prefDataPathStyleUseStrokeName, style.useStroke);
    readBool(dict, __prefDataPathStyleEvenOddName, style.evenOdd);
    readDouble(dict, __prefDataPathStyleResolutionName, style.resolution);
    return style;
}

bool __writeDashStyle(PersistentDictionary* dict, DashStyle const& style)
{
    if (!dict)
        return false;
    // Worked values: count -3 writes count 3 and three lengths, and count 9 writes 6. The sign is
    // dropped, so a negative count does not survive a write followed by a read.
    int n = std::abs((int)style.count);
    if (n > kMaxDash)
        n = kMaxDash;
    // Each later step is written as call && done, so every call happens even after an earlier
    // failure; done only records that something failed.
    bool done = setInt(dict, __prefDataDashStyleCountName, n);
    done = setDouble(dict, __prefDataDashStyleOffsetName, style.offset) && done;
    bool held = false;
    // The array is emptied before refilling, so slots left over from a longer earlier dash do not
    // remain.
    PersistentArray* lengths = emptiedArray(dict, __prefDataDashStyleLengthsName, held);
    for (int i = 0; i < n; ++i) {
        // Each length is a detached number with an empty key, built on the stack for pushElement.
        PersistentNumber length(style.lengths[i], std::string());
        done = lengths->pushElement(&length) && done;
    }
    delete lengths;
    // Success also needs held, because pushes into an array that is not dict's own never reach the
    // dictionary.
    return done && held;
}

bool __writeFillStyle(PersistentDictionary* dict, FillStyle const& style)
{
    if (!dict)
        return false;
    bool done = setArtColor(dict, __prefDataFillStyleColorName, style.color);
    done = setBool(dict, __prefDataFillStyleOverprintName, style.overprint) && done;
    return done;
}

bool __writeStrokeStyle(PersistentDictionary* dict, StrokeStyle const& style)
{
    if (!dict)
        return false;
    // The dash is a nested object and is replaced whole; the other members are updated in place,
    // with cap and join stored as text.
    bool done = replaceNested(dict, __prefDataStrokeStyleDashName, style.dash, __writeDashStyle);
    done = setArtColor(dict, __prefDataStrokeStyleColorName, style.color) && done;
    done = setBool(dict, __prefDataStrokeStyleOverprintName, style.overprint) && done;
    done = setDouble(dict, __prefDataStrokeStyleWidthName, style.width) && done;
    done = setString(dict, __prefDataStrokeStyleCapName, __capEnumToStr(style.cap)) && done;
    done = setString(dict, __prefDataStrokeStyleJoinName, __joinEnumToStr(style.join)) && done;
    done = setDouble(dict, __prefDataStrokeStyleMiterLimitName, style.miterLimit) && done;
    return done;
}

bool __writePathStyle(PersistentDictionary* dict, PathStyle const& style)
{
    if (!dict)
        return false;
    // Fill and stroke are replaced whole, so members their old dictionaries held beyond the
    // written ones do not survive.
    bool done = replaceNested(dict, __prefDataPathStyleFillName, style.fill, __writeFillStyle);
    done = replaceNested(dict, __prefDataPathStyleStrokeName, style.stroke, __writeStrokeStyle) && done;
    done = setBool(dict, __prefDataPathStyleUseFillName, style.useFill) && done;
    done = setBool(dict, __prefDataPathStyleUseStrokeName, style.useStroke) && done;
    done = setBool(dict, __prefDataPathStyleEvenOddName, style.evenOdd) && done;
    done = setDouble(dict, __prefDataPathStyleResolutionName, style.resolution) && done;
    return done;
}

// ---------------------------------------------------------------------------------------------
// Maps

DashStyle::Map __readDashStyleMap(PersistentDictionary const* dict)
{
    // Every flag starts from Map(false), and a null dict returns that start value; absent flags
    // keep it.
    DashStyle::Map map(false);
    if (!dict)
        return map;
    readBool(dict, __prefDataDashStyleCountKnownName, map.count);
    readBool(dict, __prefDataDashStyleOffsetKnownName, map.offset);
    PersistentArray* lengths = dict->getArrayMember(__prefDataDashStyleLengthsKnownName);
    if (lengths) {
        // The loop covers every slot up to kMaxDash rather than a stored count; missing elements,
        // or elements that do not come back as a bool, leave their flag at the start value.
        for (unsigned int i = 0; i < (unsigned int)kMaxDash; ++i) {
            PersistentBool* flag = lengths->getBoolElement(i);
            if (flag)
                map.lengths[i] = flag->boolValue();
            delete flag;
        }
        delete lengths;
    }
    return map;
}

FillStyle::Map __readFillStyleMap(PersistentDictionary const* dict)
{
    FillStyle::Map map(false);
    if (!dict)
        return map;
    readBool(dict, __prefDataFillStyleOverprintKnownName, map.overprint);
    readBool(dict, __prefDataFillStyleColorKnownName, map.color);
    return map;
}

StrokeStyle::Map __readStrokeStyleMap(PersistentDictionary const* dict)
{
    StrokeStyle::Map map(false);
    if (!dict)
        return map;
    // The dash flags come from the nested map dictionary under its known name.
    PersistentDictionary* dash = dict->getDictMember(__prefDataStrokeStyleDashKnownName);
    if (dash)
        map.dash = __readDashStyleMap(dash);
    delete dash;
    readBool(dict, __prefDataStrokeStyleColorKnownName, map.color);
    readBool(dict, __prefDataStrokeStyleOverprintKnownName, map.overprint);
    readBool(dict, __prefDataStrokeStyleWidthKnownName, map.width);
    readBool(dict, __prefDataStrokeStyleCapKnownName, map.cap);
    readBool(dict, __prefDataStrokeStyleJoinKnownName, map.join);
    readBool(dict, __prefDataStrokeStyleMiterLimitKnownName, map.miterLimit);
    return map;
}

PathStyle::Map __readPathStyleMap(PersistentDictionary const* dict)
{
    PathStyle::Map map(false);
    if (!dict)
        return map;
    // Fill and stroke flags come from nested map dictionaries, each read with its own reader.
    PersistentDictionary* fill = dict->getDictMember(__prefDataPathStyleFillKnownName);
    if (fill)
        map.fill = __readFillStyleMap(fill);
    delete fill;
    PersistentDictionary* stroke = dict->getDictMember(__prefDataPathStyleStrokeKnownName);
    if (stroke)
        map.stroke = __readStrokeStyleMap(stroke);
    delete stroke;
    readBool(dict, __prefDataPathStyleUseFillKnownName, map.useFill);
    readBool(dict, __prefDataPathStyleUseStrokeKnownName, map.useStroke);
    readBool(dict, __prefDataPathStyleEvenOddKnownName, map.evenOdd);
    readBool(dict, __prefDataPathStyleResolutionKnownName, map.resolution);
    return map;
}

bool __writeDashStyleMap(PersistentDictionary* dict, DashStyle::Map const& map)
{
    if (!dict)
        return false;
    bool done = setBool(dict, __prefDataDashStyleCountKnownName, map.count);
    done = setBool(dict, __prefDataDashStyleOffsetKnownName, map.offset) && done;
    bool held = false;
    PersistentArray* lengths = emptiedArray(dict, __prefDataDashStyleLengthsKnownName, held);
    // All six flags are always pushed, whatever the count flag says, so a later read gets back
    // every slot.
    for (int i = 0; i < kMaxDash; ++i) {
        PersistentBool flag(map.lengths[i], std::string());
        done = lengths->pushElement(&flag) && done;
    }
    delete lengths;
    // As in __writeDashStyle, success also needs the array to be the dictionary's own.
    return done && held;
}

bool __writeFillStyleMap(PersistentDictionary* dict, FillStyle::Map const& map)
{
    if (!dict)
        return false;
    bool done = setBool(dict, __prefDataFillStyleColorKnownName, map.color);
    done = setBool(dict, __prefDataFillStyleOverprintKnownName, map.overprint) && done;
    return done;
}

bool __writeStrokeStyleMap(PersistentDictionary* dict, StrokeStyle::Map const& map)
{
    if (!dict)
        return false;
    // The nested dash map is replaced whole; the remaining flags are set in place.
    bool done = replaceNested(dict, __prefDataStrokeStyleDashKnownName, map.dash, __writeDashStyleMap);
    done = setBool(dict, __prefDataStrokeStyleColorKnownName, map.color) && done;
    done = setBool(dict, __prefDataStrokeStyleOverprintKnownName, map.overprint) && done;
    done = setBool(dict, __prefDataStrokeStyleWidthKnownName, map.width) && done;
    done = setBool(dict, __prefDataStrokeStyleCapKnownName, map.cap) && done;
    done = setBool(dict, __prefDataStrokeStyleJoinKnownName, map.join) && done;
    done = setBool(dict, __prefDataStrokeStyleMiterLimitKnownName, map.miterLimit) && done;
    return done;
}

bool __writePathStyleMap(PersistentDictionary* dict, PathStyle::Map const& map)
{
    if (!dict)
        return false;
    // The fill and stroke maps are replaced whole; the four plain flags are set in place.
    bool done = replaceNested(dict, __prefDataPathStyleFillKnownName, map.fill, __writeFillStyleMap);
    done = replaceNested(dict, __prefDataPathStyleStrokeKnownName, map.stroke, __writeStrokeStyleMap) && done;
    done = setBool(dict, __prefDataPathStyleUseFillKnownName, map.useFill) && done;
    done = setBool(dict, __prefDataPathStyleUseStrokeKnownName, map.useStroke) && done;
    done = setBool(dict, __prefDataPathStyleEvenOddKnownName, map.evenOdd) && done;
    done = setBool(dict, __prefDataPathStyleResolutionKnownName, map.resolution) && done;
    return done;
}

}  // namespace core
}  // namespace nuv
