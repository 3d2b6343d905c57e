#pragma once
// The about box's menu side: the "About Kelvara Plugins" submenu, shared by the maker's products,
// with one item for this product.
#include <string>

#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/dispatch/MenuItem.h"

namespace kv {

class kvBasePrefs;

class About {
public:
    About();
    ~About();

    void init();
    void startup();
    void postStartup();
    void preShutdown();
    void shutdown();
    void __aboutBoxCB();

    kvBasePrefs* prefs;
    std::string versionText;
    std::string noticeText;
    std::string userText;
    nuv::core::MenuGroup aboutMenuGroup;
    nuv::core::MenuItem aboutMenuItem;
};

}  // namespace kv
