#pragma once

#include "LoginBackdrop.h"

class LoginPageForm;

// Sign-in page from 1280 wide: one centred card, the brand panel beside the form.
class LoginPageDesktop : public LoginBackdrop {
    Q_OBJECT
public:
    explicit LoginPageDesktop(LoginPageForm *form, QWidget *parent = nullptr);
};
