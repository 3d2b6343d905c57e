#pragma once
// The product's globals record; adds nothing to the shared one.
#include "app/kvBaseGlobals.h"

class kvGlobals : public kvBaseGlobals {
public:
    kvGlobals();
    virtual ~kvGlobals();
};

extern kvGlobals kvg;
