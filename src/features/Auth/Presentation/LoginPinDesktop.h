#pragma once

#include "LoginBackdrop.h"

// PIN page from 600 wide: the primary colour at 78 % over the picture, a card of 300 to 460.
class LoginPinDesktop : public LoginBackdrop {
    Q_OBJECT
public:
    LoginPinDesktop(const QString &employeeId, const QString &pin, QWidget *parent = nullptr);
};
