// Fuzz target for the readers that take what the server sends: the reply envelope and the records of
// orders, their activity log, schedules, work orders, carcasses and procedure sections. The first byte
// picks the reader (a letter of `readers`, or any byte modulo their number), the rest is the reply text.
// A reader may refuse its input only with the errors its callers handle; anything else, or a crash, is a
// fault.
#include "core/connectivity/GatewayTransport.h"
#include "core/models/ApiException.h"
#include "core/models/ApiReply.h"
#include "core/models/ApiResult.h"
#include "core/models/BHGCarcassModel.h"
#include "core/utils/Json.h"
#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"
#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"
#include "features/EquipmentMaintenance/Model/EmPMSectionModel.h"
#include "features/EquipmentMaintenance/Model/PmSectionContent.h"
#include "features/ZizirOrders/Model/BHGOrderSessionModel.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

const QDateTime &fixedNow()
{
    static const QDateTime now(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC);
    return now;
}

void readEnvelope(const QByteArray &text)
{
    ApiResult reply;
    try {
        reply = GatewayTransport::decodeReply(text, "application/json");
    } catch (const std::runtime_error &) {
        return; // the transport's error, which the call returns as its failure
    }
    ApiReply::rowsOrNone(reply);
    ApiReply::acceptedRows(reply);
}

void readSections(const QByteArray &text)
{
    for (const EmPMSectionModel &section : EmPMSectionModel::fromJsonList(JsonUtil::parse(text))) {
        PmSectionContent::readCallout(section.content);
        PmSectionContent::readMeasurement(section.content);
        PmSectionContent::readNumberField(section.content);
        PmSectionContent::readChecklist(section.content);
    }
}

using Reader = void (*)(const QByteArray &);

constexpr std::string_view readers = "aolswcp";
constexpr Reader readerFns[] = {
    readEnvelope,
    [](const QByteArray &text) { BhgOrderModel::fromJsonList(JsonUtil::parse(text)); },
    [](const QByteArray &text) { BHGOrderSessionModel::fromJsonList(JsonUtil::parse(text)); },
    [](const QByteArray &text) { EmPMScheduleModel::fromJsonList(JsonUtil::parse(text), fixedNow()); },
    [](const QByteArray &text) {
        JsonUtil::readEach<EMWorkOrderModel>(JsonUtil::requireArray(JsonUtil::parse(text)), "",
                                             [](const Json &row) { return EMWorkOrderModel::fromJson(row, fixedNow()); });
    },
    [](const QByteArray &text) { BHGCarcassModel::fromMap(JsonUtil::parse(text)); },
    readSections,
};
static_assert(std::size(readerFns) == readers.size());

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto tag = static_cast<char>(data[0]);
    const size_t letter = readers.find(tag);
    const size_t which = letter != std::string_view::npos ? letter : data[0] % readers.size();
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    try {
        readerFns[which](text);
    } catch (const JsonUtil::JsonReadError &) {
    } catch (const ApiException &) {
    } catch (const std::exception &e) {
        std::fprintf(stderr, "reader '%c' let an unexpected error through: %s\n", readers[which], e.what());
        std::abort();
    }
    return 0;
}
