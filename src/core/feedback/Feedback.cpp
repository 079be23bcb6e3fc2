/*
 * Registers the kept-alive slot for the run's feedback and looks up what it holds.
 */
#include "Feedback.h"

const Provider<FeedbackSlot> feedbackSlotProvider{
    "feedbackSlot", [](ProviderContainer &) { return std::make_unique<FeedbackSlot>(); },
    ProviderLifetime::KeepAlive};

Feedback *installedFeedback()
{
    return ProviderContainer::current().read(feedbackSlotProvider).get();
}
