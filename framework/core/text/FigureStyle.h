#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Figure (digit) style, for the host's 0 to 4.
enum FigureStyle : int32_t {
    DefaultFigureStyle = 10,
    TabularLiningFigureStyle = 20,
    ProportionalOldStyleFigureStyle = 30,
    ProportionalLiningFigureStyle = 40,
    TabularOldStyleFigureStyle = 50,
};

}  // namespace core
}  // namespace nuv
