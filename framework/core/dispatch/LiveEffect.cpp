/*
 * Wraps host live-effect handles and live-effect parameter dictionaries for public use. Each
 * LiveEffect query fetches the live-effect suite again. It returns a fixed default (empty string,
 * false, 0 or no preference) when the handle is empty, when the suite or its function is missing,
 * or when the host reports an error. A Parameters object holds one acquired dictionary reference,
 * and its data record releases it. The readers in the anonymous namespace check both the key and
 * the entry's host type before they convert through the entry suite.
 */
#include "framework/core/dispatch/LiveEffect.h"

#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"
#include "framework/core/dispatch/IntLiveEffectData.h"
#include "framework/core/geometry/TransformMatrix.h"
#include "framework/core/paint/FillStyle.h"
#include "framework/core/paint/PathStyle.h"
#include "framework/core/paint/StrokeStyle.h"
#include "framework/core/vocabulary/PathStyleConversions.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace core {

namespace {

AILiveEffectSuite* suite() { return nuv::plugin::acquireSuite<AILiveEffectSuite>(); }

// The bounds are inclusive: 3 and 16 pass, 2 and 17 fail. The same check guards both reading and
// writing.
bool inVersionRange(int v) { return v >= 3 && v <= 16; }

}  // namespace

_t_AILiveEffectOpaque* __accessImpl(LiveEffect const& effect) { return effect.__impl(); }

LiveEffect::PreferredInputArtType operator|(LiveEffect::PreferredInputArtType a, LiveEffect::PreferredInputArtType b)
{
    // The built-in | on this enum yields a plain integer, so the result is cast back; for example,
    // Bit1 | Bit3 gives 0x005.
    return LiveEffect::PreferredInputArtType((uint32_t)a | (uint32_t)b);
}

LiveEffect::PreferredInputArtType& operator|=(LiveEffect::PreferredInputArtType& a, LiveEffect::PreferredInputArtType b)
{
    a = a | b;
    return a;
}

LiveEffect::LiveEffect() : __data(new __IntLiveEffectData(nullptr)) {}

LiveEffect::LiveEffect(LiveEffect const& other) : __data(new __IntLiveEffectData(other.__data->handle)) {}

// The suite is fetched here and the result is dropped; every method fetches it again.
LiveEffect::LiveEffect(_t_AILiveEffectOpaque* handle) : __data(new __IntLiveEffectData(handle)) { suite(); }

LiveEffect::~LiveEffect() { delete __data; }

LiveEffect& LiveEffect::operator=(LiveEffect const& other)
{
    // Only the handle is copied, and each object keeps its own data record.
    if (this != &other)
        __data->handle = other.__data->handle;
    return *this;
}

bool LiveEffect::isEmpty() const { return __data->handle == nullptr; }

_t_AILiveEffectOpaque* LiveEffect::aiLiveEffectHandle() const { return __data->handle; }

// Equality is handle identity, so two empty effects compare equal.
bool LiveEffect::operator==(LiveEffect const& other) const { return __data->handle == other.__data->handle; }

bool LiveEffect::operator!=(LiveEffect const& other) const { return !operator==(other); }

std::string LiveEffect::name() const
{
    AILiveEffectSuite* s = suite();
    const char* n = nullptr;
    // isEmpty is tested first, so the host is never called with a null handle.
    if (isEmpty() || !s || !s->GetLiveEffectName || s->GetLiveEffectName(__data->handle, &n) != kNoErr)
        return "";
    return nuv::utils::cStringToStdString(n);
}

std::string LiveEffect::title() const
{
    AILiveEffectSuite* s = suite();
    const char* t = nullptr;
    if (isEmpty() || !s || !s->GetLiveEffectTitle || s->GetLiveEffectTitle(__data->handle, &t) != kNoErr)
        return "";
    return nuv::utils::cStringToStdString(t);
}

bool LiveEffect::version(int& major, int& minor) const
{
    AILiveEffectSuite* s = suite();
    ASInt32 a = 0, b = 0;
    if (isEmpty() || !s || !s->GetLiveEffectVersion || s->GetLiveEffectVersion(__data->handle, &a, &b) != kNoErr)
        return false;
    major = a;
    minor = b;
    return true;
}

LiveEffect::PreferredInputArtType LiveEffect::inputArtPreference() const
{
    // Each host bit found in the table sets its public bit, and host bits missing from the table
    // are dropped. For example, host 0x0041 becomes public 0x009, and host 0x0008 becomes
    // NoPreferredInputArt.
    static const struct {
        ASInt32 host;
        uint32_t pub;
    } bits[] = {{0x0001, 0x001}, {0x0002, 0x002}, {0x0004, 0x004}, {0x0040, 0x008}, {0x0100, 0x010}, {0x0200, 0x020},
                {0x0400, 0x040}, {0x0800, 0x080}, {0x1000, 0x100}, {0x2000, 0x200}, {0x4000, 0x400}};
    AILiveEffectSuite* s = suite();
    ASInt32 host = 0;
    uint32_t out = 0;
    // A failure returns the same value as a host answer with no bits set.
    if (isEmpty() || !s || !s->GetInputArtPreference || s->GetInputArtPreference(__data->handle, &host) != kNoErr)
        return NoPreferredInputArt;
    for (auto const& b : bits)
        if (host & b.host)
            out |= b.pub;
    return PreferredInputArtType(out);
}

