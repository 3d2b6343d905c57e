#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class PersistentArray;
class PersistentBool;
class PersistentNumber;
class PersistentString;

// Named values over a JSON object node. The node is the only store: every read makes a new view
// (owned by the caller) over the member at that moment.
class PersistentDictionary : public PersistentData {
public:
    explicit PersistentDictionary(nuv::json::Node* node);
    PersistentDictionary(nuv::utils::Vector<PersistentData*>* values, std::string const& key);
    virtual ~PersistentDictionary();

    virtual bool addMember(PersistentData* value);
    virtual PersistentData* member(std::string const& key) const;
    virtual PersistentData* removeMember(std::string const& key);

    virtual PersistentArray* getArrayMember(std::string const& key) const;
    virtual PersistentArray* getOrCreateArrayMember(std::string const& key, nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentBool* getBoolMember(std::string const& key) const;
    virtual PersistentBool* getOrCreateBoolMember(std::string const& key, bool value);
    virtual PersistentDictionary* getDictMember(std::string const& key) const;
    virtual PersistentDictionary* getOrCreateDictMember(std::string const& key,
                                                        nuv::utils::Vector<PersistentData*>* values);
    virtual PersistentNumber* getNumberMember(std::string const& key) const;
    virtual PersistentNumber* getOrCreateIntMember(std::string const& key, long long value);
    virtual PersistentNumber* getOrCreateDoubleMember(std::string const& key, double value);
    virtual PersistentString* getStringMember(std::string const& key) const;
    virtual PersistentString* getOrCreateStringMember(std::string const& key, std::string const& value);

    // True when value's node is the member filed under its key here, so that what is done
    // through it reaches this dictionary.
    bool __holds(PersistentData const* value) const;

private:
    template <typename T>
    T* __typedMember(std::string const& key, Type wanted) const;
    template <typename T>
    T* __addCreated(T* created);
};

}  // namespace plugin
}  // namespace nuv
