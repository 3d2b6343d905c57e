#pragma once
// The implementation record of one tree entry: ID, text, picture, enabled and expanded state, the
// child records (owned: the destructor deletes them, null slots skipped) and the parent record.
// The views and entries widgets that build and copy trees fill children and __parent directly.
#include <string>

#include "framework/Sources/lists/nuvpluginHeldRecord.h"
#include "framework/Sources/lists/nuvpluginHierarchicalImageIDs.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class BaseTreeEntryData : public HeldRecord {
public:
    // Image ids 0, no children, no parent.
    BaseTreeEntryData(std::string const& entryID, std::string const& value, bool enabled, bool expanded);
    // Value empty, no children, no parent.
    BaseTreeEntryData(std::string const& entryID, HierarchicalImageIDs const& imageIDs, bool enabled, bool expanded);
    // Without children or parent.
    BaseTreeEntryData(BaseTreeEntryData const& other);
    virtual ~BaseTreeEntryData();

    virtual BaseTreeEntryData* parent() const;
    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    virtual std::string value() const;
    virtual void setValue(std::string const& value);
    virtual HierarchicalImageIDs imageIDs() const;
    virtual void setImageIDs(HierarchicalImageIDs const& imageIDs);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    // Without children or parent; owned by the caller.
    virtual BaseTreeEntryData* clone() const = 0;

    nuv::utils::Vector<BaseTreeEntryData*> children;

private:
    BaseTreeEntryData& operator=(BaseTreeEntryData const&);

    std::string __entryID;
    std::string __value;
    HierarchicalImageIDs __imageIDs;
    bool __enabled;
    bool __expanded;

public:
    // Not owned; null at the top level.
    BaseTreeEntryData* __parent;
};

}  // namespace plugin
}  // namespace nuv
