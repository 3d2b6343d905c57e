#pragma once
// A host file format: either a registration in waiting (name, registration data, options) or a
// handle of a format the host knows, answered from the host. Copies copy; nothing is shared.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

class __IntFileFormatData;
class FileFormat;
AIFileFormatHandle __accessImpl(FileFormat const& format);

class FileFormat {
public:
    // Same bit values as the host's file-format options.
    enum Options : uint32_t {};
    enum ExtendedOptions : uint32_t {
        NoExtendedOptions = 0,
        ExtendedOption1 = 0x1,
    };

    // What the host's add call needs beyond the name.
    class AddData {
    public:
        AddData();
        AddData(AddData const& other);
        AddData& operator=(AddData const& other);
        virtual ~AddData();

        uint32_t macType;
        std::string title;
        uint32_t titleOrder;
        std::vector<std::string> extensions;
    };

    FileFormat();
    FileFormat(FileFormat const& other);
    explicit FileFormat(AIFileFormatHandle handle);
    FileFormat(std::string const& name, AddData const& data, Options options, ExtendedOptions extendedOptions);
    virtual ~FileFormat();

    virtual FileFormat& operator=(FileFormat const& other);
    virtual bool isEmpty() const;
    virtual AIFileFormatHandle aiFileFormatHandle() const;
    virtual bool operator==(FileFormat const& other) const;
    virtual bool operator!=(FileFormat const& other) const;

    std::string name() const;
    std::string title() const;
    uint32_t macType() const;
    std::vector<std::string> extensions() const;
    Options options() const;
    void setOptions(Options options);
    // The registration values, only while the format awaits registration.
    bool __add(std::string& name, AddData& data, Options& options, ExtendedOptions& extendedOptions) const;

private:
    AIFileFormatHandle __impl() const;
    friend AIFileFormatHandle __accessImpl(FileFormat const& format);

    __IntFileFormatData* _data;
};

inline FileFormat::Options operator|(FileFormat::Options a, FileFormat::Options b)
{
    return FileFormat::Options(uint32_t(a) | uint32_t(b));
}
inline FileFormat::Options& operator|=(FileFormat::Options& a, FileFormat::Options b) { return a = a | b; }

}  // namespace core
}  // namespace nuv
