#pragma once
// The raster facet of a public Art: a raster image, its file, matrix, bounds and description,
// its overprint and colorization. It points back at its art without owning it and lives as long
// as that art. Art that is empty, disposed or no longer valid reaches no host call: getters
// answer their defaults and setters do nothing.
#include <string>

#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/geometry/Size.h"
#include "framework/core/geometry/TransformMatrix.h"

namespace nuv {
namespace core {

class Art;

class RasterArt {
public:
    enum Flags : int {
        MaskImageRasterFlag = 0x1,
        InvertBitsRasterFlag = 0x2,
        GraySubtractiveRasterFlag = 0x4,
    };

    // The low four bits name the space; 0x10 adds an alpha channel. 0xFF is an unknown space.
    enum ColorSpace : int {
        GrayColorSpace = 1,
        RGBColorSpace = 2,
        CMYKColorSpace = 3,
        LabColorSpace = 4,
        SeparationColorSpace = 5,
        NChannelColorSpace = 6,
        IndexedColorSpace = 7,
        AlphaGrayColorSpace = 0x11,
        AlphaRGBColorSpace = 0x12,
        AlphaCMYKColorSpace = 0x13,
        AlphaLabColorSpace = 0x14,
        AlphaSeparationColorSpace = 0x15,
        AlphaNChannelColorSpace = 0x16,
        AlphaIndexedColorSpace = 0x17,
    };

    // A raster image's description.
    class Record {
    public:
        Record();
        Record(Flags flags, Size const& size, short bitsPerPixel, int byteWidth, ColorSpace colorSpace,
               ColorSpace sourceColorSpace);
        Record(Record const& other);
        virtual ~Record();

        Record& operator=(Record const& other);
        bool operator==(Record const& other) const;
        bool operator!=(Record const& other) const;

        Flags flags;
        // Width and height in pixels.
        Size size;
        short bitsPerPixel;
        // Bytes per row.
        int byteWidth;
        ColorSpace colorSpace;
        // The space the image had before it was converted.
        ColorSpace sourceColorSpace;
    };

    explicit RasterArt(Art* art);
    ~RasterArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

    std::string filePath() const;
    // Only a path where a file or folder exists is set.
    void setFilePath(std::string const& path);
    TransformMatrix matrix() const;
    void setMatrix(TransformMatrix const& m);
    ArtboardRect bounds() const;
    void setBounds(ArtboardRect const& r);
    Record info() const;
    void setInfo(Record const& r);
    bool overprint() const;
    void setOverprint(bool on);
    // Whether the image is colorized; second takes the host's second flag about it.
    bool colorized(bool& second) const;
    void clearColorization();

private:
    RasterArt(RasterArt const&);
    RasterArt& operator=(RasterArt const&);

    Art* _art;
};

inline RasterArt::Flags operator|(RasterArt::Flags a, RasterArt::Flags b) { return RasterArt::Flags(int(a) | int(b)); }
inline RasterArt::Flags& operator|=(RasterArt::Flags& a, RasterArt::Flags b) { return a = a | b; }

}  // namespace core
}  // namespace nuv
