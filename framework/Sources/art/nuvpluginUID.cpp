/*
 * Wraps host unique identifiers in shared UID objects and escapes the names passed to and read
 * from the host. Each host call runs inside a Scope, which finds the current document once and
 * lets nested scopes reuse it through a shared counter. The acquire overloads that take host
 * values therefore return null when no document is open. They look the identifier up in the
 * registry, create a UID only when none is registered, and add one count. release drops a count
 * and deletes the object at zero, while setName and name share one escape table built on first
 * use.
 */
#include "framework/Sources/art/nuvpluginUID.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

// The document found by the outermost live Scope; null while no Scope holds one.
_t_AIDocumentOpaque* __currDocForUIDs = nullptr;
// How many live Scopes share __currDocForUIDs; the last one to close clears the document.
int32_t __currDocAcquires = 0;
nuv::utils::Map<std::string, std::string>* __uidRawToHexMap = nullptr;

namespace {

// Maps a host identifier to an entry whose first field is the UID object registered for it.
typedef RefCountMap<_AIUID*, UID*> Registry;

// The document scope of an identifier operation: the outermost one finds the document, the
// nested ones reuse it. ok is false without a document.
class Scope {
public:
    Scope() : ok(false)
    {
        // A nested Scope only counts itself; the document is not asked for again.
        if (__currDocForUIDs) {
            ++__currDocAcquires;
            ok = true;
            return;
        }
        AIDocumentSuite* s = acquireSuite<AIDocumentSuite>();
        AIDocumentHandle doc = nullptr;
        // A missing suite, a failing call or no document leaves ok false, so the destructor
        // changes no count.
        if (!s || !s->GetDocument || s->GetDocument(&doc) || !doc) {
            __currDocForUIDs = nullptr;
            return;
        }
        __currDocForUIDs = doc;
        ++__currDocAcquires;
        ok = true;
    }
    ~Scope()
    {
        if (!ok)
            return;
        // Clamping at 0 keeps the shared count from going negative.
        if (--__currDocAcquires <= 0) {
            __currDocAcquires = 0;
            __currDocForUIDs = nullptr;
        }
    }
    bool ok;
};

// Acquires the four identifier suites in turn; the results are not kept here.
void acquireUIDSuites()
{
    acquireSuite<AIUIDPoolSuite>();
    acquireSuite<AIUIDSuite>();
    acquireSuite<AIUIDREFSuite>();
    acquireSuite<AIUIDUtilsSuite>();
}

// True only when the registry has an entry for uid and that entry holds a UID object.
bool registered(_AIUID* uid)
{
    Registry::Entry* e = Registry::entry(uid);
    return e && e->first;
}

// The code points the table escapes, as inclusive ranges.
const uint32_t kEscaped[][2] = {
    {0x21, 0x2F},     {0x3B, 0x40},     {0x5B, 0x5E},     {0x60, 0x60},     {0x7B, 0x7E},     {0xA1, 0xAC},
    {0xAE, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},     {0x2C6, 0x2C7},   {0x2D8, 0x2DD},   {0x2013, 0x2014},
    {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2039, 0x203A},
    {0x2044, 0x2044}, {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x2202, 0x2202}, {0x2206, 0x2206}, {0x220F, 0x220F},
    {0x2211, 0x2211}, {0x221A, 0x221A}, {0x221E, 0x221E}, {0x222B, 0x222B}, {0x2248, 0x2248}, {0x2260, 0x2260},
    {0x2264, 0x2265}, {0x25CA, 0x25CA}, {0xF8FF, 0xF8FF}, {0xFB01, 0xFB02},
};

// Encodes a code point as UTF-8 in one, two or three bytes; for example 0x2013 gives E2 80 93.
std::string utf8(uint32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// For example 0x2F gives "_x2F_" and the underscore 0x5F gives "_x5F_".
std::string code(uint32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "_x%X_", (unsigned)c);
    return buf;
}

// The byte length of the UTF-8 character that starts with lead (1 for a stray byte).
size_t charLength(unsigned char lead)
{
    // Leads F8 to FF fall through to 1, the same as continuation bytes 80 to BF.
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    return lead >= 0xC0 ? 2 : 1;
}

// The code a name writes for the character text (one UTF-8 character), or "" when it passes as is.
std::string codeOf(std::string const& text)
{
    // The underscore and the digits are always coded even though the table lacks them; for example
    // "7" gives "_x37_".
    if (text.size() == 1 && (text[0] == '_' || (text[0] >= '0' && text[0] <= '9')))
        return code((unsigned char)text[0]);
    std::string c;
    // Other characters are coded only when the table holds them, so __uidRawToHexMap must be built
    // before this is called.
    return __uidRawToHexMap->find(text, c) ? c : std::string();
}

// The character whose code starts at s[at] ("_x", upper-case hexadecimal, "_"), with the code's
// length in used; false when no code of the table, a digit or the underscore stands there.
bool decodeAt(std::string const& s, size_t at, std::string& character, size_t& used)
{
    if (s.compare(at, 2, "_x") != 0)
        return false;
    size_t end = at + 2;
    uint32_t c = 0;
    // Accepts at most six digits (end - at stays below 8), and only upper-case ones, building the
    // value from them.
    while (end < s.size() && end - at < 8 && std::isxdigit((unsigned char)s[end]) &&
           !std::islower((unsigned char)s[end])) {
        c = c * 16 + (uint32_t)(std::isdigit((unsigned char)s[end]) ? s[end] - '0' : s[end] - 'A' + 10);
        ++end;
    }
    // No digits, no closing underscore, or reaching the end of the text means no code starts here.
    if (end == at + 2 || end >= s.size() || s[end] != '_')
        return false;
    // used covers "_x", the digits and the closing "_"; for example "_x2F_" gives 5.
    used = end + 1 - at;
    character = utf8(c);
    // Only the exact code, without leading zeros, of a character names escape.
    return s.compare(at, used, code(c)) == 0 && codeOf(character) == s.substr(at, used);
}

}  // namespace

