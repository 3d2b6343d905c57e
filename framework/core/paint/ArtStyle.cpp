/*
 * Wraps the host's art style and its style parser: an ArtStyle holds a shared data record with its
 * implementation, and each construction or assignment ends by parsing the style again. The parse
 * is reference-counted, so the paint fields, effects and blend fields handed out as owning
 * pointers keep the parser they came from. Each accessor fetches the parser suite on every call
 * and returns a fixed failure value (false, -1, null, or a neutral default) when the style, parse,
 * suite or a suite function is missing. Blend settings are read from and written to a blending
 * dictionary that is fetched anew from the parse each time.
 */
#include "framework/core/paint/ArtStyle.h"

#include <cfloat>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/paint/FillStyle.h"
#include "framework/core/paint/IntArtStyleData.h"
#include "framework/core/paint/PathStyle.h"
#include "framework/core/paint/StrokeStyle.h"
#include "framework/core/vocabulary/PathStyleConversions.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

namespace {

// Fetched on each use rather than cached, so every caller must still check the result and each
// function pointer it calls.
AIArtStyleParserSuite* parserSuite() { return nuv::plugin::acquireSuite<AIArtStyleParserSuite>(); }

typedef nuv::plugin::IllustratorDictionary Dict;

// Paint data values made finite and in the float range on their way to the host.
float hostFloat(double v) { return Dict::__hostReal(v); }

// An empty point (no implementation) goes to the host as 0,0; otherwise each coordinate passes
// through hostFloat.
ASRealPoint hostPoint(ArtboardPoint const& p)
{
    nuv::plugin::ArtboardPoint* impl = __accessImpl(p);
    double x = impl ? impl->x : 0, y = impl ? impl->y : 0;
    return nuv::plugin::ArtboardPoint(hostFloat(x), hostFloat(y)).toAIRealPoint();
}

// Converts the host's float paint data into the public record; angles and lengths widen from float
// to double.
void readPaintData(AIArtStylePaintData const& d, ArtStyle::PaintData& data)
{
    data.fillOrigin = __accessCtor(nuv::plugin::ArtboardPoint(d.fillOrigin));
    data.fillAngle = d.fillAngle;
    data.fillLength = d.fillLength;
    data.strokeOrigin = __accessCtor(nuv::plugin::ArtboardPoint(d.strokeOrigin));
    data.strokeAngle = d.strokeAngle;
    data.strokeLength = d.strokeLength;
}

// The inverse of readPaintData, with each value made finite and float-sized by hostFloat, so a
// default PaintData (all kLargest) does not overflow the float fields.
AIArtStylePaintData hostPaintData(ArtStyle::PaintData const& data)
{
    AIArtStylePaintData d;
    d.fillOrigin = hostPoint(data.fillOrigin);
    d.fillAngle = hostFloat(data.fillAngle);
    d.fillLength = hostFloat(data.fillLength);
    d.strokeOrigin = hostPoint(data.strokeOrigin);
    d.strokeAngle = hostFloat(data.strokeAngle);
    d.strokeLength = hostFloat(data.strokeLength);
    return d;
}

// Seeds the host record before a Get call, so any field the host leaves untouched reads back as
// FLT_MAX instead of uninitialized stack memory.
AIArtStylePaintData presetPaintData()
{
    AIArtStylePaintData d;
    d.fillOrigin = AIRealPoint{FLT_MAX, FLT_MAX};
    d.fillAngle = d.fillLength = FLT_MAX;
    d.strokeOrigin = AIRealPoint{FLT_MAX, FLT_MAX};
    d.strokeAngle = d.strokeLength = FLT_MAX;
    return d;
}

// Parameters over a dictionary the host handed out with a reference for the caller.
LiveEffect::Parameters adoptParameters(_AIDictionary* dict)
{
    // The wrapper takes over the reference the host handed out; the Parameters built from the raw
    // dictionary must hold it on their own, because that wrapper is released before returning.
    Dict* w = Dict::__adopt(dict, Dict::__currentDocument());
    LiveEffect::Parameters p = __accessCtor(dict);
    if (w)
        w->release();
    return p;
}

// The largest finite double, the default for every PaintData value.
const double kLargest = 1.7976931348623157e308;

}  // namespace

// Parse --------------------------------------------------------------------------------------------

__IntArtStyleParse* __IntArtStyleParse::make(_t_AIArtStyle* style)
{
    // A parse is returned only when the parser was created, the style parsed without error and the
    // host reports the parse usable; on any later failure the new parser is disposed so it does
    // not leak.
    AIArtStyleParserSuite* s = parserSuite();
    AIStyleParser parser = nullptr;
    if (!s || !s->NewParser || s->NewParser(&parser) != kNoErr || !parser)
        return nullptr;
    if (s->ParseStyle && s->ParseStyle(parser, style) == kNoErr && s->IsStyleParseUsable && s->IsStyleParseUsable(parser))
        return new __IntArtStyleParse(parser);
    if (s->DisposeParser)
        s->DisposeParser(parser);
    return nullptr;
}

