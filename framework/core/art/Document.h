#pragma once
// The public handle on one host document, open or newly made: any document, not only the current
// one. Every Document for the same host handle shares one implementation through the document
// registry. Closing the host document empties no handle: exists() turns false and the operations
// that need the document do nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/art/DocumentColorModel.h"
#include "framework/core/art/RulerUnits.h"
#include "framework/core/geometry/Size.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {
class Document;
}
namespace core {

class ArtStyle;
class Document;
class Symbol;
class __IntDocData;
nuv::plugin::Document* __accessImpl(Document const& document);
Document __accessCtor(nuv::plugin::Document*& impl);

class Document {
public:
    // The settings of a new document.
    class Preset {
    public:
        enum ArtboardLayout : int32_t {
            ColumnLayout = 10,
            RowLayout = 20,
            RowRightToLeftLayout = 30,
            GridByRowLayout = 40,
            GridByColumnLayout = 50,
            GridByRowRightToLeftLayout = 60,
            GridByColumnRightToLeftLayout = 70,
        };
        enum RasterResolution : int32_t {
            ScreenRasterResolution = 10,
            MediumRasterResolution = 20,
            HighRasterResolution = 30,
        };
        // 0 for no grid; 10 to 80 the host's grids.
        enum TransparencyGrid : int32_t {
            NoTransparencyGrid = 0,
            LightTransparencyGrid = 10,
            MediumTransparencyGrid = 20,
            DarkTransparencyGrid = 30,
            RedTransparencyGrid = 40,
            OrangeTransparencyGrid = 50,
            GreenTransparencyGrid = 60,
            BlueTransparencyGrid = 70,
            PurpleTransparencyGrid = 80,
        };
        enum PreviewMode : int32_t {
            DefaultPreviewMode = 10,
            PixelPreviewMode = 20,
            OverprintPreviewMode = 30,
        };

        Preset();
        virtual ~Preset();

        std::string title;
        Size size;
        // 1 to 100.
        int32_t artboardCount;
        ArtboardLayout artboardLayout;
        double artboardSpacing;
        int32_t artboardRowsOrCols;
        DocumentColorModel colorModel;
        RulerUnits rulerUnits;
        RasterResolution rasterResolution;
        TransparencyGrid transparencyGrid;
        PreviewMode previewMode;
    };

    // Empty.
    Document();
    // The document of a host handle; null gives an empty document.
    explicit Document(AIDocumentHandle handle);
    // Adopts impl, or the implementation already registered for its handle (which then replaces
    // the caller's pointer). Null or without a handle: an empty document, impl left with the caller.
    explicit Document(nuv::plugin::Document*& impl);
    // A new host document from the preset; empty when the host makes none.
    Document(Preset const& preset, bool showDialog);
    // A new host document from the host's preset of that name; empty when the host makes none.
    Document(std::string const& name, bool showDialog);
    Document(Document const& other);
    virtual ~Document();

    virtual Document& operator=(Document const& other);
    virtual AIDocumentHandle aiDocumentHandle() const;
    virtual bool isEmpty() const;
    // These do nothing for an empty document or one the host no longer has.
    virtual void save();
    virtual void close();
    virtual void activate();
    virtual void print(bool showDialog);
    // "" for an empty document, one the host no longer has, or one never saved.
    virtual std::string url() const;
    virtual bool exists() const;
    virtual bool operator==(Document const& other) const;
    virtual bool operator!=(Document const& other) const;

    // 0 for an empty document or a host error; the lookups answer new objects owned by the
    // caller, null outside the counts.
    uint32_t symbolDefCount() const;
    std::unique_ptr<Symbol> symbolDefAtIndex(uint32_t index) const;
    uint32_t artStyleCount() const;
    std::unique_ptr<ArtStyle> artStyleAtIndex(uint32_t index) const;

    // The shared implementation, or null when empty.
    nuv::plugin::Document* __impl() const;

private:
    __IntDocData* __data;
};

}  // namespace core
}  // namespace nuv
