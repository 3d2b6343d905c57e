/*
 * Declares the array preference, an ordered list over a persistent array whose elements are
 * reached by unsigned index. Elements can be handled as generic PrefData through element, push,
 * pop, insert and remove, or through typed getters that fill a preference object the caller
 * supplies. Each value kind has a plain getter and a get-or-create partner that takes the value to
 * store when the slot has none. Every operation reports success as a bool and passes its result
 * back through an out-parameter.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/prefs/ArtboardPointPref.h"
#include "framework/core/prefs/ArtboardRectPref.h"
#include "framework/core/prefs/ArtColorPref.h"
#include "framework/core/prefs/BoolPref.h"
#include "framework/core/prefs/ColorPref.h"
#include "framework/core/prefs/DashStyleMapPref.h"
#include "framework/core/prefs/DashStylePref.h"
#include "framework/core/prefs/FillStyleMapPref.h"
#include "framework/core/prefs/FillStylePref.h"
#include "framework/core/prefs/FontPref.h"
#include "framework/core/prefs/NumberPref.h"
#include "framework/core/prefs/PathStyleMapPref.h"
#include "framework/core/prefs/PathStylePref.h"
#include "framework/core/prefs/PointPref.h"
#include "framework/core/prefs/PrefData.h"
#include "framework/core/prefs/RectPref.h"
#include "framework/core/prefs/SizePref.h"
#include "framework/core/prefs/StringPref.h"
#include "framework/core/prefs/StrokeStyleMapPref.h"
#include "framework/core/prefs/StrokeStylePref.h"
#include "framework/core/prefs/TransformMatrixPref.h"

namespace nuv {
namespace core {

// Only a forward declaration is needed, because this interface names DictionaryPref solely through
// reference parameters, which do not require the complete type.
class DictionaryPref;

// A preference value holding an ordered list of values over a persistent array. Elements come
// back as typed public values that share the element's node, so they can be changed in place.
class ArrayPref : public PrefData {
public:
    ArrayPref();
    // The elements' nodes are taken into the new array, not copied; null and empty ones are skipped.
    ArrayPref(std::vector<PrefData*> const* elements, std::string const& key);
    ArrayPref(ArrayPref const& other);
    virtual ~ArrayPref();

    using PrefData::operator=;
    // Returns a heap object typed as the base class, so code holding only a PrefData can duplicate
    // an array without knowing its concrete type.
    virtual PrefData* clone() const;
    // The using-declaration above keeps the inherited PrefData assignments visible; without it,
    // this declaration would hide them. Assigning one ArrayPref to another picks this overload,
    // and other PrefData sources still reach the base ones.
    virtual ArrayPref& operator=(ArrayPref const& other);
    virtual unsigned int count() const;
    // The element comes back as a unique_ptr, so the caller owns the wrapper it receives. The bool
    // says whether one was produced for that index.
    virtual bool element(unsigned int index, std::unique_ptr<PrefData>& value) const;
    virtual bool pushElement(PrefData const& value);
    // The removed last element is handed back through value, under the same ownership as element
    // gives.
    virtual bool popElement(std::unique_ptr<PrefData>& value);
    virtual bool insertElement(unsigned int index, PrefData const& value);
    // Removes the element at index and hands it back through value, like popElement does for the
    // last element.
    virtual bool removeElement(unsigned int index, std::unique_ptr<PrefData>& value);
    virtual void clear();

    // A get-or-create answers false, out unchanged, when its new value could not be stored.
    virtual bool getArrayElement(unsigned int index, ArrayPref& value) const;
    // Takes an element list in the same form as the constructor, used to build the nested array
    // when the slot must be created.
    virtual bool getOrCreateArrayElement(unsigned int index, std::vector<PrefData*> const* elements, ArrayPref& value);
    virtual bool getArtboardPointElement(unsigned int index, ArtboardPointPref& value) const;
    virtual bool getOrCreateArtboardPointElement(unsigned int index, ArtboardPoint const& defaultValue, ArtboardPointPref& value);
    virtual bool getArtboardRectElement(unsigned int index, ArtboardRectPref& value) const;
    virtual bool getOrCreateArtboardRectElement(unsigned int index, ArtboardRect const& defaultValue, ArtboardRectPref& value);
    virtual bool getArtColorElement(unsigned int index, ArtColorPref& value) const;
    virtual bool getOrCreateArtColorElement(unsigned int index, ArtColor const& defaultValue, ArtColorPref& value);
    virtual bool getBoolElement(unsigned int index, BoolPref& value) const;
    virtual bool getOrCreateBoolElement(unsigned int index, bool defaultValue, BoolPref& value);
    virtual bool getColorElement(unsigned int index, ColorPref& value) const;
    virtual bool getOrCreateColorElement(unsigned int index, Color const& defaultValue, ColorPref& value);
    // Unlike most getters, this one is declared non-const. The same holds for the fill, path and
    // stroke style getters and for all four map getters, so none of them can be called on a const
    // ArrayPref.
    virtual bool getDashStyleElement(unsigned int index, DashStylePref& value);
    virtual bool getOrCreateDashStyleElement(unsigned int index, DashStyle const& defaultValue, DashStylePref& value);
    virtual bool getDashStyleMapElement(unsigned int index, DashStyleMapPref& value);
    virtual bool getOrCreateDashStyleMapElement(unsigned int index, DashStyle::Map const& defaultValue, DashStyleMapPref& value);
    virtual bool getDictElement(unsigned int index, DictionaryPref& value) const;
    virtual bool getOrCreateDictElement(unsigned int index, std::vector<PrefData*> const* members, DictionaryPref& value);
    virtual bool getFillStyleElement(unsigned int index, FillStylePref& value);
    virtual bool getOrCreateFillStyleElement(unsigned int index, FillStyle const& defaultValue, FillStylePref& value);
    virtual bool getFillStyleMapElement(unsigned int index, FillStyleMapPref& value);
    virtual bool getOrCreateFillStyleMapElement(unsigned int index, FillStyle::Map const& defaultValue, FillStyleMapPref& value);
    virtual bool getFontElement(unsigned int index, FontPref& value) const;
    // A font slot is created from a face and a separate point size rather than from one value.
    virtual bool getOrCreateFontElement(unsigned int index, Font const& font, double size, FontPref& value);
    virtual bool getTransformMatrixElement(unsigned int index, TransformMatrixPref& value) const;
    virtual bool getOrCreateTransformMatrixElement(unsigned int index, TransformMatrix const& defaultValue, TransformMatrixPref& value);
    virtual bool getNumberElement(unsigned int index, NumberPref& value) const;
    // Both this and the float creator fill a NumberPref, and getNumberElement reads either kind
    // back.
    virtual bool getOrCreateIntElement(unsigned int index, long long defaultValue, NumberPref& value);
    virtual bool getOrCreateFloatElement(unsigned int index, double defaultValue, NumberPref& value);
    virtual bool getPathStyleElement(unsigned int index, PathStylePref& value);
    virtual bool getOrCreatePathStyleElement(unsigned int index, PathStyle const& defaultValue, PathStylePref& value);
    virtual bool getPathStyleMapElement(unsigned int index, PathStyleMapPref& value);
    virtual bool getOrCreatePathStyleMapElement(unsigned int index, PathStyle::Map const& defaultValue, PathStyleMapPref& value);
    virtual bool getPointElement(unsigned int index, PointPref& value) const;
    virtual bool getOrCreatePointElement(unsigned int index, Point const& defaultValue, PointPref& value);
    virtual bool getRectElement(unsigned int index, RectPref& value) const;
    virtual bool getOrCreateRectElement(unsigned int index, Rect const& defaultValue, RectPref& value);
    virtual bool getSizeElement(unsigned int index, SizePref& value) const;
    virtual bool getOrCreateSizeElement(unsigned int index, Size const& defaultValue, SizePref& value);
    virtual bool getStringElement(unsigned int index, StringPref& value) const;
    virtual bool getOrCreateStringElement(unsigned int index, std::string const& defaultValue, StringPref& value);
    virtual bool getStrokeStyleElement(unsigned int index, StrokeStylePref& value);
    virtual bool getOrCreateStrokeStyleElement(unsigned int index, StrokeStyle const& defaultValue, StrokeStylePref& value);
    virtual bool getStrokeStyleMapElement(unsigned int index, StrokeStyleMapPref& value);
    virtual bool getOrCreateStrokeStyleMapElement(unsigned int index, StrokeStyle::Map const& defaultValue, StrokeStyleMapPref& value);
};

}  // namespace core
}  // namespace nuv
