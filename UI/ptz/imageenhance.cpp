/*
 * Shows four picture values of a channel as paired sliders and edits and writes each change to the
 * service. The sliders are the source for a send: an edit's text goes into its slider first, and
 * all four sliders are then read back into m_oInfo, shown and queued. Sends carry copies to a
 * single worker thread, so the dialog neither waits for them nor needs to outlive them. The
 * signals are connected only after the first values are shown, and are taken off while a reset
 * changes all four sliders.
 */
#include "ptz/imageenhance.h"
#include "video/video_pagedialogs.h"

#include "core/svc.h"
#include "framework/sessionwork.h"
#include "core/txt_rc.h"
#include "widgets/sliderdisplay.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QThreadPool>
#include <QtGui/QIntValidator>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kEnhanceReset = 128;

// Rows of the form: label name, text, slider and edit names.
struct EnhanceRow
{
    const char* label;
    // Kept untranslated here, because the table is built before a translator need be installed;
    // BuildForm translates it with tr.
    const char* text;
    const char* slider;
    const char* edit;
    int CImageEnhanceInfo::*field;
};

// The index of a row is also the index into m_pSliders and m_pEdits, and the loops over them run
// to 4, so a new row means changing the array sizes and those loops too.
const EnhanceRow kEnhanceRows[] = {
    {"Brightness", QT_TRANSLATE_NOOP("ImageEnhance", "Brightness"), "BrightnessSlider", "Brightness_value", &CImageEnhanceInfo::nBrightness},
    {"Saturation_2", QT_TRANSLATE_NOOP("ImageEnhance", "Saturation"), "SaturationSlider", "Saturation_value", &CImageEnhanceInfo::nSaturation},
    {"Contrast", QT_TRANSLATE_NOOP("ImageEnhance", "Contrast"), "ContrastSlider", "Contrast_value", &CImageEnhanceInfo::nContrast},
    {"Sharpness", QT_TRANSLATE_NOOP("ImageEnhance", "Sharpness"), "SharpnessSlider", "Sharpness_value", &CImageEnhanceInfo::nSharpness},
};

// One worker: sends keep the order in which the operator made the changes,
// so an older value can never arrive last and stay in force.
QThreadPool& EnhanceSender()
{
    // Made at the first send and shared by all dialogs, so the order also holds between two
    // dialogs opened one after the other.
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(once)
    return pool;
}

} // namespace

// The order matters throughout: build, bind slots by name, rename, read, show, and connect last.
ImageEnhance::ImageEnhance(CHN_ID lChn, QWidget* parent) : DialogEx(parent), lChnId(lChn)
{
    BuildForm();
    // Binds on_btnClose_clicked and on_btndefaultvalue_clicked through the names given in
    // BuildForm. It must run before the renaming below, after which no button would match its
    // slot; connections already made are not affected by a new name.
    QMetaObject::connectSlotsByName(this);
    findChild<QFrame*>(QStringLiteral("downframe"))->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    btnClose->setObjectName(QStringLiteral("btnCancel"));
    btndefaultvalue->setObjectName(QStringLiteral("btnFirst"));
    for (ImageSlider* s : m_pSliders)
        s->setObjectName(QStringLiteral("sliderPublic"));
    TxtRc::SetDefaultBtn(btndefaultvalue);

    CServiceManager* svc = Svc();
    // ShowSvcFailure yields true for a failure, so read is true only when the service filled
    // m_oInfo.
    const bool read = !ShowSvcFailure(svc ? svc->GetImageEnhanceInfo(lChnId, m_oInfo) : kSvcMissing);
    for (int i = 0; i < 4; ++i)
        m_pSliders[i]->setValue(m_oInfo.*kEnhanceRows[i].field);
    ShowValues();
    // Every change is sent at once: unread values stay where they are.
    if (!read) {
        for (int i = 0; i < 4; ++i) {
            m_pSliders[i]->setEnabled(false);
            m_pEdits[i]->setEnabled(false);
        }
        btndefaultvalue->setEnabled(false);
    }
    for (int i = 0; i < 4; ++i) {
        // The validator limits typing but still lets some unfinished input stand, so SetImageValue
        // relies on the slider's range as well.
        m_pEdits[i]->setValidator(new QIntValidator(0, 255, this));
        m_pEdits[i]->installEventFilter(this);
        // Without tracking, valueChanged comes once when the handle is released, not for each step
        // of a drag, which would queue a send for every step.
        m_pSliders[i]->setTracking(false);
        m_pSliders[i]->setFocusPolicy(Qt::NoFocus);
    }
    // After the values are shown: building the dialog sends nothing.
    Connect(true);
}

// Hidden while still whole: the focus leaving an edit sends its value, which
// QDialog's own hiding would ask of a dialog already half destroyed.
ImageEnhance::~ImageEnhance()
{
    hide();
}

