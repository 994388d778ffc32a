/*
 * Builds a column of sections, each with a checkable header above its body, and turns what the
 * user does in them into signals for the page. The constructor creates and wires the widgets once
 * and ends by applying playback type 0; from then on the type picks the sections shown, and the
 * header buttons open and close the bodies of the recordings, tags and locks. Play requests from
 * the tag list are joined with the seconds typed in the two edits, while lock and file signals
 * pass through unchanged. Renaming and deleting only announce the chosen tag; the tag list itself
 * is not changed here.
 */
#include "playbackrightpanel.h"

#include "playbackcustomtag.h"
#include "playbackfileview.h"
#include "playbacklockfile.h"
#include "playbackpictureview.h"
#include "playbacktagview.h"

#include "core/txt_rc.h"
#include "widgets/customedit.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Kept as text because it goes straight into the edits; it must lie between kTagSecondsMin and
// kTagSecondsMax.
const char* const kTagSecondsDefault = "30";

// The frame gets its layout here because SectionHeader and the constructor reach it through
// layout(). All four sections carry the same object name, so a lookup by name cannot tell them
// apart and a style rule on it applies to each.
QFrame* SectionFrame(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("frameFileView"));
    f->setFrameShape(QFrame::NoFrame);
    auto* box = new QVBoxLayout(f);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    return f;
}

// The section must already have a layout, as one from SectionFrame does. The header has to be
// added before the body, since the layout stacks widgets in the order they are added.
QPushButton* SectionHeader(const QString& strText, QFrame* section)
{
    auto* b = new QPushButton(strText, section);
    b->setObjectName(QStringLiteral("RecordFile"));
    b->setFixedHeight(36);
    b->setCheckable(true);
    section->layout()->addWidget(b);
    return b;
}

