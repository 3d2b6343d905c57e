#pragma once
// The implementation size: the plain size plus conversions to the host's and Cocoa's records.
#include "framework/geo/Size.h"
#include "platform/appkit/CGGeometry.h"
#include "platform/sdk/AITypes.h"

namespace nuv {
namespace plugin {

class Size : public nuv::geo::Size {
public:
    Size();
    Size(double width, double height);
    Size(Size const& other);
    Size(nuv::geo::Size const& other);
    Size(CGSize const& s);
    Size(AISize const& s);
    virtual ~Size();

    using nuv::geo::Size::operator=;
    Size& operator=(Size const& other);

    CGSize toNSSize() const;
    AISize toAISize() const;
};

}  // namespace plugin
}  // namespace nuv
