#pragma once

#include "LoginConnectionBanner.h"

#include <QWidget>

class LoginPageForm;

// The first step of sign-in (route "/login"): the employee ID, then the PIN page above it. Its one form
// lives as long as the page; the width classes (LoginPageMobile, LoginPageTabletPortrait,
// LoginPageTabletLandscape, LoginPageDesktop) are frames around it. When the page opens it checks the
// stored server once and reports the outcome in the banner; the check never holds the form back. Both
// "Settings" buttons open the system settings page above it.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    explicit LoginPage(QWidget *parent = nullptr);

    LoginConnectionBanner::ConnStatus connStatus() const { return m_banner->status(); }
    LoginPageForm *form() const { return m_form; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> checkConnection();
    void openPin();
    void openSettings();
    void placeBanner();

    LoginPageForm *m_form;
    LoginConnectionBanner *m_banner;
    bool m_shown = false;
};
