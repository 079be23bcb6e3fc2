#pragma once

#include "LoginPinDesktop.h"

// PIN page from 600 to 899 wide: the desktop layout, unchanged.
class LoginPinTabletPortrait : public LoginPinDesktop {
    Q_OBJECT
public:
    using LoginPinDesktop::LoginPinDesktop;
};
