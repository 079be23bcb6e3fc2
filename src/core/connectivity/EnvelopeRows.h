#pragma once

// Reads a UTF-8 reply envelope whose "apiResponse" text may be most of the body, without the parser's copies
// of that string: its JSON string is decoded once, in the body's own buffer.

#include "core/utils/Json.h"

#include <QByteArray>

#include <optional>

namespace EnvelopeRows {

struct Parts {
    Json rest;       // the envelope with "apiResponse" as ""
    QByteArray rows; // the decoded "apiResponse" text, UTF-8
};

// The parts of a JSON object holding one top-level "apiResponse" key with a string value. On success the
// body is emptied (its buffer now holds the rows); otherwise nullopt, with the body untouched: not JSON, not
// an object, no such key, a repeated one, a value of another type, an invalid string or invalid UTF-8.
std::optional<Parts> split(QByteArray &body);

} // namespace EnvelopeRows
