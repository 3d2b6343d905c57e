#pragma once
// The public side's entries of a pop-up menu, kept in the entries data of the menu's shared widget
// container: the handles' own copies of the entries, in menu order. In a font menu each entry's
// user data is a nuv::core::Font that this record owns.
#include "framework/core/controls/PublicEntryList.h"

namespace nuv {
namespace core {

class __IntPopupData {
public:
    __IntPopupData() : isFontMenu(false) {}
    virtual ~__IntPopupData() { __deleteCopies(entryList, isFontMenu); }

    bool isFontMenu;
    __PublicEntryList entryList;

private:
    __IntPopupData(__IntPopupData const&);
    __IntPopupData& operator=(__IntPopupData const&);
};

}  // namespace core
}  // namespace nuv
