#pragma once
// The implementation record of one column-view entry: ID, one text and one picture set per
// column, enabled state. Nothing keeps the two vectors at the same length.
#include <string>
#include <vector>

#include "framework/Sources/lists/nuvpluginColumnImageIDs.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {

class BaseColumnEntryData : public HeldRecord {
public:
    BaseColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                        std::vector<ColumnImageIDs> const& imageIDs, bool enabled);
    // No picture sets.
    BaseColumnEntryData(std::string const& entryID, std::vector<std::string> const& values, bool enabled);
    // No texts.
    BaseColumnEntryData(std::string const& entryID, std::vector<ColumnImageIDs> const& imageIDs, bool enabled);
    BaseColumnEntryData(BaseColumnEntryData const& other);
    virtual ~BaseColumnEntryData();

    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    virtual std::vector<std::string> values() const;
    virtual void setValues(std::vector<std::string> const& values);
    virtual std::vector<ColumnImageIDs> imageIDs() const;
    virtual void setImageIDs(std::vector<ColumnImageIDs> const& imageIDs);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual BaseColumnEntryData* clone() const = 0;

private:
    BaseColumnEntryData& operator=(BaseColumnEntryData const&);

    std::string __entryID;
    std::vector<std::string> __values;
    std::vector<ColumnImageIDs> __imageIDs;
    bool __enabled;
};

}  // namespace plugin
}  // namespace nuv
