#pragma once
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/ModifierKey.h"
#include "framework/core/dispatch/Tool.h"
#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/ArtboardPoint.h"

namespace nuv {
namespace core {

// "AI Tool": the tool the message is about, and the cursor, pen and modifier keys of the event.
class ToolMessage : public Message {
public:
    static const double normalPressure;
    static Angle normalTilt();
    static Angle normalBearing();
    static Angle normalRotation();

    ToolMessage(const Tool& tool, MessageType type, void* record);
    virtual ~ToolMessage();

    Tool* tool() const;
    ArtboardPoint cursor() const;
    double pressure() const;
    double stylusWheel() const;
    Angle tilt() const;
    Angle bearing() const;
    Angle rotation() const;
    ModifierKey modifiers() const;
};

}  // namespace core
}  // namespace nuv
