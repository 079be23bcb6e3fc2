// Every dialog's action buttons take the one dialog look of their role (the message dialog's): the
// settings edit dialogs (Auto Logout, server address), the specification row dialog, the date picker and
// the picture's "Change Image" / "Edit Image"; the date picker's month arrows are icon-font glyphs.

#include "features/EquipmentMaintenance/Model/SpecRowFields.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/SpecRowDialog.h"
#include "features/SystemSettings/Presentation/SettingsEditDialog.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/BHGImageUpload.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ActionRole = MessageDialog::Role;

// Pairs the object name of a button with the message dialog role whose look it must share.
struct DialogButton {
    const char *button;
    ActionRole role;
};

// The message dialog's button of `role`, whose look every other dialog's button of that role has.
void expectDialogLook(QWidget *dialog, const DialogButton &expected)
{
    // Names the button in a failure, as the checks below are shared by all callers. A failed
    // ASSERT leaves only this helper, so the caller goes on to its next button.
    SCOPED_TRACE(expected.button);
    auto *button = dialog->findChild<QPushButton *>(QLatin1String(expected.button));
    ASSERT_TRUE(button);
    // The expected look is read from a real message dialog with a single answer rather than
    // written out here, so a change to that dialog's look applies to every comparison. The
    // answer's second string is also the object name by which its button is found.
    MessageDialog reference(nullptr, QStringLiteral("Title"), QStringLiteral("Text"),
                            {{QStringLiteral("Answer"), QStringLiteral("answer"), expected.role}});
    auto *model = reference.findChild<QPushButton *>(QStringLiteral("answer"));
    ASSERT_TRUE(model);
    // The look is compared through two settings, the "role" property and flatness, not through
    // pixels; neither needs the dialog to be visible.
    EXPECT_EQ(button->property("role").toString(), model->property("role").toString());
    EXPECT_EQ(button->isFlat(), model->isFlat());
}

} // namespace

TEST(DialogButtonsTest, EveryDialogsButtonsHaveTheirRolesLook)
{
    for (const QString &title : {QStringLiteral("Auto Logout Duration"), QStringLiteral("Server Address")}) {
        SCOPED_TRACE(title.toStdString());
        // edit() hands back a dialog made without a parent. The QPointer turns null if the dialog
        // is destroyed elsewhere, and deleting null does nothing, so the delete at the end of the
        // round cannot free it twice.
        QPointer<SettingsEditDialog> dialog =
            SettingsEditDialog::edit(nullptr, title, QStringLiteral("300"), SettingsEditDialog::Keyboard::Text, {});
        ASSERT_TRUE(dialog);
        expectDialogLook(dialog, {"cancelButton", ActionRole::Reject});
        expectDialogLook(dialog, {"saveButton", ActionRole::Accept});
        delete dialog.data();
    }
    {
        SCOPED_TRACE("Add Electrical Spec");
        SpecRowDialog dialog(ElectricalSpecRows::addTitle, ElectricalSpecRows::fields(),
                             ElectricalSpecRows::texts({}), false, {}, nullptr);
        expectDialogLook(&dialog, {"specDialogCancel", ActionRole::Reject});
        expectDialogLook(&dialog, {"specDialogSave", ActionRole::Accept});
    }
    {
        SCOPED_TRACE("date picker");
        const QDate day(2026, 3, 10);
        // The second date is the chosen day and the other two bound the range: 10 March 2025 to 10
        // March 2027.
        CalendarDialog dialog(nullptr, day, day.addYears(-1), day.addYears(1));
        expectDialogLook(&dialog, {"calendarCancelButton", ActionRole::Reject});
        expectDialogLook(&dialog, {"calendarOkButton", ActionRole::Accept});
    }
    {
        SCOPED_TRACE("image upload");
        BHGImageUpload upload(ImageUploadModel::empty(), {});
        // Both picture buttons are compared with the accepting role; neither cancels anything.
        // They must exist even when the upload starts from the empty model.
        expectDialogLook(&upload, {"changeImageButton", ActionRole::Accept});
        expectDialogLook(&upload, {"editImageButton", ActionRole::Accept});
    }
}

TEST(DialogButtonsTest, TheDatePickersMonthArrowsAreIconFontGlyphs)
{
    const QDate day(2026, 3, 10);
    CalendarDialog dialog(nullptr, day, day.addYears(-1), day.addYears(1));
    auto *calendar = dialog.findChild<QCalendarWidget *>();
    ASSERT_TRUE(calendar);
    // The expected glyphs are drawn in the calendar's own highlighted text colour, so the
    // comparison holds for whatever palette is in force.
    const QColor ink = calendar->palette().color(QPalette::HighlightedText);
    // These are the object names QCalendarWidget itself gives its two navigation buttons; lookup
    // by name depends on Qt keeping them.
    for (const auto &[name, icon] : {std::pair{"qt_calendar_prevmonth", "chevron_left"},
                                     std::pair{"qt_calendar_nextmonth", "chevron_right"}}) {
        SCOPED_TRACE(name);
        auto *arrow = calendar->findChild<QToolButton *>(QLatin1String(name));
        ASSERT_TRUE(arrow);
        // Both images are brought to the same size and format before the comparison, because
        // QImage equality covers more than the visible shape: a different size or pixel format
        // could fail it for the same arrow.
        const QImage shown = arrow->icon().pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage glyph =
            MaterialIcon::pixmap(QLatin1String(icon), ink, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, glyph);
    }
}
