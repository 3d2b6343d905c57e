/*
 * Converts file-format option bit sets both ways by masking them with one shared constant. Bits
 * outside the mask are cleared in both directions.
 */
#include "framework/core/vocabulary/FileFormatOptionConversions.h"

#include <cstdint>

namespace nuv {
namespace core {

namespace {

// For example, 0x00010003 becomes 0x00000003 and 0x80000001 becomes 0x00000001.
const uint32_t kPassedOptionBits = 0x7FE0FFFF;

}  // namespace

AIFileFormatOptions __pubFileFormatOptToIntFileFormatOpt(FileFormat::Options options)
{
    return AIFileFormatOptions(uint32_t(options) & kPassedOptionBits);
}

FileFormat::Options __intFileFormatOptToPubFileFormatOpt(AIFileFormatOptions options)
{
    return FileFormat::Options(uint32_t(options) & kPassedOptionBits);
}

}  // namespace core
}  // namespace nuv
