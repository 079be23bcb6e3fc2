/*
 * Keeps the current user in one process-wide slot and derives the full name and menu rights from
 * it. The slot is filled by setUserSlot or, while it is empty, by getUserInfo from the stored
 * preference. The name and the rights look only at the slot, so one of those two has to run first.
 * Rights come from the cached access rows that match the user's profile.
 */
#include "CCommon.h"

#include "core/settings/SharedPreferences.h"
#include "data/AppBoxes.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "lib/boxstore/BoxStore.h"

namespace {

const QString UserInfoKey = QStringLiteral("bhgtnUserInfo");

// Function-local static, so it is built on first use and does not depend on the initialization
// order of other files.
std::optional<UserInfoModel> &slot()
{
    static std::optional<UserInfoModel> user;
    return user;
}

} // namespace

const std::optional<UserInfoModel> &CCommon::userSlot()
{
    return slot();
}

void CCommon::setUserSlot(std::optional<UserInfoModel> user)
{
    slot() = std::move(user);
}

QString CCommon::currentUserFullName()
{
    if (!slot())
        return {};
    // Trimming removes the joining blank when one part is missing: "Ann" with an empty last name
    // gives "Ann", not "Ann ".
    return (slot()->FirstName + QLatin1Char(' ') + slot()->LastName).trimmed();
}

QCoro::Task<std::optional<UserInfoModel>> CCommon::getUserInfo()
{
    try {
        const auto text = ProviderContainer::current().read(sharedPrefsProvider).getString(UserInfoKey);
        // A user already in the slot wins over the stored text; the preference only fills an empty
        // slot.
        if (text && !text->isEmpty() && !slot())
            slot() = UserInfoModel::fromJson(JsonUtil::parse(*text));
    } catch (const std::exception &) {
        // An unreadable stored user leaves the slot as it was.
    }
    // A copy: QCoro's co_return moves from an lvalue, which would empty the slot.
    co_return std::optional<UserInfoModel>(slot());
}

QCoro::Task<> CCommon::removeUserInfo()
{
    try {
        // Removes the preference only. The slot keeps its user, and getUserInfo goes on returning
        // it, until setUserSlot replaces it.
        co_await ProviderContainer::current().read(sharedPrefsProvider).remove(UserInfoKey);
    } catch (const std::exception &) {
        // Nothing to undo: the preference is only a convenience copy.
    }
}

UserProfileAccessModel CCommon::getUserProfileMenuAccessByMenuCode(const QString &menuCode,
                                                                   const QString &menuCategCode)
{
    UserProfileAccessModel rights;
    rights.menuCode = menuCode;
    rights.menuCategCode = menuCategCode;
    // Without a user the result still carries the requested codes, with no right granted.
    if (!slot())
        return rights;
    rights.profileCode = slot()->ProfileCode;
    try {
        const Box &box = BoxStore::current().box(AppBoxes::userAccessCache);
        for (const QVariant &value : box.values()) {
            const auto row = value.value<StoredUserMenuAccess>().toModel();
            // All three codes must be equal, letter case included; a row for the same menu under
            // another category does not count.
            if (row.profileCode != rights.profileCode || row.menuCode != menuCode ||
                row.menuCategCode != menuCategCode)
                continue;
            // Pairs each right with its stored field by pointer, so one conversion serves them
            // all. A new right needs a pair here, or it stays false whatever the row says.
            for (auto [right, stored] : {std::pair{&rights.hasView, &row.hasView},
                                         {&rights.hasCreate, &row.hasCreate},
                                         {&rights.hasEdit, &row.hasEdit},
                                         {&rights.hasDelete, &row.hasDelete},
                                         {&rights.hasApprove, &row.hasApprove},
                                         {&rights.hasCancel, &row.hasCancel},
                                         {&rights.hasReturn, &row.hasReturn}})
                *right = UserProfileAccessModel::isGranted(*stored);
            // The first matching row decides; later duplicates are not merged in.
            break;
        }
    } catch (const std::exception &) {
        // The lookup never fails: rights not yet read stay false.
    }
    return rights;
}
