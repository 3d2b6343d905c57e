/*
 * Wraps a host-side nuv::plugin::TextTabStop in a public handle whose default constructor takes
 * its implementation from __makeDefault, with the same acquire, drop and assign life cycle as the
 * other text handles. Getters and setters forward the position, leader, decimal character and tab
 * type. The tab type is mapped by a switch between the public TabType and the ATE tab type values.
 * An empty handle gives 0.0, false or an empty string, and its setters do nothing.
 */
#include "framework/core/text/TextTabStop.h"

#include "framework/Sources/text/nuvpluginTextTabStop.h"
#include "framework/core/text/TextHandle.h"

namespace nuv {
namespace core {

TextTabStop::TextTabStop() : _impl(nuv::plugin::TextTabStop::__makeDefault()) {}

TextTabStop::TextTabStop(nuv::plugin::TextTabStop const& impl) : _impl(nuv::plugin::TextTabStop::acquire(impl.ref())) {}

TextTabStop::TextTabStop(TextTabStop const& other) : _impl(nuv::plugin::TextTabStop::acquire(other._impl)) {}

TextTabStop::~TextTabStop() { __TextHandle::drop(_impl); }

TextTabStop& TextTabStop::operator=(TextTabStop const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextTabStop::operator==(TextTabStop const& other) const { return _impl == other._impl; }

bool TextTabStop::operator!=(TextTabStop const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITabStop> TextTabStop::ateTabStop() const { return __TextHandle::wrapper<ATE::ITabStop>(_impl); }

bool TextTabStop::isEmpty() const { return _impl == nullptr; }

TextTabStop::TabType TextTabStop::tabType() const
{
    // An empty handle returns TabType(0) directly, without going through the switch below.
    if (!_impl)
        return TabType(0);
    switch (_impl->tabType()) {
    case ATE::kCenterTabType: return CenterTabType;
    case ATE::kRightTabType: return RightTabType;
    case ATE::kDecimalTabType: return DecimalTabType;
    // Any host value other than center, right and decimal, the left type included, maps to
    // LeftTabType.
    default: return LeftTabType;
    }
}

void TextTabStop::setTabType(TabType type)
{
    if (!_impl)
        return;
    switch (type) {
    case CenterTabType: _impl->setTabType(ATE::kCenterTabType); break;
    case RightTabType: _impl->setTabType(ATE::kRightTabType); break;
    case DecimalTabType: _impl->setTabType(ATE::kDecimalTabType); break;
    // Any other public value writes kLeftTabType, so setTabType with a value outside the enum
    // followed by tabType() gives LeftTabType.
    default: _impl->setTabType(ATE::kLeftTabType); break;
    }
}

// 0.0 for an empty handle cannot be told apart from a real stop at position 0; check isEmpty()
// first.
double TextTabStop::position() const { return _impl ? _impl->position() : 0.0; }

void TextTabStop::setPosition(double position)
{
    if (_impl)
        _impl->setPosition(position);
}

bool TextTabStop::hasLeader() const { return _impl ? _impl->hasLeader() : false; }

std::string TextTabStop::leader() const { return _impl ? _impl->leader() : std::string(); }

void TextTabStop::setLeader(std::string const& leader)
{
    if (_impl)
        _impl->setLeader(leader);
}

std::string TextTabStop::decimalChar() const { return _impl ? _impl->decimalChar() : std::string(); }

void TextTabStop::setDecimalChar(std::string const& character)
{
    if (_impl)
        _impl->setDecimalChar(character);
}

nuv::plugin::TextTabStop* __accessImpl(TextTabStop const& handle) { return handle._impl; }

TextTabStop __accessCtor(nuv::plugin::TextTabStop const& impl) { return TextTabStop(impl); }

}  // namespace core
}  // namespace nuv
