#pragma once
// A host gradient definition, shared by every Gradient made for its handle. After dispose() every
// copy stays bound to the old handle but answers valid() false and calls the host no more.
#include <string>

#include "framework/core/paint/ArtColor.h"

namespace nuv {
namespace plugin {
class Gradient;
}
namespace core {

class Gradient;
class __IntGradientData;
nuv::plugin::Gradient* __accessImpl(Gradient const& gradient);
Gradient __accessCtor(nuv::plugin::Gradient*& impl);

class Gradient {
public:
    enum Type : int {
        LinearGradientType = 10,
        RadialGradientType = 20,
    };

    // A colour stop: midpoint and ramp point as fractions 0..1, the colour, the opacity 0..1.
    class Stop {
    public:
        Stop();
        // Clamps the three numbers into 0..1.
        Stop(double midPoint, double rampPoint, ArtColor const& color, double opacity);
        Stop(Stop const& other);
        Stop& operator=(Stop const& other);
        virtual ~Stop();

        double midPoint;
        double rampPoint;
        ArtColor color;
        double opacity;
    };

    // Empty.
    Gradient();
    Gradient(Gradient const& other);
    virtual ~Gradient();

    virtual Gradient& operator=(Gradient const& other);
    virtual bool dispose();
    virtual void* aiGradientHandle() const;
    virtual bool isEmpty() const;
    virtual bool valid() const;
    virtual Type gradientType() const;
    virtual void setGradientType(Type type);
    virtual bool operator==(Gradient const& other) const;
    virtual bool operator!=(Gradient const& other) const;
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual short stopCount() const;
    // A new stop the caller owns, or null.
    virtual Stop* stopAtIndex(short index) const;
    virtual bool setStopAtIndex(short index, Stop const& stop);
    // The host chooses the new stop's values; they are written to stop.
    virtual bool insertStopAtIndex(short index, Stop& stop);
    virtual bool removeStopAtIndex(short index, Stop& stop);
    virtual bool colorAtPosition(double position, ArtColor& color) const;

    // A new host gradient; empty when the host refuses.
    static Gradient create();

private:
    friend nuv::plugin::Gradient* __accessImpl(Gradient const& gradient);
    friend Gradient __accessCtor(nuv::plugin::Gradient*& impl);

    explicit Gradient(nuv::plugin::Gradient*& impl);
    nuv::plugin::Gradient* _impl() const;

    __IntGradientData* __data;
};

}  // namespace core
}  // namespace nuv
