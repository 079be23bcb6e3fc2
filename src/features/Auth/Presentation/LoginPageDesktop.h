#pragma once

#include "LoginBackdrop.h"

// Sign-in page from 1280 wide: one centred card, the brand panel beside the form.
class LoginPageDesktop : public LoginBackdrop {
    Q_OBJECT
public:
    LoginPageDesktop(const QString &employeeId, const QString &ipAddress, QWidget *parent = nullptr);
};
