/*
 * Sets up a dash style with all lengths, the count and the offset at zero. Its map marks every
 * field known or unknown with one flag.
 */
#include "framework/core/paint/DashStyle.h"

namespace nuv {
namespace core {

DashStyle::Map::Map(bool known) : count(known), offset(known)
{
    for (bool& flag : lengths)
        flag = known;
}

DashStyle::Map::~Map() {}

DashStyle::DashStyle() : count(0), offset(0.0)
{
    for (double& length : lengths)
        length = 0.0;
}

DashStyle::~DashStyle() {}

}  // namespace core
}  // namespace nuv