// Text that is not a whole number, empty text included, counts as 0 seconds, so play then starts
// or stops at the tag's own time. The range is set on the edit and is not checked again here.
int Seconds(const CustomEdit* pEdit)
{
    bool ok = false;
    const int n = pEdit->text().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

PlaybackRightPanel::PlaybackRightPanel(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlaybackRightPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("RightPanel"));
    frame->setLineWidth(0);
    auto* sections = new QVBoxLayout(frame);
    sections->setSpacing(0);
    sections->setContentsMargins(1, 0, 0, 0);
    outer->addWidget(frame);

    frameFileView = SectionFrame(frame);
    btnRecordFile = SectionHeader(tr("Recordings"), frameFileView);
    oPlayback_FileView = new PlaybackFileView(frameFileView);
    oPlayback_FileView->setObjectName(QStringLiteral("oPlayback_FileView"));
    oPlayback_FileView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameFileView->layout()->addWidget(oPlayback_FileView);
    sections->addWidget(frameFileView);

    frameTagView = SectionFrame(frame);
    btnTagList = SectionHeader(tr("Tags"), frameTagView);
    frame_tag = new QFrame(frameTagView);
    frame_tag->setObjectName(QStringLiteral("PanelBackgroud10"));
    frame_tag->setFixedHeight(36);
    auto* tagBar = new QHBoxLayout(frame_tag);
    // A margin of -1 keeps the style's own margin at the left and right; only the top and bottom
    // are forced to 0 to fit the fixed height.
    tagBar->setContentsMargins(-1, 0, -1, 0);
    btn_tagModify = new QPushButton(frame_tag);
    btn_tagModify->setObjectName(QStringLiteral("btnEditBlack"));
    btn_tagModify->setToolTip(tr("Edit"));
    btn_tagDel = new QPushButton(frame_tag);
    btn_tagDel->setObjectName(QStringLiteral("ScenebtnDel"));
    btn_tagDel->setToolTip(tr("Delete"));
    tagBar->addWidget(btn_tagModify);
    tagBar->addWidget(btn_tagDel);
    tagBar->addStretch(1);
    frameTagView->layout()->addWidget(frame_tag);

    frameTagPlay = new QFrame(frameTagView);
    frameTagPlay->setObjectName(QStringLiteral("PanelBackgroud9"));
    auto* play = new QVBoxLayout(frameTagPlay);
    play->setSpacing(6);
    play->setContentsMargins(6, 6, 6, 6);
    auto* form = new QFormLayout();
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(0);
    auto* labelAdvance = new QLabel(tr("Start Before(s)"), frameTagPlay);
    labelAdvance->setObjectName(QStringLiteral("CommonLabelColor1"));
    lineEdit_Advance = new CustomEdit(frameTagPlay);
    lineEdit_Advance->setObjectName(QStringLiteral("BlackEidt"));
    form->addRow(labelAdvance, lineEdit_Advance);
    // An empty label serves as the gap between the two rows, because the form's vertical spacing
    // is 0. It is a member so that ShowStopAfter can hide it along with the row below it.
    labelSpace = new QLabel(frameTagPlay);
    labelSpace->setFixedHeight(6);
    form->addRow(QString(), labelSpace);
    label_delay = new QLabel(tr("Stop After(s)"), frameTagPlay);
    label_delay->setObjectName(QStringLiteral("CommonLabelColor1"));
    lineEdit_Delay = new CustomEdit(frameTagPlay);
    lineEdit_Delay->setObjectName(QStringLiteral("BlackEidt"));
    form->addRow(label_delay, lineEdit_Delay);
    play->addLayout(form);
    lineSearchEdit = new SearchLineEdit(frameTagPlay);
    lineSearchEdit->setObjectName(QStringLiteral("BlackEidt"));
    lineSearchEdit->setMinimumWidth(100);
    lineSearchEdit->setMaximumHeight(20);
    lineSearchEdit->setFocusPolicy(Qt::StrongFocus);
    play->addWidget(lineSearchEdit);
    frameTagView->layout()->addWidget(frameTagPlay);
    tag_listView = new PlaybackTagView(frameTagView);
    tag_listView->setObjectName(QStringLiteral("tag_listView"));
    tag_listView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameTagView->layout()->addWidget(tag_listView);
    sections->addWidget(frameTagView);

    frameLockView = SectionFrame(frame);
    btnLockFile = SectionHeader(tr("Locked Recordings"), frameLockView);
    oPlaybackLockFile = new PlaybackLockFile(frameLockView);
    oPlaybackLockFile->setObjectName(QStringLiteral("oPlaybackLockFile"));
    oPlaybackLockFile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameLockView->layout()->addWidget(oPlaybackLockFile);
    sections->addWidget(frameLockView);

    framePicView = SectionFrame(frame);
    btnRecordPic = SectionHeader(tr("Pictures"), framePicView);
    oPlayback_PicView = new PlaybackPictureView(framePicView);
    oPlayback_PicView->setObjectName(QStringLiteral("oPlayback_PicView"));
    oPlayback_PicView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    framePicView->layout()->addWidget(oPlayback_PicView);
    sections->addWidget(framePicView);

    // In an exclusive group, checking one header unchecks the one checked before, and the toggled
    // signals of both then open one body and close the other. A click on the checked header leaves
    // it checked.
    m_pHeaders = new QButtonGroup(this);
    m_pHeaders->setExclusive(true);
    m_pHeaders->addButton(btnRecordFile);
    m_pHeaders->addButton(btnTagList);
    m_pHeaders->addButton(btnLockFile);
    m_pHeaders->addButton(btnRecordPic);
    for (CustomEdit* edit : {lineEdit_Advance, lineEdit_Delay}) {
        // The maximum is passed before the minimum.
        edit->SetRange(kTagSecondsMax, kTagSecondsMin, nullptr);
        edit->setText(QLatin1String(kTagSecondsDefault));
    }

    // toggled is used rather than clicked because it also fires when SetPlaybackType checks a
    // button or the group unchecks one; clicked would miss both and leave the wrong body open.
    connect(btnRecordFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecFileClicked);
    connect(btnTagList, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecTagClicked);
    connect(btnLockFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecLockClicked);
    // These signals hand on a pointer that is valid only during the call, so the connections have
    // to stay direct; a queued one would deliver it too late.
    connect(oPlaybackLockFile, &PlaybackLockFile::show_lock, this, &PlaybackRightPanel::show_lock);
    connect(oPlaybackLockFile, &PlaybackLockFile::unlock_record, this, &PlaybackRightPanel::unlock_record);
    connect(oPlaybackLockFile, &PlaybackLockFile::sigPlayRecordByTime, this, &PlaybackRightPanel::sigPlayRecordByTime);
    // OnPlayRecordTag has two overloads, and the argument type named here chooses between them: a
    // bare time for playRecTag, a whole tag for play_RecTag.
    connect(tag_listView, &PlaybackTagView::playRecTag, this, QOverload<N_TIME_T>::of(&PlaybackRightPanel::OnPlayRecordTag));
    connect(tag_listView, &PlaybackTagView::play_RecTag, this,
            QOverload<CPlaybackTagInfo*>::of(&PlaybackRightPanel::OnPlayRecordTag));
    connect(tag_listView, &PlaybackTagView::clear_search, this, &PlaybackRightPanel::OnClearSearch);
    connect(btn_tagModify, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagModify);
    connect(btn_tagDel, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagDel);
    // The keyword goes to the tag list without passing through the panel. The way back is
    // clear_search, on which OnClearSearch resets the box.
    connect(lineSearchEdit, &SearchLineEdit::input_changed, tag_listView, &PlaybackTagView::OnFilter);
    connect(oPlayback_FileView, &PlaybackFileView::sigPlayRecordByFile, this, &PlaybackRightPanel::sigPlayRecordByFile);
    lineSearchEdit->ShowHint();
    // Has to come last, as it uses the widgets made above and relies on the toggled connections to
    // open the recordings list.
    SetPlaybackType(0);
}