// Adds a holder to a shared parse; a null parse is passed through untouched.
__IntArtStyleParse* __IntArtStyleParse::acquire(__IntArtStyleParse* parse)
{
    if (parse)
        ++parse->_refs;
    return parse;
}

// The parse deletes itself when the last holder releases it; the destructor then disposes the host
// parser.
void __IntArtStyleParse::release()
{
    if (--_refs <= 0)
        delete this;
}

__IntArtStyleParse::~__IntArtStyleParse()
{
    // The suite is fetched again here because the parse may outlive the call that created it.
    AIArtStyleParserSuite* s = parserSuite();
    if (parser && s && s->DisposeParser)
        s->DisposeParser(parser);
}

// ArtStyle -----------------------------------------------------------------------------------------

nuv::plugin::ArtStyle* __accessImpl(ArtStyle const& style) { return style.__impl(); }

// The implementation pointer is passed by reference to the constructor that adopts it.
ArtStyle __accessCtor(nuv::plugin::ArtStyle*& impl) { return ArtStyle(impl); }

ArtStyle::Attributes operator|(ArtStyle::Attributes a, ArtStyle::Attributes b)
{
    // Attributes are plain bit masks, so combining is a bitwise or of the underlying values.
    return ArtStyle::Attributes((uint32_t)a | (uint32_t)b);
}

ArtStyle::Attributes& operator|=(ArtStyle::Attributes& a, ArtStyle::Attributes b)
{
    a = a | b;
    return a;
}

// Each constructor acquires the parser suite first; an ArtStyle built this way has no
// implementation and stays empty.
ArtStyle::ArtStyle() : __data(new __IntArtStyleData) { parserSuite(); }

// A null handle leaves the style empty with no parse; otherwise the new implementation is stored
// with the handle and the style is parsed at once.
ArtStyle::ArtStyle(_t_AIArtStyle* handle) : __data(new __IntArtStyleData)
{
    parserSuite();
    if (!handle)
        return;
    nuv::plugin::ArtStyle* impl = new nuv::plugin::ArtStyle(handle);
    __data->adoptAs(handle, impl);
    __parse();
}

// The implementation is adopted along with its styleHandle accessor, then parsed like a
// handle-built style.
ArtStyle::ArtStyle(nuv::plugin::ArtStyle*& impl) : __data(new __IntArtStyleData)
{
    parserSuite();
    __data->adopt(impl, &nuv::plugin::ArtStyle::styleHandle);
    __parse();
}

// The copy takes the other style's data and builds its own parse instead of sharing the other's.
ArtStyle::ArtStyle(ArtStyle const& other) : __data(new __IntArtStyleData)
{
    parserSuite();
    __data->share(*other.__data);
    __parse();
}

ArtStyle::~ArtStyle() { delete __data; }

// Any previous parse is dropped first, so a style whose implementation or handle is missing ends
// up with no parse, and every NUV_PARSE accessor then fails.
void ArtStyle::__parse()
{
    __data->dropParse();
    nuv::plugin::ArtStyle* impl = __impl();
    if (impl && impl->styleHandle())
        __data->parse = __IntArtStyleParse::make(impl->styleHandle());
}

// The old parse is dropped before the data is replaced, and a fresh parse is made for the new
// style afterwards.
ArtStyle& ArtStyle::operator=(ArtStyle const& other)
{
    if (this == &other)
        return *this;
    __data->dropParse();
    __data->assign(*other.__data);
    __parse();
    return *this;
}

// Two styles are equal when both are empty, or when both have implementations with the same host
// style handle; a style whose wrapper exists but has no implementation equals only another such
// style.
bool ArtStyle::operator==(ArtStyle const& other) const
{
    __IntArtStyleData::Wrapper* a = __data->wrapper;
    __IntArtStyleData::Wrapper* b = other.__data->wrapper;
    if (!a || !b)
        return !a && !b;
    if (!a->impl || !b->impl)
        return !a->impl && !b->impl;
    return a->impl->styleHandle() == b->impl->styleHandle();
}

bool ArtStyle::operator!=(ArtStyle const& other) const { return !operator==(other); }

// Null for an empty style.
_t_AIArtStyle* ArtStyle::aiArtStyleHandle() const
{
    nuv::plugin::ArtStyle* i = __impl();
    return i ? i->styleHandle() : nullptr;
}

// False for an empty style; otherwise the implementation decides.
bool ArtStyle::valid()
{
    nuv::plugin::ArtStyle* i = __impl();
    return i && i->valid();
}

std::string ArtStyle::name() const
{
    nuv::plugin::ArtStyle* i = __impl();
    // An empty style has an empty name.
    return i ? i->name() : std::string();
}

