#pragma once
// The face snapshot card: the captured face with its time and channel, and
// for a record that matched a library the library photo and the person.
// So far it fills the notification pop-up's form (pane 10, mode 4); the face
// pages' forms come with them.

#include <QtWidgets/QWidget>

class CFaceRecordLogInfo;
class QFrame;
class QLabel;

class FaceSnapInfoWdt : public QWidget
{
    Q_OBJECT
public:
    explicit FaceSnapInfoWdt(QWidget* parent = nullptr);

    // Where the card is shown; 10 is the notification pop-up, whose look
    // follows the skin of the theme record.
    void SetPaneType(int nPaneType);
    void SetRecord(const CFaceRecordLogInfo& oRecord, int nMode);

private:
    void SetLine(QLabel* pLabel, const QString& strText);
    QPixmap LoadPicture(const QByteArray& baData, const QString& strFallback) const;

    int m_nPaneType = 9;
    QString m_strPlaceholderPic;
    QFrame* m_pPicFrame = nullptr;
    QFrame* m_pFrameLeft = nullptr;
    QFrame* m_pFrameRight = nullptr;
    QLabel* m_pSnapLabel = nullptr;
    QLabel* m_pPicLabel = nullptr;
    QLabel* m_pLabel1_1 = nullptr;
    QLabel* m_pLabel2_1 = nullptr;
    QLabel* m_pLabel1_2 = nullptr;
    QLabel* m_pLabel2_2 = nullptr;
};
