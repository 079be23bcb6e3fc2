/*
 * Converts the connection settings between the model, the box entries and a JSON object. Reading
 * goes through one typed reader whose handling of a wrongly typed value is set by whether it was
 * given a problem list. The four connection values are read by a shared helper; fromBox then lays
 * the switching rules over that result with copyWith. Writing produces all eight entries in types
 * the reader accepts, so what toBoxEntries stores can be read back without a problem.
 */
#include "GeneralSettingsModel.h"

#include "lib/boxstore/Box.h"

#include <stdexcept>

namespace {

// Reads typed settings. A value of another type throws, or, when `problems` is given, is listed there and
// read as the default.
class SettingsReader {
public:
    // Both the box and the list are held without ownership and must outlive the reader. A null
    // `problems` selects throwing.
    SettingsReader(const Box &box, QStringList *problems) : m_box(box), m_problems(problems) {}

    QString text(const QString &key, const QString &fallback) const
    {
        // A missing key yields the fallback, which is itself text and so passes the type check;
        // only a value that is really stored can be reported.
        const QVariant v = m_box.get(key, fallback);
        return v.typeId() == QMetaType::QString ? v.toString() : wrongType(key, "text", fallback);
    }
    bool boolean(const QString &key, bool fallback) const
    {
        // There is no conversion: a stored 0 or 1 is an integer and counts as the wrong type.
        const QVariant v = m_box.get(key, fallback);
        return v.typeId() == QMetaType::Bool ? v.toBool() : wrongType(key, "a boolean", fallback);
    }
    qint64 integer(const QString &key, qint64 fallback) const
    {
        // Wrapping the fallback as a qint64 gives it the type LongLong, one of those accepted
        // below. Integers of other widths are accepted too, while a double or the text "900" is
        // not.
        const QVariant v = m_box.get(key, QVariant::fromValue(fallback));
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return v.toLongLong();
        default:
            return wrongType(key, "an integer", fallback);
        }
    }
    // Not valid JSON, not an array or a non-text element: an empty list.
    QStringList endpoints() const
    {
        const QVariant v = m_box.get(GeneralSettingsKeys::externalEndpoints, QStringLiteral("[]"));
        const auto json = JsonUtil::tryParse(v.toString().toUtf8());
        QStringList list;
        if (v.typeId() != QMetaType::QString || !json || !json->is_array())
            return list;
        for (const Json &item : *json) {
            // One element that is not text discards the whole list: ["a", 5] gives an empty list,
            // not ["a"]. Nothing is added to the problems, and nothing is thrown even in strict
            // reading.
            if (!item.is_string())
                return {};
            list.append(JsonUtil::toQ(item.get<std::string>()));
        }
        return list;
    }

private:
    // The result type follows the fallback, so each typed reader can return this call directly.
    // The message holds the key and the expected type but not the stored value.
    template <typename T> T wrongType(const QString &key, const char *expected, T fallback) const
    {
        const QString problem = QStringLiteral("The setting \"%1\" is stored as another type than %2.")
                                    .arg(key, QLatin1String(expected));
        if (!m_problems)
            throw std::runtime_error(problem.toStdString());
        m_problems->append(problem);
        return fallback;
    }

    const Box &m_box;
    QStringList *m_problems;
};

// Shared by both box readers so that they agree on keys and defaults. The constructor's default
// arguments supply the switching rules: off, with empty texts and an empty list.
GeneralSettingsModel readConnection(const SettingsReader &r)
{
    return {r.text(GeneralSettingsKeys::endpointIpAddress, QString()),
            r.text(GeneralSettingsKeys::endpointPath, GeneralSettingsModel::defaultEndpointPath),
            r.boolean(GeneralSettingsKeys::isDarkModeEnabled, false),
            r.integer(GeneralSettingsKeys::timeoutInSeconds, GeneralSettingsModel::defaultTimeoutInSeconds)};
}

} // namespace

