#pragma once

#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>

class QWidget;

// A page of the signed-in shell: its widget type (pages are told apart by type) and how to make one.
struct AppPage {
    const QMetaObject *type = nullptr;
    std::function<QWidget *()> create;

    template <typename W, typename... Args> static AppPage of(Args... args)
    {
        return {&W::staticMetaObject, [args...] { return static_cast<QWidget *>(new W(args...)); }};
    }
    bool isValid() const { return type != nullptr; }
};

// One module or menu entry of the drawer, the home cards and the module menus.
struct UserAppDrawerMenuModel {
    QString menuCode; // the menu whose view right admits the entry
    QString title;
    QIcon icon;
    AppPage page;
    QList<AppPage> pages; // pages on show during which this entry counts as the open one
    QList<UserAppDrawerMenuModel> subMenus;

    UserAppDrawerMenuModel(QString menuCode, QIcon icon, QString title, AppPage page = {},
                           QList<AppPage> pages = {}, QList<UserAppDrawerMenuModel> subMenus = {})
        : menuCode(std::move(menuCode)), title(std::move(title)), icon(std::move(icon)),
          page(std::move(page)), pages(std::move(pages)), subMenus(std::move(subMenus))
    {
    }
};
