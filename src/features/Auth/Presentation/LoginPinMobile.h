#pragma once

#include "LoginBackdrop.h"

// PIN page below 600 wide: the phone gradient, the card the width of the screen less 16 a side.
class LoginPinMobile : public LoginBackdrop {
    Q_OBJECT
public:
    LoginPinMobile(const QString &employeeId, const QString &pin, QWidget *parent = nullptr);
};
