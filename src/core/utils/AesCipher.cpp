#include "AesCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace AesCipher {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool validKeyAndIv(const QByteArray &key, const QByteArray &iv)
{
    return key.size() == keyLength && iv.size() == blockLength;
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// Runs the whole input through an initialised context; nullopt when OpenSSL refuses (bad padding).
std::optional<QByteArray> run(EVP_CIPHER_CTX *context, const QByteArray &input)
{
    QByteArray output(input.size() + blockLength, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context, out, &written, bytes(input), int(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(context, out + written, &last) != 1)
        return std::nullopt;
    output.resize(written + last);
    return output;
}

std::optional<QByteArray> cipher(bool encrypting, const QByteArray &input, const QByteArray &key,
                                 const QByteArray &iv)
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv),
                                      encrypting ? 1 : 0) != 1)
        return std::nullopt;
    return run(context.get(), input);
}

} // namespace

QByteArray encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    if (!validKeyAndIv(key, iv))
        throw std::invalid_argument("AES-256-CBC needs a 32-byte key and a 16-byte IV");
    auto result = cipher(true, plain, key, iv);
    if (!result)
        throw std::runtime_error("AES encryption failed");
    return *result;
}

std::optional<QByteArray> decrypt(const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv)
{
    if (!validKeyAndIv(key, iv) || cipherText.isEmpty() || cipherText.size() % blockLength != 0)
        return std::nullopt;
    return cipher(false, cipherText, key, iv);
}

} // namespace AesCipher
