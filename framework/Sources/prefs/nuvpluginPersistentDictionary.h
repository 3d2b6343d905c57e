/*
 * Declares the dictionary view: generic add, lookup and removal of members, a getter and a
 * getOrCreate method for each typed view, and two checks the compound views use to learn whether
 * their members really live in a node.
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

class PersistentArray;
class PersistentArtboardPoint;
class PersistentArtboardRect;
class PersistentArtColor;
class PersistentColor;
class PersistentBool;
// The host font type that getOrCreateFontMember takes; it is not a persistent view.
class Font;
class PersistentFont;
class PersistentMatrix;
class PersistentPoint;
class PersistentRect;
class PersistentSize;
class PersistentNumber;
class PersistentString;

// Named values over a JSON object node. The node is the only store: every read makes a new view
// (owned by the caller) over the member at that moment.
class PersistentDictionary : public PersistentData {
public:
    // Takes over the caller's reference; the node's kind is not checked.
    explicit PersistentDictionary(nuv::json::Node* node);
    // Adds each value's node to a new object under key; values may be null.
    PersistentDictionary(nuv::utils::Vector<PersistentData*>* values, std::string const& key);
    virtual ~PersistentDictionary();

    // Adds value's node under its own key; the caller keeps and still deletes the view.
    virtual bool addMember(PersistentData* value);
    // A new view owned by the caller, or null when the key is absent or the member's kind has no
    // view.
    virtual PersistentData* member(std::string const& key) const;
    // The member taken out of the object, as a view owned by the caller; null when absent.
    virtual PersistentData* removeMember(std::string const& key);

    // Each typed getter answers a new caller-owned view, or null when the member is absent or of
    // another kind. Each getOrCreate answers the member there or a new view with the default, even
    // when that view could not be added.
    virtual PersistentArray* getArrayMember(std::string const& key) const;
    virtual PersistentArray* getOrCreateArrayMember(std::string const& key, nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentArtboardPoint* getArtboardPointMember(std::string const& key) const;
    virtual PersistentArtboardPoint* getOrCreateArtboardPointMember(std::string const& key, ArtboardPoint const& value);
    virtual PersistentArtboardRect* getArtboardRectMember(std::string const& key) const;
    virtual PersistentArtboardRect* getOrCreateArtboardRectMember(std::string const& key, ArtboardRect const& value);
    virtual PersistentArtColor* getArtColorMember(std::string const& key) const;
    virtual PersistentArtColor* getOrCreateArtColorMember(std::string const& key, ArtColor const& value);
    virtual PersistentBool* getBoolMember(std::string const& key) const;
    virtual PersistentBool* getOrCreateBoolMember(std::string const& key, bool value);
    virtual PersistentColor* getColorMember(std::string const& key) const;
    virtual PersistentColor* getOrCreateColorMember(std::string const& key, Color const& value);
    virtual PersistentDictionary* getDictMember(std::string const& key) const;
    virtual PersistentDictionary* getOrCreateDictMember(std::string const& key,
                                                        nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentFont* getFontMember(std::string const& key) const;
    // font is not kept by this call beyond what PersistentFont acquires; a null font gives the
    // default face.
    virtual PersistentFont* getOrCreateFontMember(std::string const& key, Font* font, double size);
    virtual PersistentMatrix* getMatrixMember(std::string const& key) const;
    virtual PersistentMatrix* getOrCreateMatrixMember(std::string const& key, TransformMatrix const& value);
    virtual PersistentNumber* getNumberMember(std::string const& key) const;
    // Both this and the double form accept any number member already under key.
    virtual PersistentNumber* getOrCreateIntMember(std::string const& key, long long value);
    virtual PersistentNumber* getOrCreateDoubleMember(std::string const& key, double value);
    virtual PersistentPoint* getPointMember(std::string const& key) const;
    virtual PersistentPoint* getOrCreatePointMember(std::string const& key, Point const& value);
    virtual PersistentRect* getRectMember(std::string const& key) const;
    virtual PersistentRect* getOrCreateRectMember(std::string const& key, Rect const& value);
    virtual PersistentSize* getSizeMember(std::string const& key) const;
    virtual PersistentSize* getOrCreateSizeMember(std::string const& key, Size const& value);
    virtual PersistentString* getStringMember(std::string const& key) const;
    virtual PersistentString* getOrCreateStringMember(std::string const& key, std::string const& value);

    // True when value's node is the member filed under its key here, so that what is done
    // through it reaches this dictionary.
    bool __holds(PersistentData const* value) const;
    // True when node is an object holding every one of the keys; their kinds are not looked at.
    static bool __hasMembers(nuv::json::Node* node, const char* const* keys, unsigned int count);

private:
    // Answers the member only when its view has the wanted kind, otherwise deletes the view and
    // answers null.
    template <typename T>
    T* __typedMember(std::string const& key, Type wanted) const;
    // Adds created to this object and answers it even when the add is refused.
    template <typename T>
    T* __addCreated(T* created);
};

}  // namespace plugin
}  // namespace nuv