// Only creates, names and lays out the widgets. The names of the two buttons and of the bottom
// frame are looked up by the constructor, so they have to change together with it.
void ImageEnhance::BuildForm()
{
    setObjectName(QStringLiteral("ImageEnhance"));
    setWindowTitle(tr("Video Settings"));
    SetTitle(windowTitle());
    resize(400, 323);
    auto* v = new QVBoxLayout(this);
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setContentsMargins(0, 20, 0, 0);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(25);
    grid->setContentsMargins(25, 45, 30, 20);
    for (int i = 0; i < 4; ++i) {
        const EnhanceRow& r = kEnhanceRows[i];
        auto* label = new QLabel(tr(r.text), this);
        label->setObjectName(QLatin1String(r.label));
        m_pSliders[i] = new ImageSlider(this);
        m_pSliders[i]->setObjectName(QLatin1String(r.slider));
        m_pSliders[i]->setOrientation(Qt::Horizontal);
        // setValue clamps to this range, and that is what keeps typed numbers within 0 to 255.
        m_pSliders[i]->setRange(0, 255);
        m_pEdits[i] = new QLineEdit(this);
        m_pEdits[i]->setObjectName(QLatin1String(r.edit));
        m_pEdits[i]->setMaximumWidth(40);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_pSliders[i], i, 1);
        grid->addWidget(m_pEdits[i], i, 2);
    }
    v->addLayout(grid);
    v->addStretch();
    auto* down = new QFrame(this);
    down->setObjectName(QStringLiteral("downframe"));
    down->setMinimumHeight(45);
    auto* row = new QHBoxLayout(down);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 15, 10);
    row->addStretch();
    btndefaultvalue = new QPushButton(tr("Reset"), down);
    btndefaultvalue->setObjectName(QStringLiteral("btndefaultvalue"));
    btnClose = new QPushButton(tr("Close"), down);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    row->addWidget(btndefaultvalue);
    row->addWidget(btnClose);
    v->addWidget(down);
    setTabOrder(m_pSliders[0], m_pSliders[1]);
    setTabOrder(m_pSliders[1], m_pSliders[2]);
    setTabOrder(m_pSliders[2], m_pSliders[3]);
    setTabOrder(m_pSliders[3], btnClose);
}

// Calls must alternate between true and false: connecting twice would run each slot twice per
// change.
void ImageEnhance::Connect(bool bOn)
{
    for (int i = 0; i < 4; ++i) {
        if (bOn) {
            connect(m_pEdits[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
            connect(m_pSliders[i], &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
        } else {
            disconnect(m_pEdits[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
            disconnect(m_pSliders[i], &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
        }
    }
}

// setText does not emit editingFinished, so refreshing the edits cannot start another send.
void ImageEnhance::ShowValues()
{
    for (int i = 0; i < 4; ++i)
        m_pEdits[i]->setText(QString::number(m_oInfo.*kEnhanceRows[i].field));
}

void ImageEnhance::Send()
{
    // The worker gets copies of the channel and values. The dialog may be changed or destroyed
    // while the send is still queued.
    const CHN_ID chn = lChnId;
    CImageEnhanceInfo info = m_oInfo;
    // A send still queued when its session ends is refused, not made under
    // the next user.
    const long long session = SessionWork::CurrentSession();
    QtConcurrent::run(&EnhanceSender(), [chn, info, session]() mutable {
        const SessionWork::Claim claim(session);
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->SetImageEnhanceInfo(chn, info));
    });
}

void ImageEnhance::WaitForSends()
{
    // Blocks the calling thread until the queue is empty and the running send has returned.
    EnhanceSender().waitForDone();
}

// Runs for a moved slider and at the end of SetImageValue. All four values are taken and sent
// together, since the service call takes the whole set.
void ImageEnhance::SetImageEnhanceInfo()
{
    for (int i = 0; i < 4; ++i)
        m_oInfo.*kEnhanceRows[i].field = m_pSliders[i]->value();
    ShowValues();
    Send();
}

void ImageEnhance::SetImageValue()
{
    // All texts are read before any slider moves. A moved slider runs SetImageEnhanceInfo at once,
    // which rewrites every edit from the sliders, so a later edit's new text would be lost if it
    // were read inside the second loop.
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = m_pEdits[i]->text().toInt();
    for (int i = 0; i < 4; ++i)
        m_pSliders[i]->setValue(values[i]);
    // Needed also when no slider moved. With a slider at 255 and "300" typed, setValue clamps to
    // 255 and emits nothing; this call puts 255 back into the edit. Text that is no number counts
    // as 0.
    SetImageEnhanceInfo();
}

// Return or Enter in an edit applies the values and takes the focus off the edits.
bool ImageEnhance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (QLineEdit* e : m_pEdits) {
            if (watched != e || (key != Qt::Key_Return && key != Qt::Key_Enter))
                continue;
            SetImageValue();
            for (QLineEdit* x : m_pEdits)
                x->clearFocus();
            // The key ends here. Passed on, it would reach the dialog, where Return can press the
            // default button.
            return true;
        }
    }
    return DialogEx::eventFilter(watched, event);
}

void ImageEnhance::on_btndefaultvalue_clicked()
{
    // With the slots connected, each setValue below would send a half-reset set, such as 128 for
    // brightness beside three old values. Disconnected, the four changes go out as a single send.
    Connect(false);
    for (int i = 0; i < 4; ++i) {
        m_pSliders[i]->setValue(kEnhanceReset);
        m_oInfo.*kEnhanceRows[i].field = kEnhanceReset;
    }
    ShowValues();
    Send();
    Connect(true);
}

void ImageEnhance::on_btnClose_clicked()
{
    reject();
}

// A video window's "Video Setting" opens this dialog.
[[maybe_unused]] static const bool g_imageSettingsForVideo = [] {
    // Runs during static initialisation and leaves a function behind for the video code, which
    // needs no knowledge of this class. The dialog lives on the stack, so it is destroyed as soon
    // as exec returns.
    VideoPageDialogs::Instance().fnImageSettings = [](CHN_ID lChnId, QWidget* pParent) {
        ImageEnhance oDlg(lChnId, pParent);
        oDlg.exec();
    };
    return true;
}();
