// The record forms' looks as a user meets them: one error look for every field kind, drop-down lists that
// open inside the window, the follow-up choice drawn as a switch.

#include "EmFormScreenFixture.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleAdd.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EMMaintenanceSchedule.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderCreate.h"
#include "widgets/ToggleSwitch.h"

#include <QAbstractItemView>
#include <QHash>

#include <algorithm>

using TestUtils::waitUntil;

namespace {

const EmPlace looksPlace{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"};

bool nearColour(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

class FormLooksScreen : public EmFormScreenFixture {
protected:
    void SetUp() override
    {
        EmFormScreenFixture::SetUp();
        signIn();
    }
    // Opens a new schedule's form and waits until its location list is filled.
    void openScheduleAdd()
    {
        showPage(AppPage::of(Pages::EmPMScheduleAdd{{}, AppPage::of<Pages::EmPMScheduleManage>()}));
        ASSERT_TRUE(waitUntil([this] {
            auto *combo = body() ? body()->findChild<QComboBox *>(QStringLiteral("contextLocation_dropdown"))
                                 : nullptr;
            return combo && combo->isVisible() && combo->count() > 1;
        }));
        waitForMoves();
    }
};

} // namespace

// A failed field's editor has its border drawn in the error colour, whatever its kind (the field's box
// around editor and message is not), and its message stands beneath the editor.
TEST_F(FormLooksScreen, EveryFailedFieldKindHasTheEditorsBorderRed)
{
    openScheduleAdd();
    click(QStringLiteral("savePmScheduleButton"));
    const QColor error = currentThemeColors().error;
    const struct {
        const char *editor, *message, *box;
    } kinds[] = {
        {"titleField", "titleField_error", nullptr},
        {"summaryField", "summaryField_error", nullptr},
        {"contextLocation_dropdown", "contextLocation_error", "contextLocation"},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.editor);
        auto *editor = in<QWidget>(QLatin1String(kind.editor));
        auto *message = in<QLabel>(QLatin1String(kind.message));
        ASSERT_TRUE(editor && message);
        ASSERT_TRUE(message->isVisible());
        const QImage drawn = editor->grab().toImage();
        const QColor top = drawn.pixelColor(drawn.width() / 2, 0);
        const QColor left = drawn.pixelColor(0, drawn.height() / 2);
        EXPECT_TRUE(nearColour(top, error)) << top.name().toStdString();
        EXPECT_TRUE(nearColour(left, error)) << left.name().toStdString();
        const QWidget *form = body();
        EXPECT_GE(message->mapTo(form, QPoint(0, 0)).y(), editor->mapTo(form, QPoint(0, editor->height())).y());
        if (kind.box) {
            auto *box = in<QWidget>(QLatin1String(kind.box));
            ASSERT_TRUE(box);
            const QImage boxDrawn = box->grab().toImage();
            EXPECT_FALSE(nearColour(boxDrawn.pixelColor(boxDrawn.width() - 1, boxDrawn.height() - 1), error))
                << "a box around the field and its message";
        }
    }
}

// An open drop-down list lies wholly inside the window, on a wide and on a narrow window, for the wide
// pickers (at least as wide as the window) and the plain ones.
TEST_F(FormLooksScreen, OpenDropDownListsStayInsideTheWindow)
{
    for (const QSize size : {QSize(1280, 900), QSize(420, 800)}) {
        app->resize(size);
        openScheduleAdd();
        for (const char *name : {"contextLocation_dropdown", "priorityCombo"}) {
            SCOPED_TRACE(testing::Message() << size.width() << " " << name);
            auto *combo = in<QComboBox>(QLatin1String(name));
            ASSERT_TRUE(combo);
            ASSERT_TRUE(TestUtils::click(combo));
            QWidget *list = combo->view()->window();
            ASSERT_TRUE(waitUntil([list] { return list->isVisible(); }));
            const QRect window(app->mapToGlobal(QPoint(0, 0)), app->size());
            const QRect shown = list->geometry();
            EXPECT_TRUE(window.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                                << shown.height() << " in " << window.width() << "x"
                                                << window.height();
            combo->hidePopup();
            ASSERT_TRUE(waitUntil([list] { return !list->isVisible(); }));
        }
    }
}

// The context card's location list opens in the theme's look, as every drop-down's list does, in both
// themes: its ground is that of the priority's list.
TEST_F(FormLooksScreen, TheContextCardsListsTakeTheThemeAsEveryDropDownsList)
{
    // The colour most of an open list is drawn in.
    const auto listGround = [this](const char *name) {
        auto *combo = in<QComboBox>(QLatin1String(name));
        EXPECT_TRUE(combo && TestUtils::click(combo));
        QWidget *list = combo->view()->window();
        EXPECT_TRUE(waitUntil([list] { return list->isVisible(); }));
        const QImage drawn = list->grab().toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                ++counts[drawn.pixel(x, y)];
        combo->hidePopup();
        EXPECT_TRUE(waitUntil([list] { return !list->isVisible(); }));
        return QColor(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                          return a.second < b.second;
                      })->first);
    };
    app->resize(1280, 900);
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setTheme(dark);
        openScheduleAdd();
        const QColor themed = listGround("priorityCombo");
        const QColor context = listGround("contextLocation_dropdown");
        EXPECT_TRUE(nearColour(context, themed))
            << context.name().toStdString() << " beside " << themed.name().toStdString();
        EXPECT_EQ(themed.lightness() < 128, dark) << themed.name().toStdString();
    }
}

// "Requires Follow-up" is a switch on both work-order forms: a track whose fill turns to the brand colour
// when a click turns it on.
TEST_F(FormLooksScreen, RequiresFollowUpIsASwitch)
{
    const struct {
        const char *what;
        AppPage page;
    } forms[] = {
        {"new work order", AppPage::of(Pages::EmWorkOrderCreate{looksPlace})},
        {"maintenance page", AppPage::of<Pages::EMMaintenanceSchedule>()},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.what);
        showPage(form.page);
        ASSERT_TRUE(waitUntil([this] { return body() && body()->isVisible(); }));
        waitForMoves();
        auto *choice = qobject_cast<ToggleSwitch *>(in<QAbstractButton>(QStringLiteral("followUpSwitch")));
        ASSERT_TRUE(choice) << "not a switch";
        ASSERT_FALSE(choice->isChecked());
        const auto trackFill = [choice] {
            const QImage drawn = choice->grab().toImage();
            return drawn.pixelColor(12, drawn.height() / 2);
        };
        EXPECT_FALSE(nearColour(trackFill(), currentTheme().brand));
        ASSERT_TRUE(TestUtils::click(choice));
        EXPECT_TRUE(choice->isChecked());
        EXPECT_TRUE(nearColour(trackFill(), currentTheme().brand));
    }
}
