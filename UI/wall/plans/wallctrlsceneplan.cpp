/*
 * Builds a display page with four caption and value rows on the left and the plan's items on the
 * right. ShowPlan fills both sides: it asks the service for the wall's scenes, picks the one to
 * name, then follows the plan's sequence mode, which decides what the item list loads and whether
 * the interval row shows. The item list learns its wall separately, through SetWallId.
 */
#include "wall/plans/wallctrlsceneplan.h"
#include "core/svc.h"
#include "live/patrolplanlist.h"

#include "SvcResult.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

WallCtrlScenePlan::WallCtrlScenePlan(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallCtrlScenePlan"));
    resize(816, 161);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* columns = new QHBoxLayout(frame);
    columns->setSpacing(1);
    columns->setContentsMargins(1, 1, 1, 1);
    auto* info = new QWidget(frame);
    auto* infoColumn = new QVBoxLayout(info);
    auto* centred = new QHBoxLayout;
    infoColumn->addLayout(centred);
    // Stretches on both sides here, and above and below the form further down, keep the rows
    // centred when the column grows.
    centred->addStretch();
    auto* middle = new QVBoxLayout;
    centred->addLayout(middle);
    centred->addStretch();
    middle->addStretch();
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    middle->addLayout(form);
    middle->addStretch();
    auto caption = [](const QString& strText, QWidget* pParent) {
        auto* l = new QLabel(strText, pParent);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("ScenePlanlabel"));
        return l;
    };
    auto value = [](QWidget* pParent) {
        auto* l = new QLabel(pParent);
        l->setTextFormat(Qt::PlainText); // names come from outside
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("ScenePlanlabel"));
        return l;
    };
    oPlanName = value(info);
    oModel = value(info);
    oInterval = value(info);
    osceneName = value(info);
    // Kept in a member, unlike the other captions, because ShowPlan hides and shows it together
    // with its value.
    label = caption(tr("Interval:"), info);
    form->addRow(caption(tr("Current Plan:"), info), oPlanName);
    form->addRow(caption(tr("Sequence By:"), info), oModel);
    form->addRow(label, oInterval);
    form->addRow(caption(tr("Current Scene:"), info), osceneName);
    // The stretch factors 3 and 7 share the width: at 816 pixels, less 2 for margins and 1 for
    // spacing, 813 remain, about 244 for the rows and 569 for the list, minimum sizes permitting.
    columns->addWidget(info, 3);
    auto* right = new QWidget(frame);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setSpacing(7);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    oScenePlan = new PatrolPlanList(right);
    oScenePlan->setObjectName(QStringLiteral("oScenePlan"));
    rightLayout->addWidget(oScenePlan);
    columns->addWidget(right, 7);

    // Nothing in this class takes an edit back from the list, so its editing controls are switched
    // off.
    oScenePlan->SetToolbarVisible(false);
    oScenePlan->SetOperateVisible(false);
    oScenePlan->SetTimeEditable(false);
    oScenePlan->SetTableObjectName(QStringLiteral("WallScenePlanTableWidget"));
    oScenePlan->SetMode(0);
    frame->setObjectName(QStringLiteral("FrameCtrlScenePlan"));
    info->setObjectName(QStringLiteral("WidgitCtrlScenePlan"));
}

WallCtrlScenePlan::~WallCtrlScenePlan() = default;

// ShowPlan does not hand its wall id to the item list, so a change of wall has to be passed on
// here as well.
void WallCtrlScenePlan::SetWallId(WALL_ID lWallId)
{
    oScenePlan->SetWallId(lWallId);
}

// Changes the one label without reading the plan again; the next successful ShowPlan overwrites
// it.
void WallCtrlScenePlan::SetSceneName(const QString& strName)
{
    osceneName->setText(strName);
}

// Without a service, a readable list or any scene it returns before touching a widget, so the page
// keeps showing what it showed before.
void WallCtrlScenePlan::ShowPlan(WALL_ID lWallId, const CPatrolPlanInfo& oPlan)
{
    CServiceManager* svc = Svc();
    std::list<CVideoWallSceneInfo> scenes;
    if (!svc || svc->VideoWallGetSceneList(lWallId, scenes) != SVC_OK || scenes.empty())
        return;
    // The scene the wall plays, where the list marks one; else its first.
    const CVideoWallSceneInfo* shown = &scenes.front();
    // The loop does not stop at a match, so the last marked scene wins: with A, B and C where only
    // B is marked, B is shown. The pointer refers into the local list and must not outlive this
    // call.
    for (const CVideoWallSceneInfo& scene : scenes)
        if (scene.nPlaying != 0)
            shown = &scene;
    osceneName->setText(QString::fromUtf8(shown->strName.c_str()));
    m_strPlanName = QString::fromUtf8(oPlan.strName.c_str());
    oPlanName->setText(m_strPlanName);
    // Any mode other than 0 is a timetable plan, which has no single interval. Both branches set
    // the list's mode, the text and the visibility, because the previous plan may have been of the
    // other kind.
    if (oPlan.nSeqMode != 0) {
        oScenePlan->SetMode(1);
        oScenePlan->LoadTimeTable(oPlan.oTimeTable);
        oModel->setText(tr("24H Plan"));
        oInterval->hide();
        label->hide();
    } else {
        oScenePlan->SetMode(0);
        oScenePlan->LoadTimerInfo(oPlan.oTimerInfo);
        oModel->setText(tr("Interval"));
        oInterval->show();
        label->show();
        // An interval of 30 reads "30s", with the unit translated.
        oInterval->setText(QString::number(oPlan.oTimerInfo.nInterval) + tr("s"));
    }
}
