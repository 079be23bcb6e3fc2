#pragma once

#include "CardFrame.h"

#include <QWidget>

class LoginPinForm;

// The PIN page's frames by width class: the phone layout, and the desktop layout from 600 wide.
namespace LoginPinFrames {
inline constexpr CardFrameLayout LoginPinMobile{
    .backdropOpacity = LoginBackdrop::phoneGradient,
    .stripHeight = 3,
    .width = {.inset = 16},
    .verticalMargin = 24,
    .withBack = true,
};
inline constexpr CardFrameLayout LoginPinDesktop{
    .backdropOpacity = 0.78,
    .stripHeight = 4,
    .width = {.factor = 0.9, .minWidth = 300, .maxWidth = 460},
    .verticalMargin = 56,
    .withBack = true,
};
inline constexpr CardFrameLayout LoginPinTabletPortrait = LoginPinDesktop;
inline constexpr CardFrameLayout LoginPinTabletLandscape = LoginPinDesktop;
} // namespace LoginPinFrames

// The second step of sign-in, pushed above the sign-in page with the employee ID typed there. Its one
// form keeps the PIN typed so far for the page's whole life, across width classes. On a successful
// sign-in the shell ("/home") replaces the sign-in pages.
class LoginPin : public QWidget {
    Q_OBJECT
public:
    explicit LoginPin(const QString &employeeId, QWidget *parent = nullptr);

    LoginPinForm *form() const { return m_form; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openShell();

    LoginPinForm *m_form;
};
