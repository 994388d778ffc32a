#pragma once
// Typed configuration records stored as JSON objects, one per record id.
// A module registers each record it owns with its fields; fields missing from
// a stored object keep their defaults, so records can grow.

#include "../core/Crypto.h"
#include "../core/Names.h"
#include "SvcConfigIds.h"
#include "beans/Config.h"
#include "SvcResult.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Svc {

class ConfigCodec
{
public:
    virtual ~ConfigCodec() = default;
    virtual void SetDefaults(void* pRecord) const = 0;
    // The stored form: 0, or the code sealing a secret failed with (no
    // record is stored with an empty secret in place of the given one).
    virtual int ToJson(const void* pRecord, QJsonObject& o) const = 0;
    virtual void FromJson(const QJsonObject& o, void* pRecord) const = 0;
    // 0, or the code a write of this record is refused with.
    virtual int Validate(const void* pRecord) const { return 0; }
    // Records that describe the installation are not written by clients.
    virtual bool ReadOnly() const { return false; }
    // Validate applied to the record a stored or imported object describes.
    virtual int CheckJson(const QJsonObject& o) const = 0;
    // The stored form of a record in an import: fields read as the record
    // type has them, secrets given in plain text sealed; 0, 5034 for a
    // record that is refused (why in pWhy), or the sealing code.
    virtual int ImportJson(const QJsonObject& in, QJsonObject& out, QString* pWhy) const = 0;

    // Secrets a client never reads back: GetSysConfig hands out
    // kKeptSecret in their place, and SetSysConfig keeps the stored secret
    // when it is given kKeptSecret back.
    virtual void HideKeptSecrets(void* pRecord) const { (void)pRecord; }
    virtual void KeepSecrets(void* pRecord, const void* pStored) const
    {
        (void)pRecord;
        (void)pStored;
    }
    virtual bool HasKeptSecrets() const { return false; }
    // A copy of a record of this type (null for plain values).
    virtual std::shared_ptr<void> Copy(const void* pRecord) const
    {
        (void)pRecord;
        return nullptr;
    }

    static void Register(int nId, std::shared_ptr<ConfigCodec> codec);
    static const ConfigCodec* Find(int nId);

    // Called after a write of the record committed (set, reset or import),
    // on the writing thread; for modules whose state follows a record.
    static void OnWritten(int nId, std::function<void()> fn);
    static void NotifyWritten(int nId);
};

