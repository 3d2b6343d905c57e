/*
 * Implements a cell value of two kinds. The type tag set by a constructor decides which stored
 * field counts, the setters refuse the other kind, and equality compares only the field of the
 * kind both values share.
 */
#include "framework/core/lists/EntryValue.h"

namespace nuv {
namespace core {

EntryValue::EntryValue(std::string const& text) : __type(StringValueType), __stringValue(text), __imageIDs() {}

EntryValue::EntryValue(ImageIDs const& ids) : __type(ImageIDsValueType), __stringValue(), __imageIDs(ids) {}

EntryValue::EntryValue(EntryValue const& other)
    : __type(other.__type), __stringValue(other.__stringValue), __imageIDs(other.__imageIDs)
{
}

EntryValue::~EntryValue() {}

EntryValue& EntryValue::operator=(EntryValue const& other)
{
    if (&other == this)
        return *this;
    __type = other.__type;
    __stringValue = other.__stringValue;
    __imageIDs = other.__imageIDs;
    return *this;
}

EntryValue::Type EntryValue::type() const { return Type(__type); }

std::string EntryValue::stringValue() const { return __stringValue; }

ImageIDs EntryValue::imageIDs() const { return __imageIDs; }

// The tag is left alone, so a picture value stays a picture and its text stays empty.
bool EntryValue::setStringValue(std::string const& text)
{
    if (__type != StringValueType)
        return false;
    __stringValue = text;
    return true;
}

bool EntryValue::setImageIDs(ImageIDs const& ids)
{
    if (__type != ImageIDsValueType)
        return false;
    __imageIDs = ids;
    return true;
}

// An empty text and a picture compare unequal: the kinds differ, so neither field is looked at.
bool EntryValue::operator==(EntryValue const& other) const
{
    if (__type != other.__type)
        return false;
    if (__type == StringValueType)
        return __stringValue == other.__stringValue;
    if (__type == ImageIDsValueType)
        return __imageIDs == other.__imageIDs;
    // Reached only with a tag matching neither kind; such values never compare equal, not even to
    // themselves.
    return false;
}

bool EntryValue::operator!=(EntryValue const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
