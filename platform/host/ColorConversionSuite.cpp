/*
 * Converts colour samples between gray, RGB, CMYK and Lab by way of RGB in the range 0 to 1.
 * samplesToRGB takes the source space to RGB, the suite call clamps that RGB and notes whether it
 * fitted, and rgbToSamples writes the destination space. Lab goes through XYZ with the D65 white
 * and the sRGB matrices and transfer curve, while gray and CMYK use simple device formulas. Equal
 * source and destination spaces are a plain copy.
 */
#include "platform/host/ColorConversionSuite.h"

#include <algorithm>
#include <cmath>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIColorConversionSuite.h"

namespace host {

namespace {

// D65 white point.
const double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

// The sRGB transfer curve: a straight segment near black (below 0.04045 encoded, 0.0031308 linear)
// and a 2.4 power above it.
double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double fromLinear(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055; }
// The CIE Lab f function; the threshold 216/24389 and slope 24389/27 join its two pieces without a
// jump, and labFInv undoes it.
double labF(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }
double labFInv(double t) { return t * t * t > 216.0 / 24389.0 ? t * t * t : (116.0 * t - 16.0) / (24389.0 / 27.0); }

void labToRGB(const float* lab, double rgb[3])
{
    double fy = (lab[0] + 16.0) / 116.0;
    double fx = fy + lab[1] / 500.0;
    double fz = fy - lab[2] / 200.0;
    double x = kXn * labFInv(fx), y = kYn * labFInv(fy), z = kZn * labFInv(fz);
    double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    // Negative linear values are raised to 0 before encoding, since a fractional power of a
    // negative number is NaN; values above 1 pass through so the caller can see they are out of
    // gamut.
    rgb[0] = fromLinear(std::max(0.0, r));
    rgb[1] = fromLinear(std::max(0.0, g));
    rgb[2] = fromLinear(std::max(0.0, b));
}

void rgbToLab(const double rgb[3], float* lab)
{
    double r = toLinear(rgb[0]), g = toLinear(rgb[1]), b = toLinear(rgb[2]);
    double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / kXn;
    double y = (0.2126729 * r + 0.7151522 * g + 0.0721750 * b) / kYn;
    double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / kZn;
    double fx = labF(x), fy = labF(y), fz = labF(z);
    lab[0] = (float)(116.0 * fy - 16.0);
    lab[1] = (float)(500.0 * (fx - fy));
    lab[2] = (float)(200.0 * (fy - fz));
}

// The count of samples in each space; 0 marks any other space, which the suite call rejects.
int componentsOf(int space)
{
    switch (space) {
    case kAIMonoColorSpace:
        return 1;
    case kAIRGBColorSpace:
    case kAILabColorSpace:
        return 3;
    case kAICMYKColorSpace:
        return 4;
    default:
        return 0;
    }
}

AIErr ccConvertSampleColor(AIColorConversionSpaceValue srcSpace, const AISampleComponent* srcColor,
                           AIColorConversionSpaceValue dstSpace, AISampleComponent* dstColor,
                           AIColorConvertOptions, ASBoolean* inGamut)
{
    if (HostDocument* d = HostDocument::current())
        d->noteCall("ConvertSampleColor");
    // Both spaces are checked here, so the false answers of samplesToRGB and rgbToSamples can be
    // ignored below.
    if (!srcColor || !dstColor || !componentsOf(srcSpace) || !componentsOf(dstSpace))
        return kSPBadParameterError;
    if (srcSpace == dstSpace) {
        std::copy(srcColor, srcColor + componentsOf(srcSpace), dstColor);
        if (inGamut)
            *inGamut = true;
        return kNoErr;
    }
    double rgb[3];
    samplesToRGB(srcSpace, srcColor, rgb);
    bool fits = true;
    // A saturated Lab colour can give a channel above 1; it is clamped to 1 and inGamut answers
    // false.
    for (double& c : rgb) {
        if (c < 0.0 || c > 1.0)
            fits = false;
        c = std::min(1.0, std::max(0.0, c));
    }
    rgbToSamples(dstSpace, rgb, dstColor);
    if (inGamut)
        *inGamut = fits;
    return kNoErr;
}

}  // namespace

bool samplesToRGB(int space, const float* in, double rgb[3])
{
    switch (space) {
    case kAIMonoColorSpace:
        rgb[0] = rgb[1] = rgb[2] = in[0];
        return true;
    case kAIRGBColorSpace:
        for (int i = 0; i < 3; ++i)
            rgb[i] = in[i];
        return true;
    case kAICMYKColorSpace:
        // Each channel is (1 - ink) times (1 - K): C 0.5 with K 0.2 gives R = 0.5 × 0.8 = 0.4.
        for (int i = 0; i < 3; ++i)
            rgb[i] = (1.0 - in[i]) * (1.0 - in[3]);
        return true;
    case kAILabColorSpace:
        labToRGB(in, rgb);
        return true;
    default:
        return false;
    }
}

bool rgbToSamples(int space, const double rgb[3], float* out)
{
    switch (space) {
    case kAIMonoColorSpace:
        // Gray is the weighted sum of the channels with Rec. 601 luma weights.
        out[0] = (float)(0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]);
        return true;
    case kAIRGBColorSpace:
        for (int i = 0; i < 3; ++i)
            out[i] = (float)rgb[i];
        return true;
    case kAICMYKColorSpace: {
        // K is 1 minus the brightest channel: RGB (0.4, 0.8, 0.8) gives K 0.2, C (1 - 0.4 - 0.2) /
        // 0.8 = 0.5, and M and Y 0; pure black gives K 1 and C, M and Y 0 with no division by
        // zero.
        double k = 1.0 - std::max(rgb[0], std::max(rgb[1], rgb[2]));
        out[3] = (float)k;
        for (int i = 0; i < 3; ++i)
            out[i] = k >= 1.0 ? 0.0f : (float)((1.0 - rgb[i] - k) / (1.0 - k));
        return true;
    }
    case kAILabColorSpace:
        rgbToLab(rgb, out);
        return true;
    default:
        return false;
    }
}

void installColorConversionSuite()
{
    AIColorConversionSuite& s = suiteTable<AIColorConversionSuite>();
    s.ConvertSampleColor = ccConvertSampleColor;
}

}  // namespace host
