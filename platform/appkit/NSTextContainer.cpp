#include "platform/appkit/NSTextContainer.h"
