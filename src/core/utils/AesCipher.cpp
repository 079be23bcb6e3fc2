/*
 * Checks sizes before fetching the module, so a call with a wrong key or IV length never causes
 * loading. The two directions report trouble differently: encrypt throws, decrypt folds each
 * failure into nullopt.
 */
#include "AesCipher.h"

#include "AesModule.h"
#include "core/platform/LoadableModule.h"

#include <stdexcept>

namespace AesCipher {

namespace {

bool validKeyAndIv(const QByteArray &key, const QByteArray &iv)
{
    return key.size() == keyLength && iv.size() == blockLength;
}

// Loaded by the first call, on whichever thread, and kept; a module that cannot load stays missing.
const LoadableModule::Loaded<AesModule> &loadedAes()
{
    return LoadableModule::loadOnce<AesModule>(QStringLiteral("crypto"));
}

} // namespace

QByteArray encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    if (!validKeyAndIv(key, iv))
        throw std::invalid_argument("AES-256-CBC needs a 32-byte key and a 16-byte IV");
    const auto &aes = loadedAes();
    if (!aes.module)
        throw LoadableModule::Missing(QStringLiteral("crypto"), aes.problem);
    auto result = aes.module->encrypt(plain, key, iv);
    if (!result)
        throw std::runtime_error("AES encryption failed");
    return *result;
}

std::optional<QByteArray> decrypt(const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv)
{
    // PKCS#7 adds 1 to 16 bytes, so real cipher text is never empty and fills whole blocks: 16
    // plain bytes give 32, 5 give 16. Other sizes are turned away before the module is loaded.
    if (!validKeyAndIv(key, iv) || cipherText.isEmpty() || cipherText.size() % blockLength != 0)
        return std::nullopt;
    const auto &aes = loadedAes();
    if (!aes.module)
        return std::nullopt;
    return aes.module->decrypt(cipherText, key, iv);
}

} // namespace AesCipher