// The widgets are children of the panel or of its frames, so Qt deletes them; the members are
// plain pointers that own nothing.
PlaybackRightPanel::~PlaybackRightPanel() = default;

// The stop time matters only where a tag is played as a range, which is type 100. Type 0 passes on
// just a start, so label, edit and gap are hidden there.
void PlaybackRightPanel::ShowStopAfter(bool bShow)
{
    label_delay->setVisible(bShow);
    lineEdit_Delay->setVisible(bShow);
    labelSpace->setVisible(bShow);
}

// Normal playback shows its tags and locks below the recordings (their
// lists are the only place to rename, delete, unlock or play them); the tag
// and lock playback types show only their own list.
void PlaybackRightPanel::SetPlaybackType(int nType)
{
    // The tag list picks its play signal by this type, so it is told for every value, even one the
    // switch does not know.
    tag_listView->SetPlaybackType(nType);
    switch (nType) {
    case 0:
        framePicView->hide();
        frameFileView->show();
        frameTagView->show();
        frameLockView->show();
        ShowStopAfter(false);
        btnRecordFile->setChecked(true);
        // toggled fires only on a change. On the first call the tag and lock headers have never
        // been checked, so no signal would close their bodies, and they are closed by hand.
        OnBtnRecTagClicked(false);
        OnBtnRecLockClicked(false);
        break;
    case 100:
        framePicView->hide();
        frameFileView->hide();
        frameTagView->show();
        frameLockView->hide();
        ShowStopAfter(true);
        // When the recordings header was checked until now, this opens the tag body and closes the
        // recordings body through the group. When the tag header is checked already, nothing fires
        // and its body is open as it was.
        btnTagList->setChecked(true);
        break;
    case 200:
        framePicView->hide();
        frameFileView->hide();
        frameTagView->hide();
        frameLockView->show();
        btnLockFile->setChecked(true);
        break;
    case 1000:
    case 2000:
    case 3000:
        framePicView->hide();
        frameFileView->show();
        frameTagView->hide();
        frameLockView->hide();
        btnRecordFile->setChecked(true);
        break;
    case 2001:
        frameFileView->hide();
        frameTagView->hide();
        frameLockView->hide();
        framePicView->show();
        btnRecordPic->setChecked(true);
        break;
    // An unknown type leaves the sections as they were, but the search box and the seconds below
    // are still reset.
    default:
        break;
    }
    lineSearchEdit->ShowHint();
    // Seconds typed by the user last only until the next change of type.
    lineEdit_Advance->setText(QLatin1String(kTagSecondsDefault));
    lineEdit_Delay->setText(QLatin1String(kTagSecondsDefault));
}

