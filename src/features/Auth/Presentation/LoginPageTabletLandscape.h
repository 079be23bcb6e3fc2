#pragma once

#include "LoginBackdrop.h"

// Sign-in page from 900 to 1279 wide: the brand half beside the form half.
class LoginPageTabletLandscape : public LoginBackdrop {
    Q_OBJECT
public:
    LoginPageTabletLandscape(const QString &employeeId, const QString &ipAddress, QWidget *parent = nullptr);
};
