// "AI Art Style Parser Suite" over the current document's styles (model/ArtStyleTable). Parsers
// are counted in the document's table; parse items are found by their handles.
#include "platform/host/DataSuites.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIArtStyleParserSuite.h"

namespace host {

namespace {

using namespace data;

// The current document's style table, or null when HostDocument::called finds no document, in
// which case every function here answers its failure value.
ArtStyleTable* styles(const char* function)
{
    HostDocument* d = HostDocument::called(function);
    return d ? &d->styles : nullptr;
}

// A parser whose parsed flag is not set, such as a new one, gives null, so the queries below
// answer false, 0 or kSPBadParameterError for it.
ArtStyleTable::Parse* parse(const char* function, AIStyleParser parser)
{
    ArtStyleTable* t = styles(function);
    ArtStyleTable::Parse* p = t ? t->parser(parser) : nullptr;
    return p && p->parsed ? p : nullptr;
}

// Resolves a paint-field, effect or blend handle to its place in a parse; with no document or an
// unknown handle the Item is empty.
ArtStyleTable::Item item(const char* function, const void* handle)
{
    ArtStyleTable* t = styles(function);
    return t ? t->item(handle) : ArtStyleTable::Item();
}

// Each picks one member of the found Item, so a handle for which item() sets no field, effect or
// blend respectively gives null.
StylePaintField* field(const char* function, AIParserPaintField f) { return item(function, f).field; }
StyleEffect* effect(const char* function, AIParserLiveEffect e) { return item(function, e).effect; }
StyleBlend* blend(const char* function, AIParserBlendField b) { return item(function, b).blend; }

// A style handle names the style of the item's parse.
bool sameStyle(AIArtStyleHandle style, ArtStyleTable::Item const& i) { return i.parse && i.parse->style == style; }

// A parse holds its own count of every parameter dictionary in it, as the style does.
void holdDictionaries(ArtStyleTable::Parse* p, bool hold)
{
    // Does nothing without a host or a parsed parse, so disposing an unknown or unparsed parser
    // touches no counts.
    Host* h = Host::current();
    if (!p || !p->parsed || !h)
        return;
    // Null slots are skipped; only live-effect parameters are counted, those of each field, of
    // each field's effects, and of the pre and post effects.
    auto each = [&](AIDictionaryRef d) {
        if (!d)
            return;
        if (hold)
            h->data().addRef(d);
        else
            h->data().release(d);
    };
    for (StylePaintField const& f : p->copy.fields) {
        each(f.liveEffectParams);
        for (StyleEffect const& e : f.effects)
            each(e.params);
    }
    for (StyleEffect const& e : p->copy.preEffects)
        each(e.params);
    for (StyleEffect const& e : p->copy.postEffects)
        each(e.params);
}

AIErr newParser(AIStyleParser* parser)
{
    ArtStyleTable* t = styles("NewParser");
    // The parser is cleared first so a failure leaves it null; a new parser is not yet parsed, so
    // queries on it fail until ParseStyle.
    if (parser)
        *parser = nullptr;
    if (!t || !parser)
        return kSPBadParameterError;
    *parser = t->newParser();
    return kNoErr;
}

AIErr disposeParser(AIStyleParser parser)
{
    ArtStyleTable* t = styles("DisposeParser");
    // The parse's holds are dropped before it goes; an unknown parser gives null here, which
    // holdDictionaries ignores.
    if (t)
        holdDictionaries(t->parser(parser), false);
    return t && t->disposeParser(parser) ? kNoErr : kSPBadParameterError;
}

AIErr parseStyle(AIStyleParser parser, AIArtStyleHandle style)
{
    ArtStyleTable* t = styles("ParseStyle");
    if (!t || !t->parser(parser))
        return kSPBadParameterError;
    // The previous parse's holds are dropped before it is replaced, and new ones are taken only
    // after the parse succeeds, so each dictionary stays counted once per parse.
    holdDictionaries(t->parser(parser), false);
    if (!t->parse(parser, style))
        return nuvFourCC("PRS?");
    holdDictionaries(t->parser(parser), true);
    return kNoErr;
}

ASBoolean usable(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("IsStyleParseUsable", parser);
    // Usability is the flag left on the parse; an unparsed parser answers false.
    return p && p->usable;
}

ASBoolean visible(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("IsStyleVisible", parser);
    if (!p)
        return false;
    // The style counts as visible when any paint field is; effect and blend visibility are not
    // consulted.
    for (StylePaintField const& f : p->copy.fields)
        if (f.visible)
            return true;
    return false;
}

ASBoolean hasFillOrStroke(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("ContainsFillOrStroke", parser);
    return p && !p->copy.fields.empty();
}

ASBoolean hasEffects(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("ContainsEffects", parser);
    if (!p)
        return false;
    // Effects anywhere count: before the fields, after them, or on any single field.
    bool any = !p->copy.preEffects.empty() || !p->copy.postEffects.empty();
    for (StylePaintField const& f : p->copy.fields)
        any = any || !f.effects.empty();
    return any;
}

ASBoolean hasTransparency(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("ContainsTransparency", parser);
    if (!p)
        return false;
    // Transparency means the style's blend or any field's blend differs from the default.
    bool any = !p->copy.blend.isDefault();
    for (StylePaintField const& f : p->copy.fields)
        any = any || !f.blend.isDefault();
    return any;
}

ASInt32 countFields(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("CountPaintFields", parser);
    // Counts come from the parse's handle lists rather than its copy of the style, so they match
    // what the GetNth functions can hand out.
    return p ? (ASInt32)p->fields.size() : 0;
}

ASInt32 countPre(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("CountPreEffects", parser);
    return p ? (ASInt32)p->preEffects.size() : 0;
}

ASInt32 countPost(AIStyleParser parser)
{
    ArtStyleTable::Parse* p = parse("CountPostEffects", parser);
    return p ? (ASInt32)p->postEffects.size() : 0;
}

template <typename H>
AIErr nth(std::vector<void*> const& handles, ASInt32 n, H* out)
{
    // out is cleared first, so a range error still leaves it null; with 3 handles n may be 0 to 2,
    // and both n = 3 and n = -1 answer kRangeErr.
    if (out)
        *out = nullptr;
    if (!out)
        return kSPBadParameterError;
    if (n < 0 || (size_t)n >= handles.size())
        return kRangeErr;
    *out = static_cast<H>(handles[(size_t)n]);
    return kNoErr;
}

AIErr nthField(AIStyleParser parser, ASInt32 n, AIParserPaintField* out)
{
    ArtStyleTable::Parse* p = parse("GetNthPaintField", parser);
    // The parser check comes first, so an unparsed parser answers kSPBadParameterError and leaves
    // out untouched, while a bad index answers kRangeErr with out cleared.
    return p ? nth(p->fields, n, out) : kSPBadParameterError;
}

AIErr focusFill(AIStyleParser parser, AIParserPaintField* out)
{
    ArtStyleTable::Parse* p = parse("GetFocusFill", parser);
    // The copy's focus index is looked up in the handle list, so a focus index outside it,
    // negative included, answers kRangeErr.
    return p ? nth(p->fields, p->copy.focusFill, out) : kSPBadParameterError;
}

AIErr focusStroke(AIStyleParser parser, AIParserPaintField* out)
{
    ArtStyleTable::Parse* p = parse("GetFocusStroke", parser);
    return p ? nth(p->fields, p->copy.focusStroke, out) : kSPBadParameterError;
}

AIErr nthPre(AIStyleParser parser, ASInt32 n, AIParserLiveEffect* out)
{
    ArtStyleTable::Parse* p = parse("GetNthPreEffect", parser);
    return p ? nth(p->preEffects, n, out) : kSPBadParameterError;
}

AIErr nthPost(AIStyleParser parser, ASInt32 n, AIParserLiveEffect* out)
{
    ArtStyleTable::Parse* p = parse("GetNthPostEffect", parser);
    return p ? nth(p->postEffects, n, out) : kSPBadParameterError;
}

AIErr styleBlend(AIStyleParser parser, AIParserBlendField* out)
{
    ArtStyleTable::Parse* p = parse("GetStyleBlendField", parser);
    if (out)
        *out = nullptr;
    if (!p || !out)
        return kSPBadParameterError;
    *out = static_cast<AIParserBlendField>(p->blend);
    return kNoErr;
}

// Paint fields -----------------------------------------------------------------------------------

ASBoolean isFill(AIParserPaintField f)
{
    StylePaintField* p = field("IsFill", f);
    return p && p->fill;
}

ASBoolean isStroke(AIParserPaintField f)
{
    // Stroke is simply not fill, so an unknown handle answers false to both IsFill and IsStroke.
    StylePaintField* p = field("IsStroke", f);
    return p && !p->fill;
}

AIErr getFlag(StylePaintField* p, bool StylePaintField::*flag, ASBoolean* out)
{
    // Reads whichever bool member the pointer-to-member names, so one helper serves both visible
    // and evenOdd.
    if (!p || !out)
        return kSPBadParameterError;
    *out = p->*flag;
    return kNoErr;
}

AIErr fieldVisible(AIParserPaintField f, ASBoolean* out)
{
    return getFlag(field("GetPaintFieldVisible", f), &StylePaintField::visible, out);
}

AIErr setFieldVisible(AIArtStyleHandle style, AIParserPaintField f, ASBoolean on)
{
    ArtStyleTable::Item i = item("SetPaintFieldVisible", f);
    // Setting visibility needs the style whose parse holds the field; a field handle from another
    // style's parse is refused.
    if (!i.field || !sameStyle(style, i))
        return kSPBadParameterError;
    // on != 0 turns any nonzero ASBoolean into true.
    i.field->visible = on != 0;
    return kNoErr;
}

ASInt32 colorPosition(AIParserPaintField f)
{
    StylePaintField* p = field("GetColorPosition", f);
    // An unknown handle answers 0, the same as a real position of 0.
    return p ? p->colorPosition : 0;
}

AIErr setColorPosition(AIParserPaintField f, ASInt32 position)
{
    StylePaintField* p = field("SetColorPosition", f);
    if (!p)
        return kSPBadParameterError;
    // Any position is taken as given, with no range check.
    p->colorPosition = position;
    return kNoErr;
}

AIErr evenOdd(AIParserPaintField f, ASBoolean* out) { return getFlag(field("GetEvenOdd", f), &StylePaintField::evenOdd, out); }

AIErr setEvenOdd(AIParserPaintField f, ASBoolean on)
{
    StylePaintField* p = field("SetEvenOdd", f);
    if (!p)
        return kSPBadParameterError;
    p->evenOdd = on != 0;
    return kNoErr;
}

ASInt32 countFieldEffects(AIParserPaintField f)
{
    StylePaintField* p = field("CountEffectsOfPaintField", f);
    return p ? (ASInt32)p->effects.size() : 0;
}

AIErr nthFieldEffect(AIParserPaintField f, ASInt32 n, AIParserLiveEffect* out)
{
    ArtStyleTable::Item i = item("GetNthEffectOfPaintField", f);
    if (!i.field)
        return kSPBadParameterError;
    // fieldEffects runs parallel to the copy's fields, so the field's offset picks its list: a
    // field at &fields[2] gives index 2 and its effect handles in fieldEffects[2].
    size_t index = (size_t)(i.field - &i.parse->copy.fields[0]);
    return nth(i.parse->fieldEffects[index], n, out);
}

AIErr getFill(AIParserPaintField f, AIFillStyle* fill, AIArtStylePaintData* data)
{
    StylePaintField* p = field("GetFill", f);
    // Only fill fields answer; a stroke field handle is refused.
    if (!p || !p->fill)
        return kSPBadParameterError;
    if (fill)
        *fill = p->fillStyle;
    // Both out pointers are optional; paint data is written only once the field has some,
    // otherwise the caller's struct is left as it was.
    if (data && p->hasPaintData)
        *data = p->paintData;
    return kNoErr;
}

AIErr setFill(AIParserPaintField f, const AIFillStyle* fill, const AIArtStylePaintData* data)
{
    StylePaintField* p = field("SetFill", f);
    if (!p || !p->fill || !fill)
        return kSPBadParameterError;
    p->fillStyle = *fill;
    // Paint data is optional here, and once stored hasPaintData stays true; passing null later
    // keeps the old data.
    if (data) {
        p->paintData = *data;
        p->hasPaintData = true;
    }
    return kNoErr;
}

AIErr getStroke(AIParserPaintField f, AIStrokeStyle* stroke, AIArtStylePaintData* data)
{
    StylePaintField* p = field("GetStroke", f);
    // The mirror of GetFill: only stroke fields answer.
    if (!p || p->fill)
        return kSPBadParameterError;
    if (stroke)
        *stroke = p->strokeStyle;
    if (data && p->hasPaintData)
        *data = p->paintData;
    return kNoErr;
}

AIErr setStroke(AIParserPaintField f, const AIStrokeStyle* stroke, const AIArtStylePaintData* data)
{
    StylePaintField* p = field("SetStroke", f);
    if (!p || p->fill || !stroke)
        return kSPBadParameterError;
    p->strokeStyle = *stroke;
    if (data) {
        p->paintData = *data;
        p->hasPaintData = true;
    }
    return kNoErr;
}

// A dictionary handed out with a reference for the caller.
AIDictionaryRef giveDictionary(AIDictionaryRef d)
{
    Host* h = Host::current();
    // The caller gets its own reference; a null dictionary, no host, or an addRef that answers 0
    // gives null.
    if (d && h && h->data().addRef(d))
        return d;
    return nullptr;
}

// The parse keeps its own hold on a dictionary it is given.
void keepDictionary(AIDictionaryRef& slot, AIDictionaryRef d)
{
    Host* h = Host::current();
    if (!h)
        return;
    // The new dictionary is counted before the old one is released, so setting the same dictionary
    // again never drops it to zero; a null d just empties the slot.
    if (d)
        h->data().addRef(d);
    if (slot)
        h->data().release(slot);
    slot = d;
}

AIErr paintLiveEffect(AIParserPaintField f, AILiveEffectHandle* effect, AIDictionaryRef* params)
{
    StylePaintField* p = field("GetPaintLiveEffectInfo", f);
    if (!p || !effect || !params)
        return kSPBadParameterError;
    *effect = p->liveEffect;
    *params = giveDictionary(p->liveEffectParams);
    return kNoErr;
}

AIErr setPaintLiveEffect(AIParserPaintField f, AILiveEffectHandle effect, AIDictionaryRef params)
{
    StylePaintField* p = field("SetPaintLiveEffectInfo", f);
    if (!p)
        return kSPBadParameterError;
    p->liveEffect = effect;
    // The parse takes its own hold on params; the caller's reference is left to the caller.
    keepDictionary(p->liveEffectParams, params);
    return kNoErr;
}

// Effects ----------------------------------------------------------------------------------------

AIErr effectVisible(AIParserLiveEffect e, ASBoolean* out)
{
    StyleEffect* p = effect("GetEffectVisible", e);
    if (!p || !out)
        return kSPBadParameterError;
    *out = p->visible;
    return kNoErr;
}

AIErr setEffectVisible(AIArtStyleHandle style, AIParserLiveEffect e, ASBoolean on)
{
    ArtStyleTable::Item i = item("SetEffectVisible", e);
    if (!i.effect || !sameStyle(style, i))
        return kSPBadParameterError;
    i.effect->visible = on != 0;
    return kNoErr;
}

AIErr effectHandle(AIParserLiveEffect e, AILiveEffectHandle* out)
{
    StyleEffect* p = effect("GetLiveEffectHandle", e);
    if (!p || !out)
        return kSPBadParameterError;
    *out = p->effect;
    return kNoErr;
}

AIErr setEffectHandle(AIParserLiveEffect e, AILiveEffectHandle handle)
{
    StyleEffect* p = effect("SetLiveEffectHandle", e);
    if (!p)
        return kSPBadParameterError;
    p->effect = handle;
    return kNoErr;
}

AIErr effectParams(AIParserLiveEffect e, AIDictionaryRef* out)
{
    StyleEffect* p = effect("GetLiveEffectParams", e);
    if (!p || !out)
        return kSPBadParameterError;
    *out = giveDictionary(p->params);
    return kNoErr;
}

AIErr setEffectParams(AIParserLiveEffect e, AIDictionaryRef params)
{
    StyleEffect* p = effect("SetLiveEffectParams", e);
    if (!p)
        return kSPBadParameterError;
    keepDictionary(p->params, params);
    return kNoErr;
}

// Blending ---------------------------------------------------------------------------------------

AIErr blendDictionary(StyleBlend const& b, AIDictionaryRef* out)
{
    Host* h = Host::current();
    if (!h || !out)
        return kSPBadParameterError;
    DataTable& t = h->data();
    // Each call builds a new dictionary from the blend's five settings; changing it does not
    // change the blend until it is passed to a setter.
    void* d = t.create(DataTable::DictionaryKind);
    t.put(d, "Mode", DataValue::ofInteger(b.mode));
    t.put(d, "Opacity", DataValue::ofReal(b.opacity));
    t.put(d, "Knockout", DataValue::ofInteger(b.knockout));
    t.put(d, "Isolated", DataValue::ofBoolean(b.isolated));
    t.put(d, "AlphaIsShape", DataValue::ofBoolean(b.alphaIsShape));
    *out = static_cast<AIDictionaryRef>(d);
    return kNoErr;
}

AIErr takeBlendDictionary(StyleBlend& b, AIDictionaryRef d)
{
    Host* h = Host::current();
    if (!h || !h->data().is(d, DataTable::DictionaryKind))
        return kSPBadParameterError;
    DataTable& t = h->data();
    // Only keys present with the right type are applied and the rest keep their values: Mode must
    // be 0 to 15 and Knockout 0 to 2 or they are ignored, while Opacity is clamped, so 1.5 becomes
    // 1 and -0.2 becomes 0.
    if (DataValue* v = t.find(d, "Mode"))
        if (v->type == kIntegerEntryType && v->integer >= 0 && v->integer <= 15)
            b.mode = v->integer;
    if (DataValue* v = t.find(d, "Opacity"))
        if (v->type == kRealEntryType)
            b.opacity = v->real < 0 ? 0 : v->real > 1 ? 1 : v->real;
    if (DataValue* v = t.find(d, "Knockout"))
        if (v->type == kIntegerEntryType && v->integer >= 0 && v->integer <= 2)
            b.knockout = v->integer;
    if (DataValue* v = t.find(d, "Isolated"))
        if (v->type == kBooleanEntryType)
            b.isolated = v->boolean;
    if (DataValue* v = t.find(d, "AlphaIsShape"))
        if (v->type == kBooleanEntryType)
            b.alphaIsShape = v->boolean;
    // The dictionary itself is neither kept nor released.
    return kNoErr;
}

void reset(StyleBlend& b, bool visibility)
{
    // Every setting returns to its default; the visible flag is reset too only when asked,
    // otherwise the old flag is put back after the reset.
    bool visible = b.visible;
    b = StyleBlend();
    if (!visibility)
        b.visible = visible;
}

ASBoolean isDefaultBlend(AIParserBlendField f)
{
    StyleBlend* b = blend("IsDefaultBlend", f);
    return b && b->isDefault();
}

AIErr setDefaultBlend(AIParserBlendField f, ASBoolean resetVisibility)
{
    StyleBlend* b = blend("SetDefaultBlend", f);
    if (!b)
        return kSPBadParameterError;
    reset(*b, resetVisibility != 0);
    return kNoErr;
}

AIErr blendVisible(AIParserBlendField f, ASBoolean* out)
{
    StyleBlend* b = blend("GetBlendFieldVisible", f);
    if (!b || !out)
        return kSPBadParameterError;
    *out = b->visible;
    return kNoErr;
}

AIErr setBlendVisible(AIArtStyleHandle style, AIParserBlendField f, ASBoolean on)
{
    ArtStyleTable::Item i = item("SetBlendFieldVisible", f);
    if (!i.blend || !sameStyle(style, i))
        return kSPBadParameterError;
    i.blend->visible = on != 0;
    return kNoErr;
}

AIErr getBlendDictionary(AIParserBlendField f, AIDictionaryRef* out)
{
    StyleBlend* b = blend("GetBlendDictionary", f);
    return b ? blendDictionary(*b, out) : kSPBadParameterError;
}

AIErr setBlendDictionary(AIParserBlendField f, AIDictionaryRef d)
{
    StyleBlend* b = blend("SetBlendDictionary", f);
    // The blend field's setter shares takeBlendDictionary with the paint-field blend setter, so
    // both accept the same keys and ranges.
    return b ? takeBlendDictionary(*b, d) : kSPBadParameterError;
}

ASBoolean isDefaultPaintBlend(AIParserPaintField f)
{
    StylePaintField* p = field("IsDefaultPaintBlend", f);
    return p && p->blend.isDefault();
}

AIErr setDefaultPaintBlend(AIParserPaintField f)
{
    StylePaintField* p = field("SetDefaultPaintBlend", f);
    if (!p)
        return kSPBadParameterError;
    // Paint blends always keep their visibility when reset.
    reset(p->blend, false);
    return kNoErr;
}

AIErr paintBlendVisible(AIParserPaintField f, ASBoolean* out)
{
    StylePaintField* p = field("GetPaintBlendVisible", f);
    if (!p || !out)
        return kSPBadParameterError;
    *out = p->blend.visible;
    return kNoErr;
}

AIErr setPaintBlendVisible(AIArtStyleHandle style, AIParserPaintField f, ASBoolean on)
{
    ArtStyleTable::Item i = item("SetPaintBlendVisible", f);
    if (!i.field || !sameStyle(style, i))
        return kSPBadParameterError;
    i.field->blend.visible = on != 0;
    return kNoErr;
}

AIErr getPaintBlendDictionary(AIParserPaintField f, AIDictionaryRef* out)
{
    StylePaintField* p = field("GetPaintBlendDictionary", f);
    return p ? blendDictionary(p->blend, out) : kSPBadParameterError;
}

AIErr setPaintBlendDictionary(AIParserPaintField f, AIDictionaryRef d)
{
    StylePaintField* p = field("SetPaintBlendDictionary", f);
    return p ? takeBlendDictionary(p->blend, d) : kSPBadParameterError;
}

}  // namespace

void installArtStyleParserSuite()
{
    // Only the suite's function pointers are filled in; style tables and their parsers are left as
    // they are.
    AIArtStyleParserSuite& s = suiteTable<AIArtStyleParserSuite>();
    s.NewParser = newParser;
    s.DisposeParser = disposeParser;
    s.ParseStyle = parseStyle;
    s.IsStyleParseUsable = usable;
    s.IsStyleVisible = visible;
    s.ContainsFillOrStroke = hasFillOrStroke;
    s.ContainsEffects = hasEffects;
    s.ContainsTransparency = hasTransparency;
    s.CountPaintFields = countFields;
    s.CountPreEffects = countPre;
    s.CountPostEffects = countPost;
    s.GetNthPaintField = nthField;
    s.GetFocusFill = focusFill;
    s.GetFocusStroke = focusStroke;
    s.GetNthPreEffect = nthPre;
    s.GetNthPostEffect = nthPost;
    s.GetStyleBlendField = styleBlend;
    s.IsFill = isFill;
    s.IsStroke = isStroke;
    s.GetPaintFieldVisible = fieldVisible;
    s.SetPaintFieldVisible = setFieldVisible;
    s.GetColorPosition = colorPosition;
    s.SetColorPosition = setColorPosition;
    s.GetEvenOdd = evenOdd;
    s.SetEvenOdd = setEvenOdd;
    s.CountEffectsOfPaintField = countFieldEffects;
    s.GetNthEffectOfPaintField = nthFieldEffect;
    s.GetFill = getFill;
    s.SetFill = setFill;
    s.GetStroke = getStroke;
    s.SetStroke = setStroke;
    s.GetPaintLiveEffectInfo = paintLiveEffect;
    s.SetPaintLiveEffectInfo = setPaintLiveEffect;
    s.GetEffectVisible = effectVisible;
    s.SetEffectVisible = setEffectVisible;
    s.GetLiveEffectHandle = effectHandle;
    s.SetLiveEffectHandle = setEffectHandle;
    s.GetLiveEffectParams = effectParams;
    s.SetLiveEffectParams = setEffectParams;
    s.IsDefaultBlend = isDefaultBlend;
    s.SetDefaultBlend = setDefaultBlend;
    s.GetBlendFieldVisible = blendVisible;
    s.SetBlendFieldVisible = setBlendVisible;
    s.GetBlendDictionary = getBlendDictionary;
    s.SetBlendDictionary = setBlendDictionary;
    s.IsDefaultPaintBlend = isDefaultPaintBlend;
    s.SetDefaultPaintBlend = setDefaultPaintBlend;
    s.GetPaintBlendVisible = paintBlendVisible;
    s.SetPaintBlendVisible = setPaintBlendVisible;
    s.GetPaintBlendDictionary = getPaintBlendDictionary;
    s.SetPaintBlendDictionary = setPaintBlendDictionary;
}

}  // namespace host
