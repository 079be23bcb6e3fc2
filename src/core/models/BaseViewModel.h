#pragma once

#include "core/models/BaseResult.h"

// The base of records that carry the server outcome that produced them.
struct BaseViewModel {
    BaseResult bresp = BaseResult::empty();

    bool operator==(const BaseViewModel &) const = default;
};
