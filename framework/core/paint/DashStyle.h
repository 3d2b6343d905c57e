#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// A stroke's dash pattern.
class DashStyle {
public:
    // Which fields of a dash style are known.
    class Map {
    public:
        explicit Map(bool known);
        virtual ~Map();

        bool lengths[6];
        bool count;
        bool offset;
    };

    DashStyle();
    virtual ~DashStyle();

    double lengths[6];  // dash and gap lengths, in order
    int16_t count;      // how many of `lengths` are in use
    double offset;      // distance into the pattern at which the dash starts
};

}  // namespace core
}  // namespace nuv
