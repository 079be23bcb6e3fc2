#pragma once

#include "LoginBackdrop.h"

class LoginPageForm;

// Sign-in page from 900 to 1279 wide: the brand half beside the form half.
class LoginPageTabletLandscape : public LoginBackdrop {
    Q_OBJECT
public:
    explicit LoginPageTabletLandscape(LoginPageForm *form, QWidget *parent = nullptr);
};