void ArtStyle::setName(std::string const& name)
{
    // Does nothing on an empty style.
    if (nuv::plugin::ArtStyle* i = __impl())
        i->setName(name);
}

// Any empty style, or any style with an empty name, counts as anonymous.
bool ArtStyle::isAnonymous() const { return isEmpty() || name().empty(); }

ArtStyle::StyleType ArtStyle::styleType() const
{
    nuv::plugin::ArtStyle* i = __impl();
    // An empty style reads as host type 0; host 1 maps to primary, 2 to secondary, and anything
    // else to unknown.
    int16_t t = i ? i->styleType() : 0;
    return t == 1 ? PrimaryStyleType : t == 2 ? SecondaryStyleType : UnknownStyleType;
}

ArtStyle::Attributes ArtStyle::attributes() const
{
    // Each row pairs a host attribute bit with its public bit; host bits not listed are dropped.
    static const struct {
        uint32_t host, pub;
    } bits[] = {{0x1, 0x1},     {0x2, 0x2},     {0x4, 0x4},     {0x8, 0x8},       {0x10, 0x10},     {0x20, 0x20},
                {0x40, 0x100},  {0x80, 0x200},  {0x100, 0x40},  {0x200, 0x80},    {0x10000, 0x400}, {0x20000, 0x800}};
    nuv::plugin::ArtStyle* i = __impl();
    if (!i)
        return NoAttributes;
    // Every listed host bit that is set adds its public bit, so the result is the union over the
    // table.
    uint32_t host = i->attributes(), out = 0;
    for (auto const& b : bits)
        if (host & b.host)
            out |= b.pub;
    return Attributes(out);
}

// Declares s and parser in the calling method and returns the given failure value when the style
// is empty, was not parsed, or the suite is missing.
#define NUV_PARSE(failure)                               \
    AIArtStyleParserSuite* s = parserSuite();            \
    if (isEmpty() || !__data->parse || !s)               \
        return failure;                                  \
    AIStyleParser parser = __data->parse->parser;

bool ArtStyle::visible() const
{
    NUV_PARSE(false)
    return s->IsStyleVisible && s->IsStyleVisible(parser);
}

bool ArtStyle::hasFillOrStroke() const
{
    NUV_PARSE(false)
    return s->ContainsFillOrStroke && s->ContainsFillOrStroke(parser);
}

bool ArtStyle::hasEffects() const
{
    NUV_PARSE(false)
    return s->ContainsEffects && s->ContainsEffects(parser);
}

bool ArtStyle::hasTransparency() const
{
    NUV_PARSE(false)
    return s->ContainsTransparency && s->ContainsTransparency(parser);
}

// The counts return -1 on failure, so callers can tell a failure apart from a parse with no items.
int ArtStyle::paintFieldCount() const
{
    NUV_PARSE(-1)
    return s->CountPaintFields ? s->CountPaintFields(parser) : -1;
}

int ArtStyle::preEffectCount() const
{
    NUV_PARSE(-1)
    return s->CountPreEffects ? s->CountPreEffects(parser) : -1;
}

int ArtStyle::postEffectCount() const
{
    NUV_PARSE(-1)
    return s->CountPostEffects ? s->CountPostEffects(parser) : -1;
}

// The returned field records the style handle and shares this style's parse, so the host field
// stays usable while the ArtStyle is reassigned; null when the index is rejected or the suite
// lacks the call.
std::unique_ptr<ArtStyle::PaintField> ArtStyle::paintFieldAtIndex(int index) const
{
    NUV_PARSE(nullptr)
    AIParserPaintField f = nullptr;
    if (!s->GetNthPaintField || s->GetNthPaintField(parser, index, &f) != kNoErr || !f)
        return nullptr;
    return std::unique_ptr<PaintField>(new PaintField(new __IntArtStylePaintFieldData(aiArtStyleHandle(), __data->parse, f)));
}

// Null when the host reports no focus fill.
std::unique_ptr<ArtStyle::PaintField> ArtStyle::focusFill() const
{
    NUV_PARSE(nullptr)
    AIParserPaintField f = nullptr;
    if (!s->GetFocusFill || s->GetFocusFill(parser, &f) != kNoErr || !f)
        return nullptr;
    return std::unique_ptr<PaintField>(new PaintField(new __IntArtStylePaintFieldData(aiArtStyleHandle(), __data->parse, f)));
}

std::unique_ptr<ArtStyle::PaintField> ArtStyle::focusStroke() const
{
    NUV_PARSE(nullptr)
    AIParserPaintField f = nullptr;
    if (!s->GetFocusStroke || s->GetFocusStroke(parser, &f) != kNoErr || !f)
        return nullptr;
    return std::unique_ptr<PaintField>(new PaintField(new __IntArtStylePaintFieldData(aiArtStyleHandle(), __data->parse, f)));
}

