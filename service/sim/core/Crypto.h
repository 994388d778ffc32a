#pragma once
// Secrets: authenticated encryption with the installation's key, and password
// hashes. Nothing here logs a secret.

#include <QtCore/QString>

#include <string>

namespace Svc {
namespace Crypto {

bool Init();

// Loads the installation key and checks that it is the one the store's
// secrets were sealed with; makes a key only when none exists and the store
// never had one. Called at start-up with the store open: 0, or 6 with the
// reason in pWhy (the key file is named by KeyPath).
int PrepareKey(QString* pWhy = nullptr);
QString KeyPath();

// Stored (base64) form of a secret: 0, or 6 when the key cannot be used
// (logged with the reason). An empty secret seals to an empty text.
int Seal(const std::string& strPlain, std::string& strSealed);
// The plain text, or false when the stored form is damaged or foreign.
bool Open(const std::string& strSealed, std::string& strPlain);
// True for a text in the stored form (whoever sealed it).
bool LooksSealed(const std::string& strText);
// Argon2id hash in the library's text form.
std::string HashPassword(const std::string& strPassword);
bool VerifyPassword(const std::string& strHash, const std::string& strPassword);
// Makes (once per store) a hash no password is checked against otherwise,
// with the cost of the users' hashes: 0 or the store's code.
int PrepareDecoy();
// Checks a password against that hash and forgets the answer, so a login
// with an unknown name costs what a wrong password costs.
void VerifyDecoy(const std::string& strPassword);
// Forgets the cached key (the data folder changed).
void ResetKey();

} // namespace Crypto
} // namespace Svc
