/*
 * Finds one of the host's own tools by name through the host tool suite, name to number and then
 * number to handle, and keeps the handle only when both lookups succeed. Copies and assignment
 * copy the handle value; the destructor releases nothing.
 */
#include "framework/core/dispatch/BuiltinTool.h"

#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIToolSuite.h"

namespace nuv {
namespace core {

BuiltinTool::BuiltinTool() : _handle(nullptr) {}

BuiltinTool::BuiltinTool(std::string const& hostName) : _handle(nullptr)
{
    AIToolSuite* suite = nuv::plugin::acquireSuite<AIToolSuite>();
    AIToolType number = kNoTool;
    AIToolHandle handle = nullptr;
    // Needs the suite and both functions; a nonzero result from either call leaves the handle null
    // and the tool empty.
    if (suite && suite->GetToolNumberFromName && suite->GetToolHandleFromNumber &&
        !suite->GetToolNumberFromName(hostName.c_str(), &number) && !suite->GetToolHandleFromNumber(number, &handle))
        _handle = handle;
}

BuiltinTool::BuiltinTool(BuiltinTool const& other) : _handle(other._handle) {}

BuiltinTool& BuiltinTool::operator=(BuiltinTool const& other)
{
    _handle = other._handle;
    return *this;
}

BuiltinTool::~BuiltinTool() {}

bool BuiltinTool::isEmpty() const { return _handle == nullptr; }

AIToolHandle BuiltinTool::aiToolHandle() const { return _handle; }

}  // namespace core
}  // namespace nuv
