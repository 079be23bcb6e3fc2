#pragma once

#include "LoginSettingsDesktop.h"

// Server setup from 600 to 899 wide: the desktop layout, unchanged.
class LoginSettingsTabletPortrait : public LoginSettingsDesktop {
    Q_OBJECT
public:
    using LoginSettingsDesktop::LoginSettingsDesktop;
};
