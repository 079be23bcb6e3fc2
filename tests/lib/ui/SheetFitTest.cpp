/*
 * Opens dialogs over a 420 by 800 window and checks that they fit it, even when their content
 * grows, the window shrinks or a text cannot be broken. The size checks wait for the event loop,
 * because a resize or a newly shown child reaches the layout later. A separate test gives the flow
 * layout three widths and checks that its buttons wrap and stay inside.
 */
#include "lib/ui/SheetFit.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/MessageDialog.h"

#include "TestUtils.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using TestUtils::waitUntil;

namespace {

// A phone-sized window that sheets open over.
struct PhoneWindow : ::testing::Test {
    QWidget window;

    void SetUp() override
    {
        window.resize(420, 800);
        window.show();
    }
    // Compares sizes only; where the sheet stands is not checked.
    bool within(const QWidget &sheet) const
    {
        return sheet.width() <= window.width() && sheet.height() <= window.height();
    }
};

TEST_F(PhoneWindow, ASheetKeepsWithinTheWindowAndGrowsWithItsContent)
{
    auto *sheet = new QDialog(&window);
    auto *column = new QVBoxLayout(sheet);
    auto *error = new QLabel(QStringLiteral("At least one address is required."));
    error->setMinimumHeight(120);
    // A hidden widget takes no room in a layout, so the sheet first opens without the message's
    // 120 px.
    error->hide();
    auto *save = new QPushButton(QStringLiteral("Save"));
    save->setMinimumHeight(300);
    column->addWidget(error);
    column->addWidget(save);
    // The 460 passed here is more than the window's width of 420, so the window has to be what
    // limits the sheet.
    SheetFit::keepWithinWindow(sheet, 460);
    sheet->show();
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isVisible(); }));
    EXPECT_TRUE(within(*sheet)) << sheet->width() << " x " << sheet->height();
    const int before = sheet->height();
    error->show();
    ASSERT_TRUE(waitUntil([&] { return sheet->height() > before; })) << "it grows for the message";
    // Growing a little is not enough: the sheet must reach the height its content now needs at
    // least.
    EXPECT_GE(sheet->height(), sheet->minimumSizeHint().height());
    // The window shrinks to its narrowest: the sheet follows.
    window.resize(360, 640);
    ASSERT_TRUE(waitUntil([&] { return sheet->width() <= 360; }));
    EXPECT_TRUE(within(*sheet));
    delete sheet;
}

TEST_F(PhoneWindow, AQuestionAboutAnUnbrokenLongNameStaysWithinTheWindow)
{
    // Word wrap breaks at spaces, and 500 letters in a row offer none, so a plain label would ask
    // for far more than 420 px.
    const QString name = QStringLiteral("W").repeated(500);
    auto *question = new MessageDialog(&window, QStringLiteral("Delete Equipment"),
                                       QStringLiteral("Are you sure you want to delete \"") + name +
                                           QStringLiteral("\"? This cannot be undone."),
                                       {{QStringLiteral("Cancel"), QStringLiteral("cancelButton")},
                                        {QStringLiteral("Delete"), QStringLiteral("confirmButton")}});
    question->show();
    ASSERT_TRUE(waitUntil([question] { return question->isVisible(); }));
    EXPECT_TRUE(within(*question)) << question->width() << " x " << question->height();
    // Maps the button's right edge into the dialog, to catch a button cut off although the dialog
    // itself fits.
    for (auto *button : question->findChildren<QPushButton *>())
        EXPECT_LE(button->mapTo(question, QPoint(button->width(), 0)).x(), question->width()) << "whole";
    question->close();
}

TEST(FlowLayoutTest, WrapsItsItemsToTheWidthGiven)
{
    QWidget row;
    auto *flow = new FlowLayout(&row, 8);
    QList<QPushButton *> buttons;
    for (const char *text : {"Back", "Edit", "Work Order", "PM Schedule", "Delete"}) {
        buttons << new QPushButton(QString::fromLatin1(text));
        flow->addWidget(buttons.last());
    }
    for (int width : {1000, 300, 120}) {
        // The height comes from the layout's own answer for this width, so the containment check
        // below also proves that answer large enough.
        row.resize(width, flow->heightForWidth(width));
        row.show();
        // Lets the layout place the buttons before their geometry is read.
        QApplication::processEvents();
        // Buttons in one row share a top, so a changed top starts a new row. The -1 matches no
        // button inside the widget, which makes the first one count.
        int rows = 0, lastTop = -1;
        for (QPushButton *button : buttons) {
            EXPECT_TRUE(row.rect().contains(button->geometry()))
                << width << " " << button->text().toStdString();
            if (button->y() != lastTop)
                ++rows, lastTop = button->y();
        }
        // The size hint stands for all items in one line: below that width there must be several
        // rows, otherwise exactly one.
        EXPECT_EQ(rows > 1, width < flow->sizeHint().width()) << width;
    }
}

} // namespace
