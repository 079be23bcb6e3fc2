#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// Keeps the keyboard where the user works when the screen changes under it. When the control that has the
// focus is removed, hidden or replaced, or an overlay closes, Qt hands the focus to the next control of its
// chain or to the window, which is often a control that leaves (a close, back or menu button: Space there
// drops the user's work) or nothing. Such a move, made from a control no longer on show, goes instead to
// the control nearest the one the user last worked in, on the same page or in the same overlay. Made once
// for the application.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    explicit FocusKeeper(QObject *parent = nullptr);

    // A control that closes or leaves its page or overlay: it takes the focus only from the user.
    static void markLeaving(QWidget *control);
    // An overlay or page whose controls the focus stays among.
    static void markScope(QWidget *scope);

private:
    void keep(QWidget *focused);
    void redirectSoon();
    void redirect();

    QWidget *lastScopeOnShow() const;

    // The pages and overlays the user worked in, the latest last: when one closes, the one beneath.
    QList<QPointer<QWidget>> m_scopes;
    // Each page's and overlay's control the user last worked in, in its coordinates.
    QHash<const QObject *, QRect> m_lastAreas;

    bool m_redirectQueued = false;
    // A hand-over by the chain that no choice of the user or the code has settled since.
    bool m_handOverPending = false;
    // Where the chain put the focus from a control gone or hidden: the next in the chain, which need not be
    // the control that took the place of the one gone.
    QPointer<QWidget> m_chainChoice;
};
