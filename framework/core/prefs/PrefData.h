#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {
class PersistentData;
}
namespace core {

class __IntPrefData;

// Base of the public preference values: a shared handle on the implementation value of one JSON
// node. Copies, and handles made separately for the same node, reach one implementation object.
class PrefData {
public:
    enum Type {
        EmptyPrefType = 0,
        ArrayPrefType = 10,
        ArtboardPointPrefType = 20,
        ArtboardRectPrefType = 30,
        ArtColorPrefType = 40,
        BoolPrefType = 50,
        ColorPrefType = 60,
        DashStylePrefType = 70,
        DashStyleMapPrefType = 80,
        DictionaryPrefType = 90,
        FillStylePrefType = 100,
        FillStyleMapPrefType = 110,
        FontPrefType = 120,
        NumberPrefType = 130,
        PathStylePrefType = 150,
        PathStyleMapPrefType = 160,
        PointPrefType = 170,
        RectPrefType = 180,
        SizePrefType = 190,
        StringPrefType = 200,
        StrokeStylePrefType = 210,
        StrokeStyleMapPrefType = 220,
        TransformMatrixPrefType = 230
    };

    PrefData();
    // The base's copy shares nothing; each typed class's own copy shares.
    PrefData(PrefData const& other);
    explicit PrefData(nuv::plugin::PersistentData*& impl);
    virtual ~PrefData();

    // Leaves the handle as it is: assignment between handles is each class's own.
    virtual PrefData& operator=(PrefData const& other);
    virtual PrefData* clone() const = 0;
    virtual bool isEmpty() const;
    virtual bool operator==(PrefData const& other) const;
    virtual bool operator!=(PrefData const& other) const;
    virtual Type dataType() const;
    virtual std::string key() const;
    virtual void setKey(std::string const& key);
    virtual std::string stringify() const;

    nuv::plugin::PersistentData* __impl() const;

    static std::unique_ptr<PrefData> parse(std::string const& text);

    // Binding and sharing for the typed classes.
    void __bind(nuv::plugin::PersistentData*& impl);
    void __share(PrefData const& other);
    void __assign(PrefData const& other);

private:
    __IntPrefData* _data;
};

nuv::plugin::PersistentData* __accessImpl(PrefData const& value);

// A new public value of the class that fits impl, bound to it (impl may be replaced by the
// object already registered for its node); null when no class fits.
PrefData* __accessCtor(nuv::plugin::PersistentData*& impl);
void __deleteImpl(nuv::plugin::PersistentData* impl);

// Binds out to the public value made for impl when it is of the kind code; impl is taken over
// either way, and out changes only on success.
template <typename P>
bool __assignTyped(nuv::plugin::PersistentData* impl, PrefData::Type code, P& out)
{
    if (!impl)
        return false;
    PrefData* made = __accessCtor(impl);
    if (!made) {
        __deleteImpl(impl);
        return false;
    }
    P* typed = made->dataType() == code ? dynamic_cast<P*>(made) : nullptr;
    if (typed)
        out = *typed;
    delete made;
    return typed != nullptr;
}

// The implementation objects of values, in order; null pointers and empty handles are skipped.
void __implementationsOf(std::vector<PrefData*> const* values, nuv::utils::Vector<nuv::plugin::PersistentData*>& out);

}  // namespace core
}  // namespace nuv
