#pragma once
// The host's "AI Paint Style Suite": its colour picker (see ColorPicker.h).
namespace host {

void installPaintStyleSuite();

}  // namespace host
