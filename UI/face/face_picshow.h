#pragma once
// One face record as two pictures side by side: the captured face on the
// left; on the right the library member it matched, with the similarity
// along the bottom, or the whole scene of a record without a match.

#include "beans/Face.h"

#include <QtWidgets/QWidget>

class QLabel;

class FacePicShow : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicShow(QWidget* parent = nullptr);

    // Shows the record; a record without a match gets its scene from the
    // service first.
    void SetRecord(CFaceRecordLogInfo oRecord);
    void ShowDefaultPicture();
    void ShowSimilarity();

    QLabel* SnapLabel() const { return labelSnapPic; }
    QLabel* StandardLabel() const { return labelStandarPic; }
    QLabel* SimilarityLabel() const { return m_pSimilar; }
    const CFaceRecordLogInfo& Record() const { return m_oRecord; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* labelSnapPic = nullptr;
    QLabel* labelStandarPic = nullptr;
    CFaceRecordLogInfo m_oRecord;
    QLabel* m_pSimilar = nullptr;
};
