#include "app/About.h"

#include <cstdint>
#include <memory>

#include "framework/core/dispatch/Illustrator.h"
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
        std::unique_ptr<nuv::core::MenuGroup> group = app->menuGroupAtIndex(i);
        if (!group || group->isPartial())
            continue;
        if (group->text() == "About Kelvara Plugins") {
            aboutMenuGroup = nuv::core::__accessCtor(group->aiMenuGroup(), group->aiMenuItemHandle());
            break;
        }
    }
    if (aboutMenuGroup.isEmpty())
        aboutMenuGroup = nuv::core::MenuGroup(nuv::core::AboutMenuGroup, "About Kelvara Plugins", true, false, false, false);
    aboutMenuItem = nuv::core::MenuItem(aboutMenuGroup, std::string("Ostrelle") + "...",
                                        nuv::core::__Callback<About>(this, &About::__aboutBoxCB));
}

void About::postStartup()
{
    versionText = std::string("Version ") + "16.0.5";
    noticeText = "Copyright Kelvara. All rights reserved.";
    userText = "";
}

void About::preShutdown() {}

void About::shutdown()
{
    aboutMenuGroup.destroy();
    aboutMenuItem.destroy();
}

void About::__aboutBoxCB()
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    userText = app->userName();
    std::string organization = app->userOrganization();
    if (!organization.empty())
        userText += " - " + organization;
}

}  // namespace kv
