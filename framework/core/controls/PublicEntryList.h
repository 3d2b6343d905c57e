#pragma once
// What the public pop-up menu and combo box do alike with their own entry copies (the list of
// the handles' shared container) and the implementation's records. Entries without data are left
// out of both, so a public position is always the control's position. The public side owns the
// records through its copies: records always go to the implementation with cleanup off.
// Included by .cpp files only.
#include <string>
#include <vector>

#include "framework/Sources/lists/nuvpluginEntriesWidget.h"
#include "framework/core/lists/ListEntry.h"

namespace nuv {
namespace core {

// The handles' own entry copies, in display order.
class __PublicEntryList : public std::vector<ListEntry*> {};

// The records of the entries that have one, in order.
nuv::plugin::EntriesWidget::EntryList __entryRecords(std::vector<ListEntry> const& entries);
nuv::plugin::EntriesWidget::EntryList __entryRecords(__PublicEntryList const& entries);
// New copies of the entries that have a record.
void __appendCopies(__PublicEntryList& list, std::vector<ListEntry> const& entries);
// Deletes a copy; with ownsFonts its user data is a nuv::core::Font that goes with it.
void __deleteCopy(ListEntry* entry, bool ownsFonts);
void __deleteCopies(__PublicEntryList& list, bool ownsFonts);

void __setEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::vector<ListEntry> const& entries,
                  bool ownsFonts);
bool __pushEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry const& entry);
bool __insertEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& afterID,
                   ListEntry const& entry);
// By the record of the last public entry, so neither an entry of the implementation's own (the
// blank entry) nor an earlier entry with the same ID is taken for it.
bool __popEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry& out);
bool __removeEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& entryID,
                   ListEntry& out);
void __clearEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, bool ownsFonts);
// A new copy of the public entry whose record is the implementation's current one; null when
// there is none or it is the implementation's own.
ListEntry* __currentEntry(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl);
bool __currentUserData(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl, void*& data);

}  // namespace core
}  // namespace nuv
