#pragma once
// Shared pieces of the analytics page tests: notification texts, a small
// independent CSV reader, and picking cameras in the page trees.

#include "widgets/pop_info.h"
#include "framework/treemodel.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

namespace AnalyticsTest {

// The texts of the notifications shown while it lives.
class Notes : public QObject
{
public:
    Notes()
    {
        PopInfo::GetInstance()->pMainFrame = &host;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { texts << msg.strText; });
    }
    ~Notes() override { PopInfo::GetInstance()->pMainFrame = nullptr; }
    QWidget host;
    QStringList texts;
};

// RFC 4180 as a spreadsheet reads it: quoted fields, doubled quotes, CRLF
// or LF line ends, a UTF-8 byte-order mark skipped.
inline QList<QStringList> ReadCsv(const QString& strPath, bool* pBom = nullptr)
{
    QFile f(strPath);
    QList<QStringList> rows;
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    QByteArray bytes = f.readAll();
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (pBom)
        *pBom = bom;
    if (bom)
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

// Whether a node is a camera (the one-device record trees give their
// cameras the decoder-output node type).
inline bool IsCameraNode(const TreeItem* item)
{
    return item->bean.nodeType == TREE_NODE_CHANNEL || item->bean.nodeType == TREE_NODE_DECODE_OUT;
}

// Ticks the tree node of that channel.
inline bool CheckChannel(TreeModel* model, CHN_ID lChnId)
{
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all)
        if (IsCameraNode(item) && TreeModel::IdOf(item->bean.id) == lChnId)
            return model->setData(model->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
    return false;
}

} // namespace AnalyticsTest
