#pragma once
// One pointer global per host suite, null until the suite is acquired, and the basic suite.
#include "platform/sdk/SPBasic.h"
#include "platform/sdk/SuiteList.h"

extern SPBasicSuite* sSPBasic;

#define NUV_DECLARE_SUITE_GLOBAL(G, NAME, VERSION) extern G##Suite* __nuvplugin_s##G;
#define NUV_DECLARE_ATE_SUITE_GLOBAL(G, NAME, VERSION) extern ATE::G##Suite* __nuvplugin_s##G;
NUV_HOST_SUITES(NUV_DECLARE_SUITE_GLOBAL)
NUV_ATE_SUITES(NUV_DECLARE_ATE_SUITE_GLOBAL)
#undef NUV_DECLARE_SUITE_GLOBAL
#undef NUV_DECLARE_ATE_SUITE_GLOBAL
