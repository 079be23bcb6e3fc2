#pragma once

#include "LoginPinDesktop.h"

// PIN page from 900 to 1279 wide: the desktop layout, unchanged.
class LoginPinTabletLandscape : public LoginPinDesktop {
    Q_OBJECT
public:
    using LoginPinDesktop::LoginPinDesktop;
};
