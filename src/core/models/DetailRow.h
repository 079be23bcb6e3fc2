#pragma once

#include <QString>

// One label / value row of a record's details card.
struct DetailRow {
    QString label;
    QString value;
    bool operator==(const DetailRow &) const = default;
};
