#pragma once
// The public side's entries of a pop-up menu, kept in the entries data of the menu's shared widget
// container: the handles' own copies of the entries, in menu order. A font menu keeps the Font
// objects it made as its entries' user data while it lives; a font goes when the menu and every
// entry record naming it have gone. Other user data a plug-in gives its entries is the plug-in's.
#include <set>

#include "framework/Sources/lists/nuvpluginCountedUserData.h"
#include "framework/core/controls/PublicEntryList.h"
#include "framework/core/text/Font.h"

namespace nuv {
namespace core {

class __IntPopupData {
public:
    __IntPopupData() : isFontMenu(false) {}
    virtual ~__IntPopupData()
    {
        __deleteCopies(entryList);
        __deleteCopies(entryList.shown);
        // An entry that left the menu may still name its font: the font then goes with its record.
        for (Font* font : fonts)
            nuv::plugin::CountedUserData::disown(font);
    }

    bool isFontMenu;
    __PublicEntryList entryList;
    // The fonts the menu made, each adopted by the count of records naming it.
    std::set<Font*> fonts;

private:
    __IntPopupData(__IntPopupData const&);
    __IntPopupData& operator=(__IntPopupData const&);
};

}  // namespace core
}  // namespace nuv
