/*
 * Checks how clients, with their addresses and contacts, are read from JSON, written back, copied
 * and put into words. Text goes through doc() into fromJson(), and the result is compared field by
 * field, as a whole model or as the text that toJson() gives. Reading is lenient about missing
 * keys and unreadable lists but strict about wrong types, and failingKey() supplies the path of
 * the refused value. The later tests build on the same two samples, one address and one full
 * client that contains it.
 */
#include "../EquipmentMaintenance/RecordTestSupport.h"
#include "features/ManageClients/Model/ClientModel.h"

#include <gtest/gtest.h>

using namespace RecordTest;

namespace {

const char *const addressJson =
    R"({"id":31,"clientId":9,"addressLabelTypeId":2,"address1":"12 Pier Rd","address2":"Unit 4",)"
    R"("city":"Tacoma","state":"WA","country":"USA","zipCode":"98402","isDefault":true})";

// Compared character for character with the written text in WrittenText, so the key order, the
// number forms and the absence of spaces must stay as toJson() writes them. The address in it
// repeats addressJson.
const char *const fullClient =
    R"({"id":9,"clientTypeId":1,"companyName":"Harbor Grill","firstName":"","lastName":"","isActive":true,)"
    R"("addresses":[{"id":31,"clientId":9,"addressLabelTypeId":2,"address1":"12 Pier Rd","address2":"Unit 4",)"
    R"("city":"Tacoma","state":"WA","country":"USA","zipCode":"98402","isDefault":true}],)"
    R"("contacts":[{"id":40,"clientId":9,"firstName":"Ana","lastName":"Ruiz","mobileNumber":"253-555-0102",)"
    R"("emailAddress":"ana@harborgrill.test","isDefault":false}],"bresp":{"Status":1,"Code":"","Message":""}})";

ClientModel readClient(const char *text)
{
    return ClientModel::fromJson(doc(text));
}

} // namespace

// A missing key is no error. The client's fields are checked one by one because an empty object
// does not equal ClientModel::empty(): isActive reads as false here, while empty() has it true.
TEST(ClientModelTest, EmptyObjectsGiveDefaults)
{
    const ClientModel client = readClient("{}");
    EXPECT_EQ(client.id, 0);
    // The type falls back to 2, personal, and not to 0.
    EXPECT_EQ(client.clientTypeId, 2);
    EXPECT_EQ(client.companyName, QString());
    EXPECT_EQ(client.firstName, QString());
    EXPECT_EQ(client.lastName, QString());
    EXPECT_FALSE(client.isActive);
    EXPECT_TRUE(client.addresses.isEmpty());
    EXPECT_TRUE(client.contacts.isEmpty());
    EXPECT_EQ(client.bresp, BaseResult::empty());

    EXPECT_EQ(ClientAddressModel::fromJson(doc("{}")), ClientAddressModel::empty());
    EXPECT_EQ(ClientAddressModel::fromJson(doc("{}")).addressLabelTypeId, 1);
    EXPECT_EQ(ClientContactModel::fromJson(doc("{}")), ClientContactModel::empty());
}

