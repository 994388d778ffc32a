#pragma once
// Typed configuration records stored as JSON objects, one per record id.
// A module registers each record it owns with its fields; fields missing from
// a stored object keep their defaults, so records can grow.

#include "../core/Crypto.h"
#include "SvcConfigIds.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Svc {

class ConfigCodec
{
public:
    virtual ~ConfigCodec() = default;
    virtual void SetDefaults(void* pRecord) const = 0;
    virtual QJsonObject ToJson(const void* pRecord) const = 0;
    virtual void FromJson(const QJsonObject& o, void* pRecord) const = 0;
    // 0, or the code a write of this record is refused with.
    virtual int Validate(const void* pRecord) const { return 0; }
    // Records that describe the installation are not written by clients.
    virtual bool ReadOnly() const { return false; }
    // Validate applied to the record a stored or imported object describes.
    virtual int CheckJson(const QJsonObject& o) const = 0;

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
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = r.*pMember; },
                            [=](const QJsonValue& v, R& r) { if (v.isDouble()) r.*pMember = v.toInt(); }});
        return *this;
    }
    RecordCodec& UInt(const char* szKey, unsigned int R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = static_cast<double>(r.*pMember); },
                            [=](const QJsonValue& v, R& r) {
                                if (v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= 4294967295.0)
                                    r.*pMember = static_cast<unsigned int>(v.toDouble());
                            }});
        return *this;
    }
    RecordCodec& Str(const char* szKey, std::string R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = QString::fromStdString(r.*pMember); },
                            [=](const QJsonValue& v, R& r) { if (v.isString()) r.*pMember = v.toString().toStdString(); }});
        return *this;
    }
    // A secret: sealed with the installation key at rest, plain in the record.
    RecordCodec& Secret(const char* szKey, std::string R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = QString::fromStdString(Crypto::Seal(r.*pMember)); },
                            [=](const QJsonValue& v, R& r) {
                                std::string plain;
                                if (v.isString() && Crypto::Open(v.toString().toStdString(), plain))
                                    r.*pMember = plain;
                            }});
        return *this;
    }
    RecordCodec& QStr(const char* szKey, QString R::*pMember)
    {
        m_fields.push_back({szKey,
                            [=](const R& r, QJsonObject& o) { o[QLatin1String(szKey)] = r.*pMember; },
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
    RecordCodec& Defaults(std::function<void(R&)> fn) { m_defaults = std::move(fn); return *this; }
    RecordCodec& Check(std::function<int(const R&)> fn) { m_check = std::move(fn); return *this; }
    RecordCodec& MakeReadOnly() { m_readOnly = true; return *this; }

    void SetDefaults(void* pRecord) const override
    {
        R& r = *static_cast<R*>(pRecord);
        r = R();
        if (m_defaults)
            m_defaults(r);
    }
    QJsonObject ToJson(const void* pRecord) const override
    {
        QJsonObject o;
        for (const Field& f : m_fields)
            f.out(*static_cast<const R*>(pRecord), o);
        return o;
    }
    void FromJson(const QJsonObject& o, void* pRecord) const override
    {
        for (const Field& f : m_fields)
            f.in(o.value(QLatin1String(f.key)), *static_cast<R*>(pRecord));
    }
    int Validate(const void* pRecord) const override
    {
        return m_check ? m_check(*static_cast<const R*>(pRecord)) : 0;
    }
    bool ReadOnly() const override { return m_readOnly; }
    int CheckJson(const QJsonObject& o) const override
    {
        R r;
        SetDefaults(&r);
        FromJson(o, &r);
        return Validate(&r);
    }

private:
    struct Field
    {
        const char* key;
        std::function<void(const R&, QJsonObject&)> out;
        std::function<void(const QJsonValue&, R&)> in;
    };
    std::vector<Field> m_fields;
    std::function<void(R&)> m_defaults;
    std::function<int(const R&)> m_check;
    bool m_readOnly = false;
};

// Reads a stored record (defaults when never stored); 0 or the store's code.
int ReadConfig(int nId, void* pRecord);

} // namespace Svc
