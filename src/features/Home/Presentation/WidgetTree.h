#pragma once

#include "features/Home/State/PagesUtility.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"

#include <QCoroTask>
#include <QWidget>

class AuthenticatedAppDrawer;
class ScaffoldResponsive;

// The signed-in shell (route "/home"): the app bar, the navigation drawer and the page on show, which is
// the shell page list's page at the selected position. A page's widget is made when it is shown and
// deleted, with its state, when another page is shown or its slot gets a new page; a page selected after
// the first is made on a later turn, once what is already queued to be drawn (the busy overlay of the
// move) is drawn. While the shell exists, closing the window first asks whether to sign out.
class WidgetTree : public QWidget {
    Q_OBJECT
public:
    static inline const QString closeQuestion = QStringLiteral("Do you really want to sign-out?");

    explicit WidgetTree(QWidget *parent = nullptr);
    ~WidgetTree() override;

    ScaffoldResponsive *scaffold() const { return m_scaffold; }
    AuthenticatedAppDrawer *drawer() const { return m_drawer; }
    // The widget of the page on show, and the page value it was made from (a page is made a turn after it
    // is selected).
    QWidget *currentPage() const;
    AppPage shownPage() const { return m_shown; }
    // Where the user hub's status shows in the title row.
    QWidget *hubSlot() const { return m_hubSlot; }

private:
    QWidget *buildAppBar();
    void showSelectedPage();
    void showSelectedPageSoon();
    QCoro::Task<bool> askToSignOut();

    Watch<SelectedAppDrawerMenu> m_selected;
    Watch<PageListMainMenu> m_pages;
    QWidget *m_hubSlot = nullptr;
    AuthenticatedAppDrawer *m_drawer = nullptr;
    ScaffoldResponsive *m_scaffold = nullptr;
    AppPage m_shown;
};