uint32_t LiveEffect::styleFlags() const
{
    AILiveEffectSuite* s = suite();
    ASInt32 flags = 0;
    if (isEmpty() || !s || !s->GetStyleFlags || s->GetStyleFlags(__data->handle, &flags) != kNoErr)
        return 0;
    return (uint32_t)flags;
}

bool LiveEffect::mergeIntoSelection(MergeAction action)
{
    AILiveEffectSuite* s = suite();
    if (isEmpty() || !s || !s->MergeLiveEffectIntoSelection)
        return false;
    // The public values 10, 20 and 30 map to host 1, 2 and 0. Any other value, including
    // AppendMergeAction, gives 0.
    AILiveEffectMergeAction host = action == ReplaceFillMergeAction     ? 1
                                   : action == ReplaceStrokeMergeAction ? 2
                                                                        : 0;
    return s->MergeLiveEffectIntoSelection(__data->handle, host) == kNoErr;
}

bool LiveEffect::getEarliestAppVersion(short& major, short& minor) const
{
    AILiveEffectSuite* s = suite();
    ASInt16 a = 9, b = 9;
    // The outputs are written only after a successful call, so a failure leaves them as they were.
    if (isEmpty() || !s || !s->GetEarliestAppVersion || s->GetEarliestAppVersion(__data->handle, &a, &b) != kNoErr)
        return false;
    major = inVersionRange(a) ? a : 9;
    minor = inVersionRange(b) ? b : 9;
    return true;
}

void LiveEffect::setEarliestAppVersion(short major, short minor)
{
    AILiveEffectSuite* s = suite();
    // If either part is out of range, nothing is set at all, and the caller gets no sign of it.
    if (isEmpty() || !s || !s->SetEarliestAppVersion || !inVersionRange(major) || !inVersionRange(minor))
        return;
    s->SetEarliestAppVersion(__data->handle, major, minor);
}

_t_AILiveEffectOpaque* LiveEffect::__impl() const { return aiLiveEffectHandle(); }

// Parameters -------------------------------------------------------------------------------------

typedef nuv::plugin::IllustratorDictionary Dict;

// Drops the one reference this record holds, whether it came from the constructor, the copy or an
// assignment.
__IntLiveEffectParamsData::~__IntLiveEffectParamsData()
{
    if (dictionary)
        dictionary->release();
}

_AIDictionary* __accessImpl(LiveEffect::Parameters const& params) { return params.__impl(); }

LiveEffect::Parameters __accessCtor(_AIDictionary* dictionary) { return LiveEffect::Parameters(dictionary); }

LiveEffect::Parameters::Parameters() : __data(new __IntLiveEffectParamsData(nullptr)) {}

// The copy acquires its own reference, so each Parameters releases exactly once.
LiveEffect::Parameters::Parameters(Parameters const& other)
    : __data(new __IntLiveEffectParamsData(Dict::acquire(other.__data->dictionary)))
{
}

LiveEffect::Parameters::Parameters(_AIDictionary* dictionary) : __data(new __IntLiveEffectParamsData(nullptr))
{
    suite();
    __data->dictionary = Dict::acquire(dictionary);
}

LiveEffect::Parameters::~Parameters() { delete __data; }

LiveEffect::Parameters& LiveEffect::Parameters::operator=(Parameters const& other)
{
    // The new reference is acquired before the old one is released, so self-assignment never drops
    // the last reference before taking it back.
    Dict* next = Dict::acquire(other.__data->dictionary);
    if (__data->dictionary)
        __data->dictionary->release();
    __data->dictionary = next;
    return *this;
}

bool LiveEffect::Parameters::isEmpty() const { return __data->dictionary == nullptr; }

_AIDictionary* LiveEffect::Parameters::aiLiveEffectParams() const
{
    return __data->dictionary ? __data->dictionary->dictionaryRef() : nullptr;
}

bool LiveEffect::Parameters::operator==(Parameters const& other) const
{
    // Compares dictionary wrapper pointers, not dictionary contents.
    return __data->dictionary == other.__data->dictionary;
}

bool LiveEffect::Parameters::operator!=(Parameters const& other) const { return !operator==(other); }

_AIDictionary* LiveEffect::Parameters::__impl() const { return aiLiveEffectParams(); }

