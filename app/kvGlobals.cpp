/*
 * Defines kvg, the product's single globals record, built on kvBaseGlobals.
 */
#include "app/kvGlobals.h"

kvGlobals kvg;

kvGlobals::kvGlobals() : kvBaseGlobals() {}

kvGlobals::~kvGlobals() {}
