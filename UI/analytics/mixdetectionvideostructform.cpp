#include "analytics/mixdetectionvideostructform.h"
#include "core/form_parts.h"
#include "analytics/mixdetectionsearches.h"

#include "framework/pageparts.h"
#include "framework/panelctrl_btn.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kPageVehicle = 0;
const int kPagePerson = 1;
const int kPageFace = 2;
} // namespace

MixDetectionVideoStructForm::MixDetectionVideoStructForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionVideoStructForm"));
    auto* page = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    auto* header = Named<PanelCtrlBtnGroup>("channel_collect", this);
    auto* bar = Boxes::H(header, 6);
    bar->addWidget(new QLabel(tr("Search Object"), header));
    auto button = [header, bar](const QString& strText) {
        auto* b = new CustomIconBtn(header);
        b->setText(strText);
        bar->addWidget(b);
        return b;
    };
    btnPerson = button(tr("Person"));
    btnVehicle = button(tr("Vehicle"));
    btnFace = button(tr("Face"));
    bar->addStretch();
    page->addWidget(header);
    stackedWidget = Named<QStackedWidget>("stackedWidget", this);
    page->addWidget(stackedWidget, 1);
    connect(btnPerson, &QPushButton::clicked, this, &MixDetectionVideoStructForm::on_btnPerson_clicked);
    connect(btnVehicle, &QPushButton::clicked, this, &MixDetectionVideoStructForm::on_btnVehicle_clicked);
    connect(btnFace, &QPushButton::clicked, this, &MixDetectionVideoStructForm::on_btnFace_clicked);
    // The style sheet draws the three by this name.
    for (CustomIconBtn* b : {btnPerson, btnVehicle, btnFace})
        b->setObjectName(QStringLiteral("btnFour"));
    // The searches are made inside the stack (made apart, adding them styled
    // each again), one a turn while the page is made in steps.
    PageParts::Later([this] { m_pVehicle = AddSearch<MixDetectionVehicle>(); });
    PageParts::Later([this] { m_pPerson = AddSearch<MixDetectionPerson>(); });
    PageParts::Later([this] {
        m_pFace = AddSearch<MixDetectionFace>();
        Choose(btnPerson, kPagePerson);
    });
}

template <typename T>
T* MixDetectionVideoStructForm::AddSearch()
{
    auto* search = new T(stackedWidget);
    stackedWidget->addWidget(search);
    return search;
}

void MixDetectionVideoStructForm::Choose(CustomIconBtn* pButton, int nPage)
{
    stackedWidget->setCurrentIndex(nPage);
    for (CustomIconBtn* b : {btnPerson, btnVehicle, btnFace}) {
        if (b == pButton)
            continue;
        b->setCheckable(false);
    }
    pButton->setCheckable(true);
    pButton->setChecked(true);
}

void MixDetectionVideoStructForm::on_btnPerson_clicked() { Choose(btnPerson, kPagePerson); }
void MixDetectionVideoStructForm::on_btnVehicle_clicked() { Choose(btnVehicle, kPageVehicle); }
void MixDetectionVideoStructForm::on_btnFace_clicked() { Choose(btnFace, kPageFace); }

void MixDetectionVideoStructForm::ResetPages()
{
    m_pVehicle->ClearResults();
    m_pPerson->ClearResults();
    m_pFace->ClearResults();
}
