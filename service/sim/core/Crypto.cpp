#include "Crypto.h"
#include "Control.h"
#include "Log.h"
#include "Paths.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <sodium.h>

#include <mutex>

namespace Svc {
namespace Crypto {
namespace {

const char kPrefix[] = "v1:";

std::mutex g_keyMutex;
QByteArray g_key;

QByteArray Key()
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    if (!g_key.isEmpty())
        return g_key;
    const QString path = DataDir() + QStringLiteral("key.bin");
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) {
        QByteArray key = in.readAll();
        if (key.size() == crypto_secretbox_KEYBYTES) {
            g_key = key;
            return g_key;
        }
        SVC_LOG(4, QStringLiteral("The key file has the wrong size; stored secrets cannot be read"));
        return QByteArray();
    }
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(key) != key.size()) {
        SVC_LOG(4, QStringLiteral("Cannot write the key file"));
        return QByteArray();
    }
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!out.commit())
        return QByteArray();
    g_key = key;
    return g_key;
}

} // namespace

bool Init()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}

void ResetKey()
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    g_key.clear();
}

std::string Seal(const std::string& strPlain)
{
    if (strPlain.empty() || !Init())
        return std::string();
    const QByteArray key = Key();
    if (key.isEmpty())
        return std::string();
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + strPlain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(strPlain.data()), strPlain.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return std::string(kPrefix) + box.toBase64().toStdString();
}

bool Open(const std::string& strSealed, std::string& strPlain)
{
    strPlain.clear();
    if (strSealed.empty())
        return true;
    if (!Init() || strSealed.compare(0, sizeof(kPrefix) - 1, kPrefix) != 0)
        return false;
    const QByteArray box = QByteArray::fromBase64(QByteArray::fromStdString(strSealed.substr(sizeof(kPrefix) - 1)));
    if (box.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return false;
    const QByteArray key = Key();
    if (key.isEmpty())
        return false;
    const size_t plainLen = box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    std::string plain(plainLen, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(&plain[0]), nonce + crypto_secretbox_NONCEBYTES,
                                   box.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return false;
    strPlain.swap(plain);
    return true;
}

std::string HashPassword(const std::string& strPassword)
{
    if (!Init())
        return std::string();
    char out[crypto_pwhash_STRBYTES];
    const bool fast = FastPasswordHashing();
    if (crypto_pwhash_str(out, strPassword.data(), strPassword.size(),
                          fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::string();
    return std::string(out);
}

bool VerifyPassword(const std::string& strHash, const std::string& strPassword)
{
    if (!Init() || strHash.empty())
        return false;
    return crypto_pwhash_str_verify(strHash.c_str(), strPassword.data(), strPassword.size()) == 0;
}

} // namespace Crypto
} // namespace Svc
