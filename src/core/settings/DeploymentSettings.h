#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// Values a deployment sets once and that must match its server: the AES key and IV seed of the sign-in
// secret and of encrypted replies, and the host of the user hub. They live in "tarnel_deployment.ini" in
// the application's configuration folder: group [Security], keys AesKey and AesIvSeed (Base64 text, never
// built in, never printed); group [Hub], key Host.
class DeploymentSettings {
public:
    DeploymentSettings() = delete;

    static inline const QString FileName = QStringLiteral("tarnel_deployment.ini");

    // A key or seed that is missing or malformed. The text names the setting and the file, never a value.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct AesKeyMaterial {
        QByteArray key; // 32 bytes
        QByteArray iv;  // 16 bytes: the seed, extended with zero bytes when shorter
    };

    static QString filePath();
    // Read at each call, so a corrected file takes effect without a restart. Throws Error.
    static AesKeyMaterial aesKeyMaterial();

    // AES-256-CBC with the deployment's key and IV seed, as Base64 text. `encrypt` throws Error, after
    // logging it under "AES", when they are missing or malformed; `decrypt` gives "" on any failure.
    static QString encrypt(const QString &text);
    static QString decrypt(const QString &base64Text);

    // The user hub's host, port included when it is not 443 ("hub.plant.example", "127.0.0.1:8443");
    // "" when the file or the setting is missing: then the client does not connect to a hub.
    static QString hubHost();
};
