/*
 * Checks the small models that screens share: paging state, dropdown items, dates, priority
 * levels, and the pages used for navigation. The JSON models are read from literal text, compared
 * field by field and written back as exact text. For the paging state, the tests fix which fields
 * a partial copy keeps and which it resets. An AppPage wraps a value of some page type, and
 * AppPageFactories uses that type to find the function that makes the widget.
 */
#include "core/models/DateModel.h"
#include "core/models/DropdownItemModel.h"
#include "core/models/EMPriorityLevel.h"
#include "core/models/PaginatedState.h"
#include "core/navigation/AppPageFactories.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

Json parse(const char *text)
{
    return JsonUtil::parse(QByteArray(text));
}

// The fields checked after a copy mostly differ from what a fresh state would hold, so one that
// copyWith drops shows up.
PaginatedState<DropdownItemModel> loadedWithError()
{
    PaginatedState<DropdownItemModel> state;
    state.items = {DropdownItemModel{"Main", "1", "1", false}};
    state.hasMore = false;
    state.page = 3;
    state.totalCount = 41;
    state.error = QStringLiteral("Server down");
    return state;
}

} // namespace

TEST(PaginatedStateTest, CopyWithoutErrorClearsItAndKeepsTheRest)
{
    const auto before = loadedWithError();
    // Fields left out of the argument keep their old value, with the error as the exception:
    // leaving it out clears it. A caller that wants to keep an error has to pass it again.
    const auto after = before.copyWith({.isLoading = false});
    EXPECT_FALSE(after.error.has_value());
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.page, 3);
    EXPECT_FALSE(after.hasMore);
    EXPECT_EQ(after.totalCount, 41);
}

TEST(PaginatedStateTest, CopyWithErrorOnlySetsIt)
{
    auto before = loadedWithError();
    before.error.reset();
    before.isLoadingMore = true;
    // Setting an error does not end a load: isLoadingMore stays true until a caller changes it.
    const auto after = before.copyWith({.error = QStringLiteral("Timed out")});
    EXPECT_EQ(after.error, QStringLiteral("Timed out"));
    EXPECT_TRUE(after.isLoadingMore);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.page, 3);
}

TEST(PaginatedStateTest, MapForm)
{
    EXPECT_EQ(
        JsonUtil::dump(loadedWithError().toMap()),
        QStringLiteral(
            R"({"items":[{"Text":"Main","Value":"1","ID":"1","isSelected":false}],"isLoading":false,)"
            R"("isLoadingMore":false,"hasMore":false,"page":3,"error":"Server down","totalCount":41})"));
}

TEST(DropdownItemModelTest, NumbersReadAsTextAndSelectionIsStrict)
{
    // Value and ID arrive as numbers and are kept as text, 7 becoming "7", so they are also
    // written back as text. isSelected gets no such leniency: 1 does not count as true.
    const auto item = DropdownItemModel::fromJson(parse(R"({"Text":"Cooler 2","Value":7,"ID":12})"));
    EXPECT_EQ(item, (DropdownItemModel{"Cooler 2", "7", "12", false}));
    EXPECT_EQ(DropdownItemModel::fromJson(parse(R"({"isSelected":true,"Text":null})")),
              (DropdownItemModel{"", "", "", true}));
    EXPECT_THROW(DropdownItemModel::fromJson(parse(R"({"isSelected":1})")), JsonUtil::JsonReadError);
    EXPECT_EQ(JsonUtil::dump(item.toJson()),
              QStringLiteral(R"({"Text":"Cooler 2","Value":"7","ID":"12","isSelected":false})"));
}

TEST(DateModelTest, OptionalFieldsAndStrictDayFields)
{
    const auto date = DateModel::fromJson(parse(R"({"Year":2025,"Month":3,"Day":4})"));
    // Qt treats a null and an empty QString as equal, so this accepts either for a missing title.
    EXPECT_EQ(date.Title, QString());
    EXPECT_EQ(date.Description, QString());
    EXPECT_FALSE(date.FullDate.has_value());

    const auto full = DateModel::fromJson(
        parse(R"({"Year":2025,"Month":3,"Day":4,"FullDate":"2025-03-04T00:00:00","Title":"Tue"})"));
    ASSERT_TRUE(full.FullDate.has_value());
    EXPECT_EQ(full.FullDate->date(), QDate(2025, 3, 4));
    // The date and time gain milliseconds when written, so the text differs from what was read.
    // The missing Description is written as an empty string and not left out.
    EXPECT_EQ(
        JsonUtil::dump(full.toJson()),
        QStringLiteral(
            R"({"Year":2025,"Month":3,"Day":4,"FullDate":"2025-03-04T00:00:00.000","Title":"Tue","Description":""})"));

    // In turn: no Year, a Year given as text, a Day given as a real number, and a FullDate that is
    // no date. The last shows that an optional field still has to be readable when it is present.
    for (const char *bad :
         {R"({"Month":3,"Day":4})", R"({"Year":"2025","Month":3,"Day":4})",
          R"({"Year":2025,"Month":3,"Day":4.0})", R"({"Year":2025,"Month":3,"Day":4,"FullDate":"soon"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DateModel::fromJson(parse(bad)), JsonUtil::JsonReadError);
    }
    // The days are given in falling order, which shows that the list is kept as sent and not
    // sorted.
    const auto list = DateModel::fromJsonList(
        parse(R"([{"Year":2025,"Month":3,"Day":5},{"Year":2025,"Month":3,"Day":4}])"));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Day, 5);
}

