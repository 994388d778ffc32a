#pragma once
// The login progress window: a bar and a percentage on a fixed scale of 28
// steps while a login becomes a running main window. Steps come from the
// login dialog (0 and 28), the main window (1..16, 27, 28) and the service
// (event 52 on group 8 during the per-user initialisation).

#include "Observer.h"
#include "SvcTypes.h"

#include <QtWidgets/QDialog>

class SvcEvent;
class QFrame;
class QLabel;
class QProgressBar;

class LoginProgress : public QDialog
{
    Q_OBJECT
public:
    explicit LoginProgress(QWidget* parent);
    ~LoginProgress() override;

    void OnServiceEvent(const SvcEvent& ev);

    void ShowProgress();
    void FinishProgress();
    void ResetProgress();
    void MoveToScreenCenter();
    // Centred over its parent's window, inside that screen's free room.
    void PlaceOverParent();
    // The step last shown (0 after a reset).
    int LastStep() const { return m_nLastStep; }

signals:
    void event_report(int nStep);

public slots:
    void OnEventReport(int nStep);

private:
    struct Form
    {
        QFrame* ProgressFrm = nullptr;
        QLabel* ProLogoLbl = nullptr;
        QProgressBar* progressBar = nullptr;
        QLabel* label_progress = nullptr;
    };
    Form* ui = nullptr;
    int m_nLastStep = 0;
};
