#pragma once
// One host gradient, shared by every public Gradient made for its handle. A valid flag guards the
// handle: once the gradient is disposed or found invalid, nothing more goes to the host.
#include <string>

#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "platform/sdk/AIGradientSuite.h"

namespace nuv {
namespace plugin {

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

    explicit Gradient(void* const& handle);
    // Asks the host for a new gradient; not valid when the host refuses.
    Gradient();
    Gradient(Gradient const& other);
    Gradient& operator=(Gradient const& other);
    virtual ~Gradient();

    virtual void* gradientHandle() const;
    virtual Gradient* clone() const;
    virtual bool dispose();
    virtual bool valid();
    virtual Type gradientType() const;
    virtual void setGradientType(Type type);
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual short stopCount() const;
    virtual bool stopAtIndex(short index, Stop& stop) const;
    virtual bool setStopAtIndex(short index, Stop const& stop);
    virtual bool insertStopAtIndex(short index, Stop& stop);
    virtual bool removeStopAtIndex(short index, Stop& stop);
    virtual bool colorAtPosition(double position, ArtColor& color) const;

    static Gradient* create();

private:
    void __construct();
    // The stop operations' index check; atEnd admits the index one past the last stop.
    bool __indexOK(short index, bool atEnd) const;
    AIGradientHandle __h() const { return static_cast<AIGradientHandle>(_handle); }

    bool _valid;
    void* _handle;
};

}  // namespace plugin
}  // namespace nuv
