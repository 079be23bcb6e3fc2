#pragma once

#include "CardFrame.h"

#include <QWidget>

class LoginSettingsForm;

// The server setup's frames by width class: the phone layout, and the desktop layout from 600 wide.
namespace LoginSettingsFrames {
inline constexpr CardFrameLayout LoginSettingsMobile{
    .backdropOpacity = LoginBackdrop::phoneGradient,
    .stripHeight = 3,
    .width = {.inset = 16},
    .verticalMargin = 24,
};
inline constexpr CardFrameLayout LoginSettingsDesktop{
    .backdropOpacity = 0.78,
    .stripHeight = 4,
    .width = {.factor = 0.9, .minWidth = 300, .maxWidth = 480},
    .verticalMargin = 48,
};
inline constexpr CardFrameLayout LoginSettingsTabletPortrait = LoginSettingsDesktop;
inline constexpr CardFrameLayout LoginSettingsTabletLandscape = LoginSettingsDesktop;
} // namespace LoginSettingsFrames

// Server setup, the first-run page: the server address and API path, stored and checked by "Connect".
// Its one form keeps what was typed for the page's whole life, across width classes; a successful check
// replaces the page by the sign-in route.
class LoginSettings : public QWidget {
    Q_OBJECT
public:
    explicit LoginSettings(QWidget *parent = nullptr);

    LoginSettingsForm *form() const { return m_form; }

private:
    LoginSettingsForm *m_form;
};
