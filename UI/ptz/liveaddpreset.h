#pragma once
// The dialog that gives a new preset of one channel its number and name. It
// only checks and hands the preset back; the opener stores it.

#include "framework/dialogex.h"

#include "SvcTypes.h"

#include <QtCore/QMap>
#include <QtCore/QString>

class CResourceBean;
class CustomEdit;
class QPushButton;

class LiveAddPreset : public DialogEx
{
    Q_OBJECT
public:
    explicit LiveAddPreset(QWidget* parent = nullptr);

    // Keeps the channel and loads its presets once.
    void SetChannel(CHN_ID lChnId);
    void GetPreset(CResourceBean& oPreset) const;

    // Whether preset n may take this name: it already has it, or no preset
    // of the channel uses it (exact, case-sensitive).
    static bool NameAllowed(const QMap<int, QString>& mapPresets, int n, const QString& strName);

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    CustomEdit* oNumber = nullptr;
    CustomEdit* oName = nullptr;
    CHN_ID m_lChnId = -1;
    QMap<int, QString> m_mapPresets;
};
