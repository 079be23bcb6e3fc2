#include "lib/ui/WrappingCheckBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// At a phone's width the text wraps inside the line, and a click on the words ticks and unticks the box.
TEST(WrappingCheckBox, TheTextWrapsAndAClickOnItTicksTheBox)
{
    WrappingCheckBox line(QStringLiteral("Save as new client when order is created"), new QCheckBox);
    line.resize(120, line.heightForWidth(120));
    line.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
    auto *text = line.findChild<QLabel *>();
    ASSERT_TRUE(text);
    EXPECT_LE(line.minimumSizeHint().width(), 120);
    EXPECT_LE(text->geometry().right(), line.width() - 1);
    EXPECT_EQ(line.box()->accessibleName(), text->text());

    int clicks = 0;
    QObject::connect(line.box(), &QCheckBox::clicked, &line, [&clicks] { ++clicks; });
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_TRUE(line.box()->isChecked());
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_FALSE(line.box()->isChecked());
    EXPECT_EQ(clicks, 2);
}

} // namespace
