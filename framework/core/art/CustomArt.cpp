#include "framework/core/art/CustomArt.h"

namespace nuv {
namespace core {

CustomArt::CustomArt(Art* art) : _art(art) {}

CustomArt::~CustomArt() {}

}  // namespace core
}  // namespace nuv
