#pragma once

#include "LoginBackdrop.h"

class LoginPageForm;

// Sign-in page below 600 wide: the brand above, the card at the bottom of one scrolling column.
class LoginPageMobile : public LoginBackdrop {
    Q_OBJECT
public:
    explicit LoginPageMobile(LoginPageForm *form, QWidget *parent = nullptr);
};
