#pragma once
// The about box's menu side: the "About Kelvara Plugins" submenu, shared by the maker's products,
// with one item for this product.
#include <string>

#include "framework/core/controls/Button.h"
#include "framework/core/controls/Label.h"
#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/windows/ModalDialog.h"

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
    void __aboutOKbtnCB();
    void __checkUpdatesBtnCB();
    void __ackNUVBtnCB();
    void __URLbtnCB();

    kvBasePrefs* prefs;
    std::string versionText;
    std::string noticeText;
    std::string userText;
    nuv::core::MenuGroup aboutMenuGroup;
    nuv::core::MenuItem aboutMenuItem;
    nuv::core::Label userLabel;
    nuv::core::Label versionLabel;
    nuv::core::Label noticeLabel;
    nuv::core::Button acknowledgementsButton;
    nuv::core::ModalDialog aboutBox;
};

}  // namespace kv
