/*
 * Adds this product's item to a shared about submenu and shows a modal about box from it. startup
 * finds the submenu by title among the application's complete menu groups, or makes it, and hooks
 * the item to __aboutBoxCB. postStartup builds the dialog that this callback shows, so it must run
 * before the item is chosen. The button callbacks dismiss the box or show a message. preShutdown
 * destroys the dialog, and shutdown destroys the menu group and item.
 */
#include "app/About.h"

#include <cstdint>
#include <memory>

#include "app/kvBasePrefs.h"
#include "framework/core/controls/ImageWithRolloverIDs.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/windows/Alerts.h"
#include "framework/core/vocabulary/BuiltinMenuGroup.h"

namespace kv {

About::About() : prefs(nullptr), versionText(), noticeText(), userText(), aboutMenuGroup(), aboutMenuItem() {}

About::~About() {}

void About::init() {}

void About::startup()
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    uint32_t count = app->menuGroupCount();
    for (uint32_t i = 0; i < count; ++i) {
        // Null or partial groups are skipped, so only a complete group with the shared title is
        // reused.
        std::unique_ptr<nuv::core::MenuGroup> group = app->menuGroupAtIndex(i);
        if (!group || group->isPartial())
            continue;
        if (group->text() == "About Kelvara Plugins") {
            // Reusing a group already present keeps a single submenu of this title instead of
            // adding a second one.
            aboutMenuGroup = nuv::core::__accessCtor(group->aiMenuGroup(), group->aiMenuItemHandle());
            break;
        }
    }
    // Still empty only when the loop found no match, so the submenu is made here.
    if (aboutMenuGroup.isEmpty())
        aboutMenuGroup = nuv::core::MenuGroup(nuv::core::AboutMenuGroup, "About Kelvara Plugins", true, false, false, false);
    aboutMenuItem = nuv::core::MenuItem(aboutMenuGroup, std::string("Ostrelle") + "...",
                                        nuv::core::__Callback<About>(this, &About::__aboutBoxCB));
}

void About::postStartup()
{
    aboutBox = nuv::core::ModalDialog(std::string("About ") + "Ostrelle", nuv::core::Size(300, 264));
    versionText = std::string("Version ") + "16.0.5";
    noticeText = "Copyright Kelvara. All rights reserved.";
    userText = "";

    // Out of sight: it lets Escape and Command-period close the box.
    nuv::core::Button hidden(nuv::core::Point(310, 0), "", 0.0);
    hidden.setStyle(nuv::core::Button::CancelButtonStyle);
    hidden.setClickCallback(nuv::core::__Callback<About>(this, &About::__aboutOKbtnCB));
    aboutBox.addWidget(hidden);

    nuv::core::Label picture(nuv::core::Rect(0, 0, 300, 104), nuv::core::ImageWithRolloverIDs(16500, 16500, 16500, 16500));
    aboutBox.addWidget(picture);

    versionLabel = nuv::core::Label(nuv::core::Point(20, 116), versionText, 260.0);
    versionLabel.setEnabled(true);
    versionLabel.setBold(false);
    aboutBox.addWidget(versionLabel);

    noticeLabel = nuv::core::Label(nuv::core::Point(20, 130), noticeText, 260.0);
    noticeLabel.setEnabled(true);
    noticeLabel.setBold(false);
    aboutBox.addWidget(noticeLabel);

    userLabel = nuv::core::Label(nuv::core::Point(20, 154), userText, 260.0);
    userLabel.setBold(false);
    aboutBox.addWidget(userLabel);

    nuv::core::Button checkUpdates(nuv::core::Point(20, 196), "Check for updates", 155.0);
    checkUpdates.setStyle(nuv::core::Button::NormalButtonStyle);
    checkUpdates.setClickCallback(nuv::core::__Callback<About>(this, &About::__checkUpdatesBtnCB));
    aboutBox.addWidget(checkUpdates);

    nuv::core::Rect below = checkUpdates.frame();
    // Placed 8 below the check button's frame: a frame at y 196 that is 20 high puts this button
    // at 224.
    acknowledgementsButton = nuv::core::Button(nuv::core::Point(20, below.origin.y + below.size.height + 8), "Acknowledgements", 155.0);
    acknowledgementsButton.setStyle(nuv::core::Button::NormalButtonStyle);
    acknowledgementsButton.setClickCallback(nuv::core::__Callback<About>(this, &About::__ackNUVBtnCB));
    aboutBox.addWidget(acknowledgementsButton);

    // Shares the Acknowledgements row; 185 plus 95 ends at 280, the right edge of the 260-wide
    // labels that start at 20.
    nuv::core::Button ok(nuv::core::Point(185, acknowledgementsButton.frame().origin.y), "OK", 95.0);
    ok.setStyle(nuv::core::Button::DefaultButtonStyle);
    ok.setClickCallback(nuv::core::__Callback<About>(this, &About::__aboutOKbtnCB));
    aboutBox.addWidget(ok);
}

void About::preShutdown() { aboutBox.destroy(); }

void About::shutdown()
{
    aboutMenuGroup.destroy();
    aboutMenuItem.destroy();
}

void About::__aboutBoxCB()
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    // Rebuilt on every show, so a changed name appears: "name - organization", or the name alone
    // when the organization is empty.
    userText = app->userName();
    std::string organization = app->userOrganization();
    if (!organization.empty())
        userText += " - " + organization;
    userLabel.setText(userText);
    aboutBox.show();
}

void About::__aboutOKbtnCB() { aboutBox.dismiss(); }

void About::__checkUpdatesBtnCB()
{
    // Dismissed first; when prefs was never set, the box just closes and no version check runs.
    aboutBox.dismiss();
    if (prefs)
        prefs->GETversion(true);
}

void About::__ackNUVBtnCB()
{
    nuv::core::alerts::message(std::string("This product was built using ") + "Nuv Plugin Framework" + " \n(" +
                               "https://www.nuvframework.com" + ")");
    // Focus is taken off the button once the message call returns.
    acknowledgementsButton.blur();
}

void About::__URLbtnCB() { nuv::core::Illustrator::instance()->openURL(kvBasePrefs::__webSite()); }

}  // namespace kv
