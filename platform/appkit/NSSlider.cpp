#include "platform/appkit/NSSlider.h"
