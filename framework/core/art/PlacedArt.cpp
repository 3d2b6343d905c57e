#include "framework/core/art/PlacedArt.h"

namespace nuv {
namespace core {

PlacedArt::PlacedArt(Art* art) : _art(art) {}

PlacedArt::~PlacedArt() {}

}  // namespace core
}  // namespace nuv
