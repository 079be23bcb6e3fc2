#include "CCNotifiers.h"

#include "core/navigation/AppNavigator.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"

namespace {

void showBar(const QWidget *context, MessageBarSpec spec)
{
    if (MessageBarHost *host = MessageBarHost::of(AppNavigator::windowFor(context)))
        host->show(spec);
}

} // namespace

void CCNotifiers::alert(const QString &title, const QString &message) const
{
    auto *dialog = new MessageDialog(AppNavigator::windowFor(m_context), title, message,
                                     {{QStringLiteral("Ok"), QStringLiteral("alertOkButton")}});
    dialog->open();
}

void CCNotifiers::showErrorMessage(const QString &message) const
{
    showBar(m_context, {message, QColor(0xFFC62828), MessageBarSpec::Icon::Error, 500, 16, 3000, 20});
}

void CCNotifiers::showSuccessMessage(const QString &message) const
{
    showBar(m_context, {message, QColor(0xFF2E7D32), MessageBarSpec::Icon::Success, 0, 100, 3000, 20});
}
