#pragma once
// One host annotator and the callback that draws when the host asks it to.
#include <string>

#include "framework/utils/Callback.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Annotator {
public:
    // Takes over callback (may be null) and adds the host annotator.
    Annotator(const std::string& name, nuv::utils::Callback* callback);
    Annotator(Annotator const& other);
    Annotator& operator=(Annotator const& other);
    virtual ~Annotator();

    virtual void go();
    virtual AIAnnotatorHandle annotatorHandle() const;
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual int32_t options() const;
    virtual void setOptions(int32_t options);
    virtual nuv::utils::Callback* callback() const;
    virtual void setCallback(nuv::utils::Callback* callback);

private:
    AIAnnotatorHandle _handle;
    nuv::utils::Callback* _callback;
};

}  // namespace plugin
}  // namespace nuv
