#include "ReplyBody.h"

#include <QIODevice>

#include <algorithm>

namespace {

// A length past this is not reserved up front: a wrong header must not claim the memory at once.
constexpr qint64 reserveLimit = qint64(1) << 30;

} // namespace

void ReplyBody::readFrom(QIODevice &device, qint64 announced)
{
    if (m_bytes.isEmpty() && announced > m_bytes.capacity() && announced <= reserveLimit)
        m_bytes.reserve(qsizetype(announced));
    const qsizetype held = m_bytes.size();
    m_bytes.resize(held + qsizetype(device.bytesAvailable()));
    const qint64 got = device.read(m_bytes.data() + held, m_bytes.size() - held);
    m_bytes.truncate(held + qsizetype(std::max<qint64>(got, 0)));
}
