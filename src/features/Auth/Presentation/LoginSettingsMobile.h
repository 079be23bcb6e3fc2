#pragma once

#include "LoginBackdrop.h"

// Server setup below 600 wide: the phone gradient and a card the width of the screen less 16 a side.
class LoginSettingsMobile : public LoginBackdrop {
    Q_OBJECT
public:
    LoginSettingsMobile(const QString &address, const QString &path, QWidget *parent = nullptr);
};
