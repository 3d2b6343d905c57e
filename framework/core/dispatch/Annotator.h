#pragma once
// A copyable handle on one host annotator: a named registration that lets the plug-in draw over
// the document view when the host asks. Register it with the dispatcher to receive the drawing
// messages.
#include <cstdint>
#include <string>

#include "framework/core/foundation/Callback.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {
class Annotator;
}
namespace core {

class __IntAnnotatorData;
class Annotator;
nuv::plugin::Annotator* __accessImpl(Annotator const& annotator);

class Annotator {
public:
    // The host's annotator option bits, bit for bit.
    enum Options : uint32_t {
        NoOptions = 0,
        Option1 = 1,
        Option2 = 2,
        Option4 = 4,
    };

    Annotator();
    Annotator(std::string const& name, Callback const& callback);
    Annotator(Annotator const& other);
    virtual ~Annotator();

    virtual Annotator& operator=(Annotator const& other);
    virtual bool operator==(Annotator const& other) const;
    virtual bool operator!=(Annotator const& other) const;
    virtual bool isEmpty() const;
    virtual void destroy();
    virtual AIAnnotatorHandle aiAnnotatorHandle() const;
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual Options options() const;
    virtual void setOptions(Options options);
    virtual Callback* callback() const;
    virtual void setCallback(Callback const& callback);

private:
    nuv::plugin::Annotator* __impl() const;
    friend nuv::plugin::Annotator* __accessImpl(Annotator const& annotator);

    __IntAnnotatorData* _data;
};

inline Annotator::Options operator|(Annotator::Options a, Annotator::Options b)
{
    return Annotator::Options(uint32_t(a) | uint32_t(b));
}
inline Annotator::Options& operator|=(Annotator::Options& a, Annotator::Options b) { return a = a | b; }

}  // namespace core
}  // namespace nuv
