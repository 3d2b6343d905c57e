#pragma once
// What the clipboard holds, as far as the framework reads and writes it: nothing, or text.
#include <cstdint>
#include <string>

namespace nuv {
namespace core {

class ClipboardData {
public:
    enum DataType : int32_t {
        NoDataType = 0,
        StringDataType = 10,
    };

    ClipboardData();
    explicit ClipboardData(std::string const& text);
    ClipboardData(ClipboardData const& other);
    virtual ~ClipboardData();

    ClipboardData& operator=(ClipboardData const& other);
    // Equal only when both hold text and the texts match byte for byte.
    bool operator==(ClipboardData const& other) const;
    bool operator!=(ClipboardData const& other) const;

    DataType dataType() const;
    // The text, or "" when the value holds none.
    std::string stringData() const;
    void setStringData(std::string const& text);

private:
    struct Data {
        DataType dataType;
        std::string stringData;
    };
    Data* _data;
};

}  // namespace core
}  // namespace nuv
