/*
 * Checks which menu rights the signed-in user gets from the cached access rows, and how the stored
 * user and the session work together. The fixture fills the access box with rows, a test signs a
 * user in through UserSession, and CCommon looks up rights by that user's profile and the menu and
 * category codes. The session is shared by the whole process, so it has to be emptied after each
 * test. The last test stands apart and covers the strict reading of the user's JSON.
 */
#include "core/CCommon.h"
#include "core/session/UserSession.h"
#include "core/settings/SharedPreferences.h"
#include "data/AppBoxes.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "lib/boxstore/BoxStore.h"

#include "TestUtils.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The employee number and token are derived from the id, so user(3, "P") has "3" and "token-3".
// Two calls with the same arguments compare equal, which lets tests rebuild the expected user
// instead of keeping a copy.
UserInfoModel user(qint64 id, const QString &profile)
{
    UserInfoModel u;
    u.ID = id;
    u.EmployeeID = QString::number(id);
    u.FirstName = QStringLiteral("Ana");
    u.LastName = QStringLiteral("Kovač");
    u.ProfileCode = profile;
    u.SessionToken = QStringLiteral("token-%1").arg(id);
    return u;
}

// Rights without a parameter are denied in mixed forms (false, 0 and a 64-bit 0), so the lookup
// has to turn different kinds of value into a plain false.
StoredUserMenuAccess row(const QString &profile, const QString &menu, const QString &category, QVariant view,
                         QVariant edit, QVariant approve = false)
{
    return {profile, menu, category, view, false, edit, 0, approve, false, QVariant::fromValue(qint64(0))};
}

class UserRightsTest : public ::testing::Test {
protected:
    // The adapters are registered before the box is opened because the rows are objects of the
    // program's own type, which the store can only keep through an adapter.
    void SetUp() override
    {
        const QString dir = TestUtils::homeDir() + QStringLiteral("/boxes");
        QDir().mkpath(dir);
        store = std::make_unique<BoxStore>(dir);
        AppBoxes::registerAdapters(*store);
        Box &box = *TestUtils::await(store->openBox(AppBoxes::userAccessCache));
        // Row order is part of the data: the two room rows have the same codes, and the denying
        // one must come first for the EarlierRowWins case. The last row holds the text "1" and the
        // number 2.0, neither of which may grant.
        const QVariantList rows{
            QVariant::fromValue(row("EQM_TECH", "EQM_EM_LOCATION_MANAGE", "EQM", qint64(1), true)),
            QVariant::fromValue(row("EQM_TECH", "EQM_EM_ROOM_MANAGE", "EQM", false, false)),
            QVariant::fromValue(row("EQM_TECH", "EQM_EM_ROOM_MANAGE", "EQM", true, true, true)),
            QVariant::fromValue(row("ORM_CLERK", "ORM_ORDERING_MAIN", "ORM", true, true, true)),
            QVariant::fromValue(row("EQM_TECH", "EQM_TEXT_RIGHTS", "EQM", QStringLiteral("1"), 2.0)),
        };
        TestUtils::await(box.addAll(rows));
    }
    // The session outlives the fixture, so a user left in it would break the tests that start with
    // nobody signed in.
    void TearDown() override { UserSession::current().setUser(std::nullopt); }

    ProviderContainer container;
    std::unique_ptr<BoxStore> store;
};

// The name becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores.
struct LookupCase {
    const char *name;
    const char *menu;
    const char *category;
    bool view;
    bool edit;
    bool approve;
};

// WithParamInterface is used because the fixture already derives from Test; TestWithParam would
// bring in a second Test base.
class RightsLookupTest : public UserRightsTest, public ::testing::WithParamInterface<LookupCase> {};

} // namespace

TEST_F(UserRightsTest, NobodySignedInHasNoRights)
{
    const auto rights = CCommon::getUserProfileMenuAccessByMenuCode(QStringLiteral("EQM_EM_LOCATION_MANAGE"),
                                                                    QStringLiteral("EQM"));
    // The codes asked for come back even when nothing is found; only the profile stays empty.
    EXPECT_EQ(rights.profileCode, QString());
    EXPECT_EQ(rights.menuCode, QStringLiteral("EQM_EM_LOCATION_MANAGE"));
    EXPECT_EQ(rights.menuCategCode, QStringLiteral("EQM"));
    EXPECT_FALSE(rights.canView() || rights.canEdit() || rights.canApprove());
}

TEST_P(RightsLookupTest, FirstRowWithEqualCodesGivesTrueBooleans)
{
    const auto &c = GetParam();
    UserSession::current().setUser(user(57, QStringLiteral("EQM_TECH")));
    const auto rights = CCommon::getUserProfileMenuAccessByMenuCode(QString::fromLatin1(c.menu),
                                                                    QString::fromLatin1(c.category));
    // Holds for the cases without a matching row too: the profile comes from the signed-in user,
    // not from a row.
    EXPECT_EQ(rights.profileCode, QStringLiteral("EQM_TECH"));
    // Compared as JSON booleans, not through canView(), so the stored number 1 in the first row
    // has to come out as true.
    EXPECT_EQ(rights.hasView, Json(c.view));
    EXPECT_EQ(rights.hasEdit, Json(c.edit));
    EXPECT_EQ(rights.hasApprove, Json(c.approve));
    EXPECT_EQ(rights.hasDelete, Json(false));
    EXPECT_EQ(rights.hasReturn, Json(false));
}

