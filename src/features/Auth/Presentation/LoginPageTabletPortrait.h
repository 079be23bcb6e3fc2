#pragma once

#include "LoginBackdrop.h"

class LoginPageForm;

// Sign-in page from 600 to 899 wide: one centred card with the brand band at its top.
class LoginPageTabletPortrait : public LoginBackdrop {
    Q_OBJECT
public:
    explicit LoginPageTabletPortrait(LoginPageForm *form, QWidget *parent = nullptr);
};
