/*
 * Ties each unit of measure to its numeric id and its name through one table. Code works with the
 * enum values, and ids coming in are turned into units by a search of that table.
 */
#pragma once

#include "core/utils/IdEnum.h"

// These values are plain positions from 0 to 17, not the ids: pack is 10 here but has the id
// 202312010. Store or send the id, since a position shifts when a unit is inserted.
enum class BHGUnitTypesValue {
    none,
    pieces,
    bundle,
    meter,
    kilograms,
    feet,
    rolls,
    ruck,
    litre,
    pounds,
    pack,
    cases,
    pail,
    bag,
    box,
    grams,
    bulk,
    basket
};

// The units of measure of products and build rows; the ids are shared with the server.
class BHGUnitTypes : public IdEnum<BHGUnitTypes, BHGUnitTypesValue> {
public:
    using IdEnum::IdEnum;
    using enum BHGUnitTypesValue;

    static constexpr const char *typeName = "BHGUnitTypes";
    // A new unit needs an enumerator, a row here and a higher array size; with more rows than the
    // size the code does not compile.
    static constexpr std::array<IdEnumEntry<Value>, 18> entries{{
        {none, 0, "none"},
        {pieces, 202307001, "pieces"},
        {bundle, 202307002, "bundle"},
        {meter, 202307003, "meter"},
        {kilograms, 202307004, "kilograms"},
        {feet, 202307005, "feet"},
        {rolls, 202307006, "rolls"},
        {ruck, 202307007, "ruck"},
        {litre, 202307008, "litre"},
        {pounds, 202307009, "pounds"},
        {pack, 202312010, "pack"},
        {cases, 202402011, "cases"},
        {pail, 202402012, "pail"},
        {bag, 202504013, "bag"},
        {box, 202506014, "box"},
        {grams, 202506015, "grams"},
        {bulk, 202506016, "bulk"},
        {basket, 202506017, "basket"},
    }};

    // Unknown ids give none.
    static BHGUnitTypes fromID(qint64 id) { return firstWithId(id, none); }
};
