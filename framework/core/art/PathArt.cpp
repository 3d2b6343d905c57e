#include "framework/core/art/PathArt.h"

namespace nuv {
namespace core {

PathArt::PathArt(Art* art) : _art(art) {}

PathArt::~PathArt() {}

}  // namespace core
}  // namespace nuv
