/*
 * Declares a preference value that keeps named members in a persistent dictionary, plus an
 * iterator over those members. Members are read and written through typed pairs: a get that fills
 * a caller-supplied typed preference, and a get-or-create that also takes a starting value. Every
 * accessor returns bool and writes its result through an out parameter, so callers should test the
 * result before relying on that value.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/prefs/ArrayPref.h"

namespace nuv {
namespace core {

// Declared ahead rather than included because its header reaches back to this one through
// IntMemberWalkData.h; an include here would loop, and holding a pointer needs only the name.
class __IntDictPrefIterData;

// A preference value holding named values over a persistent dictionary. Members come back as typed
// public values that share the member's node.
class DictionaryPref : public PrefData {
public:
    // Walks the members in the byte order of their keys.
    class Iterator {
    public:
        // Starts a walk over dict; the dictionary has no end(), so a loop runs until atEnd() is
        // true.
        explicit Iterator(DictionaryPref const& dict);
        // _data is a raw pointer, so copying, assigning and destroying are declared by hand, and
        // they decide whether copies share the record.
        Iterator(Iterator const& other);
        Iterator& operator=(Iterator const& other);
        ~Iterator();

        bool operator==(Iterator const& other) const;
        bool operator!=(Iterator const& other) const;
        Iterator& operator++();
        Iterator& operator--();
        Iterator operator++(int);
        Iterator operator--(int);
        bool atEnd() const;
        std::string key() const;
        // The member comes back typed only as the base PrefData and owned by the caller through
        // the unique_ptr.
        std::unique_ptr<PrefData> value() const;

    private:
        // The private record declared above, holding a dictionary copy and a position in the
        // member map, either of which may be null.
        __IntDictPrefIterData* _data;
    };

    DictionaryPref();
    // The values' nodes are filed under their own keys, not copied; the first value of a key wins.
    DictionaryPref(std::vector<PrefData*> const* members, std::string const& key);
    DictionaryPref(DictionaryPref const& other);
    // Virtual, so a dictionary can be deleted through a PrefData pointer.
    virtual ~DictionaryPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The using line above keeps PrefData's own assignments visible, which this declaration would
    // otherwise hide.
    virtual DictionaryPref& operator=(DictionaryPref const& other);
    // There is no key parameter, so the key the member is filed under comes from value itself.
    virtual bool addMember(PrefData const& value);
    // True when a value is stored under key: value takes a new public value for it.
    virtual bool member(std::string const& key, std::unique_ptr<PrefData>& value) const;
    // value receives the member taken out.
    virtual bool removeMember(std::string const& key, std::unique_ptr<PrefData>& value);
    // There is no matching end(): loops test atEnd() on the returned iterator.
    virtual Iterator begin() const;

    // A get-or-create answers false, out unchanged, when the key holds a value of another kind.
    virtual bool getArrayMember(std::string const& key, ArrayPref& value) const;
    // elements takes the same pointer-to-vector form as the constructor's members list.
    virtual bool getOrCreateArrayMember(std::string const& key, std::vector<PrefData*> const* elements, ArrayPref& value);
    virtual bool getArtboardPointMember(std::string const& key, ArtboardPointPref& value) const;
    virtual bool getOrCreateArtboardPointMember(std::string const& key, ArtboardPoint const& defaultValue, ArtboardPointPref& value);
    virtual bool getArtboardRectMember(std::string const& key, ArtboardRectPref& value) const;
    virtual bool getOrCreateArtboardRectMember(std::string const& key, ArtboardRect const& defaultValue, ArtboardRectPref& value);
    virtual bool getArtColorMember(std::string const& key, ArtColorPref& value) const;
    virtual bool getOrCreateArtColorMember(std::string const& key, ArtColor const& defaultValue, ArtColorPref& value);
    virtual bool getBoolMember(std::string const& key, BoolPref& value) const;
    virtual bool getOrCreateBoolMember(std::string const& key, bool defaultValue, BoolPref& value);
    virtual bool getColorMember(std::string const& key, ColorPref& value) const;
    virtual bool getOrCreateColorMember(std::string const& key, Color const& defaultValue, ColorPref& value);
    // The dash, fill, path and stroke style getters, and their map forms, are not const, so they
    // cannot be called on a const DictionaryPref.
    virtual bool getDashStyleMember(std::string const& key, DashStylePref& value);
    virtual bool getOrCreateDashStyleMember(std::string const& key, DashStyle const& defaultValue, DashStylePref& value);
    virtual bool getDashStyleMapMember(std::string const& key, DashStyleMapPref& value);
    virtual bool getOrCreateDashStyleMapMember(std::string const& key, DashStyle::Map const& defaultValue, DashStyleMapPref& value);
    virtual bool getDictMember(std::string const& key, DictionaryPref& value) const;
    virtual bool getOrCreateDictMember(std::string const& key, std::vector<PrefData*> const* members, DictionaryPref& value);
    virtual bool getFillStyleMember(std::string const& key, FillStylePref& value);
    virtual bool getOrCreateFillStyleMember(std::string const& key, FillStyle const& defaultValue, FillStylePref& value);
    virtual bool getFillStyleMapMember(std::string const& key, FillStyleMapPref& value);
    virtual bool getOrCreateFillStyleMapMember(std::string const& key, FillStyle::Map const& defaultValue, FillStyleMapPref& value);
    virtual bool getFontMember(std::string const& key, FontPref& value) const;
    // Font and size are given together, the same pair a FontPref is built from.
    virtual bool getOrCreateFontMember(std::string const& key, Font const& font, double size, FontPref& value);
    virtual bool getTransformMatrixMember(std::string const& key, TransformMatrixPref& value) const;
    virtual bool getOrCreateTransformMatrixMember(std::string const& key, TransformMatrix const& defaultValue, TransformMatrixPref& value);
    // One getter serves both number kinds; the two get-or-create forms below differ only in
    // whether the starting value is an integer or a double.
    virtual bool getNumberMember(std::string const& key, NumberPref& value) const;
    virtual bool getOrCreateIntMember(std::string const& key, long long defaultValue, NumberPref& value);
    virtual bool getOrCreateFloatMember(std::string const& key, double defaultValue, NumberPref& value);
    virtual bool getPathStyleMember(std::string const& key, PathStylePref& value);
    virtual bool getOrCreatePathStyleMember(std::string const& key, PathStyle const& defaultValue, PathStylePref& value);
    virtual bool getPathStyleMapMember(std::string const& key, PathStyleMapPref& value);
    virtual bool getOrCreatePathStyleMapMember(std::string const& key, PathStyle::Map const& defaultValue, PathStyleMapPref& value);
    virtual bool getPointMember(std::string const& key, PointPref& value) const;
    virtual bool getOrCreatePointMember(std::string const& key, Point const& defaultValue, PointPref& value);
    virtual bool getRectMember(std::string const& key, RectPref& value) const;
    virtual bool getOrCreateRectMember(std::string const& key, Rect const& defaultValue, RectPref& value);
    virtual bool getSizeMember(std::string const& key, SizePref& value) const;
    virtual bool getOrCreateSizeMember(std::string const& key, Size const& defaultValue, SizePref& value);
    virtual bool getStringMember(std::string const& key, StringPref& value) const;
    virtual bool getOrCreateStringMember(std::string const& key, std::string const& defaultValue, StringPref& value);
    virtual bool getStrokeStyleMember(std::string const& key, StrokeStylePref& value);
    virtual bool getOrCreateStrokeStyleMember(std::string const& key, StrokeStyle const& defaultValue, StrokeStylePref& value);
    virtual bool getStrokeStyleMapMember(std::string const& key, StrokeStyleMapPref& value);
    virtual bool getOrCreateStrokeStyleMapMember(std::string const& key, StrokeStyle::Map const& defaultValue, StrokeStyleMapPref& value);
};

}  // namespace core
}  // namespace nuv
