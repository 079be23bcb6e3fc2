/*
 * Keeps a count on a cart button by watching the order session: the constructor starts from "0"
 * and sets the current count at once, and the watch callback sets it again on later changes.
 */
#include "OrderCartButton.h"

#include "core/navigation/Shell.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"

OrderCartButton::OrderCartButton(QWidget *parent)
    : CartIconAction(
          QStringLiteral("0"), [] { AppShell::show(AppPage::of<Pages::ZizirOrderAddNew>()); }, parent)
{
    setObjectName(QStringLiteral("orderCartButton"));
    m_session = ProviderContainer::current().watch(bhgOrderSessionProvider, this, [this] {
        setCountText(BhgOrderSession::cartCountText(m_session->state().valueOrNone()));
    });
    setCountText(BhgOrderSession::cartCountText(m_session->state().valueOrNone()));
}

#include "moc_OrderCartButton.cpp"
