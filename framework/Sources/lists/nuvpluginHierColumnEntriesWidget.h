#pragma once
// The implementation base of the tree view with columns: the tree of the hierarchical entries
// widget (top-level records, parent links, the selection as an index path, ID paths by the first
// match per level) over tree-column records, with the column layout of the column entries widget
// (named columns under a header, or counted ones without). No value path: a record has one text
// per column. Records are held and deleted under __cleanupHierColumnEntriesWidgetEntries.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class BaseTreeColumnEntryData;

class HierColumnEntriesWidget : public virtual Widget {
public:
    typedef nuv::utils::Vector<BaseTreeColumnEntryData*> EntryList;
    typedef nuv::utils::Vector<std::string> NameList;

    // A header with the names.
    HierColumnEntriesWidget(Rect const& frame, NameList const& columnNames);
    // No header; as many unnamed columns as the count.
    HierColumnEntriesWidget(Rect const& frame, uint16_t columnCount);
    virtual ~HierColumnEntriesWidget();

    // Links the parents (_setEntries) only.
    virtual void update() const;
    // Empty here; the view answers its selection.
    virtual std::vector<int> currentIndexPath() const;
    virtual bool setCurrentIndexPath(std::vector<int> const& path);
    virtual std::vector<std::string> currentIDPath() const;
    virtual bool setCurrentIDPath(std::vector<std::string> const& path);
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    // Null without a header.
    virtual NameList* columnNames() const;
    virtual EntryList* entries() const;
    virtual bool hasEntry(std::vector<std::string> const& idPath) const;
    virtual void setEntries(EntryList const& entries, bool cleanup);
    virtual void clearEntries(bool cleanup);
    virtual void _setEntries();
    virtual void _setEntryParents(BaseTreeColumnEntryData* parent, BaseTreeColumnEntryData* entry) const;
    virtual void _cleanupAndCopyEntries(EntryList const& entries, bool cleanup);

    std::vector<int> const& __storedIndexPath() const { return *__currentIndexPath; }

protected:
    bool __verifyIndexPath(std::vector<int> const& path) const;
    bool __verifyIDPath(std::vector<std::string> const& path) const;
    void __setHeader(bool header) { __hasHeader = header; }
    // The names list itself, with or without a header.
    NameList* __names() const { return __columnNames; }

private:
    HierColumnEntriesWidget(HierColumnEntriesWidget const&);
    HierColumnEntriesWidget& operator=(HierColumnEntriesWidget const&);

    void __constructCommon();
    void __destructCommon();

    bool __hasHeader;
    NameList* __columnNames;
    EntryList* __entries;
    std::vector<int>* __currentIndexPath;
    std::vector<std::string>* __currentIDPath;
};

}  // namespace plugin
}  // namespace nuv
