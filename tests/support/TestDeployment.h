#pragma once

// Writes the deployment settings file (AES key and IV seed) of this test process. The stand-in encrypts
// its replies with the same file, like a plant server shares its pair with the clients.

#include <QString>

namespace TestDeployment {

// Base64 of "0123456789abcdef0123456789abcdef" (32 bytes) and of "tarnel-iv-seed" (14 bytes: the seed rule
// pads it with two zero bytes).
inline const QString AesKey = QStringLiteral("MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=");
inline const QString AesIvSeed = QStringLiteral("dGFybmVsLWl2LXNlZWQ=");

// Writes [Security] AesKey / AesIvSeed; an empty value leaves the key out.
void install(const QString &key = AesKey, const QString &seed = AesIvSeed);
void remove();

} // namespace TestDeployment
