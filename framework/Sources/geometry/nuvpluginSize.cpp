/*
 * Converts sizes between the plain form, Cocoa's size and the host's size record.
 */
#include "framework/Sources/geometry/nuvpluginSize.h"

namespace nuv {
namespace plugin {

Size::Size() {}
Size::Size(double width_, double height_) : nuv::geo::Size(width_, height_) {}
Size::Size(Size const& other) : nuv::geo::Size(other) {}
Size::Size(nuv::geo::Size const& other) : nuv::geo::Size(other) {}
Size::Size(CGSize const& s) : nuv::geo::Size(s.width, s.height) {}
Size::Size(AISize const& s) : nuv::geo::Size((double)s.width, (double)s.height) {}
Size::~Size() {}

Size& Size::operator=(Size const& other)
{
    nuv::geo::Size::operator=(other);
    return *this;
}

CGSize Size::toNSSize() const { return CGSize{width, height}; }

// Each side is narrowed to float, so sides beyond 2^24 lose whole units: 16777217 becomes
// 16777216.
AISize Size::toAISize() const { return AISize{(float)width, (float)height}; }

}  // namespace plugin
}  // namespace nuv