TEST(EMPriorityLevelTest, IdsLabelsAndNames)
{
    EXPECT_EQ(EMPriorityLevel::labels(), (QStringList{"Low", "Medium", "High", "Critical"}));
    // The id is 4 for the last of the four labels.
    EXPECT_EQ(EMPriorityLevel(EMPriorityLevel::critical).id(), 4);
    for (const char *name : {"HIGH", "High", "high"})
        EXPECT_EQ(EMPriorityLevel::fromName(QString::fromLatin1(name)), EMPriorityLevel::high);
    // An empty or unknown name falls back to medium and raises no error.
    for (const char *name : {"", "Urgent"})
        EXPECT_EQ(EMPriorityLevel::fromName(QString::fromLatin1(name)), EMPriorityLevel::medium);
}

namespace {

struct Listing {
    static constexpr auto pageName = "Listing";
};
// A page type that carries values, among them the page to go back to, so one AppPage can hold
// another.
struct Form {
    static constexpr auto pageName = "Form";
    std::optional<AppPage> returnPage;
    int value = 0;
};

} // namespace

TEST(AppPageTest, PagesAreToldApartByTypeAloneAndKeepTheirValues)
{
    const AppPage list = AppPage::of<Listing>();
    const AppPage form = AppPage::of<Form>({.returnPage = list, .value = 7});
    const AppPage otherForm = AppPage::of<Form>();
    EXPECT_TRUE(form.sameType(otherForm));
    EXPECT_FALSE(form.sameType(list));
    // An AppPage made without a type is invalid and does not count as the same type as a real
    // page.
    EXPECT_FALSE(form.sameType(AppPage()));
    EXPECT_FALSE(AppPage().isValid());
    EXPECT_EQ(form.name(), QStringLiteral("Form"));
    ASSERT_TRUE(form.as<Form>());
    // The values are those given to form: sameType ignored them above, but they are not lost.
    EXPECT_EQ(form.as<Form>()->value, 7);
    EXPECT_TRUE(form.as<Form>()->returnPage->is<Listing>());
    // Asking for the wrong type gives null, so a caller can test the result before using it.
    EXPECT_EQ(form.as<Listing>(), nullptr);
    // Copies are the same page; two values made alike are two pages (a new form replaces the old one).
    const AppPage copy = form;
    EXPECT_TRUE(copy.isSameInstance(form));
    // Both sides are made with default values and have the same type, so only the identity of each
    // made page tells them apart.
    EXPECT_FALSE(otherForm.isSameInstance(AppPage::of<Form>()));
    EXPECT_EQ(pageNames({list, form}), (QStringList{"Listing", "Form"}));
}

TEST(AppPageTest, FactoriesMakeTheWidgetOfARegisteredTypeOnly)
{
    AppPageFactories factories;
    // The function receives the values already typed as Form, and the label shows them so that the
    // test can see they arrived.
    factories.add<Form>([](const Form &values) {
        auto *label = new QLabel;
        label->setText(QString::number(values.value));
        return label;
    });
    // The label has no parent to delete it, so the test takes ownership of what create returns.
    std::unique_ptr<QWidget> made(factories.create(AppPage::of<Form>({.returnPage = {}, .value = 3})));
    ASSERT_TRUE(qobject_cast<QLabel *>(made.get()));
    // The assertion before this line has established that the widget is a QLabel, which the
    // static_cast needs.
    EXPECT_EQ(static_cast<QLabel *>(made.get())->text(), QStringLiteral("3"));
    // Nothing was registered for Listing: create answers with null, and has lets a caller ask
    // beforehand.
    EXPECT_EQ(factories.create(AppPage::of<Listing>()), nullptr);
    EXPECT_FALSE(factories.has(AppPage::of<Listing>()));
}
