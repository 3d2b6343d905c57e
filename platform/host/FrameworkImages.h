#pragma once
// The pictures that every plug-in built on the framework carries as 'PNGI' resources: the alert
// icon (150 light, 151 dark), the slider knob (153, 154), the checkbox boxes (155 to 160), the
// radio-button marks (161 to 166), the panel's default tab icons (2501 to 2503) and the stock
// cursors (2505 to 2657). Small grey PNGs made here; each id up to 2503 has its own size so that a
// test can tell which one was loaded, the cursors are all 24 x 24.
#include <string>
#include <vector>

namespace host {

struct FrameworkImage {
    int id;
    int width;
    int height;
};

std::vector<FrameworkImage> const& frameworkImages();
// A valid greyscale PNG of the size, every pixel of the grey level.
std::string makePNG(int width, int height, unsigned char grey);

}  // namespace host
