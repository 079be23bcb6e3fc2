#pragma once

#include "AppPage.h"
#include "lib/state/ProviderContainer.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

class QWidget;

// How the shell makes the widget of a page value. The screens' library registers one factory per page
// type when the root window is created; a page whose type has none cannot be shown.
class AppPageFactories : public ProviderState {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(const AppPage &page)>;

    // `make` takes the page's values: `add<Pages::HomePage>([](const Pages::HomePage &) {...})`.
    template <typename P, typename Make> void add(Make make)
    {
        m_factories.insert_or_assign(std::type_index(typeid(P)),
                                     [make = std::move(make)](const AppPage &page) { return make(*page.as<P>()); });
    }
    bool has(const AppPage &page) const { return m_factories.count(page.type()) != 0; }
    // A new widget for the page; null when its type has no factory.
    QWidget *create(const AppPage &page) const;

private:
    std::unordered_map<std::type_index, Factory> m_factories;
};

extern const Provider<AppPageFactories> appPageFactoriesProvider;
