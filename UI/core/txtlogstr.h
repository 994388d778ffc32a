#pragma once
// Descriptions of the service's operation-log codes, with place markers "%1"
// to "%5" that the operation-log page fills from the record's parameters
// (lowest number first, as QString::arg does). Filled once, in the language
// installed then; GUI thread only.

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>

class TxtLogStr : public QObject
{
    Q_OBJECT
public:
    static TxtLogStr* GetInstance();
    // The text of the code, or an empty string when it has none.
    QString GetLogText(int nCode) const;

private:
    TxtLogStr();

    QMap<int, QString> m_mapLog;
};