void __initUIDRawToHexMap()
{
    // Later calls return at once, so the table is built only once.
    if (__uidRawToHexMap)
        return;
    __uidRawToHexMap = new nuv::utils::Map<std::string, std::string>;
    // Every code point in each inclusive range is keyed by its UTF-8 text.
    for (auto const& r : kEscaped)
        for (uint32_t c = r[0]; c <= r[1]; ++c)
            __uidRawToHexMap->insert(utf8(c), code(c));
}

UID::UID(_AIUID* const& uid) : _uid(uid) {}

UID::~UID()
{
    // The destructor opens its own Scope; without a document the host reference is not released.
    Scope scope;
    AIUIDSuite* s = acquireSuite<AIUIDSuite>();
    if (scope.ok && s && s->Release && _uid)
        s->Release(_uid);
}

_AIUID* UID::uidRef() const { return _uid; }

void UID::acquire() { __registration.retain(_uid, this); }

UID* UID::acquire(UID* uid)
{
    if (uid)
        uid->acquire();
    return uid;
}

UID* UID::acquire(_AIUID* const& uid)
{
    if (!uid)
        return nullptr;
    Scope scope;
    if (!scope.ok)
        return nullptr;
    acquireUIDSuites();
    Registry::Entry* e = Registry::entry(uid);
    // A registered identifier reuses its object; otherwise a new UID takes over the caller's host
    // reference and registers itself on the acquire below.
    UID* result = e && e->first ? e->first : new UID(uid);
    result->acquire();
    return result;
}

UID* UID::acquire(_AIUIDREF* const& ref)
{
    if (!ref)
        return nullptr;
    Scope scope;
    if (!scope.ok)
        return nullptr;
    acquireUIDSuites();
    AIUIDREFSuite* r = acquireSuite<AIUIDREFSuite>();
    AIUIDSuite* u = acquireSuite<AIUIDSuite>();
    _AIUID* uid = nullptr;
    if (r && r->GetUID)
        r->GetUID(ref, &uid);
    // GetUID hands out a host reference. When an object already holds one for this identifier, the
    // extra reference is given back so that each object keeps just one.
    if (uid && registered(uid) && u && u->Release)
        u->Release(uid);
    // A null uid from a failed lookup makes this return null.
    return acquire(uid);
}

