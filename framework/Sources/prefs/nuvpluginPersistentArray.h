/*
 * Declares PersistentArray, a PersistentData subclass holding an ordered list whose elements are
 * themselves PersistentData. It has a typed get/getOrCreate pair for each of its value types.
 * Forward declarations keep the element types' headers out of this one.
 */
#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/Sources/paint/nuvpluginColor.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class PersistentArtboardPoint;
class PersistentArtboardRect;
class PersistentArtColor;
class PersistentColor;
class PersistentBool;
class Font;
class PersistentFont;
class PersistentMatrix;
class PersistentPoint;
class PersistentRect;
class PersistentSize;
class PersistentDictionary;
class PersistentNumber;
class PersistentString;

// An ordered list of values over a JSON array node. The node is the only store: every read makes
// a new view (owned by the caller) over the element at that moment.
class PersistentArray : public PersistentData {
public:
    // Adopts an existing node rather than creating one.
    explicit PersistentArray(nuv::json::Node* node);
    // Starts a new array named key, with the values appended in order; null means empty.
    PersistentArray(nuv::utils::Vector<PersistentData*>* values, std::string const& key);
    virtual ~PersistentArray();

    virtual unsigned int count() const;
    // Results are caller-owned views, null when there is no node.
    virtual PersistentData* element(unsigned int index) const;
    virtual bool pushElement(PersistentData* value);
    // popElement and removeElement hand back the detached element as a view the caller owns; clear
    // deletes them.
    virtual PersistentData* popElement();
    // index may be at most count(); an index equal to count() means append.
    virtual bool insertElement(unsigned int index, PersistentData* value);
    virtual PersistentData* removeElement(unsigned int index);
    virtual void clear();

    // Each get* answers null unless the element at index has that type. Each getOrCreate* instead
    // inserts a new value at index, moving the rest right. Both return a view the caller owns.
    virtual PersistentArray* getArrayElement(unsigned int index) const;
    virtual PersistentArray* getOrCreateArrayElement(unsigned int index, nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentArtboardPoint* getArtboardPointElement(unsigned int index) const;
    virtual PersistentArtboardPoint* getOrCreateArtboardPointElement(unsigned int index, ArtboardPoint const& value);
    virtual PersistentArtboardRect* getArtboardRectElement(unsigned int index) const;
    virtual PersistentArtboardRect* getOrCreateArtboardRectElement(unsigned int index, ArtboardRect const& value);
    virtual PersistentArtColor* getArtColorElement(unsigned int index) const;
    virtual PersistentArtColor* getOrCreateArtColorElement(unsigned int index, ArtColor const& value);
    virtual PersistentBool* getBoolElement(unsigned int index) const;
    virtual PersistentBool* getOrCreateBoolElement(unsigned int index, bool value);
    virtual PersistentColor* getColorElement(unsigned int index) const;
    virtual PersistentColor* getOrCreateColorElement(unsigned int index, Color const& value);
    virtual PersistentDictionary* getDictElement(unsigned int index) const;
    virtual PersistentDictionary* getOrCreateDictElement(unsigned int index, nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentFont* getFontElement(unsigned int index) const;
    virtual PersistentFont* getOrCreateFontElement(unsigned int index, Font* font, double size);
    virtual PersistentMatrix* getMatrixElement(unsigned int index) const;
    virtual PersistentMatrix* getOrCreateMatrixElement(unsigned int index, TransformMatrix const& value);
    virtual PersistentNumber* getNumberElement(unsigned int index) const;
    // Both numeric forms read through getNumberElement, so either accepts an existing number of
    // the other kind.
    virtual PersistentNumber* getOrCreateIntElement(unsigned int index, long long value);
    virtual PersistentNumber* getOrCreateDoubleElement(unsigned int index, double value);
    virtual PersistentPoint* getPointElement(unsigned int index) const;
    virtual PersistentPoint* getOrCreatePointElement(unsigned int index, Point const& value);
    virtual PersistentRect* getRectElement(unsigned int index) const;
    virtual PersistentRect* getOrCreateRectElement(unsigned int index, Rect const& value);
    virtual PersistentSize* getSizeElement(unsigned int index) const;
    virtual PersistentSize* getOrCreateSizeElement(unsigned int index, Size const& value);
    virtual PersistentString* getStringElement(unsigned int index) const;
    virtual PersistentString* getOrCreateStringElement(unsigned int index, std::string const& value);

private:
    // Shared by every get*: reads the element and keeps it only when its dataType matches wanted.
    template <typename T>
    T* __typedElement(unsigned int index, Type wanted) const;
    // Shared by every getOrCreate*: inserts created at index and returns it.
    template <typename T>
    T* __insertCreated(unsigned int index, T* created);
};

}  // namespace plugin
}  // namespace nuv
