#pragma once
// The host's function table of every suite it offers. Each table is one static object per suite
// type; the files that implement a suite fill its table's functions in their install function,
// which registerCatalogue calls.
#include "platform/sdk/SuiteList.h"

namespace host {
class Host;

template <typename S>
S& suiteTable()
{
    static S table;
    return table;
}

namespace text {
// The text engine's suites; also starts the engine afresh.
void installTextEngineSuites();
}  // namespace text

// Install functions of the suite implementations.
void installPluginSuites();
void installNotifierSuites();
void installBlendStyleSuite();
void installGroupSuite();
void installArtStyleSuite();
void installTransformArtSuite();
void installIsolationModeSuite();
void installMdMemorySuite();
void installMatchingArtSuite();
void installTextFrameSuite();
void installLayerSuite();
void installUIDSuites();
void installPathSuite();
void installExpandSuite();
void installDictionarySuites();
void installArraySuite();
void installPreferenceSuite();
void installLiveEffectSuite();
void installArtStyleParserSuite();
void installPlacedSuite();
void installRasterSuite();
void installMaskSuite();
void installMeshSuite();
void installATETextUtilSuite();
void installPathStyleSuite();

// Makes every suite of the list available on the host.
void registerCatalogue(Host& host);
}  // namespace host