void PlaybackRightPanel::SetTagBtnChecked(bool bChecked)
{
    // The group keeps one header checked, so passing false for the header that is checked now has
    // no effect; checking another header is what closes it.
    btnTagList->setChecked(bChecked);
}

void PlaybackRightPanel::SetLockBtnChecked(bool bChecked)
{
    btnLockFile->setChecked(bChecked);
}

void PlaybackRightPanel::OnBtnRecLockClicked(bool bChecked)
{
    // Only the body is hidden; the header stays, so the section can be opened again.
    oPlaybackLockFile->setVisible(bChecked);
}

void PlaybackRightPanel::SetPlaySrc(int nSrc)
{
    oPlayback_FileView->SetPlaySrc(nSrc);
}

void PlaybackRightPanel::OnBtnRecFileClicked(bool bChecked)
{
    oPlayback_FileView->setVisible(bChecked);
}

void PlaybackRightPanel::OnBtnRecTagClicked(bool bChecked)
{
    frame_tag->setVisible(bChecked);
    frameTagPlay->setVisible(bChecked);
    tag_listView->setVisible(bChecked);
}

void PlaybackRightPanel::OnPlayRecordTag(N_TIME_T nTime)
{
    // The page gets the tag's time and the lead separately and works out the start itself. The
    // stop time plays no part.
    emit play_tagtime(nTime, Seconds(lineEdit_Advance));
}

void PlaybackRightPanel::OnPlayRecordTag(CPlaybackTagInfo* pTag)
{
    if (!pTag)
        return;
    CRecordBean record;
    record.lChnId = pTag->lChnId;
    // With a tag at 1000 and both edits at 30, the record runs from 970 to 1030. It lives on the
    // stack, so a receiver that needs it later must copy it.
    record.nBeginTime = pTag->nTagTime - Seconds(lineEdit_Advance);
    record.nEndTime = pTag->nTagTime + Seconds(lineEdit_Delay);
    record.nRecordSrc = RECORD_SRC_CENTER;
    emit sigPlayRecordByTime(&record);
}

int PlaybackRightPanel::ExecTagDialog(PlaybackCustomTag& dialog)
{
    return dialog.exec();
}

void PlaybackRightPanel::OnBtnTagModify()
{
    CPlaybackTagInfo tag;
    // GetCurTag has already told the user when no tag is selected, so leaving quietly is enough.
    // The tag is a copy and stays valid even if the list is rebuilt while the dialog is open.
    if (!tag_listView->GetCurTag(tag))
        return;
    PlaybackCustomTag dialog(nullptr);
    dialog.SetTagInfo(QString::fromStdString(tag.strTagName), TxtRc::GetDevTimeString(tag.lChnId, tag.nTagTime));
    // Any result other than 1 ends the rename without a signal.
    if (ExecTagDialog(dialog) != 1)
        return;
    QString name;
    dialog.GetTagName(name);
    // Only the name changes. Channel and identifier stay as they were, because FinishTagModifyDel
    // in the tag list finds the entry by them.
    tag.strTagName = name.toStdString();
    emit modify_del_tag(tag, false);
}

void PlaybackRightPanel::OnBtnTagDel()
{
    CPlaybackTagInfo tag;
    if (tag_listView->GetCurTag(tag))
        emit modify_del_tag(tag, true);
}

void PlaybackRightPanel::OnClearSearch()
{
    // Reached when the tag list is rebuilt with its filter dropped, so that the box does not go on
    // showing a keyword no longer in use.
    lineSearchEdit->ShowHint();
}