// Effects placed before the paint fields; the index range is checked by the host, and any error
// gives null.
std::unique_ptr<ArtStyle::Effect> ArtStyle::preEffectAtIndex(int index) const
{
    NUV_PARSE(nullptr)
    AIParserLiveEffect e = nullptr;
    if (!s->GetNthPreEffect || s->GetNthPreEffect(parser, index, &e) != kNoErr || !e)
        return nullptr;
    return std::unique_ptr<Effect>(new Effect(new __IntArtStyleEffectData(aiArtStyleHandle(), __data->parse, e)));
}

std::unique_ptr<ArtStyle::Effect> ArtStyle::postEffectAtIndex(int index) const
{
    NUV_PARSE(nullptr)
    AIParserLiveEffect e = nullptr;
    if (!s->GetNthPostEffect || s->GetNthPostEffect(parser, index, &e) != kNoErr || !e)
        return nullptr;
    return std::unique_ptr<Effect>(new Effect(new __IntArtStyleEffectData(aiArtStyleHandle(), __data->parse, e)));
}

// A style-level blend field: its record carries the host blend and no paint field, which is how
// BlendField tells it from a paint field's blend.
std::unique_ptr<ArtStyle::BlendField> ArtStyle::blendField() const
{
    NUV_PARSE(nullptr)
    AIParserBlendField b = nullptr;
    if (!s->GetStyleBlendField || s->GetStyleBlendField(parser, &b) != kNoErr || !b)
        return nullptr;
    return std::unique_ptr<BlendField>(
        new BlendField(new __IntArtStyleBlendFieldData(aiArtStyleHandle(), __data->parse, b, nullptr)));
}

#undef NUV_PARSE

// A style is empty exactly when it has no implementation; a parsed style whose host parse failed
// is still not empty.
bool ArtStyle::isEmpty() const { return __impl() == nullptr; }

nuv::plugin::ArtStyle* ArtStyle::__impl() const { return __data->impl(); }

// PaintData ----------------------------------------------------------------------------------------

ArtStyle::PaintData::PaintData()
    : fillOrigin(kLargest, kLargest), fillAngle(kLargest), fillLength(kLargest), strokeOrigin(kLargest, kLargest),
      strokeAngle(kLargest), strokeLength(kLargest)
{
}

// Copies member by member; PaintData holds no pointers.
ArtStyle::PaintData::PaintData(PaintData const& o)
    : fillOrigin(o.fillOrigin), fillAngle(o.fillAngle), fillLength(o.fillLength), strokeOrigin(o.strokeOrigin),
      strokeAngle(o.strokeAngle), strokeLength(o.strokeLength)
{
}

ArtStyle::PaintData& ArtStyle::PaintData::operator=(PaintData const& o)
{
    fillOrigin = o.fillOrigin;
    fillAngle = o.fillAngle;
    fillLength = o.fillLength;
    strokeOrigin = o.strokeOrigin;
    strokeAngle = o.strokeAngle;
    strokeLength = o.strokeLength;
    return *this;
}

ArtStyle::PaintData::~PaintData() {}

// PaintField ---------------------------------------------------------------------------------------

ArtStyle::PaintField::PaintField() : __data(nullptr) {}

// Takes ownership of data, which the destructor deletes.
ArtStyle::PaintField::PaintField(__IntArtStylePaintFieldData* data) : __data(data) {}

// A copy gets its own data record, so deleting one field never frees the other's.
ArtStyle::PaintField::PaintField(PaintField const& o)
    : __data(o.__data ? new __IntArtStylePaintFieldData(*o.__data) : nullptr)
{
}

ArtStyle::PaintField& ArtStyle::PaintField::operator=(PaintField const& o)
{
    if (this == &o)
        return *this;
    // Assigning an empty field empties this one; assigning into an empty field allocates a copy;
    // otherwise the existing record takes the other's item and field handle.
    if (!o.__data) {
        delete __data;
        __data = nullptr;
    } else if (!__data) {
        __data = new __IntArtStylePaintFieldData(*o.__data);
    } else {
        __data->assignItem(*o.__data);
        __data->field = o.__data->field;
    }
    return *this;
}

ArtStyle::PaintField::~PaintField() { delete __data; }

// Empty with no data or with a null host field handle.
bool ArtStyle::PaintField::isEmpty() const { return !__data || !__data->field; }

// Declares s and field in the calling method and returns the failure value for an empty field or a
// missing suite.
#define NUV_FIELD(failure)                    \
    AIArtStyleParserSuite* s = parserSuite(); \
    if (isEmpty() || !s)                      \
        return failure;                       \
    AIParserPaintField field = __data->field;

