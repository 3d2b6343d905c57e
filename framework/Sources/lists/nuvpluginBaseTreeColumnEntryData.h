#pragma once
// The implementation record of one tree entry with columns: as the tree record, with one text and
// one picture set per column. Children are owned (null slots skipped); the builders of trees fill
// children and __parent directly.
#include <string>
#include <vector>

#include "framework/Sources/lists/nuvpluginHeldRecord.h"
#include "framework/Sources/lists/nuvpluginHierColumnImageIDs.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class BaseTreeColumnEntryData : public HeldRecord {
public:
    BaseTreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                            std::vector<HierColumnImageIDs> const& imageIDs, bool enabled, bool expanded);
    // No picture sets.
    BaseTreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values, bool enabled,
                            bool expanded);
    // No texts.
    BaseTreeColumnEntryData(std::string const& entryID, std::vector<HierColumnImageIDs> const& imageIDs,
                            bool enabled, bool expanded);
    // Without children or parent.
    BaseTreeColumnEntryData(BaseTreeColumnEntryData const& other);
    virtual ~BaseTreeColumnEntryData();

    virtual BaseTreeColumnEntryData* parent() const;
    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    virtual std::vector<std::string> values() const;
    virtual void setValues(std::vector<std::string> const& values);
    virtual std::vector<HierColumnImageIDs> imageIDs() const;
    virtual void setImageIDs(std::vector<HierColumnImageIDs> const& imageIDs);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual BaseTreeColumnEntryData* clone() const = 0;

    nuv::utils::Vector<BaseTreeColumnEntryData*> children;

private:
    BaseTreeColumnEntryData& operator=(BaseTreeColumnEntryData const&);

    std::string __entryID;
    std::vector<std::string> __values;
    std::vector<HierColumnImageIDs> __imageIDs;
    bool __enabled;
    bool __expanded;

public:
    // Not owned; null at the top level.
    BaseTreeColumnEntryData* __parent;
};

}  // namespace plugin
}  // namespace nuv
