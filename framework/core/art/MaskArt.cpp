#include "framework/core/art/MaskArt.h"

namespace nuv {
namespace core {

MaskArt::MaskArt(Art* art) : _art(art) {}

MaskArt::~MaskArt() {}

}  // namespace core
}  // namespace nuv
