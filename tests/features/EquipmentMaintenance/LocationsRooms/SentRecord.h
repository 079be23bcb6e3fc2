#pragma once

#include "core/utils/Json.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUuid>

// A sent record's JSON text with what changes from run to run replaced: a "CreatedDate" that is a moment
// by "<now>", and of each new picture (ID 0) the UUID, the day and the Base64 text.
inline QString withoutMoments(Json sent)
{
    const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d+)?$"));
    if (sent["CreatedDate"].is_string()) {
        EXPECT_TRUE(isoDate.match(QString::fromStdString(sent["CreatedDate"].get<std::string>())).hasMatch());
        sent["CreatedDate"] = "<now>";
    }
    for (Json &image : sent["ImageList"]) {
        if (image["ID"] != 0)
            continue;
        EXPECT_EQ(QUuid::fromString(QString::fromStdString(image["UUID"].get<std::string>())).version(),
                  QUuid::Random);
        EXPECT_FALSE(image["FileData"].get<std::string>().empty());
        image["UUID"] = "<uuid>";
        image["DateCreated"] = "<today>";
        image["FileData"] = "<base64>";
    }
    return JsonUtil::dump(sent);
}
