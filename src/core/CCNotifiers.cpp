/*
 * Hands each message with the stored context to the Feedback installed at that moment; with none
 * installed the message is dropped, so callers need no check of their own.
 */
#include "CCNotifiers.h"

#include "core/feedback/Feedback.h"

void CCNotifiers::alert(const QString &title, const QString &message) const
{
    if (Feedback *feedback = installedFeedback())
        feedback->alert(m_context, title, message);
}

void CCNotifiers::showErrorMessage(const QString &message) const
{
    if (Feedback *feedback = installedFeedback())
        feedback->showErrorBar(m_context, message);
}

void CCNotifiers::showSuccessMessage(const QString &message) const
{
    if (Feedback *feedback = installedFeedback())
        feedback->showSuccessBar(m_context, message);
}
