// Names and descriptions that look like markup show as they were typed: in the detail panels, in the page
// titles and in the questions about a record.

#include "LocationsRooms/PlaceScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentView.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationView.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomView.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

using TestUtils::waitUntil;

namespace {

const QString markup = QStringLiteral("<i>new</i>");

// What a label shows: its text, or what that comes to when the label reads it as markup.
QString shownText(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

class MarkupShownAsTyped : public PlaceScreenFixture {
protected:
    void SetUp() override
    {
        PlaceScreenFixture::SetUp();
        for (const char *menu : {"EQM_EM_EQUIPMENT_MANAGE", "EQM_EM_LOCATION_MANAGE", "EQM_EM_ROOMS_MANAGE"})
            for (const char *right : {"hasEdit", "hasDelete"})
                grant("MAINT_TECH", menu, right, true);
        signIn();
    }
    // Checks that every visible label under `root` with the markup in its text shows it as typed, and that
    // the labels named `names` are among them.
    void expectShownAsTyped(QWidget *root, const QStringList &names)
    {
        QStringList shown;
        for (QLabel *label : root->findChildren<QLabel *>()) {
            if (!label->isVisible() || !label->text().contains(markup))
                continue;
            EXPECT_TRUE(shownText(label).contains(markup))
                << label->objectName().toStdString() << " shows " << shownText(label).toStdString();
            shown << label->objectName();
        }
        for (const QString &name : names)
            EXPECT_TRUE(shown.contains(name)) << name.toStdString();
    }
};

} // namespace

TEST_F(MarkupShownAsTyped, InPanelsTitlesAndQuestions)
{
    EmEquipmentModel equipment = EmEquipmentModel::empty();
    equipment.id = 3;
    for (QString *text : {&equipment.name, &equipment.description, &equipment.brand, &equipment.manufacturer,
                          &equipment.serial, &equipment.model, &equipment.locationName, &equipment.roomName})
        *text = markup;
    EmLocationModel location = EmLocationModel::empty();
    location.id = 2;
    location.code = location.name = location.description = location.createdBy = markup;
    EmRoomModel room = EmRoomModel::empty();
    room.id = 2;
    room.locationID = 1;
    room.locationName = room.name = room.description = room.createdBy = markup;

    const struct {
        const char *what;
        AppPage page;
        QStringList names;
    } cases[] = {
        {"equipment", AppPage::of<Pages::EmEquipmentView>({.equipment = equipment}), {"detailValue"}},
        {"location",
         AppPage::of<Pages::EmLocationView>({.location = location}),
         {"appBarTitle", "detailValue"}},
        {"room", AppPage::of<Pages::EmRoomView>({.room = room}), {"appBarTitle", "detailValue"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QPointer<QWidget> before = body();
        showPage(c.page);
        ASSERT_TRUE(waitUntil([&] { return body() && body() != before && shows("deleteButton"); }));
        expectShownAsTyped(body(), c.names);

        press("deleteButton");
        ASSERT_TRUE(waitUntil([this] { return alert() != nullptr && alert()->isVisible(); }));
        expectShownAsTyped(alert(), {"dialogMessage"});
        answerConfirm(false);
    }
}