UID* UID::acquire(ArtObject* const& art)
{
    if (!art)
        return nullptr;
    Scope scope;
    if (!scope.ok)
        return nullptr;
    acquireUIDSuites();
    AIUIDUtilsSuite* t = acquireSuite<AIUIDUtilsSuite>();
    AIUIDSuite* u = acquireSuite<AIUIDSuite>();
    _AIUID* uid = nullptr;
    if (t && t->GetArtUID)
        t->GetArtUID(art, true, &uid);
    // The same rule as for a reference: the extra host reference is returned when the identifier
    // is already registered.
    if (uid && registered(uid) && u && u->Release)
        u->Release(uid);
    return acquire(uid);
}

void UID::release()
{
    UID* gone = nullptr;
    // The registration reports when the last count goes and hands back the object to delete.
    if (__registration.release(_uid, gone))
        delete gone;
}

_AIUIDREF* UID::uidREFRef() const
{
    Scope scope;
    AIUIDSuite* s = acquireSuite<AIUIDSuite>();
    _AIUIDREF* ref = nullptr;
    // Without a document or the suite, the result is null.
    if (scope.ok && s && s->NewUIDREF)
        s->NewUIDREF(_uid, &ref);
    return ref;
}

ArtObject* UID::artHandle() const
{
    Scope scope;
    if (!scope.ok)
        return nullptr;
    _AIUIDREF* ref = uidREFRef();
    AIUIDUtilsSuite* t = acquireSuite<AIUIDUtilsSuite>();
    AIUIDREFSuite* r = acquireSuite<AIUIDREFSuite>();
    AIArtHandle art = nullptr;
    // A missing function counts as an error, so the result is null.
    AIErr e = t && t->GetReferencedArt ? t->GetReferencedArt(ref, &art) : kSPUnimplementedError;
    // The temporary reference is given back whether or not the lookup worked.
    if (ref && r && r->Release)
        r->Release(ref);
    return e ? nullptr : art;
}

void UID::setName(std::string const& text)
{
    if (text.empty())
        return;
    __initUIDRawToHexMap();
    // One pass: the underscore, the digits and the table's characters become their codes, a space
    // becomes "_", everything else stays.
    std::string s;
    s.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size();) {
        // The min keeps a cut-off character at the end of the text from reading past it.
        size_t n = std::min(charLength((unsigned char)text[i]), text.size() - i);
        std::string character = text.substr(i, n);
        // For example "a 1" becomes "a__x31_": the space turns into "_" and "1" into "_x31_".
        std::string c = character == " " ? std::string("_") : codeOf(character);
        s += c.empty() ? character : c;
        i += n;
    }

    AIUIDUtilsSuite* t = acquireSuite<AIUIDUtilsSuite>();
    HostString base(s);
    HostString unique;
    ArtObject* art = artHandle();
    // Returns without naming when a function is missing or the host cannot make a unique name.
    if (!t || !t->MakeUniqueNameFromBase || !t->SetArtUIDName ||
        t->MakeUniqueNameFromBase(art, base.ref(), unique.out()))
        return;
    // The host's unique name, not the escaped base, is what the art is given.
    t->SetArtUIDName(art, unique.ref());
}

std::string UID::name() const
{
    AIUIDSuite* u = acquireSuite<AIUIDSuite>();
    HostString stored;
    if (u && u->GetName)
        u->GetName(_uid, stored.out());
    __initUIDRawToHexMap();
    // One pass from the left: each code is read where it stands, so every name written reads back.
    std::string s = stored.str();
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        std::string character;
        size_t used = 0;
        // Only an underscore can start a code; an underscore that starts none is copied as it
        // stands.
        if (s[i] == '_' && decodeAt(s, i, character, used)) {
            out += character;
            i += used;
        } else {
            out += s[i++];
        }
    }
    return out;
}

int32_t UID::__internalRefCount() const
{
    AIUIDSuite* u = acquireSuite<AIUIDSuite>();
    if (!u || !u->AddRef || !u->Release)
        return 0;
    // AddRef followed by Release leaves the host count as it was, and the value Release returns is
    // reported as the count.
    u->AddRef(_uid);
    return u->Release(_uid);
}

Art* UID::art() const
{
    ArtObject* h = artHandle();
    // Each call makes a new Art.
    return h ? new Art(h) : nullptr;
}

}  // namespace plugin
}  // namespace nuv
