/*
 * Wraps one host pattern handle for the pattern suite and checks a valid flag before each host
 * call, so once the flag is false the host-facing methods return early. Copies, clones and
 * assignments share the handle and the flag's value; the destructor frees nothing, and only
 * dispose deletes the host pattern. Deletion and art replacement first gather the art below and
 * retire it only once the host call succeeds. The kind of pattern is found by trial conversions
 * through the entry suite in attempt().
 */
#include "framework/Sources/paint/nuvpluginPattern.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/art/IntArtMade.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {

AIPatternSuite* suite() { return acquireSuite<AIPatternSuite>(); }

typedef AIEntryRef (*MakeEntry)(AIPatternHandle);
typedef AIErr (*ReadEntry)(AIEntryRef, AIPatternHandle*);

struct ReadBack {
    ReadEntry read;
    Pattern::Type type;
};

// One attempt: an entry made as one kind, read back as each kind in turn. Each read consumes a
// reference, so one is taken before it; the entry's own reference goes once the attempt ends.
Pattern::Type attempt(AIEntrySuite* es, AIPatternHandle h, MakeEntry make, ReadBack const (&reads)[3])
{
    // A missing converter or a refused conversion gives no entry and Type 0, and the caller moves
    // on to the next kind.
    AIEntryRef entry = make ? make(h) : nullptr;
    if (!entry)
        return Pattern::Type(0);
    Pattern::Type found = Pattern::Type(0);
    for (ReadBack const& r : reads) {
        es->AddRef(entry);
        AIPatternHandle out = nullptr;
        if (r.read && r.read(entry, &out) == kNoErr && out) {
            found = r.type;
            break;
        }
    }
    es->Release(entry);
    return found;
}

}  // namespace

void Pattern::__construct()
{
    // Acquires up front the suites the methods use; the flag ends true and the handle null, so
    // each constructor then sets the handle and, for a new pattern, the flag as well.
    _valid = false;
    _handle = nullptr;
    acquireSuite<AIArtSuite>();
    acquireSuite<AIEntrySuite>();
    acquireSuite<AIPatternSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    _handle = nullptr;
    _valid = true;
}

Pattern::Pattern(void* const& handle) : _valid(false), _handle(nullptr)
{
    // A wrapped handle counts as valid without asking the host; valid() asks.
    __construct();
    _handle = handle;
}

Pattern::Pattern() : _valid(false), _handle(nullptr)
{
    __construct();
    AIPatternHandle h = nullptr;
    AIPatternSuite* s = suite();
    // Valid only when the suite is there, NewPattern succeeds and a non-null handle comes back.
    _valid = s && s->NewPattern(&h) == kNoErr && h;
    _handle = h;
}

Pattern::Pattern(Pattern const& other) : _valid(false), _handle(nullptr)
{
    __construct();
    _valid = other._valid;
    _handle = other._handle;
}

Pattern& Pattern::operator=(Pattern const& other)
{
    // The old handle is dropped, not deleted, and both wrappers now address the same host pattern.
    _valid = other._valid;
    _handle = other._handle;
    return *this;
}

Pattern::~Pattern() {}

Pattern* Pattern::create() { return new Pattern(); }

void* Pattern::patternHandle() const { return _handle; }

Pattern* Pattern::clone() const { return new Pattern(*this); }

bool Pattern::dispose()
{
    AIPatternSuite* s = suite();
    if (!_valid || !s)
        return false;
    // Its art goes with it; a symbol deleted as a pattern takes its instances along all the same.
    nuv::core::__IntArtBeneath beneath;
    beneath.gatherPattern(__h());
    // On failure the gathered art is not retired and the wrapper stays valid.
    if (s->DeletePattern(__h()) != kNoErr)
        return false;
    _valid = false;
    beneath.retire();
    return true;
}

bool Pattern::valid()
{
    AIPatternSuite* s = suite();
    if (!_valid || !s)
        return false;
    // The host's answer replaces the flag, and a false one is final for this wrapper because the
    // early return above no longer asks.
    _valid = s->ValidatePattern(__h()) != 0;
    return _valid;
}

Pattern::Type Pattern::patternType() const
{
    AIEntrySuite* es = acquireSuite<AIEntrySuite>();
    if (!_valid || !es)
        return Type(0);
    // Each table tries the other two kinds first and the entry's own kind last, so an entry that
    // also reads back as another kind is taken for that kind.
    const ReadBack fromBrush[3] = {
        {es->ToSymbolPattern, SymbolPatternType}, {es->ToPattern, FillPatternType}, {es->ToBrushPattern, BrushPatternType}};
    const ReadBack fromSymbol[3] = {
        {es->ToBrushPattern, BrushPatternType}, {es->ToPattern, FillPatternType}, {es->ToSymbolPattern, SymbolPatternType}};
    const ReadBack fromPattern[3] = {
        {es->ToBrushPattern, BrushPatternType}, {es->ToSymbolPattern, SymbolPatternType}, {es->ToPattern, FillPatternType}};
    // Brush, then symbol, then plain pattern; the first attempt that names a kind wins, and 0
    // means none did.
    Type t = attempt(es, __h(), es->FromBrushPattern, fromBrush);
    if (!t)
        t = attempt(es, __h(), es->FromSymbolPattern, fromSymbol);
    if (!t)
        t = attempt(es, __h(), es->FromPattern, fromPattern);
    return t;
}

Art* Pattern::sourceArt() const
{
    AIPatternSuite* s = suite();
    AIArtHandle art = nullptr;
    if (!_valid || !s || s->GetPattern(__h(), &art) != kNoErr || !art)
        return nullptr;
    return new Art(art);
}

void Pattern::setSourceArt(Art* art)
{
    AIPatternSuite* s = suite();
    if (!_valid || !s || !art)
        return;
    // The art it had (a symbol's definition too) goes, with everything below it.
    nuv::core::__IntArtBeneath beneath;
    AIArtHandle had = nullptr;
    // Old art is gathered only when the host hands it out; it is retired once the new art is in
    // place.
    if (!s->GetPattern(__h(), &had))
        beneath.gather(had, true);
    // If the new art can't be set, the old art is left as it was.
    if (nuv::core::__IntArtMade::setPatternArt(__h(), art->artHandle()) != kNoErr)
        return;
    beneath.retire();
}

std::string Pattern::name() const
{
    AIPatternSuite* s = suite();
    if (!_valid || !s)
        return "";
    // Filled through out(); the host string goes back to the host when n leaves scope.
    HostString n;
    if (s->GetPatternName(__h(), n.out()) != kNoErr)
        return "";
    return n.str();
}

void Pattern::setName(std::string const& name)
{
    AIPatternSuite* s = suite();
    if (!_valid || !s)
        return;
    HostString n(name);
    s->SetPatternName(__h(), n.ref());
}

ArtboardRect Pattern::bounds() const
{
    AIPatternSuite* s = suite();
    AIRealRect r = {};
    // An empty rect for an invalid pattern or a failed read.
    if (!_valid || !s || s->GetPatternTileBounds(__h(), &r) != kNoErr)
        return ArtboardRect();
    return ArtboardRect(r);
}

}  // namespace plugin
}  // namespace nuv
