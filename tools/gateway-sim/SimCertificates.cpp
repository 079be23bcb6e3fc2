/*
 * Builds a throwaway certificate authority and a server certificate with OpenSSL, then hands them
 * over as Qt objects. Each OpenSSL result passes through check, which turns a failure into an
 * exception, while unique_ptr aliases free what was made so far. PEM text is the bridge between
 * the two libraries and also the form on disk. loadOrCreate first tries the kept files and falls
 * back to create, replacing all three together because the CA key that could sign another server
 * certificate is gone by then.
 */
#include "SimCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <memory>
#include <stdexcept>

namespace {

template <auto Free> struct Deleter {
    template <typename T> void operator()(T *p) const { Free(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;
using BigNum = std::unique_ptr<BIGNUM, Deleter<BN_free>>;

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(std::string("gateway-sim certificates: ") + what + " failed");
}

PKey makeKey()
{
    PKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    check(key != nullptr, "EC key generation");
    return key;
}

// The value uses OpenSSL's configuration syntax, where a leading "critical," marks the extension
// as critical. The context supplies the two certificates from which "hash" and "keyid" are worked
// out, so the subject's public key must already be set.
void addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, value);
    // X509_add_ext stores a copy, so ours is freed here, before the check that may throw.
    const int added = X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
    check(added == 1, "adding an extension");
}

// A certificate for `key` named `commonName`; `issuer`/`issuerKey` null makes it self-signed.
Cert makeCertificate(EVP_PKEY *key, const char *commonName, long days, X509 *issuer, EVP_PKEY *issuerKey)
{
    Cert cert(X509_new());
    check(cert != nullptr, "X509_new");
    check(X509_set_version(cert.get(), X509_VERSION_3) == 1, "setting the version");

    BigNum serial(BN_new());
    // 63 random bits keep the serial number positive and within eight bytes.
    check(serial && BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1, "serial number");
    check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) != nullptr, "serial number");

    // Starting an hour in the past lets a client whose clock runs slightly behind accept a new
    // certificate.
    check(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr, "validity");
    // The offset is in seconds: 3650 days give 315,360,000, which still fits a 32-bit long.
    check(X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24 * 3600) != nullptr, "validity");
    check(X509_set_pubkey(cert.get(), key) == 1, "public key");

    X509_NAME *name = X509_get_subject_name(cert.get());
    const auto add = [name](const char *field, const char *value) {
        check(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8,
                                         reinterpret_cast<const unsigned char *>(value), -1, -1, 0) == 1,
              "subject name");
    };
    add("O", "Tarnel gateway stand-in");
    add("CN", commonName);

    // A self-signed certificate is its own issuer, so its subject name has to be complete before
    // it is copied as the issuer name.
    X509 *signer = issuer ? issuer : cert.get();
    check(X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1, "issuer name");
    // The CA gets this identifier too, because the authority key identifier of the server
    // certificate is taken from it.
    addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients match the address they dialled against these entries, and an IP address needs an
        // IP entry of its own.
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    } else {
        // A path length of 0 lets this CA sign server certificates but no further CA below it.
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers everything set above. The call returns the
    // signature's length, hence the test for more than 0.
    check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data still belongs to the BIO, so it is copied before the caller frees that.
    return QByteArray(data, size);
}

QByteArray certificatePem(X509 *cert)
{
    Bio bio(BIO_new(BIO_s_mem()));
    check(bio && PEM_write_bio_X509(bio.get(), cert) == 1, "writing a certificate");
    return bioText(bio.get());
}

QByteArray keyPem(EVP_PKEY *key)
{
    Bio bio(BIO_new(BIO_s_mem()));
    // Without a cipher the key is written unencrypted, so it can be read back with no passphrase.
    check(bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "writing a key");
    return bioText(bio.get());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty data, which fromPem turns into a null object and loadOrCreate
    // into a reason to make new certificates.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    // The permissions are set before any data is written, so the key is never on disk with wider
    // ones. The target is replaced only by the commit, so a failed write leaves the old file as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(permissions) ||
        file.write(data) != data.size() || !file.commit())
        throw std::runtime_error("gateway-sim certificates: cannot write " + path.toStdString());
}

SimCertificates fromPem(const QByteArray &caPem, const QByteArray &serverPem, const QByteArray &serverKeyPem)
{
    SimCertificates result;
    result.ca = QSslCertificate(caPem, QSsl::Pem);
    result.server = QSslCertificate(serverPem, QSsl::Pem);
    result.serverKey = QSslKey(serverKeyPem, QSsl::Ec, QSsl::Pem);
    return result;
}

} // namespace

SimCertificates SimCertificates::create()
{
    PKey caKey = makeKey();
    Cert ca = makeCertificate(caKey.get(), "Tarnel gateway stand-in CA", 3650, nullptr, nullptr);
    PKey serverKey = makeKey();
    // At 825 days against 3650, the server certificate runs out well before the CA made with it.
    Cert server = makeCertificate(serverKey.get(), "localhost", 825, ca.get(), caKey.get());
    SimCertificates result =
        fromPem(certificatePem(ca.get()), certificatePem(server.get()), keyPem(serverKey.get()));
    check(!result.ca.isNull() && !result.server.isNull() && !result.serverKey.isNull(), "reading back");
    return result;
}

QString SimCertificates::caPemPath(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("ca.pem"));
}

SimCertificates SimCertificates::loadOrCreate(const QString &dir)
{
    const QDir folder(dir);
    const QString serverPath = folder.filePath(QStringLiteral("server.pem"));
    const QString keyPath = folder.filePath(QStringLiteral("server-key.pem"));

    SimCertificates kept = fromPem(readFile(caPemPath(dir)), readFile(serverPath), readFile(keyPath));
    // A certificate with less than a day left counts as expired, so that it does not run out
    // during a session.
    const QDateTime soon = QDateTime::currentDateTimeUtc().addDays(1);
    if (!kept.ca.isNull() && !kept.server.isNull() && !kept.serverKey.isNull() &&
        kept.server.expiryDate() > soon &&
        kept.server.issuerInfo(QSslCertificate::CommonName) ==
            kept.ca.subjectInfo(QSslCertificate::CommonName))
        return kept;

    if (!QDir().mkpath(dir))
        throw std::runtime_error("gateway-sim certificates: cannot create " + dir.toStdString());
    SimCertificates made = create();
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    writeFile(keyPath, made.serverKey.toPem(), owner);
    writeFile(serverPath, made.server.toPem(), owner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    writeFile(caPemPath(dir), made.ca.toPem(), owner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return made;
}
