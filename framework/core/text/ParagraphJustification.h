#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Paragraph alignment, for the host's 0 to 6; grouped by hundreds (plain, justified with the last line so).
enum ParagraphJustification : int32_t {
    LeftParagraphJustification = 100,
    RightParagraphJustification = 110,
    CenterParagraphJustification = 120,
    FullLastLineLeftParagraphJustification = 200,
    FullLastLineRightParagraphJustification = 210,
    FullLastLineCenterParagraphJustification = 220,
    FullLastLineFullParagraphJustification = 300,
};

}  // namespace core
}  // namespace nuv
