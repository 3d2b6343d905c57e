#include "framework/core/art/RasterArt.h"

namespace nuv {
namespace core {

RasterArt::RasterArt(Art* art) : _art(art) {}

RasterArt::~RasterArt() {}

}  // namespace core
}  // namespace nuv
