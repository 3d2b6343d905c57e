/*
 * Stores an ArtColor as nine members of a JSON object node: four components, a colour kind, and
 * the flags, name, tint and base definition used by named colours. storedFormOf flattens a colour
 * into that layout and __makeColor rebuilds one from it, so the two switches must agree on which
 * components each kind fills. Each PersistentArtColor keeps a dictionary view over its node plus
 * one member view per key, created with defaults when missing, and caches the rebuilt colour in
 * _color. setArtColor writes every member and then rebuilds that cache from what was stored.
 */
#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"

#include <cstdint>

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/json/Node.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {

// Order matters: __constructCommon reads the members by position, and validArtColorNode requires
// all nine keys.
const char* const kKeys[] = {"__c1",          "__c2",         "__c3",         "__c4",        "__type",
                             "__customFlags", "__customName", "__customTint", "__customType"};

// Base definition of a named colour, kept in __customType; __makeColor turns any other value into
// no colour.
enum { CustomFourColor = 0, CustomThreeColor = 1, CustomLabColor = 2 };

// What the members hold for one colour; the defaults are the stored form of none.
struct Stored {
    // These defaults match the ones __constructCommon uses for missing members, so a none colour
    // writes the same values a fresh node starts with.
    Stored() : type(kColorTagNone), flags(1), tint(1.0), customType(CustomFourColor)
    {
        c[0] = c[1] = c[2] = c[3] = 0.0;
    }
    double c[4];
    long long type;
    long long flags;
    std::string name;
    double tint;
    long long customType;
};

Stored storedFormOf(ArtColor const& color)
{
    Stored s;
    AIColor record = color.toAIColor();
    // The host kind is the default type; Lab and HSB replace it with this class's own codes, which
    // __makeColor has its own cases for.
    s.type = record.kind;
    switch (color.colorType()) {
    case ArtColor::GrayType:
        s.c[0] = record.c.g.gray;
        break;
    case ArtColor::RGBType:
        s.c[0] = record.c.rgb.red;
        s.c[1] = record.c.rgb.green;
        s.c[2] = record.c.rgb.blue;
        break;
    case ArtColor::CMYKType:
        s.c[0] = record.c.f.cyan;
        s.c[1] = record.c.f.magenta;
        s.c[2] = record.c.f.yellow;
        s.c[3] = record.c.f.black;
        break;
    case ArtColor::LabType: {
        AILabColorStyle lab = color.toAILabColor();
        s.type = PersistentArtColor::LabTypeCode;
        s.c[0] = lab.l;
        s.c[1] = lab.a;
        s.c[2] = lab.b;
        break;
    }
    case ArtColor::HSBType: {
        AIHSBColorStyle hsb = color.toAIHSBColor();
        s.type = PersistentArtColor::HSBTypeCode;
        s.c[0] = hsb.h;
        s.c[1] = hsb.s;
        s.c[2] = hsb.b;
        break;
    }
    case ArtColor::NamedRGBType: {
        AIThreeColorStyle rgb = color.toAIThreeColor();
        s.c[0] = rgb.red;
        s.c[1] = rgb.green;
        s.c[2] = rgb.blue;
        s.customType = CustomThreeColor;
        break;
    }
    case ArtColor::NamedCMYKType: {
        AIFourColorStyle cmyk = color.toAIFourColor();
        s.c[0] = cmyk.cyan;
        s.c[1] = cmyk.magenta;
        s.c[2] = cmyk.yellow;
        s.c[3] = cmyk.black;
        s.customType = CustomFourColor;
        break;
    }
    case ArtColor::NamedLabType: {
        AILabColorStyle lab = color.toAILabColor();
        s.c[0] = lab.l;
        s.c[1] = lab.a;
        s.c[2] = lab.b;
        s.customType = CustomLabColor;
        break;
    }
    default:
        // None, pattern and gradient keep only their kind.
        break;
    }
    int kind = color.colorType();
    if (kind == ArtColor::NamedRGBType || kind == ArtColor::NamedCMYKType || kind == ArtColor::NamedLabType) {
        // Flags are narrowed to signed 16 bits before widening, and __makeColor masks them back to
        // 16 bits. Example: 0x8001 is stored as -32767, and masking with 0xFFFF gives 0x8001
        // again.
        s.flags = (int16_t)color.namedFlags();
        s.name = color.name();
        s.tint = record.c.c.tint;
    }
    return s;
}

}  // namespace

PersistentArtColor::PersistentArtColor(ArtColor const& color, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), ArtColorType),
      _color(ArtColor::none())
{
    // Members are first created with their defaults, and then setArtColor overwrites them with
    // color.
    __constructCommon();
    setArtColor(color);
}

