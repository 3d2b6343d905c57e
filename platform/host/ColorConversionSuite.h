#pragma once
// The host's "AI Color Conversion Suite": device conversions between gray, RGB, CMYK and Lab (sRGB, D65).

namespace host {

void installColorConversionSuite();

// The conversions themselves, for the host's own use: RGB from samples of a space and back.
// Answer false when the space is not known.
bool samplesToRGB(int space, const float* in, double rgb[3]);
bool rgbToSamples(int space, const double rgb[3], float* out);

}  // namespace host
