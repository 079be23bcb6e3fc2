// The wheel over a value control on a page that scrolls, with the rule the application installs: a spin box's
// or a slider's value changes only while it has the focus, a drop-down's never; otherwise the page scrolls.

#include "TestUtils.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMetaProperty>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using TestUtils::waitUntil;

namespace {

// Reads the property that Qt marks as the user's own in each class: the current text of a combo
// box, the number of a spin box or slider, the date of a date edit. One function thus serves all
// the controls.
QVariant valueOf(QWidget *control)
{
    return control->metaObject()->userProperty().read(control);
}

} // namespace

TEST(WheelNeedsFocus, AControlTakesTheWheelOnlyWhenFocusedElseThePageScrolls)
{
    const struct {
        const char *what;
        std::function<QWidget *()> make;
        // Holds for a case that leaves it out; the drop-down alone sets it to false.
        bool focusedTakesIt = true;
    } cases[] = {
        {"drop-down",
         [] {
             // With two entries and the first one current, a turn down would have somewhere to go,
             // so an unchanged value means the wheel was refused.
             auto *combo = new QComboBox;
             combo->addItems({QStringLiteral("Billing Address"), QStringLiteral("Others")});
             return combo;
         },
         false},
        {"spin box",
         [] {
             auto *spin = new QSpinBox;
             spin->setValue(5);
             return spin;
         }},
        {"date", [] { return new QDateEdit(QDate(2025, 2, 12)); }},
        {"slider",
         [] {
             auto *slider = new QSlider(Qt::Horizontal);
             slider->setValue(50);
             return slider;
         }},
    };
    for (const auto &[what, make, focusedTakesIt] : cases) {
        SCOPED_TRACE(what);
        QScrollArea page;
        page.resize(320, 240);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *other = new QLineEdit;
        QWidget *control = make();
        column->addWidget(other);
        column->addWidget(control);
        // Makes the content far taller than the 240 px page, so there is something to scroll.
        column->addSpacing(2000);
        // The content is filled first because the scroll area gives it its size hint when it is
        // set; it is not resized to follow later additions.
        page.setWidget(content);
        page.show();
        page.activateWindow();
        // A widget has the focus only in the active window, so the focus waits below depend on
        // this one.
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &page; }));
        QScrollBar *scroll = page.verticalScrollBar();
        // Taken before any turn; both rounds compare with it.
        const QVariant start = valueOf(control);

        // Another widget holds the focus in the first round, so the control surely has none.
        other->setFocus();
        ASSERT_TRUE(waitUntil([&] { return other->hasFocus(); }));
        TestUtils::turnWheel(control, -1);
        EXPECT_EQ(valueOf(control), start);
        EXPECT_GT(scroll->value(), 0);
        // The turn must not hand the control the focus either, or the next notch would change its
        // value.
        EXPECT_FALSE(control->hasFocus());

        // Back to the top, so that the second round's scroll checks start from 0 again.
        scroll->setValue(0);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([&] { return control->hasFocus(); }));
        TestUtils::turnWheel(control, -1);
        if (focusedTakesIt) {
            EXPECT_NE(valueOf(control), start);
            // A turn the control uses must not move the page as well.
            EXPECT_EQ(scroll->value(), 0);
        } else {
            EXPECT_EQ(valueOf(control), start) << "only a pick or a key changes a drop-down";
            EXPECT_GT(scroll->value(), 0);
        }
    }
}
