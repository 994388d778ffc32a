#pragma once
// The "Add To Face Lib" wizard: page one the person form with the captured
// face, page two a check tree of every face library; OK adds the person to
// each checked library in turn (asking once when one is in use by a
// monitoring task) and closes when all took it, or shows the first error
// and stays open.

#include "framework/dialogex.h"

#include "beans/Common.h"
#include "beans/Face.h"

class CustomBtn;
class FaceAddToLibSnapInfo;
class FaceConfigSelLib;
class QStackedWidget;

class FaceAddToLibDialog : public DialogEx
{
    Q_OBJECT
public:
    FaceAddToLibDialog(const CPicFile& oSnapshot, QWidget* parent = nullptr);
    ~FaceAddToLibDialog() override;

    FaceAddToLibSnapInfo* PersonPage() const { return m_pPerson; }
    FaceConfigSelLib* LibraryPage() const { return m_pLibs; }
    QStackedWidget* Pages() const { return stackedWidget; }
    CustomBtn* PreviousButton() const { return btnPre; }
    CustomBtn* NextButton() const { return btnNext; }
    CustomBtn* OkButton() const { return btnOK; }

    // Opens the wizard modally for a snapshot (every view that offers the
    // add action does so through here).
    static void Run(const CPicFile& oSnapshot, QWidget* parent);

public slots:
    void slotBtnPreClicked();
    void slotBtnNextClicked();
    void slotBtnOKClicked();
    void slotBtnCancelClicked();

private:
    void InitPages();
    void InitConnections();

    FaceAddToLibSnapInfo* m_pPerson = nullptr;
    FaceConfigSelLib* m_pLibs = nullptr;
    CPicFile m_oSnapshot;
    CFaceInfo m_oFace;
    QStackedWidget* stackedWidget = nullptr;
    CustomBtn* btnPre = nullptr;
    CustomBtn* btnNext = nullptr;
    CustomBtn* btnOK = nullptr;
    CustomBtn* btnCancel = nullptr;
};
