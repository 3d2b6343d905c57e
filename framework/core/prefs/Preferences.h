/*
 * Declares the handle through which the application reads and writes its preferences document. A
 * document is filled from a path by the static load or by reload, values are handed out by key as
 * typed PrefData subclasses, and save writes the document back to a path, after which keptAs and
 * saveError describe the outcome. All document state sits behind the opaque _data pointer, and
 * Iterator keeps its own position behind a separate opaque pointer. Every typed pref header is
 * included here, so this one include gives callers all of them.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/core/prefs/ArrayPref.h"
#include "framework/core/prefs/ArtboardPointPref.h"
#include "framework/core/prefs/ArtboardRectPref.h"
#include "framework/core/prefs/ArtColorPref.h"
#include "framework/core/prefs/ColorPref.h"
#include "framework/core/prefs/TransformMatrixPref.h"
#include "framework/core/prefs/PointPref.h"
#include "framework/core/prefs/RectPref.h"
#include "framework/core/prefs/SizePref.h"
#include "framework/core/prefs/BoolPref.h"
#include "framework/core/prefs/FontPref.h"
#include "framework/core/prefs/NumberPref.h"
#include "framework/core/prefs/StringPref.h"
#include "framework/core/prefs/DashStylePref.h"
#include "framework/core/prefs/DashStyleMapPref.h"
#include "framework/core/prefs/DictionaryPref.h"
#include "framework/core/prefs/FillStylePref.h"
#include "framework/core/prefs/FillStyleMapPref.h"
#include "framework/core/prefs/PathStylePref.h"
#include "framework/core/prefs/PathStyleMapPref.h"
#include "framework/core/prefs/StrokeStylePref.h"
#include "framework/core/prefs/StrokeStyleMapPref.h"

namespace nuv {
namespace plugin {
// Only forward declared: the header uses it solely as the pointer type that __document returns.
class Preferences;
}
namespace core {

// Opaque state types whose layout is kept out of the header; Preferences and Iterator hold them
// only through pointers.
class __IntPrefsData;
class __IntPrefsIterData;

// The application's preferences: a shared handle on a document loaded from a file. Values are
// views on the document's nodes; only save writes the file.
class Preferences {
public:
    // Walks the values of a document in the byte order of their keys.
    class Iterator {
    public:
        // explicit stops a Preferences from converting silently into an Iterator where one is
        // expected.
        explicit Iterator(Preferences const& prefs);
        // Copy, assignment and destructor are user-declared, so copying an Iterator goes through
        // them rather than duplicating the raw _data pointer member by member.
        Iterator(Iterator const& other);
        Iterator& operator=(Iterator const& other);
        ~Iterator();

        bool operator==(Iterator const& other) const;
        bool operator!=(Iterator const& other) const;
        // Both directions come in prefix and postfix form; the postfix forms return by value,
        // which goes through the hand-written copy constructor unless the copy is elided.
        Iterator& operator++();
        Iterator& operator--();
        Iterator operator++(int);
        Iterator operator--(int);
        // Preferences has begin but no end, so a walk runs until atEnd reports true, as in for
        // (auto it = prefs.begin(); !it.atEnd(); ++it).
        bool atEnd() const;
        std::string key() const;
        // The caller owns the returned PrefData; it is released when the unique_ptr goes out of
        // scope.
        std::unique_ptr<PrefData> value() const;

    private:
        __IntPrefsIterData* _data;
    };

    Preferences();
    Preferences(Preferences const& other);
    // Virtual, so a subclass handle deleted through a Preferences pointer runs its own teardown;
    // every member except keptAs and saveError is virtual.
    virtual ~Preferences();

    // Static counterpart to reload: the target handle is passed in by reference, and the bool
    // reports the outcome.
    static bool load(std::string const& path, Preferences& prefs);

    virtual Preferences& operator=(Preferences const& other);
    virtual bool isEmpty() const;
    virtual bool reload(std::string const& path);
    virtual bool save(std::string const& path) const;
    virtual long long saveCount() const;
    // addPref and removePref take the value itself rather than a key, so the key travels inside
    // the PrefData.
    virtual bool addPref(PrefData const& value);
    // The bool reports the outcome; value takes ownership of whatever PrefData it receives.
    virtual bool getPref(std::string const& key, std::unique_ptr<PrefData>& value) const;
    virtual bool removePref(PrefData const& value);
    virtual Iterator begin() const;

    // Typed accessors come in pairs: the getOrCreate form also takes the contents to use when it
    // must create the entry, and no getOrCreate form is const.
    virtual bool getArrayPref(std::string const& key, ArrayPref& value) const;
    // Arrays and dictionaries take their initial contents as a pointer to a vector of PrefData
    // pointers instead of a single default value.
    virtual bool getOrCreateArrayPref(std::string const& key, std::vector<PrefData*> const* elements, ArrayPref& value);
    virtual bool getArtboardPointPref(std::string const& key, ArtboardPointPref& value) const;
    virtual bool getOrCreateArtboardPointPref(std::string const& key, ArtboardPoint const& defaultValue, ArtboardPointPref& value);
    virtual bool getArtboardRectPref(std::string const& key, ArtboardRectPref& value) const;
    virtual bool getOrCreateArtboardRectPref(std::string const& key, ArtboardRect const& defaultValue, ArtboardRectPref& value);
    virtual bool getArtColorPref(std::string const& key, ArtColorPref& value) const;
    virtual bool getOrCreateArtColorPref(std::string const& key, ArtColor const& defaultValue, ArtColorPref& value);
    virtual bool getBoolPref(std::string const& key, BoolPref& value) const;
    virtual bool getOrCreateBoolPref(std::string const& key, bool defaultValue, BoolPref& value);
    virtual bool getColorPref(std::string const& key, ColorPref& value) const;
    virtual bool getOrCreateColorPref(std::string const& key, Color const& defaultValue, ColorPref& value);
    // The style and style-map getters, unlike the other get forms, are not const.
    virtual bool getDashStylePref(std::string const& key, DashStylePref& value);
    virtual bool getOrCreateDashStylePref(std::string const& key, DashStyle const& defaultValue, DashStylePref& value);
    virtual bool getDashStyleMapPref(std::string const& key, DashStyleMapPref& value);
    virtual bool getOrCreateDashStyleMapPref(std::string const& key, DashStyle::Map const& defaultValue, DashStyleMapPref& value);
    virtual bool getDictPref(std::string const& key, DictionaryPref& value) const;
    virtual bool getOrCreateDictPref(std::string const& key, std::vector<PrefData*> const* members, DictionaryPref& value);
    virtual bool getFillStylePref(std::string const& key, FillStylePref& value);
    virtual bool getOrCreateFillStylePref(std::string const& key, FillStyle const& defaultValue, FillStylePref& value);
    virtual bool getFillStyleMapPref(std::string const& key, FillStyleMapPref& value);
    virtual bool getOrCreateFillStyleMapPref(std::string const& key, FillStyle::Map const& defaultValue, FillStyleMapPref& value);
    virtual bool getFontPref(std::string const& key, FontPref& value) const;
    // A font pref is created from two parts, the font and a separate size.
    virtual bool getOrCreateFontPref(std::string const& key, Font const& font, double size, FontPref& value);
    virtual bool getTransformMatrixPref(std::string const& key, TransformMatrixPref& value) const;
    virtual bool getOrCreateTransformMatrixPref(std::string const& key, TransformMatrix const& defaultValue, TransformMatrixPref& value);
    virtual bool getNumberPref(std::string const& key, NumberPref& value) const;
    // Integers and floats share one NumberPref type and one getter, but creation picks the
    // number's kind through separate functions.
    virtual bool getOrCreateIntPref(std::string const& key, long long defaultValue, NumberPref& value);
    virtual bool getOrCreateFloatPref(std::string const& key, double defaultValue, NumberPref& value);
    virtual bool getPathStylePref(std::string const& key, PathStylePref& value);
    virtual bool getOrCreatePathStylePref(std::string const& key, PathStyle const& defaultValue, PathStylePref& value);
    virtual bool getPathStyleMapPref(std::string const& key, PathStyleMapPref& value);
    virtual bool getOrCreatePathStyleMapPref(std::string const& key, PathStyle::Map const& defaultValue, PathStyleMapPref& value);
    virtual bool getPointPref(std::string const& key, PointPref& value) const;
    virtual bool getOrCreatePointPref(std::string const& key, Point const& defaultValue, PointPref& value);
    virtual bool getRectPref(std::string const& key, RectPref& value) const;
    virtual bool getOrCreateRectPref(std::string const& key, Rect const& defaultValue, RectPref& value);
    virtual bool getSizePref(std::string const& key, SizePref& value) const;
    virtual bool getOrCreateSizePref(std::string const& key, Size const& defaultValue, SizePref& value);
    virtual bool getStringPref(std::string const& key, StringPref& value) const;
    virtual bool getOrCreateStringPref(std::string const& key, std::string const& defaultValue, StringPref& value);

    virtual bool getStrokeStylePref(std::string const& key, StrokeStylePref& value);
    virtual bool getOrCreateStrokeStylePref(std::string const& key, StrokeStyle const& defaultValue, StrokeStylePref& value);
    virtual bool getStrokeStyleMapPref(std::string const& key, StrokeStyleMapPref& value);
    virtual bool getOrCreateStrokeStyleMapPref(std::string const& key, StrokeStyle::Map const& defaultValue, StrokeStyleMapPref& value);
    // The document carries a numeric and a textual version, each with its own setter that reports
    // success.
    virtual int versionNumber() const;
    virtual bool setVersionNumber(int value);
    virtual std::string versionString() const;
    virtual bool setVersionString(std::string const& value);

    // After a save: the name the file that could not be read was kept under beside it ("" when
    // nothing was kept). A file that cannot be kept is never replaced: the save fails instead.
    std::string keptAs() const;
    // Why the last save failed, in words for the user ("" after one that succeeded).
    std::string saveError() const;

private:
    nuv::plugin::Preferences* __document() const;
    // Takes the pref class P, its value type V and a PrefData::Type code alongside the key and the
    // default.
    template <typename P, typename V>
    bool __getOrCreateStyle(std::string const& key, V const& defaultValue, PrefData::Type code, P& value);

    // The only field of the class; since the class comment calls the object a shared handle,
    // everything copies share sits behind this pointer.
    __IntPrefsData* _data;
};

}  // namespace core
}  // namespace nuv
