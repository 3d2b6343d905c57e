/*
 * Gives images a size and content from raw bytes, and turns each draw call into one image item
 * recorded on the current graphics context. initWithData tries a PNG header first, then a
 * serialised display list kept as shared content. Every draw variant ends in the
 * respectFlipped_hints form, which widens a zero source rect to the whole image.
 */
#include "platform/appkit/NSImage.h"

#include <cstring>

#include "platform/appkit/NSData.h"
#include "platform/appkit/NSGraphicsContext.h"

namespace {

// Reads four bytes most significant first, the order PNG uses for its lengths and sizes.
uint32_t bigEndian32(const unsigned char* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

// The signature, then the IHDR chunk first with a non-zero width and height.
bool pngSize(std::string const& bytes, NSSize* size)
{
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes is the least that holds the 8-byte signature, the 4-byte chunk length, the 4-byte
    // type, the 13 bytes of IHDR data and its 4-byte CRC.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), sig, 8) != 0)
        return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // The first chunk must be IHDR with length 13; width and height follow its type at offsets 16
    // and 20.
    if (bigEndian32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
    // Zero sizes and anything above 2^31−1 are refused.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff)
        return false;
    *size = NSMakeSize(w, h);
    return true;
}

}  // namespace

NSImage* NSImage::initWithSize(NSSize size)
{
    if (!NSObject::init())
        return nullptr;
    _size = size;
    return this;
}

NSImage* NSImage::initWithData(NSData* data)
{
    if (!NSObject::init())
        return nullptr;
    if (data && data->length()) {
        std::string bytes(static_cast<const char*>(data->bytes()), data->length());
        NSSize size;
        if (pngSize(bytes, &size)) {
            _size = size;
            return this;
        }
        // Bytes that are not a PNG are tried as a display list, whose bounds give the size and
        // which content() then hands out for replay.
        auto list = std::make_shared<nuvappkit::DisplayList>();
        NSRect bounds;
        if (nuvappkit::parseDisplayList(bytes, list.get(), &bounds)) {
            _size = bounds.size;
            _content = list;
            return this;
        }
    }
    // On failure the half-made object is released, so callers must use only the returned pointer.
    release();
    return nullptr;
}

bool NSImage::setName(std::string const& name)
{
    _name = name;
    return true;
}

void NSImage::drawInRect_fromRect_operation_fraction_respectFlipped_hints(NSRect rect, NSRect fromRect,
                                                                          NSCompositingOperation op, CGFloat fraction,
                                                                          bool respectFlipped, NSDictionary*)
{
    // With no current context nothing is recorded.
    NSGraphicsContext* c = NSGraphicsContext::currentContext();
    if (!c)
        return;
    nuvappkit::DisplayItem it;
    it.kind = nuvappkit::DisplayItem::Image;
    it.rect = rect;
    // A zero source rect becomes the whole image, e.g. a 40×20 image gives (0, 0, 40, 20).
    it.fromRect = NSEqualRects(fromRect, NSZeroRect) ? NSMakeRect(0, 0, _size.width, _size.height) : fromRect;
    it.operation = (int)op;
    it.fraction = fraction;
    it.flipped = respectFlipped;
    it.name = _name;
    it.content = _content;
    c->record(it);
}

void NSImage::drawInRect_fromRect_operation_fraction(NSRect rect, NSRect fromRect, NSCompositingOperation op,
                                                     CGFloat fraction)
{
    drawInRect_fromRect_operation_fraction_respectFlipped_hints(rect, fromRect, op, fraction, false, nullptr);
}

void NSImage::drawAtPoint_fromRect_operation_fraction(NSPoint point, NSRect fromRect, NSCompositingOperation op,
                                                      CGFloat fraction)
{
    // The drawn size follows the source rect, or the whole image when it is zero: a 40×20 image at
    // (5, 5) is drawn into (5, 5, 40, 20).
    NSSize s = NSEqualRects(fromRect, NSZeroRect) ? _size : fromRect.size;
    drawInRect_fromRect_operation_fraction(NSMakeRect(point.x, point.y, s.width, s.height), fromRect, op, fraction);
}

void NSImage::drawInRect(NSRect rect)
{
    drawInRect_fromRect_operation_fraction(rect, NSZeroRect, NSCompositingOperationSourceOver, 1.0);
}
