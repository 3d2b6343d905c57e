#pragma once
// One of the host's own tools, found by its host name: what a new Tool is placed beside.
#include <string>

#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

class BuiltinTool {
public:
    // No tool.
    BuiltinTool();
    // The host's tool of that name; empty when the host has none.
    explicit BuiltinTool(std::string const& hostName);
    BuiltinTool(BuiltinTool const& other);
    BuiltinTool& operator=(BuiltinTool const& other);
    virtual ~BuiltinTool();

    virtual bool isEmpty() const;
    virtual AIToolHandle aiToolHandle() const;

private:
    AIToolHandle _handle;
};

}  // namespace core
}  // namespace nuv
