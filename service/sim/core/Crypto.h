#pragma once
// Secrets: authenticated encryption with the installation's key, and password
// hashes. Nothing here logs a secret.

#include <string>

namespace Svc {
namespace Crypto {

bool Init();
// Stored (base64) form of a secret; empty for an empty secret.
std::string Seal(const std::string& strPlain);
// The plain text, or false when the stored form is damaged or foreign.
bool Open(const std::string& strSealed, std::string& strPlain);
// Argon2id hash in the library's text form.
std::string HashPassword(const std::string& strPassword);
bool VerifyPassword(const std::string& strHash, const std::string& strPassword);
// Forgets the cached key (the data folder changed).
void ResetKey();

} // namespace Crypto
} // namespace Svc
