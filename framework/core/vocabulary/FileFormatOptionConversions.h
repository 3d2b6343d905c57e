#pragma once
#include "framework/core/dispatch/FileFormat.h"
#include "platform/sdk/AIFileFormatOptions.h"

namespace nuv {
namespace core {

// The option bits pass as they are, except 0x10000 to 0x100000 and 0x80000000, which are dropped.
AIFileFormatOptions __pubFileFormatOptToIntFileFormatOpt(FileFormat::Options options);
FileFormat::Options __intFileFormatOptToPubFileFormatOpt(AIFileFormatOptions options);

}  // namespace core
}  // namespace nuv
