#pragma once

class MessageBarHost;
class Navigator;
class QWidget;

// The application-wide keys of the root window, for code outside any screen (the idle sign-out
// navigates and shows its bar with them). Both are null while no root window exists.
namespace AppNavigator {

Navigator *navigatorKey();
MessageBarHost *snackbarKey();

// The window a dialog, bar or overlay for `context` belongs to: the context's own window, else the root
// window, else the active window (null when there is none).
QWidget *windowFor(const QWidget *context);

} // namespace AppNavigator
