/*
 * Holds one file format's host handle, name, owned extra data and option flags, starting empty
 * with no options.
 */
#pragma once
#include <string>

#include "framework/core/dispatch/FileFormat.h"

namespace nuv {
namespace core {

// The private record of a FileFormat.
class __IntFileFormatData {
public:
    __IntFileFormatData()
        : handle(nullptr), data(nullptr), options(FileFormat::Options(0)),
          extendedOptions(FileFormat::NoExtendedOptions)
    {
    }
    virtual ~__IntFileFormatData() { delete data; }

    AIFileFormatHandle handle;
    std::string name;
    FileFormat::AddData* data;
    FileFormat::Options options;
    FileFormat::ExtendedOptions extendedOptions;

private:
    // Declared private and never defined, so no copy can share data, which the destructor deletes.
    __IntFileFormatData(__IntFileFormatData const&);
    __IntFileFormatData& operator=(__IntFileFormatData const&);
};

}  // namespace core
}  // namespace nuv
