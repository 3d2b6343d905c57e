#pragma once
#include <optional>
#include <string>

#include "framework/Sources/prefs/nuvpluginPersistentVersionedData.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/Sources/paint/nuvpluginColor.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class PersistentArray;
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

// The preferences document: the "Prefs" object of a JSON file read whole, changed in memory
// through the views it hands out, and written whole by save. A file that is no regular file, is
// too large or holds no preferences is never lost, nor is anything but preferences that a save
// finds in place of what it read or last saved: a save keeps it aside, or, when it cannot, does
// not replace it. A save writes nothing that a load would not read back.
class Preferences : public PersistentVersionedData {
public:
    static Preferences* load(std::string const& path);

    // Takes over the caller's reference to prefs.
    explicit Preferences(nuv::json::Node* prefs);
    virtual ~Preferences();

    virtual bool save(std::string const& path) const;
    virtual long long saveCount() const;
    virtual bool addPref(PersistentData* value);
    virtual PersistentData* getPref(std::string const& key);
    virtual bool removePref(PersistentData* value);

    virtual PersistentArray* getArrayPref(std::string const& key);
    virtual PersistentArray* getOrCreateArrayPref(std::string const& key, nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentArtboardPoint* getArtboardPointPref(std::string const& key);
    virtual PersistentArtboardPoint* getOrCreateArtboardPointPref(std::string const& key, ArtboardPoint const& value);
    virtual PersistentArtboardRect* getArtboardRectPref(std::string const& key);
    virtual PersistentArtboardRect* getOrCreateArtboardRectPref(std::string const& key, ArtboardRect const& value);
    virtual PersistentArtColor* getArtColorPref(std::string const& key);
    virtual PersistentArtColor* getOrCreateArtColorPref(std::string const& key, ArtColor const& value);
    virtual PersistentBool* getBoolPref(std::string const& key);
    virtual PersistentBool* getOrCreateBoolPref(std::string const& key, bool value);
    virtual PersistentColor* getColorPref(std::string const& key);
    virtual PersistentColor* getOrCreateColorPref(std::string const& key, Color const& value);
    virtual PersistentDictionary* getDictPref(std::string const& key);
    virtual PersistentDictionary* getOrCreateDictPref(std::string const& key,
                                                      nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentFont* getFontPref(std::string const& key);
    virtual PersistentFont* getOrCreateFontPref(std::string const& key, Font* font, double size);
    virtual PersistentMatrix* getMatrixPref(std::string const& key);
    virtual PersistentMatrix* getOrCreateMatrixPref(std::string const& key, TransformMatrix const& value);
    virtual PersistentNumber* getNumberPref(std::string const& key);
    virtual PersistentNumber* getOrCreateIntPref(std::string const& key, long long value);
    virtual PersistentNumber* getOrCreateDoublePref(std::string const& key, double value);
    virtual PersistentPoint* getPointPref(std::string const& key);
    virtual PersistentPoint* getOrCreatePointPref(std::string const& key, Point const& value);
    virtual PersistentRect* getRectPref(std::string const& key);
    virtual PersistentRect* getOrCreateRectPref(std::string const& key, Rect const& value);
    virtual PersistentSize* getSizePref(std::string const& key);
    virtual PersistentSize* getOrCreateSizePref(std::string const& key, Size const& value);
    virtual PersistentString* getStringPref(std::string const& key);
    virtual PersistentString* getOrCreateStringPref(std::string const& key, std::string const& value);

    // True when value's node is filed in "Prefs" under its name, so that it is saved.
    bool __holds(PersistentData const* value) const;
    // After a save: the name the file that could not be read was kept under ("" when none).
    std::string __keptAs() const;
    // Why the last save failed, in words for the user ("" after one that succeeded).
    std::string __saveError() const;

private:
    Preferences(Preferences const&);
    Preferences& operator=(Preferences const&);

    bool __write(std::string const& path) const;
    // True when the file at target may be replaced: it holds the bytes this document read or
    // last saved, or this file's preferences, or nothing.
    bool __mayReplace(std::string const& target) const;

    nuv::json::Node* _root;
    PersistentDictionary* _prefs;  // a view on the same node, for the lookups by key
    // Set when load found a file that it could not read: kept aside at the first save over it.
    mutable std::string _unreadablePath;
    // Why that file could not be kept aside; saves over it are refused from then on.
    mutable std::string _refusedWhy;
    mutable std::string _keptAs;
    mutable std::string _saveError;
    // The bytes of the file this document was read from or last saved to (none when it read no
    // file). Its device and inode would not do: once freed, the inode may be another file's.
    mutable std::optional<std::string> _fileBytes;
};

}  // namespace plugin
}  // namespace nuv
