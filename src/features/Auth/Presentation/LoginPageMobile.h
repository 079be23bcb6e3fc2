#pragma once

#include "LoginBackdrop.h"

// Sign-in page below 600 wide: the brand above, the card at the bottom of one scrolling column.
class LoginPageMobile : public LoginBackdrop {
    Q_OBJECT
public:
    LoginPageMobile(const QString &employeeId, const QString &ipAddress, QWidget *parent = nullptr);
};
