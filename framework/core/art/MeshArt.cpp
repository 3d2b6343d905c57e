#include "framework/core/art/MeshArt.h"

namespace nuv {
namespace core {

MeshArt::MeshArt(Art* art) : _art(art) {}

MeshArt::~MeshArt() {}

}  // namespace core
}  // namespace nuv