// Field table of a record type R.
template <class R>
class RecordCodec : public ConfigCodec
{
public:
    RecordCodec& Int(const char* szKey, int R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = r.*pMember; return 0; },
                            [=](const QJsonValue& v, R& r) { if (v.isDouble()) r.*pMember = v.toInt(); }});
        return *this;
    }
    RecordCodec& UInt(const char* szKey, unsigned int R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = static_cast<double>(r.*pMember); return 0; },
                            [=](const QJsonValue& v, R& r) {
                                if (v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= 4294967295.0)
                                    r.*pMember = static_cast<unsigned int>(v.toDouble());
                            }});
        return *this;
    }
    // A text of the record, one line of at most nMaxBytes (0: no limit of
    // its own); like every stored text it is checked (Names.h).
    RecordCodec& Str(const char* szKey, std::string R::*pMember, size_t nMaxBytes = 0)
    {
        m_texts.push_back({pMember, Optional(nMaxBytes).InBytes()});
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = QString::fromStdString(r.*pMember); return 0; },
                            [=](const QJsonValue& v, R& r) { if (v.isString()) r.*pMember = v.toString().toStdString(); }});
        return *this;
    }
    // A secret: sealed with the installation key at rest, plain in the
    // record; bKept: never read back by clients (see HideKeptSecrets).
    RecordCodec& Secret(const char* szKey, std::string R::*pMember, bool bKept = false)
    {
        if (bKept)
            m_kept.push_back(pMember);
        Field f{szKey,
                [=](const R& r, QJsonObject& o) {
                    std::string sealed;
                    const int rc = Crypto::Seal(r.*pMember, sealed);
                    o[QLatin1String(szKey)] = QString::fromStdString(sealed);
                    return rc;
                },
                [=](const QJsonValue& v, R& r) {
                    std::string plain;
                    if (v.isString() && Crypto::Open(v.toString().toStdString(), plain))
                        r.*pMember = plain;
                }};
        // An import carries secrets in plain text; a sealed one must open
        // with this installation's key.
        f.import = [=](const QJsonValue& v, R& r) {
            if (!v.isString())
                return v.isUndefined();
            const std::string text = v.toString().toStdString();
            if (!Crypto::LooksSealed(text)) {
                r.*pMember = text;
                return true;
            }
            std::string plain;
            if (!Crypto::Open(text, plain))
                return false;
            r.*pMember = plain;
            return true;
        };
        m_fields.push_back(std::move(f));
        return *this;
    }
    RecordCodec& QStr(const char* szKey, QString R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = r.*pMember; return 0; },
                            [=](const QJsonValue& v, R& r) { if (v.isString()) r.*pMember = v.toString(); }});
        return *this;
    }
    RecordCodec& StrMap(const char* szKey, std::map<std::string, std::string> R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) {
                                QJsonObject m;
                                for (const auto& kv : r.*pMember)
                                    m[QString::fromStdString(kv.first)] = QString::fromStdString(kv.second);
                                o[QLatin1String(szKey)] = m;
                                return 0;
                            },
                            [=](const QJsonValue& v, R& r) {
                                if (!v.isObject())
                                    return;
                                (r.*pMember).clear();
                                const QJsonObject m = v.toObject();
                                for (auto it = m.begin(); it != m.end(); ++it)
                                    (r.*pMember)[it.key().toStdString()] = it.value().toString().toStdString();
                            }});
        return *this;
    }
    RecordCodec& Defaults(std::function<void(R&)> fn)
    {
        m_defaults = std::move(fn);
        return *this;
    }
    RecordCodec& Check(std::function<int(const R&)> fn)
    {
        m_check = std::move(fn);
        return *this;
    }
    RecordCodec& MakeReadOnly()
    {
        m_readOnly = true;
        return *this;
    }

    void SetDefaults(void* pRecord) const override
    {
        R& r = *static_cast<R*>(pRecord);
        r = R();
        if (m_defaults)
            m_defaults(r);
    }
    int ToJson(const void* pRecord, QJsonObject& o) const override
    {
        o = QJsonObject();
        for (const Field& f : m_fields)
            if (const int rc = f.out(*static_cast<const R*>(pRecord), o))
                return rc;
        return 0;
    }
    void FromJson(const QJsonObject& o, void* pRecord) const override
    {
        for (const Field& f : m_fields)
            f.in(o.value(QLatin1String(f.key)), *static_cast<R*>(pRecord));
    }
    int Validate(const void* pRecord) const override
    {
        const R& r = *static_cast<const R*>(pRecord);
        for (const auto& text : m_texts)
            if (const int rc = CheckText(r.*text.first, text.second))
                return rc;
        return m_check ? m_check(r) : 0;
    }
    bool ReadOnly() const override { return m_readOnly; }
    void HideKeptSecrets(void* pRecord) const override
    {
        R& r = *static_cast<R*>(pRecord);
        for (auto member : m_kept)
            if (!(r.*member).empty())
                r.*member = kKeptSecret;
    }
    bool HasKeptSecrets() const override { return !m_kept.empty(); }
    std::shared_ptr<void> Copy(const void* pRecord) const override { return std::make_shared<R>(*static_cast<const R*>(pRecord)); }
    void KeepSecrets(void* pRecord, const void* pStored) const override
    {
        R& r = *static_cast<R*>(pRecord);
        for (auto member : m_kept)
            if (r.*member == kKeptSecret)
                r.*member = static_cast<const R*>(pStored)->*member;
    }
    int CheckJson(const QJsonObject& o) const override
    {
        R r;
        SetDefaults(&r);
        FromJson(o, &r);
        return Validate(&r);
    }
    int ImportJson(const QJsonObject& in, QJsonObject& out, QString* pWhy) const override
    {
        R r;
        SetDefaults(&r);
        for (const Field& f : m_fields) {
            const QJsonValue v = in.value(QLatin1String(f.key));
            if (!f.import) {
                f.in(v, r);
            } else if (!f.import(v, r)) {
                if (pWhy)
                    *pWhy = QStringLiteral("the secret [%1] was sealed by another installation").arg(QLatin1String(f.key));
                return SVC_ERR_INVALID_CONFIGURATION_FILE;
            }
        }
        if (Validate(&r) != 0) {
            if (pWhy)
                *pWhy = QStringLiteral("a value is out of range");
            return SVC_ERR_INVALID_CONFIGURATION_FILE;
        }
        return ToJson(&r, out);
    }

private:
    struct Field
    {
        const char* key;
        std::function<int(const R&, QJsonObject&)> out;
        std::function<void(const QJsonValue&, R&)> in;
        // Secrets only: reads an imported value; false refuses the import.
        std::function<bool(const QJsonValue&, R&)> import = nullptr;
    };
    std::vector<Field> m_fields;
    std::vector<std::pair<std::string R::*, TextRule>> m_texts;
    std::vector<std::string R::*> m_kept;
    std::function<void(R&)> m_defaults;
    std::function<int(const R&)> m_check;
    bool m_readOnly = false;
};

// Reads a stored record (defaults when never stored); 0 or the store's code.
int ReadConfig(int nId, void* pRecord);

// The configuration as a document of its own, {"format": "corvane-config",
// "version": 1, "records": {id: stored record}}: every record a client may
// write that was stored, secrets sealed as stored. 0 or the store's code.
int ConfigDocument(QByteArray& out);
// 0 when a document would be applied by TakeImportCfgEffect, else 5034 and why.
int CheckConfigDocument(const QByteArray& data, QString& why);
// Where ImportSysConfig leaves a document for the next start.
QString StagedImportPath();
// Removes the alarms older than the retention of record 102; 0 or the store's code.
int TrimLogsToRetention();
// Largest document a staged import may be.
const qint64 kMaxConfigDocumentBytes = 1024 * 1024;

} // namespace Svc
