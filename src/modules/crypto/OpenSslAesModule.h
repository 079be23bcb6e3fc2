/*
 * Declares the Qt plugin class that offers AES encryption and decryption behind the AesModule
 * interface.
 */
#pragma once

#include "core/utils/AesModule.h"

#include <QObject>

// The crypto module's entry: AES-256-CBC through OpenSSL's EVP interface.
class OpenSslAesModule : public QObject, public AesModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AesModule_iid)
    Q_INTERFACES(AesModule)
public:
    std::optional<QByteArray> encrypt(const QByteArray &plain, const QByteArray &key,
                                      const QByteArray &iv) override;
    // An empty array is a valid result, distinct from nullopt: empty plain text encrypts to one
    // block of padding and decrypts to nothing.
    std::optional<QByteArray> decrypt(const QByteArray &cipher, const QByteArray &key,
                                      const QByteArray &iv) override;
};
