#pragma once

#include "ApiReply.h"
#include "lib/state/AsyncNotifier.h"

// State built from server calls: a failed build shows the user what ApiReply::failureText gives.
template <typename T> class ReplyNotifier : public AsyncNotifier<T> {
protected:
    QString errorText(const std::exception &error) const override { return ApiReply::failureText(error); }
};
