#pragma once

namespace nuv {
namespace core {

// How a path is filled. The fill colour joins this record together with the art colour class.
class FillStyle {
public:
    // Which fields of a fill style are known.
    class Map {
    public:
        explicit Map(bool known);
        virtual ~Map();

        bool color;
        bool overprint;
    };

    FillStyle();
    virtual ~FillStyle();

    bool overprint;
};

}  // namespace core
}  // namespace nuv
