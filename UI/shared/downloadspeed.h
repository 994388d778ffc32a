#pragma once
// The remembered download speed, one field of the recording record that every
// download dialog offers as three radio buttons. Top speed stays hidden: a
// record that already holds it keeps it, nobody picks it anew.
class QRadioButton;

class DownloadSpeedChoice
{
public:
    DownloadSpeedChoice(QRadioButton* pTop, QRadioButton* pHigh, QRadioButton* pNormal);

    // Checks the remembered speed (high when the record cannot be read).
    void Load() const;
    int Chosen() const;
    // Reads the record again before the speed goes in, so that recording
    // settings changed while the dialog was open are not undone; a failed
    // read stores nothing. Failures are shown.
    static void Remember(int nSpeed);

private:
    QRadioButton* m_pTop;
    QRadioButton* m_pHigh;
    QRadioButton* m_pNormal;
};
