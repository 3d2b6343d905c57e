/*
 * Wraps a host gradient handle and reaches it through AIGradientSuite. The framework keeps stop
 * positions as fractions 0..1, while the host uses percentages 0..100. Values are therefore
 * multiplied by 100 on the way out and divided on the way in; opacity passes unscaled. Stop
 * methods check the index against stopCount before calling the host. Copies and clones share one
 * handle, and host calls first need _valid, which dispose and valid() can clear.
 */
#include "framework/Sources/paint/nuvpluginGradient.h"

#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

namespace {

AIGradientSuite* suite() { return acquireSuite<AIGradientSuite>(); }

// Host stop to framework stop; the four-value constructor clamps.
Gradient::Stop fromHost(AIGradientStop const& s)
{
    // A host midpoint of 50 becomes 0.5, and a ramp point of 25 becomes 0.25.
    return Gradient::Stop(s.midPoint / 100.0, s.rampPoint / 100.0, ArtColor(s.color), s.opacity);
}

}  // namespace

// A default stop sits at 0 with no colour and full opacity.
Gradient::Stop::Stop() : midPoint(0.0), rampPoint(0.0), color(kColorTagNone), opacity(1.0) {}

Gradient::Stop::Stop(double midPoint_, double rampPoint_, ArtColor const& color_, double opacity_)
    : midPoint(nuv::utils::checkRange(midPoint_, 0.0, 1.0)), rampPoint(nuv::utils::checkRange(rampPoint_, 0.0, 1.0)),
      color(color_), opacity(nuv::utils::checkRange(opacity_, 0.0, 1.0))
{
}

Gradient::Stop::Stop(Stop const& other)
    : midPoint(other.midPoint), rampPoint(other.rampPoint), color(other.color), opacity(other.opacity)
{
}

Gradient::Stop& Gradient::Stop::operator=(Stop const& other)
{
    midPoint = other.midPoint;
    rampPoint = other.rampPoint;
    color = other.color;
    opacity = other.opacity;
    return *this;
}

Gradient::Stop::~Stop() {}

void Gradient::__construct()
{
    _valid = false;
    _handle = nullptr;
    acquireSuite<AIGradientSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    _handle = nullptr;
    // Callers set _handle after this, so it leaves the object marked valid with no handle.
    _valid = true;
}

Gradient::Gradient(void* const& handle) : _valid(false), _handle(nullptr)
{
    __construct();
    _handle = handle;
}

Gradient::Gradient() : _valid(false), _handle(nullptr)
{
    __construct();
    AIGradientHandle h = nullptr;
    AIGradientSuite* s = suite();
    // The gradient is valid only when the suite exists, NewGradient succeeds and it yields a
    // non-null handle.
    _valid = s && s->NewGradient(&h) == kNoErr && h;
    _handle = h;
}

Gradient::Gradient(Gradient const& other) : _valid(false), _handle(nullptr)
{
    __construct();
    _valid = other._valid;
    _handle = other._handle;
}

Gradient& Gradient::operator=(Gradient const& other)
{
    _valid = other._valid;
    _handle = other._handle;
    return *this;
}

Gradient::~Gradient() {}

Gradient* Gradient::create() { return new Gradient(); }

void* Gradient::gradientHandle() const { return _handle; }

// The clone refers to the same host gradient; the caller owns the returned object.
Gradient* Gradient::clone() const { return new Gradient(*this); }

bool Gradient::dispose()
{
    AIGradientSuite* s = suite();
    // Answers false when already disposed, when there is no suite, or when the host refuses; only
    // a successful delete clears _valid.
    if (!_valid || !s || s->DeleteGradient(__h()) != kNoErr)
        return false;
    _valid = false;
    return true;
}

bool Gradient::valid()
{
    AIGradientSuite* s = suite();
    if (!_valid || !s)
        return false;
    // A false answer sticks: later calls return at the _valid check without asking the host.
    _valid = s->ValidateGradient(__h()) != 0;
    return _valid;
}

Gradient::Type Gradient::gradientType() const
{
    AIGradientSuite* s = suite();
    ASInt16 type = -1;
    if (!_valid || !s || s->GetGradientType(__h(), &type) != kNoErr)
        return Type(0);
    if (type == kLinearGradient)
        return LinearGradientType;
    if (type == kRadialGradient)
        return RadialGradientType;
    // Both a failed call and type codes other than linear and radial answer Type(0).
    return Type(0);
}

