#pragma once
// Host values that describe art: its type, its user attribute bits and paint orders.
#include <cstdint>

// A host art object; the plug-in only ever holds its handle.
struct ArtObject;
typedef ArtObject* AIArtHandle;

// An art style of a document.
struct _t_AIArtStyle;
typedef _t_AIArtStyle* AIArtStyleHandle;

// Art type codes; the art suite answers them in 16 bits. Codes 4, 5, 6 and 8 have no use here.
typedef int16_t AIArtType;
enum : AIArtType {
    kArtTypeUnknown = 0,
    kArtTypeGroup = 1,
    kArtTypePath = 2,
    kArtTypeCompoundPath = 3,
    kArtTypePlaced = 7,
    kArtTypeRaster = 9,
    kArtTypePluginGroup = 10,
    kArtTypeMesh = 11,
    kArtTypeTextFrame = 12,
    kArtTypeSymbol = 13,
    kArtTypeForeign = 14,
    kArtTypeLegacyText = 15,
    // In a list of art to match: art of any type.
    kArtTypeAny = -1,
};

// Art user attribute bits. The "match" bits only steer matching-art queries.
typedef int32_t AIArtUserAttr;
enum : AIArtUserAttr {
    kArtAttrSelected = 0x1,
    kArtAttrLocked = 0x2,
    kArtAttrHidden = 0x4,
    kArtAttrFullySelected = 0x8,
    kArtAttrExpanded = 0x10,
    kArtAttrTargeted = 0x20,
    kArtAttrMatchSelectedTopLevelGroups = 0x40,
    kArtAttrMatchSelectedLeaves = 0x80,
    kArtAttrMatchSelectedTopLevelWithPaint = 0x100,
    kArtAttrSimpleStyle = 0x200,
    kArtAttrActiveStyle = 0x400,
    kArtAttrPartOfCompound = 0x800,
    kArtAttrClipMask = 0x1000,
    kArtAttrMatchDictionaryArt = 0x2000,
    kArtAttrMatchInGraphs = 0x4000,
    kArtAttrMatchInResultGroups = 0x8000,
    kArtAttrTextWrap = 0x10000,
    kArtAttrMatchTextPaths = 0x20000,
    kArtAttrStyleDirty = 0x40000,
    kArtAttrMatchNotIntoPluginGroups = 0x80000,
};

// Where new or moved art goes relative to a reference art object.
typedef int32_t AIPaintOrder;
enum : AIPaintOrder {
    kPaintOrderAbove = 1,
    kPaintOrderBelow = 2,
    kPaintOrderInsideOnTop = 3,
    kPaintOrderInsideOnBottom = 4,
    kPaintOrderAboveAll = 5,
    kPaintOrderBelowAll = 6,
};
