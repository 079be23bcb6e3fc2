#pragma once

#include "GenericApiJsonRequest.h"

#include <QString>
#include <QStringList>

// The body posted to the stored-procedure gateway; the inner request travels as JSON text.
struct DaServiceRequest {
    QString StoredProcedure;
    int Mode = 0;
    QStringList param{QStringLiteral("@JSONString")};
    QStringList paramValue;

    static DaServiceRequest wrap(const QString &storedProcedure, const GenericApiJsonRequest &inner);

    Json toJson() const;
};
