// "AI Preference Suite" over the host's preference store (PreferenceStore.h).
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/model/DataTable.h"
#include "platform/sdk/AIPreferenceSuite.h"

namespace host {

namespace {

// Returned when no preference is stored under the name, when the stored one has another kind, when
// the suffix is null or there is no host on a read, and when a removal finds nothing.
const AIErr kNoPreferenceErr = nuvFourCC("PRF?");

// Resolves the current host's store and notes the call under the suite function's name; with no
// current host it returns null and notes nothing, and the callers turn that into an error.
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
    // A null suffix or a missing host reads as "no such preference", not as a bad parameter, so a
    // getter cannot tell these cases apart.
    v = s && suffix ? s->find(PreferenceStore::name(prefix, suffix)) : nullptr;
    if (!v)
        return kNoPreferenceErr;
    // Kinds are never converted: a value put as Integer and read through getReal gives
    // kNoPreferenceErr.
    return v->kind == kind ? kNoErr : kNoPreferenceErr;
}

// Unlike get, a null suffix or missing host here gives kSPBadParameterError; the new value
// replaces any earlier one under the name, whatever its kind.
AIErr put(const char* function, const char* prefix, const char* suffix, PrefValue const& v)
{
    PreferenceStore* s = store(function);
    if (!s || !suffix)
        return kSPBadParameterError;
    s->put(PreferenceStore::name(prefix, suffix), v);
    return kNoErr;
}

// A plain value of that kind copied out.
template <typename T, typename Out>
AIErr getField(const char* function, const char* p, const char* s, PrefValue::Kind kind, T PrefValue::*field, Out* out)
{
    PrefValue* v;
    // The lookup runs before the null check on out, so a missing preference reports
    // kNoPreferenceErr even when out is null.
    if (AIErr e = get(function, p, s, kind, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    *out = v->*field;
    return kNoErr;
}

// Builds a fresh value whose other fields keep their defaults, so only the chosen kind and field
// carry meaning.
template <typename T, typename In>
AIErr putField(const char* function, const char* p, const char* s, PrefValue::Kind kind, T PrefValue::*field, In in)
{
    PrefValue v;
    v.kind = kind;
    v.*field = in;
    return put(function, p, s, v);
}

AIErr getBoolean(const char* p, const char* s, ASBoolean* out)
{
    return getField("GetBooleanPreference", p, s, PrefValue::Boolean, &PrefValue::boolean, out);
}

AIErr putBoolean(const char* p, const char* s, ASBoolean b)
{
    // Any nonzero ASBoolean is stored as true.
    return putField("PutBooleanPreference", p, s, PrefValue::Boolean, &PrefValue::boolean, b != 0);
}

AIErr getInteger(const char* p, const char* s, ASInt32* out)
{
    return getField("GetIntegerPreference", p, s, PrefValue::Integer, &PrefValue::integer, out);
}

AIErr putInteger(const char* p, const char* s, ASInt32 i)
{
    return putField("PutIntegerPreference", p, s, PrefValue::Integer, &PrefValue::integer, i);
}

AIErr getReal(const char* p, const char* s, double* out)
{
    return getField("GetRealPreference", p, s, PrefValue::Real, &PrefValue::real, out);
}

AIErr putReal(const char* p, const char* s, double r)
{
    return putField("PutRealPreference", p, s, PrefValue::Real, &PrefValue::real, r);
}

AIErr getUnicode(const char* p, const char* s, AIUnicodeStringRef* out)
{
    PrefValue* v;
    if (AIErr e = get("GetUnicodeStringPreference", p, s, PrefValue::UnicodeString, v))
        return e;
    if (!out)
        return kSPBadParameterError;
    // A new host string is made from the stored UTF-8 text on each call.
    return makeHostString(v->text, out);
}

AIErr putUnicode(const char* p, const char* s, AIUnicodeStringRef text)
{
    PrefValue v;
    v.kind = PrefValue::UnicodeString;
    // A string the host cannot read is refused before the store is reached, so such a call is not
    // noted.
    if (!readHostString(text, v.text))
        return kSPBadParameterError;
    return put("PutUnicodeStringPreference", p, s, v);
}

AIErr getString(const char* p, const char* s, const char** out)
{
    PreferenceStore* st = store("GetStringPreference");
    PrefValue* v = st && s ? st->find(PreferenceStore::name(p, s)) : nullptr;
    // Both string kinds are accepted here, so text put through PutUnicodeStringPreference also
    // reads as a C string.
    if (!v || (v->kind != PrefValue::CString && v->kind != PrefValue::UnicodeString))
        return kNoPreferenceErr;
    if (!out)
        return kSPBadParameterError;
    *out = v->text.c_str();
    return kNoErr;
}

AIErr getPoint(const char* p, const char* s, AIPoint* out)
{
    return getField("GetPointPreference", p, s, PrefValue::Point, &PrefValue::point, out);
}

AIErr putPoint(const char* p, const char* s, const AIPoint* point)
{
    // A null point is refused before the store is touched, so the call is not noted.
    if (!point)
        return kSPBadParameterError;
    return putField("PutPointPreference", p, s, PrefValue::Point, &PrefValue::point, *point);
}

AIErr getRect(const char* p, const char* s, AIRect* out)
{
    return getField("GetRectPreference", p, s, PrefValue::Rect, &PrefValue::rect, out);
}

AIErr putRect(const char* p, const char* s, const AIRect* rect)
{
    if (!rect)
        return kSPBadParameterError;
    return putField("PutRectPreference", p, s, PrefValue::Rect, &PrefValue::rect, *rect);
}

AIErr removePreference(const char* p, const char* s)
{
    PreferenceStore* st = store("RemovePreference");
    if (!st || !s)
        return kSPBadParameterError;
    // Removing a name that holds nothing gives kNoPreferenceErr; the kind of a removed value does
    // not matter.
    return st->remove(PreferenceStore::name(p, s)) ? kNoErr : kNoPreferenceErr;
}

}  // namespace

// Points each entry of the suite's table at the functions above; registerCatalogue calls it along
// with the other install functions.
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