bool ArtStyle::PaintField::visible() const
{
    // The host's error or a missing call reads as not visible.
    NUV_FIELD(false)
    ASBoolean b = false;
    if (!s->GetPaintFieldVisible || s->GetPaintFieldVisible(field, &b) != kNoErr)
        return false;
    return b != 0;
}

void ArtStyle::PaintField::setVisible(bool visible)
{
    // The host setter needs the style handle, so a field without one is left unchanged.
    NUV_FIELD()
    if (__data->style && s->SetPaintFieldVisible)
        s->SetPaintFieldVisible(__data->style, field, visible);
}

bool ArtStyle::PaintField::isFill() const
{
    NUV_FIELD(false)
    return s->IsFill && s->IsFill(field);
}

bool ArtStyle::PaintField::isStroke() const
{
    NUV_FIELD(false)
    return s->IsStroke && s->IsStroke(field);
}

// -1 on failure.
int ArtStyle::PaintField::colorPosition() const
{
    NUV_FIELD(-1)
    return s->GetColorPosition ? s->GetColorPosition(field) : -1;
}

void ArtStyle::PaintField::setColorPosition(int position)
{
    NUV_FIELD()
    if (s->SetColorPosition)
        s->SetColorPosition(field, position);
}

bool ArtStyle::PaintField::evenOdd() const
{
    // The host error case reads as false, the nonzero fill rule off.
    NUV_FIELD(false)
    ASBoolean b = false;
    if (!s->GetEvenOdd || s->GetEvenOdd(field, &b) != kNoErr)
        return false;
    return b != 0;
}

void ArtStyle::PaintField::setEvenOdd(bool evenOdd)
{
    NUV_FIELD()
    if (s->SetEvenOdd)
        s->SetEvenOdd(field, evenOdd);
}

int ArtStyle::PaintField::effectCount() const
{
    // Effects attached to this paint field; -1 on failure.
    NUV_FIELD(-1)
    return s->CountEffectsOfPaintField ? s->CountEffectsOfPaintField(field) : -1;
}

std::unique_ptr<ArtStyle::Effect> ArtStyle::PaintField::effectAtIndex(int index) const
{
    NUV_FIELD(nullptr)
    AIParserLiveEffect e = nullptr;
    if (!s->GetNthEffectOfPaintField || s->GetNthEffectOfPaintField(field, index, &e) != kNoErr || !e)
        return nullptr;
    // The effect keeps the field's style handle and parse, not the current ArtStyle's.
    return std::unique_ptr<Effect>(new Effect(new __IntArtStyleEffectData(__data->style, __data->parse, e)));
}

// Needs no suite: the blend record carries only this field, and BlendField reads the field's blend
// through it.
std::unique_ptr<ArtStyle::BlendField> ArtStyle::PaintField::blend() const
{
    if (isEmpty())
        return nullptr;
    return std::unique_ptr<BlendField>(
        new BlendField(new __IntArtStyleBlendFieldData(__data->style, __data->parse, nullptr, __data->field)));
}

bool ArtStyle::PaintField::fill(FillStyle& fill, PaintData& data) const
{
    // The host writes only the fill part of a zeroed path style; setting fillPaint makes the
    // conversion read it, and the paint data seeded with FLT_MAX is copied out only on success.
    NUV_FIELD(false)
    AIArtStylePaintData d = presetPaintData();
    AIPathStyle path = {};
    if (!s->GetFill || s->GetFill(field, &path.fill, &d) != kNoErr)
        return false;
    path.fillPaint = true;
    fill = __intPathStyleToPubPathStyle(path).fill;
    readPaintData(d, data);
    return true;
}

void ArtStyle::PaintField::setFill(FillStyle const& fill, PaintData const& data)
{
    // Only the fill of the temporary PathStyle is set; its converted fill part is passed to the
    // host with the clamped paint data.
    NUV_FIELD()
    PathStyle style;
    style.fill = fill;
    AIPathStyle path = __pubPathStyleToIntPathStyle(style);
    AIArtStylePaintData d = hostPaintData(data);
    if (s->SetFill)
        s->SetFill(field, &path.fill, &d);
}

bool ArtStyle::PaintField::stroke(StrokeStyle& stroke, PaintData& data) const
{
    // Mirrors fill(): strokePaint is set so the conversion reads the stroke the host wrote.
    NUV_FIELD(false)
    AIArtStylePaintData d = presetPaintData();
    AIPathStyle path = {};
    if (!s->GetStroke || s->GetStroke(field, &path.stroke, &d) != kNoErr)
        return false;
    path.strokePaint = true;
    stroke = __intPathStyleToPubPathStyle(path).stroke;
    readPaintData(d, data);
    return true;
}

void ArtStyle::PaintField::setStroke(StrokeStyle const& stroke, PaintData const& data)
{
    // Only the stroke part of the converted style reaches the host.
    NUV_FIELD()
    PathStyle style;
    style.stroke = stroke;
    AIPathStyle path = __pubPathStyleToIntPathStyle(style);
    AIArtStylePaintData d = hostPaintData(data);
    if (s->SetStroke)
        s->SetStroke(field, &path.stroke, &d);
}

