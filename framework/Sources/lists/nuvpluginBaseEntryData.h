#pragma once
// The implementation record of one flat entry (list view, pop-up menu, combo box): ID, text,
// picture and enabled state. An entry whose value is "-" stands for a separator. Subclasses add
// the caller's user data and define clone().
#include <cstddef>
#include <string>

#include "framework/Sources/lists/nuvpluginEntryImageIDs.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {

class BaseEntryData : public HeldRecord {
public:
    // All ten image ids 0.
    BaseEntryData(std::string const& entryID, std::string const& value, bool enabled);
    // Value empty.
    BaseEntryData(std::string const& entryID, EntryImageIDs const& imageIDs, bool enabled);
    BaseEntryData(BaseEntryData const& other);
    virtual ~BaseEntryData();

    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    virtual std::string value() const;
    virtual void setValue(std::string const& value);
    virtual EntryImageIDs imageIDs() const;
    virtual void setImageIDs(EntryImageIDs const& imageIDs);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    // A heap copy with the user data, owned by the caller.
    virtual BaseEntryData* clone() const = 0;
    // Changes with every setEntryID of any entry: an index by ID holds while it is unchanged.
    static std::size_t __idChanges() { return __idChangeCount; }

private:
    BaseEntryData& operator=(BaseEntryData const&);

    std::string __entryID;
    std::string __value;
    EntryImageIDs __imageIDs;
    bool __enabled;
    static std::size_t __idChangeCount;
};

}  // namespace plugin
}  // namespace nuv
