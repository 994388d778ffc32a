/*
 * Builds a small dialog around one combo box and translates between its rows and channel ids.
 * SetInfo fills the rows and stores each channel id as item data, and GetSelChn reads the id of
 * the chosen row back. The first row has no data and stands for no output. The dialog changes
 * nothing itself: OK and Cancel only set the result of exec().
 */
#include "wall/config/wallaudioinfo.h"

#include "core/txt_rc.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

WallAudioInfo::WallAudioInfo(QWidget* parent) : DialogEx(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallAudioInfo"));
    resize(392, 185);
    setMinimumWidth(370);
    setWindowTitle(tr("Audio Management"));

    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 45, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(10);
    grid->setContentsMargins(30, 15, 30, 20);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    auto* label = new QLabel(tr("Audio Channel"), this);
    label->setObjectName(QStringLiteral("labAudioChn"));
    grid->addWidget(label, 0, 0);
    m_pCombo = new CustomBaseComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("audioComBox"));
    m_pCombo->setMinimumHeight(25);
    m_pCombo->setIconSize(QSize(24, 24));
    grid->addWidget(m_pCombo, 0, 1);
    column->addLayout(grid);

    auto* outFrame = new QFrame(this);
    outFrame->setObjectName(QStringLiteral("AudioOutframe"));
    outFrame->setFrameShape(QFrame::NoFrame);
    auto* outRow = new QHBoxLayout(outFrame);
    outRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    outRow->setContentsMargins(0, 0, 0, 0);
    auto* bottom = new QFrame(outFrame);
    bottom->setObjectName(QStringLiteral("frame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    m_pOk = new CustomMainBtn(bottom);
    m_pOk->setObjectName(QStringLiteral("btnOK"));
    m_pOk->setText(tr("OK"));
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    outRow->addWidget(bottom);
    column->addWidget(outFrame);
    outer->addLayout(column, 0, 0);

    // Connects the on_btnOK_clicked and on_btnCancel_clicked slots by object name, so it must run
    // after the buttons are named, and renaming either button would break its connection.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    adjustSize();
    TxtRc::SetDefaultBtn(m_pOk);
    m_pCombo->setView(new QListView(m_pCombo));
}

WallAudioInfo::~WallAudioInfo() = default;

// May be called repeatedly, as the list is emptied first. With channels 5 and 9 in the map and 9
// as current, row 2 is chosen; a current id that the map lacks leaves row 0.
void WallAudioInfo::SetInfo(qint64 lCurrent, const std::map<long long, std::pair<QString, bool>>& mapChn)
{
    m_pCombo->clear();
    // Added without item data, which is how GetSelChn tells this row from a channel.
    m_pCombo->insertItem(0, tr("No output"));
    int current = 0;
    // Ascending channel order: the map's own.
    for (const auto& entry : mapChn) {
        const QIcon icon(entry.second.second ? QStringLiteral(":/piccommon/tree_node/wall_unitedaudio.png")
                                             : QStringLiteral(":/piccommon/tree_node/chn_audio_cam_normal.png"));
        m_pCombo->addItem(icon, entry.second.first, QVariant::fromValue<qlonglong>(entry.first));
        if (entry.first == lCurrent)
            current = m_pCombo->count() - 1;
    }
    // By index, not by text: two channels may carry one name.
    m_pCombo->setCurrentIndex(current);
}

// An empty variant does not convert, so ok stays false for the first row and for an empty list,
// and both give 0.
qint64 WallAudioInfo::GetSelChn() const
{
    bool ok = false;
    const qint64 chn = m_pCombo->currentData().toLongLong(&ok);
    return ok ? chn : 0;
}

void WallAudioInfo::on_btnOK_clicked()
{
    accept();
}

void WallAudioInfo::on_btnCancel_clicked()
{
    reject();
}
