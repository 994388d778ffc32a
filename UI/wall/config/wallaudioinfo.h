#pragma once
// "Audio Management": the audio output channel of one controller wall. The
// list offers "No output" and the wall's channels by name, those sounding on
// a wall marked; the caller reads GetSelChn after exec() returned 1.

#include "framework/dialogex.h"

#include <QtCore/QString>

#include <map>
#include <utility>

class CustomBaseComboBox;
class CustomComBtn;
class CustomMainBtn;

class WallAudioInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit WallAudioInfo(QWidget* parent = nullptr);
    ~WallAudioInfo() override;

    // Channel id -> (name, in use); the current channel is chosen when the
    // map holds it, else "No output".
    void SetInfo(qint64 lCurrent, const std::map<long long, std::pair<QString, bool>>& mapChn);
    // 0 for "No output".
    qint64 GetSelChn() const;

    CustomBaseComboBox* ComboBox() const { return m_pCombo; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomBaseComboBox* m_pCombo = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