// The parameters bear the names of the public fields and hide them: inside the parentheses a name
// means the parameter, and in the body it would mean one that has been moved from.
GeneralSettingsModel::GeneralSettingsModel(QString endpointIpAddress, QString endpointPath,
                                           bool isDarkModeEnabled, qint64 timeoutInSeconds,
                                           bool autoUrlSwitching, QString localWifiSsid,
                                           QString localEndpoint, QStringList externalEndpoints)
    : endpointIpAddress(std::move(endpointIpAddress)), endpointPath(std::move(endpointPath)),
      isDarkModeEnabled(isDarkModeEnabled), timeoutInSeconds(timeoutInSeconds),
      m_autoUrlSwitching(autoUrlSwitching), m_localWifiSsid(std::move(localWifiSsid)),
      m_localEndpoint(std::move(localEndpoint)), m_externalEndpoints(std::move(externalEndpoints))
{
}

// An empty optional keeps the current value, while one holding "" or an empty list replaces it.
// The parameter order is not the constructor's: here the local endpoint comes before the Wi-Fi
// name. Both are texts, so a mix-up would compile.
GeneralSettingsModel GeneralSettingsModel::copyWith(std::optional<bool> autoUrlSwitching,
                                                    std::optional<QStringList> externalEndpoints,
                                                    std::optional<QString> localEndpoint,
                                                    std::optional<QString> localWifiSsid) const
{
    return {endpointIpAddress,
            endpointPath,
            isDarkModeEnabled,
            timeoutInSeconds,
            autoUrlSwitching.value_or(m_autoUrlSwitching),
            localWifiSsid.value_or(m_localWifiSsid),
            localEndpoint.value_or(m_localEndpoint),
            externalEndpoints.value_or(m_externalEndpoints)};
}

Json GeneralSettingsModel::toJson() const
{
    // These key names are separate from the box keys and differ in case, as in "EndpointIPAddress"
    // against "endpointIpAddress", so the two sets cannot be exchanged.
    Json json = Json::object();
    json["EndpointIPAddress"] = JsonUtil::toStd(endpointIpAddress);
    json["EndpointPath"] = JsonUtil::toStd(endpointPath);
    json["IsDarkModeEnabled"] = isDarkModeEnabled;
    json["timeoutInSeconds"] = timeoutInSeconds;
    return json;
}

GeneralSettingsModel GeneralSettingsModel::connectionFromBox(const Box &box)
{
    // The null list makes the first wrongly typed value throw, so a caller never gets a partly
    // defaulted model without notice.
    return readConnection(SettingsReader(box, nullptr));
}

GeneralSettingsModel GeneralSettingsModel::fromBox(const Box &box, QStringList *problems)
{
    const SettingsReader r(box, problems);
    // The switching rules are passed in copyWith's order: flag, external list, local endpoint,
    // Wi-Fi name.
    return readConnection(r).copyWith(r.boolean(GeneralSettingsKeys::autoUrlSwitching, false), r.endpoints(),
                                      r.text(GeneralSettingsKeys::localEndpoint, QString()),
                                      r.text(GeneralSettingsKeys::localWifiSsid, QString()));
}

QList<std::pair<QString, QVariant>> GeneralSettingsModel::toBoxEntries() const
{
    // The list is stored as a single JSON text, such as ["a","b"], the form
    // SettingsReader::endpoints parses. Starting from an array makes an empty list "[]", the same
    // text that stands in for a missing key.
    Json endpoints = Json::array();
    for (const QString &e : m_externalEndpoints)
        endpoints.push_back(JsonUtil::toStd(e));
    return {{GeneralSettingsKeys::endpointIpAddress, endpointIpAddress},
            {GeneralSettingsKeys::endpointPath, endpointPath},
            {GeneralSettingsKeys::isDarkModeEnabled, isDarkModeEnabled},
            {GeneralSettingsKeys::timeoutInSeconds, QVariant::fromValue(timeoutInSeconds)},
            {GeneralSettingsKeys::autoUrlSwitching, m_autoUrlSwitching},
            {GeneralSettingsKeys::localWifiSsid, m_localWifiSsid},
            {GeneralSettingsKeys::localEndpoint, m_localEndpoint},
            {GeneralSettingsKeys::externalEndpoints, JsonUtil::dump(endpoints)}};
}
