/*
 * Encrypts and decrypts byte arrays with AES-256-CBC. Both directions share one path: cipher()
 * sets up a new context for the direction asked for, and run() feeds the input through it and
 * trims the result. No state is kept between calls, and a refusal by OpenSSL at either stage comes
 * back as nullopt.
 */
#include "OpenSslAesModule.h"

#include <openssl/evp.h>

#include <memory>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// Runs the whole input through an initialised context; nullopt when OpenSSL refuses (bad padding).
std::optional<QByteArray> run(EVP_CIPHER_CTX *context, const QByteArray &input)
{
    // CBC padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become
    // 32, and 20 become 32 as well.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context, out, &written, bytes(input), int(input.size())) != 1)
        return std::nullopt;
    // Writes the padded last block when encrypting; when decrypting it checks and strips the
    // padding. It has to continue right after the bytes already written.
    if (EVP_CipherFinal_ex(context, out + written, &last) != 1)
        return std::nullopt;
    output.resize(written + last);
    return output;
}

std::optional<QByteArray> cipher(bool encrypting, const QByteArray &input, const QByteArray &key,
                                 const QByteArray &iv)
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The key must hold 32 bytes and the IV 16, as the cipher reads them through bare pointers.
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv),
                                      encrypting ? 1 : 0) != 1)
        return std::nullopt;
    return run(context.get(), input);
}

} // namespace

std::optional<QByteArray> OpenSslAesModule::encrypt(const QByteArray &plain, const QByteArray &key,
                                                    const QByteArray &iv)
{
    return cipher(true, plain, key, iv);
}

std::optional<QByteArray> OpenSslAesModule::decrypt(const QByteArray &cipherText, const QByteArray &key,
                                                    const QByteArray &iv)
{
    return cipher(false, cipherText, key, iv);
}

#include "moc_OpenSslAesModule.cpp"
