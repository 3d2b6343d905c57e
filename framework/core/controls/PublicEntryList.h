#pragma once
// What the public list view, pop-up menu, combo box and flyout do alike with their own entry copies
// (the list of the handles' shared container) and the implementation's records. Entries without
// data are left out of both, so a public position is always the control's position. The public
// side holds the records the implementation shows (shown, position for position): records always
// go to the implementation with cleanup off. Until the next update the control shows, selects and
// takes out what it was handed; an entry taken out takes its position's handle along, whatever the
// plug-in assigned to it since. Included by .cpp files only.
#include <string>
#include <vector>

#include "framework/Sources/lists/nuvpluginEntriesWidget.h"
#include "framework/core/lists/EntryCopies.h"
#include "framework/core/lists/ListEntry.h"

namespace nuv {
namespace core {

// The handles' own entry copies, in display order, and the records shown.
class __PublicEntryList : public __EntryCopies<ListEntry> {};

// The records of the entries that have one, in order.
nuv::plugin::EntriesWidget::EntryList __entryRecords(std::vector<ListEntry> const& entries);
void __deleteCopies(std::vector<ListEntry*>& list);

void __setEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::vector<ListEntry> const& entries);
bool __pushEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry const& entry);
bool __insertEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& afterID,
                   ListEntry const& entry);
// By the record shown last, so neither an entry of the implementation's own (the blank entry) nor
// an earlier entry with the same ID is taken for it.
bool __popEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry& out);
bool __removeEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& entryID,
                   ListEntry& out);
void __clearEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl);
// A new handle on the implementation's current record; null when there is none or it is the
// implementation's own.
ListEntry* __currentEntry(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl);
bool __currentUserData(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl, void*& data);

}  // namespace core
}  // namespace nuv