PersistentArtColor::PersistentArtColor(nuv::json::Node* node)
    : PersistentData(node, ArtColorType), _color(ArtColor::none())
{
    acquireSuite<AICustomColorSuite>();
    __constructCommon();
}

void PersistentArtColor::__constructCommon()
{
    // Wraps the same node this object uses, with a reference acquired for the dictionary view.
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _c1 = _view->getOrCreateDoubleMember(kKeys[0], 0.0);
    _c2 = _view->getOrCreateDoubleMember(kKeys[1], 0.0);
    _c3 = _view->getOrCreateDoubleMember(kKeys[2], 0.0);
    _c4 = _view->getOrCreateDoubleMember(kKeys[3], 0.0);
    _type = _view->getOrCreateIntMember(kKeys[4], kColorTagNone);
    _customFlags = _view->getOrCreateIntMember(kKeys[5], 1);
    _customName = _view->getOrCreateStringMember(kKeys[6], "");
    _customTint = _view->getOrCreateDoubleMember(kKeys[7], 1.0);
    _customType = _view->getOrCreateIntMember(kKeys[8], CustomFourColor);
    PersistentData* members[] = {_c1, _c2, _c3, _c4, _type, _customFlags, _customName, _customTint, _customType};
    _detached = false;
    // _detached becomes true if any member view is not held by the dictionary; setArtColor then
    // reports failure even when every write succeeded.
    for (PersistentData* m : members)
        _detached = _detached || !_view->__holds(m);
    __makeColor();
}

PersistentArtColor::~PersistentArtColor()
{
    delete _c1;
    delete _c2;
    delete _c3;
    delete _c4;
    delete _type;
    delete _customFlags;
    delete _customName;
    delete _customTint;
    delete _customType;
    delete _view;
}

void PersistentArtColor::__makeColor()
{
    // All four components are read whatever the type; kinds that need fewer ignore the rest.
    double c1 = _c1->doubleValue(), c2 = _c2->doubleValue(), c3 = _c3->doubleValue(), c4 = _c4->doubleValue();
    switch (_type->intValue()) {
    case kColorTagGray:
        _color = ArtColor(c1);
        break;
    case kColorTagFourColor:
        _color = ArtColor(c1, c2, c3, c4);
        break;
    case kColorTagThreeColor:
        _color = ArtColor::FromRGB(c1, c2, c3);
        break;
    case LabTypeCode:
        _color = ArtColor::FromLab(c1, c2, c3);
        break;
    case HSBTypeCode:
        _color = ArtColor::FromHSB(c1, c2, c3);
        break;
    case kColorTagCustom: {
        long long definition = _customType->intValue();
        // The base colour comes from __customType, and then makeNamed adds the name, tint and
        // 16-bit flags on top.
        if (definition == CustomFourColor)
            _color = ArtColor(c1, c2, c3, c4);
        else if (definition == CustomThreeColor)
            _color = ArtColor::FromRGB(c1, c2, c3);
        else if (definition == CustomLabColor)
            _color = ArtColor::FromLab(c1, c2, c3);
        else {
            _color = ArtColor::none();
            break;
        }
        // An empty or reserved name leaves the base colour as it is.
        _color.makeNamed(_customName->stringValue(), _customTint->doubleValue(),
                         (short)(int16_t)(_customFlags->intValue() & 0xFFFF));
        break;
    }
    default:
        _color = ArtColor::none();
        break;
    }
}

ArtColor PersistentArtColor::artColor() const { return _color; }

bool PersistentArtColor::setArtColor(ArtColor const& color)
{
    Stored s = storedFormOf(color);
    bool done = true;
    // done sits on the right of each && so every setter still runs after one fails.
    done = _type->setIntValue(s.type) && done;
    done = _c1->setDoubleValue(s.c[0]) && done;
    done = _c2->setDoubleValue(s.c[1]) && done;
    done = _c3->setDoubleValue(s.c[2]) && done;
    done = _c4->setDoubleValue(s.c[3]) && done;
    done = _customFlags->setIntValue(s.flags) && done;
    done = _customName->setStringValue(s.name) && done;
    done = _customTint->setDoubleValue(s.tint) && done;
    done = _customType->setIntValue(s.customType) && done;
    // Rebuilding from the stored members makes artColor answer what was written, so kinds that
    // storedFormOf keeps only as a kind, such as pattern or gradient, fall to the default case and
    // read back as none.
    __makeColor();
    // False when any write failed or when a member view is not held by the dictionary.
    return done && !_detached;
}

bool PersistentArtColor::validArtColorNode(nuv::json::Node* node)
{
    // A node qualifies only when it has every key in kKeys.
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
