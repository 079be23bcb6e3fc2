#pragma once

#include <QByteArray>

#include <optional>

// AES-256-CBC with PKCS#7 padding, by the crypto module (OpenSSL), loaded on the first call.
namespace AesCipher {

// In bytes; the IV is one block.
constexpr qsizetype keyLength = 32;
constexpr qsizetype blockLength = 16;

// Throws std::invalid_argument when the key or IV has the wrong length, LoadableModule::Missing when the
// crypto module cannot be loaded: never hands back the text unencrypted.
QByteArray encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv);
// nullopt on any failure (wrong key/IV length, not whole blocks, bad padding, no crypto module).
std::optional<QByteArray> decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv);

} // namespace AesCipher
