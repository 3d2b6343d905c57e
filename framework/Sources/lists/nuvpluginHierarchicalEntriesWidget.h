#pragma once
// The implementation base of the tree view: the top-level entry records (their children hold the
// lower levels), every record linked to its parent whenever the list is shown, and the selection
// last asked for as an index path. ID and value paths are translated to index paths, taking the
// first match on each level. The records are held and deleted as the entries widget's are, under
// __cleanupHierarchicalEntriesWidgetEntries; deleting a top-level record deletes its subtree.
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class BaseTreeEntryData;

class HierarchicalEntriesWidget : public virtual Widget {
public:
    typedef nuv::utils::Vector<BaseTreeEntryData*> EntryList;

    explicit HierarchicalEntriesWidget(Rect const& frame);
    virtual ~HierarchicalEntriesWidget();

    // Links the parents (_setEntries) only.
    virtual void update() const;
    // Empty here; the tree view answers its selection.
    virtual std::vector<int> currentIndexPath() const;
    // Records the path when it leads to a record.
    virtual bool setCurrentIndexPath(std::vector<int> const& path);
    // Along currentIndexPath(); empty unless the whole path leads to records.
    virtual std::vector<std::string> currentIDPath() const;
    virtual bool setCurrentIDPath(std::vector<std::string> const& path);
    virtual std::vector<std::string> currentValuePath() const;
    virtual bool setCurrentValuePath(std::vector<std::string> const& path);
    // The list itself, not a copy.
    virtual EntryList* entries() const;
    virtual bool hasEntry(std::vector<std::string> const& idPath) const;
    // With cleanup the records held before are deleted first, with their subtrees.
    virtual void setEntries(EntryList const& entries, bool cleanup);
    virtual void clearEntries(bool cleanup);
    virtual void _setEntries();
    virtual void _setEntryParents(BaseTreeEntryData* parent, BaseTreeEntryData* entry) const;
    virtual void _cleanupAndCopyEntries(EntryList const& entries, bool cleanup);

    // The index path last recorded.
    std::vector<int> const& __storedIndexPath() const { return *__currentIndexPath; }

protected:
    bool __verifyIndexPath(std::vector<int> const& path) const;
    bool __verifyIDPath(std::vector<std::string> const& path) const;
    bool __verifyValuePath(std::vector<std::string> const& path) const;

private:
    HierarchicalEntriesWidget(HierarchicalEntriesWidget const&);
    HierarchicalEntriesWidget& operator=(HierarchicalEntriesWidget const&);

    void __constructCommon();
    void __destructCommon();

    EntryList* __entries;
    std::vector<int>* __currentIndexPath;
    std::vector<std::string>* __currentIDPath;
    std::vector<std::string>* __currentValuePath;
};

}  // namespace plugin
}  // namespace nuv
