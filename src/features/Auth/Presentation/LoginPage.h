#pragma once

#include "LoginConnectionBanner.h"

#include <QWidget>

class ResponsiveBuilder;

// The first step of sign-in (route "/login"): the employee ID, then the PIN page above it. When it opens
// it checks the stored server once and reports the outcome in the banner; the check never holds the
// form back. Both "Settings" buttons open the system settings page above it.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    explicit LoginPage(QWidget *parent = nullptr);

    LoginConnectionBanner::ConnStatus connStatus() const { return m_banner->status(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> checkConnection();
    QWidget *wire(QWidget *layout);
    void openPin();
    void openSettings();
    void placeBanner();

    QString m_employeeId;
    ResponsiveBuilder *m_body;
    LoginConnectionBanner *m_banner;
    bool m_shown = false;
};
