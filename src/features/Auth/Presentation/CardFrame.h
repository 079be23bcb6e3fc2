#pragma once

#include "CardScroller.h"
#include "LoginBackdrop.h"
#include "core/utils/ScreenSize.h"

#include <array>
#include <functional>

// The numbers of a frame that shows one form on one card over the sign-in backdrop.
struct CardFrameLayout {
    qreal backdropOpacity = LoginBackdrop::phoneGradient;
    int stripHeight = 4;
    CardWidth width;
    int verticalMargin = 48;
    bool withBack = false; // the back control above the card (a page pushed above another)
};

// A sign-in frame that differs from its siblings only in numbers: the backdrop, one card holding the form,
// centred in a scroll view.
class CardFrame : public LoginBackdrop {
    Q_OBJECT
public:
    // The layouts of the four width classes, mobile first (ScreenSize order).
    using Layouts = std::array<CardFrameLayout, 4>;

    CardFrame(QWidget *form, const CardFrameLayout &layout, QWidget *parent = nullptr);

    // A ResponsiveBuilder frame builder over the four layouts.
    static std::function<QWidget *(ScreenSize, QWidget *)> builder(Layouts layouts);
};