bool ArtStyle::PaintField::liveEffectInfo(LiveEffect& effect, LiveEffect::Parameters& params) const
{
    // Reads the live effect that paints this field and its parameters.
    NUV_FIELD(false)
    AILiveEffectHandle h = nullptr;
    _AIDictionary* d = nullptr;
    AIErr e = s->GetPaintLiveEffectInfo ? s->GetPaintLiveEffectInfo(field, &h, &d) : kSPUnimplementedError;
    // Success needs no error plus both a handle and a dictionary; otherwise the outputs are left
    // unchanged.
    if (e != kNoErr || !h || !d) {
        // A dictionary handed out with the refusal goes back.
        if (Dict* w = Dict::__adopt(d, Dict::__currentDocument()))
            w->release();
        return false;
    }
    effect = LiveEffect(h);
    // The handed-out dictionary's reference moves into the parameters.
    params = adoptParameters(d);
    return true;
}

void ArtStyle::PaintField::setLiveEffectInfo(LiveEffect const& effect, LiveEffect::Parameters const& params)
{
    // Passes the effect's handle and the raw parameter dictionary straight to the host.
    NUV_FIELD()
    if (s->SetPaintLiveEffectInfo)
        s->SetPaintLiveEffectInfo(field, effect.aiLiveEffectHandle(), params.aiLiveEffectParams());
}

#undef NUV_FIELD

// Effect -------------------------------------------------------------------------------------------

ArtStyle::Effect::Effect() : __data(nullptr) {}

ArtStyle::Effect::Effect(__IntArtStyleEffectData* data) : __data(data) {}

// Deep-copies the record as PaintField does.
ArtStyle::Effect::Effect(Effect const& o) : __data(o.__data ? new __IntArtStyleEffectData(*o.__data) : nullptr) {}

ArtStyle::Effect& ArtStyle::Effect::operator=(Effect const& o)
{
    if (this == &o)
        return *this;
    // Same three cases as PaintField assignment, copying the effect handle.
    if (!o.__data) {
        delete __data;
        __data = nullptr;
    } else if (!__data) {
        __data = new __IntArtStyleEffectData(*o.__data);
    } else {
        __data->assignItem(*o.__data);
        __data->effect = o.__data->effect;
    }
    return *this;
}

ArtStyle::Effect::~Effect() { delete __data; }

// Empty with no data or a null host effect handle.
bool ArtStyle::Effect::isEmpty() const { return !__data || !__data->effect; }

bool ArtStyle::Effect::visible() const
{
    AIArtStyleParserSuite* s = parserSuite();
    ASBoolean b = false;
    // Any failure reads as not visible.
    if (isEmpty() || !s || !s->GetEffectVisible || s->GetEffectVisible(__data->effect, &b) != kNoErr)
        return false;
    return b != 0;
}

void ArtStyle::Effect::setVisible(bool visible)
{
    AIArtStyleParserSuite* s = parserSuite();
    // Needs the style handle, since the host setter takes the style.
    if (!isEmpty() && __data->style && s && s->SetEffectVisible)
        s->SetEffectVisible(__data->style, __data->effect, visible);
}

std::unique_ptr<LiveEffect> ArtStyle::Effect::liveEffect() const
{
    AIArtStyleParserSuite* s = parserSuite();
    AILiveEffectHandle h = nullptr;
    // The returned live effect is newly allocated and owned by the caller; null on any failure.
    if (isEmpty() || !s || !s->GetLiveEffectHandle || s->GetLiveEffectHandle(__data->effect, &h) != kNoErr || !h)
        return nullptr;
    return std::unique_ptr<LiveEffect>(new LiveEffect(h));
}

void ArtStyle::Effect::setLiveEffect(LiveEffect const& effect)
{
    AIArtStyleParserSuite* s = parserSuite();
    // An empty live effect is ignored rather than cleared.
    if (isEmpty() || effect.isEmpty() || !s || !s->SetLiveEffectHandle)
        return;
    s->SetLiveEffectHandle(__data->effect, effect.aiLiveEffectHandle());
}

std::unique_ptr<LiveEffect::Parameters> ArtStyle::Effect::parameters() const
{
    AIArtStyleParserSuite* s = parserSuite();
    _AIDictionary* d = nullptr;
    // Null on failure; on success the parameters take the dictionary's reference.
    if (isEmpty() || !s || !s->GetLiveEffectParams || s->GetLiveEffectParams(__data->effect, &d) != kNoErr || !d)
        return nullptr;
    return std::unique_ptr<LiveEffect::Parameters>(new LiveEffect::Parameters(adoptParameters(d)));
}

