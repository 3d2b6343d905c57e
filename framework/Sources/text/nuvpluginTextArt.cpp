#include "framework/Sources/text/nuvpluginTextArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

TextArt::TextArt(Art* art, bool owns) : _art(art), _owns(owns) { acquireSuite<AITextFrameSuite>(); }

TextArt::~TextArt()
{
    if (_owns)
        delete _art;
}

}  // namespace plugin
}  // namespace nuv
