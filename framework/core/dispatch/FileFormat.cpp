/*
 * Wraps a host file format in one of two states kept in a private data object. One is a pending
 * registration holding a name, a copy of the registration data and options; the other is a host
 * handle whose name, title, types, extensions and options are asked of the file-format suite on
 * every call. Once a handle is set, isEmpty, equality and __add ignore the pending fields. Copies
 * duplicate the data object and its registration data, so no two formats share state. Each host
 * query gives an empty or zero value when there is no handle, suite or suite function, or the call
 * fails.
 */
#include "framework/core/dispatch/FileFormat.h"

#include <cstring>

#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/core/dispatch/IntFileFormatData.h"
#include "framework/core/foundation/Strings.h"
#include "framework/core/vocabulary/FileFormatOptionConversions.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

FileFormat::AddData::AddData() : macType(0), titleOrder(0) {}

FileFormat::AddData::AddData(AddData const& other)
    : macType(other.macType), title(other.title), titleOrder(other.titleOrder), extensions(other.extensions)
{
}

FileFormat::AddData& FileFormat::AddData::operator=(AddData const& other)
{
    if (this != &other) {
        macType = other.macType;
        title = other.title;
        titleOrder = other.titleOrder;
        extensions = other.extensions;
    }
    return *this;
}

FileFormat::AddData::~AddData() {}

AIFileFormatHandle __accessImpl(FileFormat const& format) { return format.__impl(); }

namespace {

// Deletes the target's registration data before reading the source's, so to and from must be
// different objects; both callers guard against self-assignment.
void copyInto(__IntFileFormatData& to, __IntFileFormatData const& from)
{
    to.handle = from.handle;
    to.name = from.name;
    to.options = from.options;
    to.extendedOptions = from.extendedOptions;
    delete to.data;
    to.data = from.data ? new FileFormat::AddData(*from.data) : nullptr;
}

AIFileFormatSuite* suite() { return __nuvplugin_sAIFileFormat; }

}  // namespace

FileFormat::FileFormat() : _data(new __IntFileFormatData) {}

FileFormat::FileFormat(FileFormat const& other) : _data(new __IntFileFormatData) { copyInto(*_data, *other._data); }

// A handle-only format: name, registration data and options stay empty, and all queries go to the
// host.
FileFormat::FileFormat(AIFileFormatHandle handle) : _data(new __IntFileFormatData)
{
    nuv::plugin::acquireSuite<AIFileFormatSuite>();
    _data->handle = handle;
}

FileFormat::FileFormat(std::string const& name, AddData const& data, Options options, ExtendedOptions extendedOptions)
    : _data(new __IntFileFormatData)
{
    nuv::plugin::acquireSuite<AIFileFormatSuite>();
    _data->name = name;
    _data->data = new AddData(data);
    _data->options = options;
    _data->extendedOptions = extendedOptions;
}

FileFormat::~FileFormat() { delete _data; }

FileFormat& FileFormat::operator=(FileFormat const& other)
{
    if (this != &other)
        copyInto(*_data, *other._data);
    return *this;
}

// A pending format is empty unless it has a name, registration data and a nonzero option set; a
// name with options 0 is still empty.
bool FileFormat::isEmpty() const
{
    if (_data->handle)
        return false;
    return _data->name.empty() || !_data->data || (uint32_t)_data->options == 0;
}

AIFileFormatHandle FileFormat::aiFileFormatHandle() const { return _data->handle; }

AIFileFormatHandle FileFormat::__impl() const { return _data->handle; }

// When either side has a handle, handles decide, so a registered format never equals a pending
// one; two pending formats match on name alone.
bool FileFormat::operator==(FileFormat const& other) const
{
    if (_data->handle || other._data->handle)
        return _data->handle == other._data->handle;
    return _data->name == other._data->name;
}

bool FileFormat::operator!=(FileFormat const& other) const { return !(*this == other); }

std::string FileFormat::name() const
{
    char* name = nullptr;
    // A nonzero suite result is an error; the name is used only when the call succeeds and yields
    // a non-null pointer.
    if (_data->handle && suite() && suite()->GetFileFormatName && !suite()->GetFileFormatName(_data->handle, &name) &&
        name)
        return name;
    return std::string();
}

// The host's title as UTF-8; "" when it has none or the format has no handle.
std::string FileFormat::title() const
{
    nuv::plugin::HostString title;
    if (_data->handle && suite() && suite()->GetFileFormatTitle &&
        !suite()->GetFileFormatTitle(_data->handle, title.out()))
        return title.str();
    return std::string();
}

uint32_t FileFormat::macType() const
{
    ASUInt32 types[31] = {0};
    // count goes in as the capacity of types and comes back as the number filled; only the first
    // type is returned.
    ASInt32 count = 31;
    if (_data->handle && suite() && suite()->GetFileFormatFileTypes &&
        !suite()->GetFileFormatFileTypes(_data->handle, &count, types) && count > 0)
        return types[0];
    return 0;
}

std::vector<std::string> FileFormat::extensions() const
{
    std::vector<std::string> out;
    char text[512];
    std::memset(text, 0, sizeof text);
    if (!_data->handle || !suite() || !suite()->GetFileFormatExtension ||
        suite()->GetFileFormatExtension(_data->handle, text))
        return out;
    // Forces termination inside the buffer whatever the host wrote.
    text[sizeof text - 1] = '\0';
    std::string all(text);
    // With commas the text splits into trimmed pieces, so "a, b" gives two entries; without a
    // comma the whole text is one entry, so an empty text gives one empty string.
    if (strings::substrCount(all, ",") > 0) {
        std::vector<std::string> pieces;
        strings::split(all, ",", pieces);
        for (auto const& p : pieces)
            out.push_back(strings::trim(p));
    } else {
        out.push_back(all);
    }
    return out;
}

FileFormat::Options FileFormat::options() const
{
    AIFileFormatOptions options = 0;
    if (_data->handle && suite() && suite()->GetFileFormatOptions &&
        !suite()->GetFileFormatOptions(_data->handle, &options))
        return __intFileFormatOptToPubFileFormatOpt(options);
    return Options(0);
}

void FileFormat::setOptions(Options options)
{
    // Pending formats are left unchanged; only a format with a handle has its options set.
    if (_data->handle && suite() && suite()->SetFileFormatOptions)
        suite()->SetFileFormatOptions(_data->handle, __pubFileFormatOptToIntFileFormatOpt(options));
}

bool FileFormat::__add(std::string& name, AddData& data, Options& options, ExtendedOptions& extendedOptions) const
{
    // The isEmpty test plus refusal once a handle exists; on false the outputs are left untouched.
    if (_data->handle || _data->name.empty() || !_data->data || (uint32_t)_data->options == 0)
        return false;
    name = _data->name;
    data = *_data->data;
    options = _data->options;
    extendedOptions = _data->extendedOptions;
    return true;
}

}  // namespace core
}  // namespace nuv