// Pins which JSON forms are accepted for flags and ids. A flag is true for true, 1 or 1.0; 2 and
// the texts "true" and "1" read as false without an error. Fractions are cut off, so 1.9 gives 1
// and 3.7 gives 3, and a null type takes the default 2.
TEST(ClientModelTest, ValueForms)
{
    struct Case {
        const char *json;
        std::function<bool(const ClientModel &)> holds;
    } cases[] = {
        {R"({"isActive":1})", [](const ClientModel &c) { return c.isActive; }},
        {R"({"isActive":true})", [](const ClientModel &c) { return c.isActive; }},
        {R"({"isActive":"true"})", [](const ClientModel &c) { return !c.isActive; }},
        {R"({"isActive":"1"})", [](const ClientModel &c) { return !c.isActive; }},
        {R"({"isActive":2})", [](const ClientModel &c) { return !c.isActive; }},
        {R"({"clientTypeId":1.9})", [](const ClientModel &c) { return c.clientTypeId == 1; }},
        {R"({"clientTypeId":null})", [](const ClientModel &c) { return c.clientTypeId == 2; }},
        {R"({"id":12.0})", [](const ClientModel &c) { return c.id == 12; }},
        {R"({"addresses":[{"isDefault":1},{"isDefault":"true"}]})",
         [](const ClientModel &c) { return c.addresses[0].isDefault && !c.addresses[1].isDefault; }},
        {R"({"contacts":[{"isDefault":1.0,"clientId":3.7}]})",
         [](const ClientModel &c) { return c.contacts[0].isDefault && c.contacts[0].clientId == 3; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_TRUE(c.holds(readClient(c.json)));
    }

    // Values of the wrong type are refused, and the key names the full path to them. An element
    // that is not an object is reported under its model's name, as in
    // addresses[0].ClientAddressModel. Contacts given as text are parsed first and then read just
    // as strictly, so the id "4" is refused there too.
    struct Refused {
        const char *json;
        const char *key;
    } refused[] = {
        {R"({"clientTypeId":"1"})", "clientTypeId"},
        {R"({"clientTypeId":true})", "clientTypeId"},
        {R"({"firstName":7})", "firstName"},
        {R"({"addresses":[{"city":5}]})", "addresses[0].city"},
        {R"({"addresses":[3]})", "addresses[0].ClientAddressModel"},
        {R"({"contacts":"[{\"id\":\"4\"}]"})", "contacts[0].id"},
        {R"({"bresp":[]})", "bresp"},
    };
    for (const Refused &c : refused) {
        SCOPED_TRACE(c.json);
        // The read happens inside the lambda so that its failure reaches failingKey() instead of
        // ending the test.
        EXPECT_EQ(failingKey([&] { readClient(c.json); }), QLatin1String(c.key));
    }
}

// A list may arrive as JSON text inside a string. Text that holds a list is read like a real one;
// anything that yields no list gives an empty one.
TEST(ClientModelTest, ListsGivenAsTextNeverFailTheClient)
{
    Json twoAsText = doc("{}");
    // arg() replaces both %1 markers with the same address, so the text is a list of two equal
    // entries.
    twoAsText["addresses"] = JsonUtil::toStd(QStringLiteral("[%1,%1]").arg(QLatin1String(addressJson)));
    const ClientModel two = ClientModel::fromJson(twoAsText);
    ASSERT_EQ(two.addresses.size(), 2);
    EXPECT_EQ(two.addresses[1], ClientAddressModel::fromJson(doc(addressJson)));

    // Several values come in two forms: Json("null") and Json("{}") are strings with that text,
    // while Json(nullptr) and Json::object() are a real null and a real object.
    for (const Json &value : {Json("null"), Json(""), Json("  "), Json("[{broken"), Json("{}"), Json(5),
                              Json::object(), Json(nullptr)}) {
        SCOPED_TRACE(value.dump());
        Json json = doc("{}");
        json["addresses"] = value;
        json["contacts"] = value;
        const ClientModel client = ClientModel::fromJson(json);
        EXPECT_TRUE(client.addresses.isEmpty());
        EXPECT_TRUE(client.contacts.isEmpty());
    }
}

// Covers writing and reading of whole lists. An empty client is written with every key present,
// and the full sample must come back unchanged after being read and written.
TEST(ClientModelTest, WrittenText)
{
    EXPECT_EQ(JsonUtil::dump(ClientModel::empty().toJson()),
              QStringLiteral(R"({"id":0,"clientTypeId":2,"companyName":"","firstName":"","lastName":"",)"
                             R"("isActive":true,"addresses":[],"contacts":[],)"
                             R"("bresp":{"Status":2,"Code":"","Message":""}})"));
    EXPECT_EQ(JsonUtil::dump(readClient(fullClient).toJson()), QLatin1String(fullClient));
    // The second element is an empty object, which still counts as a client with default values,
    // so the list has two entries.
    const auto list = ClientModel::fromJsonList(doc((std::string("[") + fullClient + ",{}]").c_str()));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].displayName(), QStringLiteral("Harbor Grill"));
    // An array where a client object belongs refuses the whole list; the path gives the element's
    // index, here 1.
    EXPECT_EQ(failingKey([] { ClientModel::fromJsonList(doc("[{},[]]")); }),
              QStringLiteral("[1].ClientModel"));
}

// copyWith() replaces only the fields that are named. The id, the active flag and the result block
// carry over from the source.
TEST(ClientModelTest, CopyNeverChangesIdentityOrOutcome)
{
    const ClientModel client = readClient(fullClient);
    // An empty list is a value like any other and clears the addresses, while the contacts, which
    // are not named, are kept. Type 2 makes displayName() use the first and last names.
    const ClientModel copy = client.copyWith({.clientTypeId = 2,
                                              .companyName = QString(),
                                              .firstName = QStringLiteral("Ana"),
                                              .lastName = QStringLiteral("Ruiz"),
                                              .addresses = QList<ClientAddressModel>{}});
    EXPECT_EQ(copy.id, client.id);
    EXPECT_EQ(copy.isActive, client.isActive);
    EXPECT_EQ(copy.bresp, client.bresp);
    EXPECT_EQ(copy.contacts, client.contacts);
    EXPECT_TRUE(copy.addresses.isEmpty());
    EXPECT_EQ(copy.displayName(), QStringLiteral("Ana Ruiz"));
    // With no field named, the copy equals the source in full.
    EXPECT_EQ(client.copyWith({}), client);

    const ClientAddressModel home = client.addresses[0];
    // Naming isDefault = false must switch the flag off rather than be taken as not given; the
    // source address has it on.
    const ClientAddressModel moved =
        home.copyWith({.addressLabelTypeId = 3, .city = QStringLiteral("Olympia"), .isDefault = false});
    EXPECT_EQ(moved.id, 31);
    EXPECT_EQ(moved.clientId, 9);
    EXPECT_EQ(moved.address1, home.address1);
    EXPECT_EQ(moved.city, QStringLiteral("Olympia"));
    EXPECT_FALSE(moved.isDefault);

    const ClientContactModel contact = client.contacts[0];
    const ClientContactModel renamed =
        contact.copyWith({.lastName = QStringLiteral("Ruiz-Soto"), .isDefault = true});
    EXPECT_EQ(renamed.id, 40);
    EXPECT_EQ(renamed.clientId, 9);
    EXPECT_EQ(renamed.firstName, QStringLiteral("Ana"));
    EXPECT_EQ(renamed.lastName, QStringLiteral("Ruiz-Soto"));
    EXPECT_TRUE(renamed.isDefault);
}

// Type 1 shows the company name exactly as stored, outer spaces included. Other types join first
// and last name with a space and trim the ends: " Ana " and "Ruiz " become " Ana  Ruiz " and then
// "Ana  Ruiz", with the inner double space kept. A missing part leaves no stray space.
TEST(ClientModelTest, NamesAndTypes)
{
    struct Case {
        qint64 type;
        const char *company;
        const char *first;
        const char *last;
        const char *shown;
    } cases[] = {
        {1, "  Harbor Grill ", "Ana", "Ruiz", "  Harbor Grill "},
        {2, "Harbor Grill", "Ana", "", "Ana"},
        {2, "", "", "Ruiz", "Ruiz"},
        {2, "", " Ana ", "Ruiz ", "Ana  Ruiz"},
        {7, "Harbor Grill", "Ana", "Ruiz", "Ana Ruiz"},
    };
    for (const Case &c : cases) {
        ClientModel client = ClientModel::empty();
        client.clientTypeId = c.type;
        client.companyName = QString::fromUtf8(c.company);
        client.firstName = QString::fromUtf8(c.first);
        client.lastName = QString::fromUtf8(c.last);
        EXPECT_EQ(client.displayName(), QString::fromUtf8(c.shown)) << c.type << c.first;
    }
    EXPECT_EQ(ClientType::fromId(1), ClientType::company);
    // Ids outside the known ones do not fail. They fall back to personal for a client type and to
    // others for an address label.
    EXPECT_EQ(ClientType::fromId(0), ClientType::personal);
    EXPECT_EQ(ClientType::fromId(7), ClientType::personal);
    EXPECT_EQ(ClientType(ClientType::company).toString(), QStringLiteral("ClientType.company"));
    EXPECT_EQ(readClient(R"({"clientTypeId":1})").clientType().label(), QStringLiteral("Company"));
    EXPECT_EQ(AddressLabelType::fromId(2), AddressLabelType::billing);
    EXPECT_EQ(AddressLabelType::fromId(0), AddressLabelType::others);
    EXPECT_EQ(AddressLabelType::fromId(4), AddressLabelType::others);
}

// The full address joins its parts with ", " and skips the empty ones.
TEST(ClientAddressModelTest, FullAddressAndLabel)
{
    ClientAddressModel home = ClientAddressModel::fromJson(doc(addressJson));
    EXPECT_EQ(home.fullAddress(), QStringLiteral("12 Pier Rd, Unit 4, Tacoma, WA, USA, 98402"));
    EXPECT_EQ(home.addressLabel(), QStringLiteral("Billing Address"));
    home.address2.clear();
    // A single space is not empty, so it stays as a part of its own and gives "Tacoma,  , USA",
    // while the cleared second line and zip code vanish along with their commas.
    home.state = QStringLiteral(" ");
    home.zipCode.clear();
    EXPECT_EQ(home.fullAddress(), QStringLiteral("12 Pier Rd, Tacoma,  , USA"));
    EXPECT_EQ(ClientAddressModel::empty().fullAddress(), QString());

    // Id 9 has no label of its own and reads as Others, the same as id 3.
    const struct {
        qint64 id;
        const char *label;
    } labels[] = {{1, "Shipping Address"}, {2, "Billing Address"}, {3, "Others"}, {9, "Others"}};
    for (const auto &l : labels)
        EXPECT_EQ(ClientAddressModel::empty(l.id).addressLabel(), QLatin1String(l.label)) << l.id;
    EXPECT_TRUE(ClientContactModel::empty(true).isDefault);
    EXPECT_TRUE(ClientAddressModel::empty(2, true).isDefault);
}
