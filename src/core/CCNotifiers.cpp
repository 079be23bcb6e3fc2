#include "CCNotifiers.h"

#include "core/feedback/Feedback.h"

namespace {

Feedback *installed()
{
    return ProviderContainer::current().read(feedbackSlotProvider).get();
}

} // namespace

void CCNotifiers::alert(const QString &title, const QString &message) const
{
    if (Feedback *feedback = installed())
        feedback->alert(m_context, title, message);
}

void CCNotifiers::showErrorMessage(const QString &message) const
{
    if (Feedback *feedback = installed())
        feedback->showErrorBar(m_context, message);
}

void CCNotifiers::showSuccessMessage(const QString &message) const
{
    if (Feedback *feedback = installed())
        feedback->showSuccessBar(m_context, message);
}
