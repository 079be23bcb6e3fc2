#pragma once

#include "LoginBackdrop.h"

// Server setup from 600 wide: the primary colour at 78 % over the picture, a card of 300 to 480.
class LoginSettingsDesktop : public LoginBackdrop {
    Q_OBJECT
public:
    LoginSettingsDesktop(const QString &address, const QString &path, QWidget *parent = nullptr);
};
