/*
 * Checks how rights received as loose JSON values become yes-or-no answers, and who may edit or
 * delete a record by its owner. Rows keep the value they were given, and the can... methods judge
 * it when asked. The same row must also survive the trip through its stored form.
 */
#include "core/models/UserProfileAccessModel.h"
#include "core/session/MenuAccessRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(UserProfileAccessModelTest, RightsAreGrantedByTrueOrOne)
{
    // Just true and the number one, also as 1.0, grant a right. Anything else denies without an
    // error, including 2, null and the texts "1" and "true".
    const struct {
        Json right;
        bool granted;
    } cases[] = {{true, true}, {1, true},    {1.0, true},     {false, false},  {0, false},
                 {2, false},   {"1", false}, {"true", false}, {nullptr, false}};
    for (const auto &c : cases)
        EXPECT_EQ(UserProfileAccessModel::isGranted(c.right), c.granted) << c.right.dump();
}

TEST(UserProfileAccessModelTest, ReadsServerRowsKeepingRightsAsReceived)
{
    const auto row = UserProfileAccessModel::fromJson(JsonUtil::parse(
        QByteArray(R"({"ProfileCode":"P_STAFF","MenuCode":"EQM_PM_SCHEDULE_MANAGE","MenuCategCode":"EQM",)"
                   R"("hasView":1,"hasEdit":true,"hasCreate":0,"hasDelete":null})")));
    EXPECT_TRUE(row.canView());
    EXPECT_TRUE(row.canEdit());
    EXPECT_FALSE(row.canCreate());
    EXPECT_FALSE(row.canDelete());
    // The received 1, 0 and true are written back as they came, while the null hasDelete and the
    // rights that were absent come out as false.
    EXPECT_EQ(JsonUtil::dump(row.toJson()),
              QStringLiteral(
                  R"({"ProfileCode":"P_STAFF","MenuCode":"EQM_PM_SCHEDULE_MANAGE","MenuCategCode":"EQM",)"
                  R"("hasView":1,"hasCreate":0,"hasEdit":true,"hasDelete":false,"hasApprove":false,)"
                  R"("hasCancel":false,"hasReturn":false})"));
    EXPECT_EQ(UserProfileAccessModel::fromJson(Json::object()).menuCode, QString());
    // A missing code reads as empty, but one of the wrong type is refused.
    EXPECT_THROW(UserProfileAccessModel::fromJson(Json{{"MenuCode", 5}}), JsonUtil::JsonReadError);

    const auto stored = MenuAccessRecords::fromStored(MenuAccessRecords::toStored(row));
    EXPECT_EQ(stored.toJson(), row.toJson());
}

TEST(UserProfileAccessModelTest, OwnerRules)
{
    // One right is a boolean and the other a number, so the owner rules are tried with both kinds
    // of grant.
    UserProfileAccessModel editOnly;
    editOnly.hasEdit = true;
    editOnly.hasDelete = 1;
    UserProfileAccessModel approver = editOnly;
    approver.hasApprove = 1;
    const UserProfileAccessModel none;

    // Equal ids count as ownership only when they are positive: 57/57 passes, but 0/0 and -1/-1 do
    // not, so an unset owner never matches an unset user. The approve right lifts the ownership
    // condition.
    const struct {
        qint64 owner, user;
        bool editOnly, approver;
    } cases[] = {{57, 57, true, true}, {58, 57, false, true}, {0, 0, false, true}, {-1, -1, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.owner << "/" << c.user);
        EXPECT_EQ(editOnly.canEditOwnedById(c.owner, c.user), c.editOnly);
        EXPECT_EQ(editOnly.canDeleteOwnedById(c.owner, c.user), c.editOnly);
        EXPECT_EQ(approver.canEditOwnedById(c.owner, c.user), c.approver);
        EXPECT_FALSE(none.canEditOwnedById(c.owner, c.user));
        EXPECT_FALSE(none.canDeleteOwnedById(c.owner, c.user));
    }
}

} // namespace
