// "AI Preference Suite" over the host's preference store (PreferenceStore.h).
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/model/DataTable.h"
#include "platform/sdk/AIPreferenceSuite.h"

namespace host {

namespace {

const AIErr kNoPreferenceErr = nuvFourCC("PRF?");

PreferenceStore* store(const char* function)
{
    Host* h = Host::current();
    if (!h)
        return nullptr;
    HostDocument::called(function);
    return &h->preferences();
}

// The value of that name and kind, or an error.
AIErr get(const char* function, const char* prefix, const char* suffix, PrefValue::Kind kind, PrefValue*& v)
{
    PreferenceStore* s = store(function);
    v = s && suffix ? s->find(PreferenceStore::name(prefix, suffix)) : nullptr;
    if (!v)
        return kNoPreferenceErr;
    return v->kind == kind ? kNoErr : kNoPreferenceErr;
}

AIErr put(const char* function, const char* prefix, const char* suffix, PrefValue const& v)
{
    PreferenceStore* s = store(function);
    if (!s || !suffix)
        return kSPBadParameterError;
    s->put(PreferenceStore::name(prefix, suffix), v);
    return kNoErr;
}

AIErr getBoolean(const char* p, const char* s, ASBoolean* out)
{
    PrefValue* v;
    if (AIErr e = get("GetBooleanPreference", p, s, PrefValue::Boolean, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    *out = v->boolean ? 1 : 0;
    return kNoErr;
}

AIErr putBoolean(const char* p, const char* s, ASBoolean b)
{
    PrefValue v;
    v.kind = PrefValue::Boolean;
    v.boolean = b != 0;
    return put("PutBooleanPreference", p, s, v);
}

AIErr getInteger(const char* p, const char* s, ASInt32* out)
{
    PrefValue* v;
    if (AIErr e = get("GetIntegerPreference", p, s, PrefValue::Integer, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    *out = v->integer;
    return kNoErr;
}

AIErr putInteger(const char* p, const char* s, ASInt32 i)
{
    PrefValue v;
    v.kind = PrefValue::Integer;
    v.integer = i;
    return put("PutIntegerPreference", p, s, v);
}

AIErr getReal(const char* p, const char* s, double* out)
{
    PrefValue* v;
    if (AIErr e = get("GetRealPreference", p, s, PrefValue::Real, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    *out = v->real;
    return kNoErr;
}

AIErr putReal(const char* p, const char* s, double r)
{
    PrefValue v;
    v.kind = PrefValue::Real;
    v.real = r;
    return put("PutRealPreference", p, s, v);
}

AIErr getUnicode(const char* p, const char* s, AIUnicodeStringRef* out)
{
    PrefValue* v;
    if (AIErr e = get("GetUnicodeStringPreference", p, s, PrefValue::UnicodeString, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    return makeHostString(v->text, out);
}

AIErr putUnicode(const char* p, const char* s, AIUnicodeStringRef text)
{
    PrefValue v;
    v.kind = PrefValue::UnicodeString;
    if (!readHostString(text, v.text))
        return kSPBadParameterError;
    return put("PutUnicodeStringPreference", p, s, v);
}

AIErr getString(const char* p, const char* s, const char** out)
{
    PreferenceStore* st = store("GetStringPreference");
    PrefValue* v = st && s ? st->find(PreferenceStore::name(p, s)) : nullptr;
    if (!v || (v->kind != PrefValue::CString && v->kind != PrefValue::UnicodeString))
        return kNoPreferenceErr;
    if (!out)
        return kSPBadParameterError;
    *out = v->text.c_str();
    return kNoErr;
}

AIErr getPoint(const char* p, const char* s, AIPoint* out)
{
    PrefValue* v;
    if (AIErr e = get("GetPointPreference", p, s, PrefValue::Point, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    *out = v->point;
    return kNoErr;
}

AIErr putPoint(const char* p, const char* s, const AIPoint* point)
{
    if (!point)
        return kSPBadParameterError;
    PrefValue v;
    v.kind = PrefValue::Point;
    v.point = *point;
    return put("PutPointPreference", p, s, v);
}

AIErr getRect(const char* p, const char* s, AIRect* out)
{
    PrefValue* v;
    if (AIErr e = get("GetRectPreference", p, s, PrefValue::Rect, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    *out = v->rect;
    return kNoErr;
}

AIErr putRect(const char* p, const char* s, const AIRect* rect)
{
    if (!rect)
        return kSPBadParameterError;
    PrefValue v;
    v.kind = PrefValue::Rect;
    v.rect = *rect;
    return put("PutRectPreference", p, s, v);
}

AIErr removePreference(const char* p, const char* s)
{
    PreferenceStore* st = store("RemovePreference");
    if (!st || !s)
        return kSPBadParameterError;
    return st->remove(PreferenceStore::name(p, s)) ? kNoErr : kNoPreferenceErr;
}

}  // namespace

void installPreferenceSuite()
{
    AIPreferenceSuite& s = suiteTable<AIPreferenceSuite>();
    s.GetBooleanPreference = getBoolean;
    s.PutBooleanPreference = putBoolean;
    s.GetIntegerPreference = getInteger;
    s.PutIntegerPreference = putInteger;
    s.GetRealPreference = getReal;
    s.PutRealPreference = putReal;
    s.GetUnicodeStringPreference = getUnicode;
    s.PutUnicodeStringPreference = putUnicode;
    s.GetStringPreference = getString;
    s.GetPointPreference = getPoint;
    s.PutPointPreference = putPoint;
    s.GetRectPreference = getRect;
    s.PutRectPreference = putRect;
    s.RemovePreference = removePreference;
}

}  // namespace host
