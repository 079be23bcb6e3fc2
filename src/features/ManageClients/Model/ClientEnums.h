/*
 * Ties the client types and address labels to the numeric ids kept in the records, each through a
 * fixed table of value, id, name and label. Lookup by id falls back to a set value instead of
 * failing.
 */
#pragma once

#include "core/utils/IdEnum.h"

enum class ClientTypeValue { company, personal };

// A company is named by its company name, a personal client by first and last name.
class ClientType : public IdEnum<ClientType, ClientTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum ClientTypeValue;

    static constexpr const char *typeName = "ClientType";
    static constexpr std::array<IdEnumEntry<Value>, 2> entries{{
        {company, 1, "company", "Company"},
        {personal, 2, "personal", "Personal"},
    }};

    // Ids 1 and 2 match the table; another id, such as 0, reads as personal.
    static ClientType fromId(qint64 id) { return firstWithId(id, personal); }
};

enum class AddressLabelTypeValue { shipping, billing, others };

class AddressLabelType : public IdEnum<AddressLabelType, AddressLabelTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum AddressLabelTypeValue;

    static constexpr const char *typeName = "AddressLabelType";
    static constexpr std::array<IdEnumEntry<Value>, 3> entries{{
        {shipping, 1, "shipping", "Shipping Address"},
        {billing, 2, "billing", "Billing Address"},
        {others, 3, "others", "Others"},
    }};

    // An id outside 1 to 3 reads as others, so its label is still printable.
    static AddressLabelType fromId(qint64 id) { return firstWithId(id, others); }
};
