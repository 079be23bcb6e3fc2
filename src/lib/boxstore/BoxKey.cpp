/*
 * Range-checks integer keys: 4294967295 is accepted, while -1 and 4294967296 throw BoxFormatError.
 */
#include "BoxKey.h"

#include "BoxError.h"

BoxKey::BoxKey(qint64 key) : m_isInt(true), m_int(static_cast<quint32>(key))
{
    if (key < 0 || key > 0xFFFFFFFFLL)
        throw BoxFormatError(
            QStringLiteral("Integer keys must lie between 0 and 2^32 - 1, not %1.").arg(key));
}
