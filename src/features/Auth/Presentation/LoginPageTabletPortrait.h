#pragma once

#include "LoginBackdrop.h"

// Sign-in page from 600 to 899 wide: one centred card with the brand band at its top.
class LoginPageTabletPortrait : public LoginBackdrop {
    Q_OBJECT
public:
    LoginPageTabletPortrait(const QString &employeeId, const QString &ipAddress, QWidget *parent = nullptr);
};
