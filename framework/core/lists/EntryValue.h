#pragma once
// The value of one cell of a column or tree entry: a text or a picture given by its ten image ids.
// The kind is fixed by the constructor and changes only by assignment.
#include <string>

#include "framework/core/controls/ImageIDs.h"

namespace nuv {
namespace core {

class EntryValue {
public:
    enum Type {
        StringValueType = 10,
        ImageIDsValueType = 20,
    };

    // A text; all ids 0.
    explicit EntryValue(std::string const& text);
    // A picture; the text empty.
    explicit EntryValue(ImageIDs const& ids);
    EntryValue(EntryValue const& other);
    ~EntryValue();
    EntryValue& operator=(EntryValue const& other);

    Type type() const;
    std::string stringValue() const;
    ImageIDs imageIDs() const;
    // False, with nothing changed, on a value of the other kind.
    bool setStringValue(std::string const& text);
    bool setImageIDs(ImageIDs const& ids);

    bool operator==(EntryValue const& other) const;
    bool operator!=(EntryValue const& other) const;

private:
    int __type;
    std::string __stringValue;
    ImageIDs __imageIDs;
};

}  // namespace core
}  // namespace nuv
