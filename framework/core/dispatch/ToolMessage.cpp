/*
 * Turns a host tool record into a ToolMessage. __IntToolMsgData starts from the normal values, and
 * the constructor fills it from the record only after __accepts takes it. Every accessor goes
 * through valid(). A message that was not accepted therefore gives those same normal values (zero
 * cursor, 0.5 pressure, zero angles, no modifiers) and a null tool.
 */
#include "framework/core/dispatch/ToolMessage.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/core/dispatch/IntMsgData.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

const double ToolMessage::normalPressure = 0.5;

Angle ToolMessage::normalTilt() { return Angle(0, Angle::Radians); }
Angle ToolMessage::normalBearing() { return Angle(0, Angle::Radians); }
Angle ToolMessage::normalRotation() { return Angle(0, Angle::Radians); }

class __IntToolMsgData : public __IntMsgData {
public:
    explicit __IntToolMsgData(MessageType t)
        : __IntMsgData(t), cursor(0, 0), pressure(ToolMessage::normalPressure),
          stylusWheel(ToolMessage::normalPressure), tilt(ToolMessage::normalTilt()),
          bearing(ToolMessage::normalBearing()), rotation(ToolMessage::normalRotation()), modifiers(ModifierKey(0))
    {
    }
    virtual ~__IntToolMsgData() {}

    Tool tool;
    ArtboardPoint cursor;
    double pressure;
    double stylusWheel;
    Angle tilt;
    Angle bearing;
    Angle rotation;
    ModifierKey modifiers;
};

namespace {

// 127 is the pen's resting pressure and reads as exactly one half.
double penScale(ASInt16 v) { return v == 127 ? 0.5 : v / 255.0; }

// A zero angle gives the normal zero-radian angle; any other value is read as degrees, so 30
// becomes Angle(30, Angle::Degrees).
Angle degrees(ASInt16 v) { return v == 0 ? ToolMessage::normalTilt() : Angle(v, Angle::Degrees); }

// The cast is unchecked, so _data must have been made as __IntToolMsgData by the constructor; null
// data and data that was not accepted both give null.
__IntToolMsgData* valid(__IntMsgData* d)
{
    auto* r = static_cast<__IntToolMsgData*>(d);
    return r && r->valid ? r : nullptr;
}

}  // namespace

ToolMessage::ToolMessage(const Tool& tool, MessageType type, void* record)
{
    auto* r = new __IntToolMsgData(type);
    _data = r;
    if (!__accepts(type, record, 550, 670))
        return;
    r->valid = true;
    auto* host = static_cast<AIToolMessage*>(record);
    r->tool = tool;
    r->cursor = __accessCtor(nuv::plugin::ArtboardPoint(host->cursor));
    // Through penScale, a stored 127 gives exactly 0.5 and 255 gives 1.0, while 64 gives about
    // 0.251.
    r->pressure = penScale(host->pressure);
    r->stylusWheel = penScale(host->stylusWheel);
    r->tilt = degrees(host->tilt);
    r->bearing = degrees(host->bearing);
    r->rotation = degrees(host->rotation);
    int32_t bits = 0;
    // A record without an event leaves no modifier bits set.
    if (host->event) {
        ASUInt16 flags = host->event->modifiers;
        // Each host bit is tested on its own and OR-ed into the public flags, so several keys can
        // be reported down at once.
        if (flags & 0x0200)
            bits |= ShiftModifierKey;
        if (flags & 0x0800)
            bits |= OptionModifierKey;
        if (flags & 0x0100)
            bits |= CommandModifierKey;
        if (flags & 0x1000)
            bits |= ControlModifierKey;
    }
    r->modifiers = ModifierKey(bits);
}

ToolMessage::~ToolMessage()
{
    delete _data;
    _data = nullptr;
}

Tool* ToolMessage::tool() const
{
    auto* r = valid(_data);
    return r ? &r->tool : nullptr;
}

ArtboardPoint ToolMessage::cursor() const
{
    auto* r = valid(_data);
    return r ? r->cursor : ArtboardPoint(0, 0);
}

double ToolMessage::pressure() const
{
    auto* r = valid(_data);
    return r ? r->pressure : normalPressure;
}

double ToolMessage::stylusWheel() const
{
    auto* r = valid(_data);
    return r ? r->stylusWheel : normalPressure;
}

Angle ToolMessage::tilt() const
{
    auto* r = valid(_data);
    return r ? r->tilt : normalTilt();
}

Angle ToolMessage::bearing() const
{
    auto* r = valid(_data);
    return r ? r->bearing : normalBearing();
}

Angle ToolMessage::rotation() const
{
    auto* r = valid(_data);
    return r ? r->rotation : normalRotation();
}

ModifierKey ToolMessage::modifiers() const
{
    auto* r = valid(_data);
    return r ? r->modifiers : ModifierKey(0);
}

}  // namespace core
}  // namespace nuv