void ArtStyle::Effect::setParameters(LiveEffect::Parameters const& params)
{
    AIArtStyleParserSuite* s = parserSuite();
    // Empty parameters are ignored.
    if (isEmpty() || params.isEmpty() || !s || !s->SetLiveEffectParams)
        return;
    s->SetLiveEffectParams(__data->effect, params.aiLiveEffectParams());
}

// BlendField ---------------------------------------------------------------------------------------

ArtStyle::BlendField::BlendField() : __data(nullptr) {}

ArtStyle::BlendField::BlendField(__IntArtStyleBlendFieldData* data) : __data(data) {}

// Deep copy of the record.
ArtStyle::BlendField::BlendField(BlendField const& o)
    : __data(o.__data ? new __IntArtStyleBlendFieldData(*o.__data) : nullptr)
{
}

ArtStyle::BlendField& ArtStyle::BlendField::operator=(BlendField const& o)
{
    if (this == &o)
        return *this;
    // The three assignment cases copy both handles, so a record switches cleanly between style
    // blend and paint-field blend.
    if (!o.__data) {
        delete __data;
        __data = nullptr;
    } else if (!__data) {
        __data = new __IntArtStyleBlendFieldData(*o.__data);
    } else {
        __data->assignItem(*o.__data);
        __data->blend = o.__data->blend;
        __data->field = o.__data->field;
    }
    return *this;
}

ArtStyle::BlendField::~BlendField() { delete __data; }

// Empty only when it has neither a style blend nor a paint field.
bool ArtStyle::BlendField::isEmpty() const { return !__data || (!__data->blend && !__data->field); }

bool ArtStyle::BlendField::isDefault() const
{
    AIArtStyleParserSuite* s = parserSuite();
    if (isEmpty() || !s)
        return false;
    // A style blend takes precedence; otherwise the paint field's blend is queried.
    if (__data->blend)
        return s->IsDefaultBlend && s->IsDefaultBlend(__data->blend);
    return s->IsDefaultPaintBlend && s->IsDefaultPaintBlend(__data->field);
}

void ArtStyle::BlendField::setDefault()
{
    AIArtStyleParserSuite* s = parserSuite();
    if (isEmpty() || !s)
        return;
    // The style blend is reset with a true flag; a paint field's blend uses its own setter.
    if (__data->blend) {
        if (s->SetDefaultBlend)
            s->SetDefaultBlend(__data->blend, true);
    } else if (s->SetDefaultPaintBlend) {
        s->SetDefaultPaintBlend(__data->field);
    }
}

bool ArtStyle::BlendField::visible() const
{
    AIArtStyleParserSuite* s = parserSuite();
    ASBoolean b = false;
    if (isEmpty() || !s)
        return false;
    // Either branch reads as kSPUnimplementedError when the suite lacks the call, so a missing
    // call reads as not visible.
    AIErr e = __data->blend ? (s->GetBlendFieldVisible ? s->GetBlendFieldVisible(__data->blend, &b) : kSPUnimplementedError)
                            : (s->GetPaintBlendVisible ? s->GetPaintBlendVisible(__data->field, &b) : kSPUnimplementedError);
    return e == kNoErr && b;
}

void ArtStyle::BlendField::setVisible(bool visible)
{
    AIArtStyleParserSuite* s = parserSuite();
    // Setting visibility needs the style handle for either kind.
    if (isEmpty() || !s || !__data->style)
        return;
    if (__data->blend) {
        if (s->SetBlendFieldVisible)
            s->SetBlendFieldVisible(__data->style, __data->blend, visible);
    } else if (s->SetPaintBlendVisible) {
        s->SetPaintBlendVisible(__data->style, __data->field, visible);
    }
}

namespace {

// The blending dictionary of the parse, wrapped: the host hands out a new one each time.
Dict* blendDictionary(__IntArtStyleBlendFieldData const* data)
{
    // A missing getter leaves d null; the result is a new wrapper that the caller must release.
    AIArtStyleParserSuite* s = parserSuite();
    _AIDictionary* d = nullptr;
    if (!data || !s)
        return nullptr;
    if (data->blend && s->GetBlendDictionary)
        s->GetBlendDictionary(data->blend, &d);
    else if (data->field && s->GetPaintBlendDictionary)
        s->GetPaintBlendDictionary(data->field, &d);
    return Dict::acquire(d);
}

// Hands a changed blending dictionary back to the parse.
void storeBlendDictionary(__IntArtStyleBlendFieldData const* data, Dict* dict)
{
    // Style blend first, then paint field, matching the read side so the dictionary goes back
    // where it came from.
    AIArtStyleParserSuite* s = parserSuite();
    if (!s)
        return;
    if (data->blend && s->SetBlendDictionary)
        s->SetBlendDictionary(data->blend, dict->dictionaryRef());
    else if (data->field && s->SetPaintBlendDictionary)
        s->SetPaintBlendDictionary(data->field, dict->dictionaryRef());
}

// Fetches the dictionary, lets write change it, and stores it back only when write reports the
// change succeeded; the wrapper is always released.
template <typename Write>
void writeBlend(__IntArtStyleBlendFieldData const* data, Write write)
{
    Dict* d = blendDictionary(data);
    if (!d)
        return;
    if (write(d))
        storeBlendDictionary(data, d);
    d->release();
}

}  // namespace

