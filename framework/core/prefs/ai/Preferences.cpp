/*
 * Reads and writes the host application's preferences through its preference suite, which each
 * method fetches afresh. Every method checks that the suite and the needed function pointer exist,
 * and counts only a kNoErr result as success. A missing suite or function therefore answers false
 * instead of crashing. Getters read into a local first and copy to the out-parameter only on
 * success. Strings are read as Unicode with a C-string fallback but written only as Unicode;
 * points and rectangles cross through the plugin geometry types and the public Point and Rect
 * accessors.
 */
#include "framework/core/prefs/ai/Preferences.h"

#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/geometry/Rect.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace core {
namespace ai {

namespace {

// acquireSuite is asked on every call, so nothing here keeps the suite pointer; a null result
// makes the callers answer false.
AIPreferenceSuite* suite() { return nuv::plugin::acquireSuite<AIPreferenceSuite>(); }

// No prefix at all for an empty one.
const char* prefixOf(std::string const& prefix) { return prefix.empty() ? nullptr : prefix.c_str(); }

}  // namespace

// Fetches the suite once on construction; the result is not kept, and each method fetches it
// again.
Preferences::Preferences() { suite(); }

Preferences::~Preferences() {}

bool Preferences::getBoolPref(std::string const& prefix, std::string const& suffix, bool& value) const
{
    AIPreferenceSuite* s = suite();
    ASBoolean b = false;
    if (!s || !s->GetBooleanPreference || s->GetBooleanPreference(prefixOf(prefix), suffix.c_str(), &b) != kNoErr)
        return false;
    // The host fills an ASBoolean; any nonzero value reads as true.
    value = b != 0;
    return true;
}

bool Preferences::setBoolPref(std::string const& prefix, std::string const& suffix, bool value)
{
    AIPreferenceSuite* s = suite();
    return s && s->PutBooleanPreference && s->PutBooleanPreference(prefixOf(prefix), suffix.c_str(), value) == kNoErr;
}

bool Preferences::getIntPref(std::string const& prefix, std::string const& suffix, int& value) const
{
    AIPreferenceSuite* s = suite();
    ASInt32 i = 0;
    if (!s || !s->GetIntegerPreference || s->GetIntegerPreference(prefixOf(prefix), suffix.c_str(), &i) != kNoErr)
        return false;
    value = i;
    return true;
}

bool Preferences::setIntPref(std::string const& prefix, std::string const& suffix, int value)
{
    AIPreferenceSuite* s = suite();
    return s && s->PutIntegerPreference && s->PutIntegerPreference(prefixOf(prefix), suffix.c_str(), value) == kNoErr;
}

bool Preferences::getFloatPref(std::string const& prefix, std::string const& suffix, double& value) const
{
    AIPreferenceSuite* s = suite();
    double r = 0;
    if (!s || !s->GetRealPreference || s->GetRealPreference(prefixOf(prefix), suffix.c_str(), &r) != kNoErr)
        return false;
    value = r;
    return true;
}

bool Preferences::setFloatPref(std::string const& prefix, std::string const& suffix, double value)
{
    AIPreferenceSuite* s = suite();
    return s && s->PutRealPreference && s->PutRealPreference(prefixOf(prefix), suffix.c_str(), value) == kNoErr;
}

bool Preferences::getStringPref(std::string const& prefix, std::string const& suffix, std::string& value) const
{
    AIPreferenceSuite* s = suite();
    if (!s || !s->GetUnicodeStringPreference)
        return false;
    // The host writes its Unicode string into text through out(), and str() gives the text that is
    // assigned to value.
    nuv::plugin::HostString text("");
    if (s->GetUnicodeStringPreference(prefixOf(prefix), suffix.c_str(), text.out()) == kNoErr) {
        value = text.str();
        return true;
    }
    // Reached when the Unicode read reports an error: the plain C-string getter is tried next, and
    // its text is converted with cStringToStdString.
    const char* c = nullptr;
    if (!s->GetStringPreference || s->GetStringPreference(prefixOf(prefix), suffix.c_str(), &c) != kNoErr)
        return false;
    value = nuv::utils::cStringToStdString(c);
    return true;
}

bool Preferences::setStringPref(std::string const& prefix, std::string const& suffix, std::string const& value)
{
    AIPreferenceSuite* s = suite();
    // Writes go only through the Unicode setter; unlike the getter, there is no C-string fallback.
    nuv::plugin::HostString text(value);
    return s && s->PutUnicodeStringPreference &&
           s->PutUnicodeStringPreference(prefixOf(prefix), suffix.c_str(), text.ref()) == kNoErr;
}

bool Preferences::getPointPref(std::string const& prefix, std::string const& suffix, Point& value) const
{
    AIPreferenceSuite* s = suite();
    AIPoint p = {0, 0};
    if (!s || !s->GetPointPreference || s->GetPointPreference(prefixOf(prefix), suffix.c_str(), &p) != kNoErr)
        return false;
    // The host point's h and v become the plugin Point's coordinates, which __accessCtor wraps in
    // the public Point.
    nuv::plugin::Point impl(p.h, p.v);
    value = __accessCtor(impl);
    return true;
}

bool Preferences::setPointPref(std::string const& prefix, std::string const& suffix, Point const& value)
{
    AIPreferenceSuite* s = suite();
    nuv::plugin::Point* impl = __accessImpl(value);
    // A Point whose accessor gives null cannot be stored, so the call answers false before
    // reaching the host.
    if (!s || !s->PutPointPreference || !impl)
        return false;
    AIPoint p = impl->toAIPoint();
    return s->PutPointPreference(prefixOf(prefix), suffix.c_str(), &p) == kNoErr;
}

bool Preferences::getRectPref(std::string const& prefix, std::string const& suffix, Rect& value) const
{
    AIPreferenceSuite* s = suite();
    AIRect r = {0, 0, 0, 0};
    if (!s || !s->GetRectPreference || s->GetRectPreference(prefixOf(prefix), suffix.c_str(), &r) != kNoErr)
        return false;
    // The host keeps edges, while the plugin Rect takes origin and size. For example, left 10, top
    // 5, right 30 and bottom 25 give origin (10, 5), width 20 and height 20. The first operand is
    // cast, so each subtraction runs in double.
    nuv::plugin::Rect impl((double)r.left, (double)r.top, (double)r.right - r.left, (double)r.bottom - r.top);
    value = __accessCtor(impl);
    return true;
}

bool Preferences::setRectPref(std::string const& prefix, std::string const& suffix, Rect const& value)
{
    AIPreferenceSuite* s = suite();
    nuv::plugin::Rect* impl = __accessImpl(value);
    // As with points, a Rect whose accessor gives null is refused before the host is called.
    if (!s || !s->PutRectPreference || !impl)
        return false;
    AIRect r = impl->toAIRect();
    return s->PutRectPreference(prefixOf(prefix), suffix.c_str(), &r) == kNoErr;
}

bool Preferences::removePref(std::string const& prefix, std::string const& suffix)
{
    AIPreferenceSuite* s = suite();
    // Uses the same prefix and suffix naming as the getters; answers false when the suite, the
    // function or the host call fails.
    return s && s->RemovePreference && s->RemovePreference(prefixOf(prefix), suffix.c_str()) == kNoErr;
}

}  // namespace ai
}  // namespace core
}  // namespace nuv
