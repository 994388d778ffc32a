#pragma once
// Texts of the service's result codes and of the connection states of
// HV-family devices, in the language installed when the table was filled.
//
// Worker threads (imports, exports) read the table while the GUI thread may
// drop it on a language switch, so the instance is handed out as a shared
// pointer: a caller's lookup keeps its table alive until the call returns.
//   TxtErrCode::GetInstance()->GetErrText(nCode)

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <list>
#include <memory>

class CBatchTaskResult;

class TxtErrCode : public QObject
{
    Q_OBJECT
public:
    // The table, filled on the first call after start-up or after
    // DestroyInstance. Safe from any thread.
    static std::shared_ptr<TxtErrCode> GetInstance();
    // Drops the table; the next GetInstance fills a new one with the
    // translation installed then. Callers still holding the old one keep it.
    static void DestroyInstance();

    QString GetErrText(int nCode) const;
    QString GetErrTextInSentence(int nCode) const;
    QString GetConnStateText(int nState) const;
    QString GetConnStateTextInSentence(int nState) const;
    // "Result: %1 succeeded, %2 failed." when an item failed, else empty.
    QString GetBatchResultText(const std::list<CBatchTaskResult>& listResult) const;

private:
    TxtErrCode();
    // Lower first capital and final stop removed, unless the text holds
    // several sentences.
    static QString ToSentence(QString strText);

    QMap<int, QString> m_mapErr;
    QMap<int, QString> m_mapConnState;
};
