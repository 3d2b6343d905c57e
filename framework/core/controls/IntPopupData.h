#pragma once
// The public side's entries of a pop-up menu, kept in the entries data of the menu's shared widget
// container: the handles' own copies of the entries, in menu order. A font menu owns the Font
// objects it made as its entries' user data, and no other user data a plug-in gives its entries.
#include "framework/core/controls/PublicEntryList.h"
#include "framework/core/text/Font.h"

namespace nuv {
namespace core {

class __IntPopupData {
public:
    __IntPopupData() : isFontMenu(false) {}
    virtual ~__IntPopupData()
    {
        __deleteCopies(entryList, &fonts);
        __deleteCopies(entryList.shown, &fonts);
        // Those no entry holds any more (the plug-in gave its entry other user data).
        for (Font* font : fonts)
            delete font;
    }

    bool isFontMenu;
    __PublicEntryList entryList;
    __MadeFonts fonts;

private:
    __IntPopupData(__IntPopupData const&);
    __IntPopupData& operator=(__IntPopupData const&);
};

}  // namespace core
}  // namespace nuv