void Gradient::setGradientType(Type type)
{
    AIGradientSuite* s = suite();
    if (!_valid || !s)
        return;
    // Types other than linear and radial are ignored.
    if (type == LinearGradientType)
        s->SetGradientType(__h(), kLinearGradient);
    else if (type == RadialGradientType)
        s->SetGradientType(__h(), kRadialGradient);
}

std::string Gradient::name() const
{
    AIGradientSuite* s = suite();
    if (!_valid || !s)
        return "";
    HostString n;
    s->GetGradientName(__h(), n.out());
    return n.str();
}

void Gradient::setName(std::string const& name)
{
    AIGradientSuite* s = suite();
    if (!_valid || !s)
        return;
    HostString n(name);
    s->SetGradientName(__h(), n.ref());
}

short Gradient::stopCount() const
{
    AIGradientSuite* s = suite();
    ASInt16 count = 0;
    if (!_valid || !s || s->GetGradientStopCount(__h(), &count) != kNoErr)
        return 0;
    return count;
}

bool Gradient::__indexOK(short index, bool atEnd) const
{
    if (index < 0)
        return false;
    short count = stopCount();
    // atEnd admits an index equal to the count, for insertion after the last stop. With 3 stops,
    // get, set and remove accept 0..2 and insert accepts 0..3. stopCount answers 0 for an invalid
    // gradient, so in that case only inserting at 0 passes.
    return atEnd ? index <= count : index < count;
}

bool Gradient::stopAtIndex(short index, Stop& stop) const
{
    AIGradientSuite* s = suite();
    if (!_valid || !s || !__indexOK(index, false))
        return false;
    AIGradientStop hs = {};
    if (s->GetNthGradientStop(__h(), index, &hs) != kNoErr)
        return false;
    stop = fromHost(hs);
    return true;
}

bool Gradient::setStopAtIndex(short index, Stop const& stop)
{
    AIGradientSuite* s = suite();
    if (!_valid || !s || !__indexOK(index, false))
        return false;
    AIGradientStop hs = {};
    // Fractions go back to host percentages, so a ramp point of 0.25 is sent as 25.
    hs.midPoint = (float)nuv::utils::checkRange(stop.midPoint * 100.0, 0.0, 100.0);
    hs.rampPoint = (float)nuv::utils::checkRange(stop.rampPoint * 100.0, 0.0, 100.0);
    hs.color = stop.color.toAIColor();
    hs.opacity = (float)nuv::utils::checkRange(stop.opacity, 0.0, 1.0);
    return s->SetNthGradientStop(__h(), index, &hs) == kNoErr;
}

bool Gradient::insertStopAtIndex(short index, Stop& stop)
{
    AIGradientSuite* s = suite();
    if (!_valid || !s || !__indexOK(index, true))
        return false;
    AIGradientStop hs = {};
    // The incoming stop is not read; it receives whatever the host leaves in hs after inserting.
    if (s->InsertGradientStop(__h(), index, &hs) != kNoErr)
        return false;
    stop = fromHost(hs);
    return true;
}

bool Gradient::removeStopAtIndex(short index, Stop& stop)
{
    AIGradientSuite* s = suite();
    if (!_valid || !s || !__indexOK(index, false))
        return false;
    AIGradientStop hs = {};
    // The stop receives the record the host leaves in hs for the removed stop.
    if (s->DeleteGradientStop(__h(), index, &hs) != kNoErr)
        return false;
    stop = fromHost(hs);
    return true;
}

bool Gradient::colorAtPosition(double position, ArtColor& color) const
{
    AIGradientSuite* s = suite();
    if (!_valid || !s)
        return false;
    // A position of 0.3 is sent as 30 percent; values outside 0..1 are clamped first.
    float percent = (float)(nuv::utils::checkRange(position, 0.0, 1.0) * 100.0);
    AIColor hc = {};
    if (s->GetGradientColorAtPosition(__h(), percent, &hc) != kNoErr)
        return false;
    color = ArtColor(hc);
    return true;
}

}  // namespace plugin
}  // namespace nuv
