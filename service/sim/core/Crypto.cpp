#include "Crypto.h"
#include "Control.h"
#include "Log.h"
#include "Paths.h"
#include "Store.h"

#include "SvcResult.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <sodium.h>

#include <mutex>

namespace Svc {
namespace Crypto {
namespace {

const char kPrefix[] = "v1:";
const char kKeyIdMeta[] = "key_id";

// g_keyMutex guards the cached key only and is never held across a store
// call: a secret may be sealed inside a write transaction.
std::mutex g_keyMutex;
QByteArray g_key;
// Serialises PrepareKey, which reads and writes the store.
std::mutex g_prepareMutex;
const char kDecoyMeta[] = "login_decoy";
std::mutex g_decoyMutex;
std::string g_decoy;

enum class KeyFileState
{
    Loaded,
    Missing,
    Unusable
};

KeyFileState ReadKeyFileBytes(QByteArray& key, QString& why)
{
    QFile in(KeyPath());
    if (!in.exists())
        return KeyFileState::Missing;
    if (!in.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("the key file cannot be read (%1)").arg(in.errorString());
        return KeyFileState::Unusable;
    }
    // Never read more than a key's worth plus one byte: the size is all we judge.
    key = in.read(crypto_secretbox_KEYBYTES + 1);
    if (key.size() != int(crypto_secretbox_KEYBYTES)) {
        why = QStringLiteral("the key file is damaged (%1 bytes instead of %2)").arg(key.size()).arg(crypto_secretbox_KEYBYTES);
        key.clear();
        return KeyFileState::Unusable;
    }
    return KeyFileState::Loaded;
}

bool WriteKeyFile(const QByteArray& key, QString& why)
{
    // Never a short key in place: a full disk leaves no key file at all.
    if (const int rc = SaveWhole(KeyPath(), key, SVC_ERR_IO_FAILED)) {
        why = rc == SVC_ERR_DISK_SPACE_NOT_ENOUGH ? QStringLiteral("a new key file cannot be written (the disk is full)")
                                                  : QStringLiteral("a new key file cannot be written");
        return false;
    }
    return true;
}

// A fingerprint of the key kept in the store, so a store is never used with
// a key its secrets were not sealed with. It reveals nothing of the key.
std::string KeyId(const QByteArray& key)
{
    unsigned char id[16];
    static const char context[] = "corvane-key-id";
    crypto_generichash(id, sizeof id, reinterpret_cast<const unsigned char*>(context), sizeof context - 1,
                       reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    return QByteArray(reinterpret_cast<const char*>(id), sizeof id).toHex().toStdString();
}

int KeyFail(QString* pWhy, const QString& why, int nCode = SVC_ERR_IO_FAILED)
{
    SVC_LOG(5, QStringLiteral("The key [%1] cannot be used: %2").arg(KeyPath(), why));
    if (pWhy)
        *pWhy = why;
    return nCode;
}

// The cached key; before PrepareKey ran, an existing well-formed key file.
// Empty when there is no usable key: a key is only ever made by PrepareKey.
QByteArray CachedKey()
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    if (g_key.isEmpty()) {
        QByteArray key;
        QString why;
        if (ReadKeyFileBytes(key, why) == KeyFileState::Loaded)
            g_key = key;
    }
    return g_key;
}

} // namespace

bool Init()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}

QString KeyPath() { return DataDir() + QStringLiteral("key.bin"); }

int PrepareKey(QString* pWhy)
{
    std::lock_guard<std::mutex> prepare(g_prepareMutex);
    if (!Init())
        return KeyFail(pWhy, QStringLiteral("the crypto library cannot be initialised"), SVC_ERR_SYSTEM_FAILED);
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return KeyFail(pWhy, QStringLiteral("the store is not open"), SVC_ERR_DB_CONNECT_FAILED);
    std::string recorded;
    {
        Stmt st(db, "SELECT value FROM meta WHERE key=?1");
        st.Bind(1, kKeyIdMeta);
        if (st.Step())
            recorded = st.Text(0);
        else if (st.Finished() != 0)
            return KeyFail(pWhy, QStringLiteral("the store cannot be read"), SVC_ERR_DB_OPERATION_FAILED);
    }
    QByteArray key;
    QString why;
    switch (ReadKeyFileBytes(key, why)) {
    case KeyFileState::Unusable:
        return KeyFail(pWhy, why);
    case KeyFileState::Missing:
        if (!recorded.empty())
            return KeyFail(pWhy, QStringLiteral("the key file is missing, and the secrets stored with it cannot be read without it"));
        key = QByteArray(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
        if (!WriteKeyFile(key, why))
            return KeyFail(pWhy, why);
        SVC_LOG(2, QStringLiteral("A new key was made [%1]").arg(KeyPath()));
        break;
    case KeyFileState::Loaded:
        break;
    }
    const std::string id = KeyId(key);
    if (!recorded.empty() && recorded != id)
        return KeyFail(pWhy, QStringLiteral("the key file belongs to another store; the secrets stored here cannot be read with it"));
    if (recorded.empty()) {
        const int rc = Store::Instance().Write([&](sqlite3* w) {
            Stmt st(w, "INSERT INTO meta(key, value) VALUES(?1, ?2)");
            st.Bind(1, kKeyIdMeta).Bind(2, id);
            return st.Exec() ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc != 0)
            return KeyFail(pWhy, QStringLiteral("the key cannot be recorded in the store"), rc);
    }
    std::lock_guard<std::mutex> lock(g_keyMutex);
    g_key = key;
    return SVC_OK;
}

void ResetKey()
{
    {
        std::lock_guard<std::mutex> lock(g_keyMutex);
        g_key.clear();
    }
    std::lock_guard<std::mutex> lock(g_decoyMutex);
    g_decoy.clear();
}

int Seal(const std::string& strPlain, std::string& strSealed)
{
    strSealed.clear();
    if (strPlain.empty())
        return SVC_OK;
    if (!Init())
        return SVC_ERR_SYSTEM_FAILED;
    const QByteArray key = CachedKey();
    if (key.isEmpty()) {
        SVC_LOG(4, QStringLiteral("A secret cannot be sealed: no usable key [%1]").arg(KeyPath()));
        return SVC_ERR_IO_FAILED;
    }
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + strPlain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(strPlain.data()), strPlain.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    strSealed = std::string(kPrefix) + box.toBase64().toStdString();
    return SVC_OK;
}

bool LooksSealed(const std::string& strText) { return strText.compare(0, sizeof(kPrefix) - 1, kPrefix) == 0; }

bool Open(const std::string& strSealed, std::string& strPlain)
{
    strPlain.clear();
    if (strSealed.empty())
        return true;
    if (!Init() || !LooksSealed(strSealed))
        return false;
    const QByteArray box = QByteArray::fromBase64(QByteArray::fromStdString(strSealed.substr(sizeof(kPrefix) - 1)));
    if (box.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return false;
    const QByteArray key = CachedKey();
    if (key.isEmpty())
        return false;
    const size_t plainLen = box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    std::string plain(plainLen, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(&plain[0]), nonce + crypto_secretbox_NONCEBYTES,
                                   box.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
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
                          fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return std::string();
    return std::string(out);
}

bool VerifyPassword(const std::string& strHash, const std::string& strPassword)
{
    if (!Init() || strHash.empty())
        return false;
    return crypto_pwhash_str_verify(strHash.c_str(), strPassword.data(), strPassword.size()) == 0;
}

int PrepareDecoy()
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    std::string decoy;
    {
        Stmt st(db, "SELECT value FROM meta WHERE key=?1");
        st.Bind(1, kDecoyMeta);
        if (st.Step())
            decoy = st.Text(0);
        else if (st.Finished() != 0)
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    if (decoy.empty()) {
        unsigned char random[16];
        randombytes_buf(random, sizeof random);
        decoy = HashPassword(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex().toStdString());
        const int rc = Store::Instance().Write([&](sqlite3* w) {
            Stmt st(w, "INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)");
            st.Bind(1, kDecoyMeta).Bind(2, decoy);
            return st.Exec() ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc != 0)
            return rc;
    }
    std::lock_guard<std::mutex> lock(g_decoyMutex);
    g_decoy = decoy;
    return SVC_OK;
}

void VerifyDecoy(const std::string& strPassword)
{
    std::string decoy;
    {
        std::lock_guard<std::mutex> lock(g_decoyMutex);
        if (g_decoy.empty())
            g_decoy = HashPassword("decoy");
        decoy = g_decoy;
    }
    VerifyPassword(decoy, strPassword);
}

} // namespace Crypto
} // namespace Svc
