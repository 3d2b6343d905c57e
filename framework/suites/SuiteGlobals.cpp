/*
 * Defines the basic-suite pointer and, through the suite-list macros, one null pointer global per
 * host and ATE suite.
 */
#include "framework/suites/SuiteGlobals.h"

SPBasicSuite* sSPBasic = nullptr;

#define NUV_DEFINE_SUITE_GLOBAL(G, NAME, VERSION) G##Suite* __nuvplugin_s##G = nullptr;
#define NUV_DEFINE_ATE_SUITE_GLOBAL(G, NAME, VERSION) ATE::G##Suite* __nuvplugin_s##G = nullptr;
NUV_HOST_SUITES(NUV_DEFINE_SUITE_GLOBAL)
NUV_ATE_SUITES(NUV_DEFINE_ATE_SUITE_GLOBAL)