// 0 for an empty field or a missing dictionary.
BlendMode ArtStyle::BlendField::mode() const
{
    Dict* d = isEmpty() ? nullptr : blendDictionary(__data);
    if (!d)
        return BlendMode(0);
    long long v = d->hasKey("Mode") ? d->getIntEntry("Mode") : -1;
    d->release();
    // Host modes 0 to 15 map to 10 times one more, e.g. host 0 gives 10 and host 15 gives 160; a
    // missing key (-1) or an out-of-range value gives 0.
    return v >= 0 && v <= 15 ? BlendMode(10 * (v + 1)) : BlendMode(0);
}

void ArtStyle::BlendField::setMode(BlendMode mode)
{
    int m = (int)mode;
    // Only multiples of 10 from 10 to 160 are written, e.g. 30 is stored as 30 / 10 - 1 = 2; any
    // other value leaves the dictionary unchanged.
    if (isEmpty() || m < 10 || m > 160 || m % 10 != 0)
        return;
    writeBlend(__data, [&](Dict* d) { return d->setIntEntry("Mode", m / 10 - 1); });
}

// Fully opaque, 1.0, when there is no dictionary or no Opacity entry.
double ArtStyle::BlendField::opacity() const
{
    Dict* d = isEmpty() ? nullptr : blendDictionary(__data);
    if (!d)
        return 1.0;
    double v = d->hasKey("Opacity") ? d->getDoubleEntry("Opacity") : 1.0;
    d->release();
    return v;
}

void ArtStyle::BlendField::setOpacity(double opacity)
{
    if (isEmpty())
        return;
    // Clamped to 0..1, e.g. 1.5 becomes 1 and -0.2 becomes 0; a NaN fails both comparisons and
    // falls through unchanged.
    double v = opacity < 0 ? 0 : opacity > 1 ? 1 : opacity;
    // Only NaN differs from itself, so this stores NaN as 0.
    if (v != v)
        v = 0;
    writeBlend(__data, [&](Dict* d) { return d->setDoubleEntry("Opacity", v); });
}

BlendKnockout ArtStyle::BlendField::knockout() const
{
    Dict* d = isEmpty() ? nullptr : blendDictionary(__data);
    if (!d)
        return BlendKnockout(0);
    long long v = d->hasKey("Knockout") ? d->getIntEntry("Knockout") : -1;
    d->release();
    // Host values 0, 1 and 2 map to off, on and inherit; a missing key or any other value gives 0.
    return v == 0 ? OffBlendKnockout : v == 1 ? OnBlendKnockout : v == 2 ? InheritBlendKnockout : BlendKnockout(0);
}

void ArtStyle::BlendField::setKnockout(BlendKnockout knockout)
{
    // The inverse mapping; any other knockout becomes -1 and nothing is written.
    int host = knockout == OffBlendKnockout ? 0 : knockout == OnBlendKnockout ? 1 : knockout == InheritBlendKnockout ? 2 : -1;
    if (isEmpty() || host < 0)
        return;
    writeBlend(__data, [&](Dict* d) { return d->setIntEntry("Knockout", host); });
}

bool ArtStyle::BlendField::isolated() const
{
    Dict* d = isEmpty() ? nullptr : blendDictionary(__data);
    if (!d)
        return false;
    // A missing key reads as false.
    bool v = d->hasKey("Isolated") && d->getBoolEntry("Isolated");
    d->release();
    return v;
}

void ArtStyle::BlendField::setIsolated(bool isolated)
{
    // The flag is written as given, with no check of the current value.
    if (!isEmpty())
        writeBlend(__data, [&](Dict* d) { return d->setBoolEntry("Isolated", isolated); });
}

bool ArtStyle::BlendField::alphaIsShape() const
{
    Dict* d = isEmpty() ? nullptr : blendDictionary(__data);
    if (!d)
        return false;
    // A missing key reads as false.
    bool v = d->hasKey("AlphaIsShape") && d->getBoolEntry("AlphaIsShape");
    d->release();
    return v;
}

void ArtStyle::BlendField::setAlphaIsShape(bool alphaIsShape)
{
    // Written through writeBlend, so it is stored back only if the host accepted the entry.
    if (!isEmpty())
        writeBlend(__data, [&](Dict* d) { return d->setBoolEntry("AlphaIsShape", alphaIsShape); });
}

}  // namespace core
}  // namespace nuv
