#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// A host file format. For now only its option bits; the handle itself comes with the file-format
// registration.
class FileFormat {
public:
    // Same bit values as the host's file-format options.
    enum Options : uint32_t {};
};

inline FileFormat::Options operator|(FileFormat::Options a, FileFormat::Options b)
{
    return FileFormat::Options(uint32_t(a) | uint32_t(b));
}
inline FileFormat::Options& operator|=(FileFormat::Options& a, FileFormat::Options b) { return a = a | b; }

}  // namespace core
}  // namespace nuv