namespace {

// The entry under key when it is of the host type; the caller releases it.
nuv::plugin::IllustratorEntry* typedEntry(Dict* d, const char* key, int32_t type)
{
    // getEntry is called only after hasKey has confirmed the key.
    if (!d || !d->hasKey(key))
        return nullptr;
    nuv::plugin::IllustratorEntry* e = d->getEntry(key);
    // An entry of another type is released before null is returned, so the caller only ever
    // releases entries of the requested type.
    if (e && e->entryType() != type) {
        e->release();
        return nullptr;
    }
    return e;
}

bool readFill(Dict* d, const char* key, FillStyle& out)
{
    nuv::plugin::IllustratorEntry* e = typedEntry(d, key, kFillStyleEntryType);
    AIEntrySuite* s = nuv::plugin::acquireSuite<AIEntrySuite>();
    if (!e)
        return false;
    AIPathStyle path = {};
    // The comma operator runs AddRef and then ToFillStyle, and only ToFillStyle's result is
    // compared with kNoErr. If either function pointer is missing, neither runs.
    bool ok = s && s->AddRef && s->ToFillStyle && (s->AddRef(e->entryRef()), s->ToFillStyle(e->entryRef(), &path.fill)) == kNoErr;
    // The entry is released on both success and failure, before the result is checked.
    e->release();
    if (!ok)
        return false;
    // Only the fill half of the zeroed path style is filled in and marked as painted, and only
    // .fill of the converted style is kept.
    path.fillPaint = true;
    out = __intPathStyleToPubPathStyle(path).fill;
    return true;
}

bool readStroke(Dict* d, const char* key, StrokeStyle& out)
{
    nuv::plugin::IllustratorEntry* e = typedEntry(d, key, kStrokeStyleEntryType);
    AIEntrySuite* s = nuv::plugin::acquireSuite<AIEntrySuite>();
    if (!e)
        return false;
    AIPathStyle path = {};
    bool ok = s && s->AddRef && s->ToStrokeStyle &&
              (s->AddRef(e->entryRef()), s->ToStrokeStyle(e->entryRef(), &path.stroke)) == kNoErr;
    e->release();
    if (!ok)
        return false;
    path.strokePaint = true;
    out = __intPathStyleToPubPathStyle(path).stroke;
    return true;
}

bool readMatrix(Dict* d, const char* key, TransformMatrix& out)
{
    nuv::plugin::IllustratorEntry* e = typedEntry(d, key, kRealMatrixEntryType);
    AIEntrySuite* s = nuv::plugin::acquireSuite<AIEntrySuite>();
    if (!e)
        return false;
    AIRealMatrix m = {1, 0, 0, 1, 0, 0};
    bool ok = s && s->AddRef && s->ToRealMatrix && (s->AddRef(e->entryRef()), s->ToRealMatrix(e->entryRef(), &m)) == kNoErr;
    e->release();
    if (!ok)
        return false;
    // On success, out is built from the host matrix through __accessCtor. On failure it is left
    // untouched.
    out = __accessCtor(nuv::plugin::TransformMatrix(m));
    return true;
}

std::string readString(Dict* d, const char* key)
{
    // An absent key and a missing dictionary both read as an empty string, the same as a stored
    // empty one.
    if (!d || !d->hasKey(key))
        return "";
    return d->getStringEntry(key);
}

}  // namespace

std::string LiveEffect::Parameters::displayString() const { return readString(__data->dictionary, "DisplayString"); }

std::string LiveEffect::Parameters::extraString() const { return readString(__data->dictionary, "ExtraString"); }

bool LiveEffect::Parameters::fillStyle(FillStyle& style) const { return readFill(__data->dictionary, "FillStyle", style); }

bool LiveEffect::Parameters::fillStyleMatrix(TransformMatrix& matrix) const
{
    return readMatrix(__data->dictionary, "FillStyleMatrix", matrix);
}

bool LiveEffect::Parameters::xformedFillStyle(FillStyle& style) const
{
    return readFill(__data->dictionary, "TransformedFillStyle", style);
}

bool LiveEffect::Parameters::strokeStyle(StrokeStyle& style) const
{
    return readStroke(__data->dictionary, "StrokeStyle", style);
}

bool LiveEffect::Parameters::strokeStyleMatrix(TransformMatrix& matrix) const
{
    return readMatrix(__data->dictionary, "StrokeStyleMatrix", matrix);
}

bool LiveEffect::Parameters::xformedStrokeStyle(StrokeStyle& style) const
{
    return readStroke(__data->dictionary, "TransformedStrokeStyle", style);
}

bool LiveEffect::Parameters::evenOdd() const
{
    Dict* d = __data->dictionary;
    // An absent key reads false.
    return d && d->hasKey("UseEvenOdd") && d->getBoolEntry("UseEvenOdd");
}

double LiveEffect::Parameters::scaleFactor() const
{
    Dict* d = __data->dictionary;
    // typedEntry is used only to check the entry's type, and the value is then read by key. For
    // example, a string stored under this key gives 1.0.
    nuv::plugin::IllustratorEntry* e = typedEntry(d, "ScaleFactorString", kRealEntryType);
    if (!e)
        return 1.0;
    e->release();
    return d->getDoubleEntry("ScaleFactorString");
}

}  // namespace core
}  // namespace nuv
