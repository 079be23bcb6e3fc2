#pragma once

// OpenSSL is a module of its own (libtarnel_crypto.so), loaded on the first encryption or decryption:
// libcrypto costs milliseconds at every start, while nothing is encrypted before the first sign-in. This
// header is all the client and the module share; it holds no code of either.

#include <QByteArray>
#include <QtPlugin>

#include <optional>

class AesModule {
public:
    virtual ~AesModule() = default;
    // AES-256-CBC with PKCS#7 padding, the key and IV of the right length (the caller checks them);
    // nullopt when OpenSSL refuses (bad padding). Touches no object: any thread may call.
    virtual std::optional<QByteArray> encrypt(const QByteArray &plain, const QByteArray &key,
                                              const QByteArray &iv) = 0;
    virtual std::optional<QByteArray> decrypt(const QByteArray &cipher, const QByteArray &key,
                                              const QByteArray &iv) = 0;
};

#define AesModule_iid "tarnel.AesModule/1"
Q_DECLARE_INTERFACE(AesModule, AesModule_iid)