// The denied cases each miss by one thing: letter case, category, or a row that belongs to another
// profile. The clerk's row grants everything asked here, so a lookup that ignored the profile
// would show up at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightsLookupTest,
    ::testing::Values(LookupCase{"OneAndTrueGrant", "EQM_EM_LOCATION_MANAGE", "EQM", true, true, false},
                      LookupCase{"EarlierRowWins", "EQM_EM_ROOM_MANAGE", "EQM", false, false, false},
                      LookupCase{"OtherLetterCase", "eqm_em_location_manage", "EQM", false, false, false},
                      LookupCase{"OtherCategory", "EQM_EM_LOCATION_MANAGE", "ORM", false, false, false},
                      LookupCase{"OtherProfilesRow", "ORM_ORDERING_MAIN", "ORM", false, false, false},
                      LookupCase{"TextOneAndTwoAreNotGrants", "EQM_TEXT_RIGHTS", "EQM", false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UserRightsTest, ClosedBoxGivesNoRightsInsteadOfFailing)
{
    // This user and menu do grant viewing while the box is open, so the denial can only come from
    // closing it.
    UserSession::current().setUser(user(57, QStringLiteral("EQM_TECH")));
    TestUtils::await(store->closeBox(AppBoxes::userAccessCache));
    EXPECT_FALSE(CCommon::getUserProfileMenuAccessByMenuCode(QStringLiteral("EQM_EM_LOCATION_MANAGE"),
                                                             QStringLiteral("EQM"))
                     .canView());
}

TEST_F(UserRightsTest, FullName)
{
    EXPECT_EQ(CCommon::currentUserFullName(), QString());
    auto u = user(5, QStringLiteral("X"));
    u.FirstName = QStringLiteral(" Ana ");
    UserSession::current().setUser(u);
    // Only the ends of the joined name are trimmed: " Ana ", a space and the last name leave two
    // spaces in the middle. Without a last name the trailing spaces go and "Ana" remains.
    EXPECT_EQ(CCommon::currentUserFullName(), QStringLiteral("Ana  Kovač"));
    u.LastName.clear();
    UserSession::current().setUser(u);
    EXPECT_EQ(CCommon::currentUserFullName(), QStringLiteral("Ana"));
}

// The stored user must never replace the signed-in one (and with them the rights every screen checks).
TEST_F(UserRightsTest, StoredUserFillsOnlyAnEmptySlot)
{
    auto &prefs = container.read(sharedPrefsProvider);
    TestUtils::await(prefs.setString(QStringLiteral("bhgtnUserInfo"),
                                     JsonUtil::dump(user(9, QStringLiteral("M_ADMIN")).toJson())));

    // The stored user has another id and profile, so each check shows which of the two won: with
    // 57 signed in, the stored 9 is ignored.
    UserSession::current().setUser(user(57, QStringLiteral("EQM_TECH")));
    EXPECT_EQ(TestUtils::await(CCommon::getUserInfo())->ID, 57);
    EXPECT_EQ(UserSession::current().user()->ProfileCode, QStringLiteral("EQM_TECH"));

    UserSession::current().setUser(std::nullopt);
    EXPECT_EQ(TestUtils::await(CCommon::getUserInfo()), user(9, QStringLiteral("M_ADMIN")));
    // Reading the stored user also signs it in, so the session now holds it without a setUser
    // call.
    EXPECT_EQ(UserSession::current().user()->ID, 9);
}

TEST_F(UserRightsTest, UnreadableOrEmptyStoredUserLeavesTheSlot)
{
    auto &prefs = container.read(sharedPrefsProvider);
    // Each text gives no user instead of an exception, whether it is empty, broken, of the wrong
    // shape or has a text as ID. The slot is empty at the start; had one of them filled it, the
    // next read would return that user.
    for (const QString &stored :
         {QString(), QStringLiteral("{not json"), QStringLiteral(R"({"ID":"9"})"), QStringLiteral("[]")}) {
        TestUtils::await(prefs.setString(QStringLiteral("bhgtnUserInfo"), stored));
        EXPECT_EQ(TestUtils::await(CCommon::getUserInfo()), std::nullopt) << qPrintable(stored);
    }
    TestUtils::await(CCommon::removeUserInfo());
    // The key itself has to be gone, not merely set to an empty text.
    EXPECT_FALSE(prefs.containsKey(QStringLiteral("bhgtnUserInfo")));
    EXPECT_EQ(TestUtils::await(CCommon::getUserInfo()), std::nullopt);
}

TEST(UserInfoModelTest, EveryKeyIsRequiredWithItsType)
{
    const Json full = user(3, QStringLiteral("P")).toJson();
    // Fixes the key order and shows that letters such as č are written as they are, not as
    // escapes.
    EXPECT_EQ(
        JsonUtil::dump(full),
        QString::fromUtf8(
            R"({"ID":3,"EmployeeID":"3","FirstName":"Ana","LastName":"Kovač","Pin":"","ProfileCode":"P","SessionToken":"token-3"})"));
    EXPECT_EQ(UserInfoModel::fromJson(full), user(3, QStringLiteral("P")));
    for (const char *key :
         {"ID", "EmployeeID", "FirstName", "LastName", "Pin", "ProfileCode", "SessionToken"}) {
        SCOPED_TRACE(key);
        Json missing = full;
        missing.erase(key);
        EXPECT_THROW(UserInfoModel::fromJson(missing), JsonUtil::JsonReadError);
        Json wrongType = full;
        // Picks the opposite kind for each key: the texts become the number 1, and the numeric ID
        // becomes the text "1".
        wrongType[key] = full[key].is_string() ? Json(1) : Json("1");
        EXPECT_THROW(UserInfoModel::fromJson(wrongType), JsonUtil::JsonReadError);
    }
    // The empty user's employee number is the text "0", not an empty string.
    EXPECT_EQ(UserInfoModel::empty().EmployeeID, QStringLiteral("0"));
}
