// The behaviour page's quick time ranges and the right panel's divider.
#include "analytics/behaviorform.h"
#include "analytics/behaviorform_shared.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/dialog_folders.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
#include "framework/waitingdlg.h"
#include "shared/common_videoplay_wdt.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custombtn.h"

#include "SvcConfigIds.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstring>

// Fills the time range from the three quick buttons and shows or hides the right panel. The
// buttons pass 0, 2 and 6 days back because today is itself one of the days: on the 10th, 2
// reaches back to the 8th. Today comes from ShownToday, so the range follows the cameras' date and
// not the computer's.
void BehaviorForm::QuickRange(int nDaysBack, QPushButton* pPressed)
{
    QDateTime begin, end;
    BehaviorLogic::QuickRange(ShownToday(), nDaysBack, begin, end);
    m_pRange->SetTimeRange(begin, end);
    // Done after the range is set: slotTimeChanged unchecks all three buttons, so a change notice
    // from SetTimeRange cannot undo the highlight.
    for (QPushButton* b : {static_cast<QPushButton*>(m_pBtnToday), static_cast<QPushButton*>(m_pBtnLast3),
                           static_cast<QPushButton*>(m_pBtnLast7)})
        b->setChecked(b == pPressed);
}

void BehaviorForm::OnBtnTodayClicked()
{
    QuickRange(0, m_pBtnToday);
}

void BehaviorForm::OnBtnLast3dayClicked()
{
    QuickRange(2, m_pBtnLast3);
}

void BehaviorForm::OnBtnLast7daysClicked()
{
    QuickRange(6, m_pBtnLast7);
}

// A changed range need no longer match any quick button, so none stays highlighted.
void BehaviorForm::slotTimeChanged()
{
    for (QPushButton* b : {static_cast<QPushButton*>(m_pBtnToday), static_cast<QPushButton*>(m_pBtnLast3),
                           static_cast<QPushButton*>(m_pBtnLast7)})
        b->setChecked(false);
}

void BehaviorForm::OnbtnDividerClicked()
{
    // m_bRightShown is the state that counts; the panel and the button's checked look are both set
    // from it.
    m_bRightShown = !m_bRightShown;
    m_pBtnDivider->show();
    m_pRight->setVisible(m_bRightShown);
    m_pBtnDivider->setChecked(m_bRightShown);
}
