#pragma once

#include "LoginSettingsDesktop.h"

// Server setup from 900 to 1279 wide: the desktop layout, unchanged.
class LoginSettingsTabletLandscape : public LoginSettingsDesktop {
    Q_OBJECT
public:
    using LoginSettingsDesktop::LoginSettingsDesktop;
};
