/*
 * Makes a page's widget through the factory registered for its type.
 */
#include "AppPageFactories.h"

const Provider<AppPageFactories> appPageFactoriesProvider{
    "appPageFactories", [](ProviderContainer &) { return std::make_unique<AppPageFactories>(); },
    ProviderLifetime::KeepAlive};

QWidget *AppPageFactories::create(const AppPage &page) const
{
    // An invalid page looks up typeid(void), which has no factory.
    const auto it = m_factories.find(page.type());
    return it == m_factories.end() ? nullptr : it->second(page);
}

#include "moc_AppPageFactories.cpp"
