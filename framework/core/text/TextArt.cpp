#include "framework/core/text/TextArt.h"

#include "framework/core/art/Art.h"

namespace nuv {
namespace core {

TextArt::TextArt(Art* art) : _art(art), _owns(false) {}

TextArt::~TextArt()
{
    if (_owns)
        delete _art;
}

}  // namespace core
}  // namespace nuv
