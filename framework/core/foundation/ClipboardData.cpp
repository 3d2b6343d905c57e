/*
 * Keeps the clipboard value in a heap Data record that each object owns alone. Copying allocates a
 * new record, assignment overwrites the existing record in place, and the destructor deletes it.
 */
#include "framework/core/foundation/ClipboardData.h"

namespace nuv {
namespace core {

ClipboardData::ClipboardData() : _data(new Data{NoDataType, std::string()}) {}

ClipboardData::ClipboardData(std::string const& text) : _data(new Data{StringDataType, text}) {}

ClipboardData::ClipboardData(ClipboardData const& other) : _data(new Data(*other._data)) {}

ClipboardData::~ClipboardData() { delete _data; }

ClipboardData& ClipboardData::operator=(ClipboardData const& other)
{
    if (this != &other)
        *_data = *other._data;
    return *this;
}

bool ClipboardData::operator==(ClipboardData const& other) const
{
    // Both sides must hold text, so two empty values are unequal, and an empty value is even
    // unequal to itself.
    return _data->dataType == StringDataType && other._data->dataType == StringDataType &&
           _data->stringData == other._data->stringData;
}

bool ClipboardData::operator!=(ClipboardData const& other) const { return !(*this == other); }

ClipboardData::DataType ClipboardData::dataType() const { return _data ? _data->dataType : NoDataType; }

std::string ClipboardData::stringData() const
{
    return _data && _data->dataType == StringDataType ? _data->stringData : std::string();
}

void ClipboardData::setStringData(std::string const& text)
{
    // Setting text also turns a value that held nothing into StringDataType.
    _data->dataType = StringDataType;
    _data->stringData = text;
}

}  // namespace core
}  // namespace nuv
