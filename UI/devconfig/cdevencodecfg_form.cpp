// The widget tree of the configuration dialog: title bar, camera chooser,
// the Image tab (preview and settings) and the Encoding tab (three stream
// panels and Save).
#include "cdevencodecfg.h"

#include "framework/widgettitle.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/sliderdisplay.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Every caption in the dialog comes from here, without text; retranslateUi supplies the words
// later. A positive width fixes both dimensions, which keeps captions in a column aligned. A width
// of 0 leaves the label to its own size hint, and nHeight is then ignored, so callers such as the
// section titles set their height themselves.
QLabel* Label(QWidget* parent, const char* szName, int nWidth = 120, int nHeight = 25)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(szName));
    // Plain text keeps Qt from guessing at markup, so a translated string with angle brackets is
    // shown as it is written.
    label->setTextFormat(Qt::PlainText);
    if (nWidth > 0)
        label->setFixedSize(nWidth, nHeight);
    return label;
}

// The 14 pixel height matches the fixed height given to the title labels beside it; change both
// together or the row loses its alignment.
QFrame* SectionMark(QWidget* parent, const char* szName)
{
    auto* mark = new QFrame(parent);
    mark->setObjectName(QLatin1String(szName));
    mark->setFixedSize(4, 14);
    mark->setFrameShape(QFrame::StyledPanel);
    mark->setFrameShadow(QFrame::Raised);
    return mark;
}

// The name is a QString, not a char pointer as in Label, because the stream panels put it together
// at run time from a base and a suffix. No items are added here, so the combo leaves this file
// empty.
CustomBaseComboBox* Combo(QWidget* parent, const QString& strName, int nWidth = 160)
{
    auto* combo = new CustomBaseComboBox(parent);
    combo->setObjectName(strName);
    combo->setFixedSize(nWidth, 25);
    return combo;
}

SliderDisplay* Slider(QWidget* parent, const QString& strName, int nMin, int nMax, int nWidth)
{
    auto* slider = new SliderDisplay(parent, true);
    slider->setObjectName(strName);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(nMin, nMax);
    // Qt's usual page step is 10, more than the whole 1 to 9 range of the stream sliders. With 1,
    // a page move changes the value by a single unit.
    slider->setPageStep(1);
    slider->setFixedSize(nWidth, 25);
    return slider;
}

// Object names of one stream panel's widgets, main / sub / third.
struct StreamNames
{
    const char* frame;
    const char* content;
    const char* grid;
    const char* title;
    const char* mark;
    // The index is a shared key: BuildStream places label k in the grid, and retranslateUi gives
    // it texts[k]. Reordering one list without the others puts the wrong caption beside a control.
    const char* labels[8]; // compression, resolution, frame rate, bit rate, type, I frame, smart, GOP
    const char* bitRateRange;
    const char* iFrameRange;
    const char* qualityLabel;
    const char* qualityEnds[2];
    const char* smoothLabel;
    const char* smoothEnds[2];
};

// The row number is the stream number n used for streams[] and sectionMarks[]. retranslateUi finds
// labels by these names and uses the result without a null check, so each label name must be
// unique within its panel and must belong to a widget that BuildStream really creates.
const StreamNames kStreamNames[3] = {
    // clang-format off
    {"frameMain", "frameMainLayout", "Main", "labMainStream", "frame_6",
     {"label_100", "label_103", "label_102", "label_104", "label_101", "label_109", "labelSmartCodec", "labelGop"},
     "label_105", "label_110", "label_106", {"label_107", "label_108"}, "labelSmoothing", {"label_7", "label_9"}},
    {"frameSub", "frameSubLayout", "Sub", "labSubStream", "frame_7",
     {"label_111", "label_114", "label_113", "label_115", "label_112", "label_120", "labelSmartCodec2", "label"},
     "label_116", "label_121", "label_119", {"label_117", "label_118"}, "label_3", {"label_10", "label_11"}},
    {"frameThird", "frameThirdLayout", "Third", "labThirdStream", "frame_8",
     {"label_122", "label_125", "label_124", "label_126", "label_123", "label_131", "labelSmartCodec3", "label_4"},
     "label_127", "label_132", "label_130", {"label_128", "label_129"}, "label_5", {"label_12", "label_13"}},
};
// clang-format on

const char* const kImageLabels[6] = {"oBrightnesslabel", "oSaturationlabel", "oContrastlabel",
                                     "oSharpnesslabel", "oReduction2Dlabel", "oReduction3Dlabel"};
// Entry i belongs with kImageLabels[i] and with imageTexts[i] in retranslateUi, and i is also the
// grid row. A new setting has to go into all three lists at the same position, and the loop limits
// of 6 must follow.
const char* const kImageSliders[6] = {"oBrightnessSlider", "oSaturationSlider", "oContrastSlider",
                                      "oSharpnessSlider", "oReduction2DSlider", "oReduction3DSlider"};

// An edit with its range label after it, in one grid cell.
QWidget* EditCell(QWidget* parent, CustomEdit*& pEdit, const QString& strEdit, QLabel*& pRange, const char* szRange)
{
    // The edit and its range label are handed back through the reference parameters, and the
    // return value is only the container to lay out. Only the edit's height is fixed, so it takes
    // the width left over by the 90 pixel range label.
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    pEdit = new CustomEdit(cell);
    pEdit->setObjectName(strEdit);
    pEdit->setFixedHeight(25);
    pRange = Label(cell, szRange, 90);
    row->addWidget(pEdit);
    row->addWidget(pRange);
    return cell;
}

// A slider with its caption line ("Bit Rate" ... "Quality") above it.
QWidget* SliderCell(QWidget* parent, SliderDisplay*& pSlider, const QString& strSlider, QLabel* ends[2], const char* const szEnds[2],
                    bool bGrow)
{
    // Two containers are nested: cell stacks the caption line over the slider, and box holds cell
    // with a stretch after it, which keeps the group to the left. The caller gets box, while the
    // slider and both end labels come back through the parameters.
    auto* cell = new QWidget(parent);
    auto* col = new QVBoxLayout(cell);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* caption = new QHBoxLayout;
    ends[0] = Label(cell, szEnds[0], 0);
    ends[1] = Label(cell, szEnds[1], 0);
    ends[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->addWidget(ends[0]);
    caption->addStretch();
    caption->addWidget(ends[1]);
    pSlider = Slider(cell, strSlider, 1, 9, 160);
    // Slider() has fixed the size at 160 by 25. Raising only the maximum width lets the slider
    // widen while its height stays at 25 and its width never drops below 160.
    if (bGrow) {
        pSlider->setMinimumWidth(160);
        pSlider->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    col->addLayout(caption);
    col->addWidget(pSlider);
    auto* box = new QWidget(parent);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(0, 0, 0, 0);
    boxRow->addWidget(cell);
    boxRow->addStretch();
    cell->setFixedWidth(160);
    // This has to follow setFixedWidth, which sets minimum and maximum alike and would undo the
    // lifted limit. After both calls the minimum of 160 remains and only the upper bound is gone.
    if (bGrow)
        cell->setMaximumWidth(QWIDGETSIZE_MAX);
    return box;
}

// Builds one panel, appends it to the tab's layout and fills s with the widgets that are needed
// later. n must be 0, 1 or 2, as it indexes kStreamNames unchecked. Since the panel is appended
// here, the order of calls is the order on screen.
void BuildStream(QWidget* pTab, QVBoxLayout* pTabLayout, int n, CDevEncodeCfgForm::Stream& s, QFrame*& pMark)
{
    const StreamNames& names = kStreamNames[n];
    // The suffix counts from one: stream 0 gives oEncodeFormCombo_1 and stream 2 gives
    // oEncodeFormCombo_3.
    const QString suffix = QStringLiteral("_%1").arg(n + 1);
    s.frame = new QFrame(pTab);
    s.frame->setObjectName(QLatin1String(names.frame));
    s.frame->setFixedHeight(170);
    auto* panel = new QVBoxLayout(s.frame);
    panel->setContentsMargins(10, 8, 10, 0);
    panel->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    // The main stream has no check box, and s.enable is not assigned for it. retranslateUi tests
    // that pointer, so the member has to be null before this function runs.
    if (n > 0) {
        s.enable = new CustomCheck(s.frame);
        s.enable->setObjectName(QLatin1String(n == 1 ? "cbxSubEnable" : "cbxThirdEnable"));
        s.enable->setMinimumWidth(16);
        s.enable->setMaximumWidth(30);
        titleRow->addWidget(s.enable);
    }
    pMark = SectionMark(s.frame, names.mark);
    titleRow->addWidget(pMark);
    s.title = Label(s.frame, names.title, 0);
    s.title->setFixedHeight(14);
    titleRow->addWidget(s.title);
    titleRow->addStretch();
    panel->addLayout(titleRow);

    // All settings sit in this inner frame, apart from the title row with its check box. The
    // content can thus be handled as a unit without touching the check box, and retranslateUi uses
    // it as the root of its label search.
    s.content = new QFrame(s.frame);
    s.content->setObjectName(QLatin1String(names.content));
    auto* grid = new QGridLayout(s.content);
    grid->setObjectName(QLatin1String(names.grid));
    grid->setSpacing(6);
    // setSpacing sets both directions, so the wider column gap must come after it; in the reverse
    // order the gap would fall back to 6.
    grid->setHorizontalSpacing(25);
    grid->setContentsMargins(10, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);

    // Only entries 5, 6 and 7 are kept in s below. The others are reachable afterwards through
    // their object names.
    QLabel* labels[8];
    for (int k = 0; k < 8; ++k)
        labels[k] = Label(s.content, names.labels[k]);
    // Puts a caption and its control side by side in one grid cell, with a stretch that keeps them
    // to the left. Both move from s.content to the new container, but they remain descendants of
    // s.content, so a recursive findChild from there still reaches them.
    auto cell = [&](QLabel* label, QWidget* control) {
        auto* w = new QWidget(s.content);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        label->setParent(w);
        row->addWidget(label);
        row->addWidget(control);
        row->addStretch();
        control->setParent(w);
        return w;
    };
    s.codec = Combo(s.content, QStringLiteral("oEncodeFormCombo") + suffix);
    s.resolution = Combo(s.content, QStringLiteral("oResolutionCombo") + suffix);
    s.frameRate = Combo(s.content, QStringLiteral("oFrameRateCombo") + suffix);
    s.bitRateType = Combo(s.content, QStringLiteral("oEncodeModeCombo") + suffix);
    // These names follow another pattern than the other combos: oSmartCodecCombo for the main
    // stream, then oSmartCodecCombo2 and oSmartCodecCombo3, with no underscore. Code that looks
    // widgets up by name cannot use the common suffix here.
    s.smart = Combo(s.content, n == 0 ? QStringLiteral("oSmartCodecCombo") : QStringLiteral("oSmartCodecCombo%1").arg(n + 1));
    s.gop = Combo(s.content, QStringLiteral("oGopCombo") + suffix);
    QLabel* bitRateRange = nullptr;
    QWidget* bitRateCell = EditCell(s.content, s.bitRate, QStringLiteral("oBitRatioEdit") + suffix, bitRateRange, names.bitRateRange);
    QWidget* iFrameCell = EditCell(s.content, s.iFrame, QStringLiteral("oIFrameGapEdit") + suffix, s.iFrameRange, names.iFrameRange);
    s.iFrameCaption = labels[5];
    s.smartCaption = labels[6];
    s.gopCaption = labels[7];

    grid->addWidget(cell(labels[0], s.codec), 0, 0);
    grid->addWidget(cell(labels[1], s.resolution), 0, 1);
    grid->addWidget(cell(labels[2], s.frameRate), 1, 0);
    auto* bitRateRow = new QWidget(s.content);
    auto* brl = new QHBoxLayout(bitRateRow);
    brl->setContentsMargins(0, 0, 0, 0);
    brl->setSpacing(6);
    labels[3]->setParent(bitRateRow);
    brl->addWidget(labels[3]);
    bitRateCell->setParent(bitRateRow);
    brl->addWidget(bitRateCell);
    grid->addWidget(bitRateRow, 1, 1);
    grid->addWidget(cell(labels[4], s.bitRateType), 2, 0);
    auto* iFrameRow = new QWidget(s.content);
    auto* ifl = new QHBoxLayout(iFrameRow);
    ifl->setContentsMargins(0, 0, 0, 0);
    ifl->setSpacing(6);
    labels[5]->setParent(iFrameRow);
    ifl->addWidget(labels[5]);
    iFrameCell->setParent(iFrameRow);
    ifl->addWidget(iFrameCell);
    grid->addWidget(iFrameRow, 2, 1);
    grid->addWidget(cell(labels[6], s.smart), 3, 0);
    grid->addWidget(cell(labels[7], s.gop), 3, 1);

    QLabel* qualityEnds[2];
    QLabel* quality = Label(s.content, names.qualityLabel);
    auto* qualityCol = new QWidget(s.content);
    auto* qcl = new QHBoxLayout(qualityCol);
    qcl->setContentsMargins(0, 0, 0, 0);
    qcl->setSpacing(6);
    quality->setParent(qualityCol);
    qcl->addWidget(quality);
    // Only the main stream's quality slider gets the growing form; the other two panels keep
    // theirs at 160 pixels.
    QWidget* qualitySlider = SliderCell(qualityCol, s.quality, QStringLiteral("oPicQualitySlider") + suffix, qualityEnds, names.qualityEnds, n == 0);
    qcl->addWidget(qualitySlider);
    // Spans rows 0 and 1, and smoothing spans rows 2 and 3, so the two sliders share the height of
    // the four rows of settings to their left.
    grid->addWidget(qualityCol, 0, 2, 2, 1);

    QLabel* smoothEnds[2];
    s.smoothCaption = Label(s.content, names.smoothLabel);
    auto* smoothCol = new QWidget(s.content);
    auto* scl = new QHBoxLayout(smoothCol);
    scl->setContentsMargins(0, 0, 0, 0);
    scl->setSpacing(6);
    s.smoothCaption->setParent(smoothCol);
    scl->addWidget(s.smoothCaption);
    QWidget* smoothSlider = SliderCell(smoothCol, s.smoothing, QStringLiteral("oSmoothingSlider") + suffix, smoothEnds, names.smoothEnds, false);
    scl->addWidget(smoothSlider);
    grid->addWidget(smoothCol, 2, 2, 2, 1);
    // The smoothing end labels are kept in s along with the caption, whereas the quality end
    // labels are not stored and can only be found by name.
    s.smoothClear = smoothEnds[0];
    s.smoothSmooth = smoothEnds[1];

    panel->addWidget(s.content);
    panel->addStretch();
    pTabLayout->addWidget(s.frame);
}

} // namespace

// Creates the whole tree and fills the form's pointers, so it must run before any other use of the
// form, and once per dialog. The widgets belong to pDialog through Qt parentage; the pointers held
// here become invalid when the dialog is destroyed.
void CDevEncodeCfgForm::setupUi(QDialog* pDialog)
{
    pDialog->setObjectName(QStringLiteral("CDevEncodeCfg"));
    pDialog->resize(985, 700);
    pDialog->setMinimumSize(985, 685);
    // Together with the minimum size this pins the width at 985, so the user can change only the
    // height, from 685 upwards.
    pDialog->setMaximumWidth(985);
    pDialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pDialog->setSizeGripEnabled(false);
    auto* root = new QVBoxLayout(pDialog);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    widget = new WidgetTitle(pDialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(30);
    root->addWidget(widget);

    frameDevCbx = new QFrame(pDialog);
    frameDevCbx->setObjectName(QStringLiteral("frameDevCbx"));
    auto* chooser = new QHBoxLayout(frameDevCbx);
    chooser->setSpacing(6);
    chooser->setContentsMargins(10, 10, 10, 10);
    oNvrChanlistcombo = new QComboBox(frameDevCbx);
    oNvrChanlistcombo->setObjectName(QStringLiteral("oNvrChanlistcombo"));
    oNvrChanlistcombo->setFixedWidth(260);
    chooser->addWidget(oNvrChanlistcombo);
    chooser->addStretch();
    root->addWidget(frameDevCbx);

    tabWidget = new QTabWidget(pDialog);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setFocusPolicy(Qt::StrongFocus);
    root->addWidget(tabWidget);

    // Image tab: the preview above the settings.
    oImageTab = new QWidget();
    oImageTab->setObjectName(QStringLiteral("oImageTab"));
    auto* layoutWidget1 = new QWidget(oImageTab);
    layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    // oImageTab has no layout of its own, so this column keeps its position and its 368 by 500
    // size however tall the dialog becomes. Anything added to it must fit in that area.
    layoutWidget1->setGeometry(9, 9, 368, 500);
    auto* imageCol = new QVBoxLayout(layoutWidget1);
    imageCol->setSpacing(10);
    imageCol->setContentsMargins(0, 0, 0, 0);
    frame_image = new QFrame(layoutWidget1);
    frame_image->setObjectName(QStringLiteral("frame_image"));
    frame_image->setFixedSize(366, 206);
    frame_image->setLineWidth(1);
    frame_image->setStyleSheet(QString());
    imageCol->addWidget(frame_image);
    auto* groupBox = new QFrame(layoutWidget1);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* groupCol = new QVBoxLayout(groupBox);
    groupCol->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout;
    frame_5 = SectionMark(groupBox, "frame_5");
    titleRow->addWidget(frame_5);
    // Not kept as a member: retranslateUi finds it again by the name labImage, so the two strings
    // must stay equal.
    QLabel* labImage = Label(groupBox, "labImage", 0);
    labImage->setFixedHeight(14);
    titleRow->addWidget(labImage);
    titleRow->addStretch();
    groupCol->addLayout(titleRow);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_12"));
    grid->setSpacing(6);
    for (int i = 0; i < 6; ++i) {
        imageLabels[i] = Label(groupBox, kImageLabels[i]);
        // A row needs 120 for the label, 6 for spacing and 200 for the slider, 326 in all, which
        // fits the 368 pixel column.
        imageSliders[i] = Slider(groupBox, QLatin1String(kImageSliders[i]), 0, 255, 200);
        // In Qt's slider handling a single step of zero means the arrow keys leave the value as it
        // is, while the page step of 1 set in Slider() still moves it by one.
        imageSliders[i]->setSingleStep(0);
        grid->addWidget(imageLabels[i], i, 0);
        grid->addWidget(imageSliders[i], i, 1);
    }
    oImageRotationlabel = Label(groupBox, "oImageRotationlabel");
    oMirrorCombox = Combo(groupBox, QStringLiteral("oMirrorCombox"), 200);
    oMirrorCombox->setStyleSheet(QString());
    // Row 6 is the first one after the six sliders in rows 0 to 5; it has to move if a slider is
    // added.
    grid->addWidget(oImageRotationlabel, 6, 0);
    grid->addWidget(oMirrorCombox, 6, 1);
    groupCol->addLayout(grid);
    imageCol->addWidget(groupBox);
    imageCol->addStretch();
    // addTab takes ownership of the page, which was created without a parent. The page gets index
    // 0, the number retranslateUi uses to set its title, so the order of the two addTab calls
    // matters.
    tabWidget->addTab(oImageTab, QString());

    // Encoding tab: main, sub and third stream, then Save.
    oEncodeTab = new QWidget();
    oEncodeTab->setObjectName(QStringLiteral("oEncodeTab"));
    auto* encodeCol = new QVBoxLayout(oEncodeTab);
    encodeCol->setContentsMargins(0, 0, 0, 0);
    encodeCol->setSpacing(0);
    // The fixed heights add up to 3 * 170 for the panels, 6 for the gap and 50 for the Save row,
    // 566 pixels. A taller panel has to be weighed against the dialog's minimum height of 685,
    // which also holds the title bar, the chooser and the tab bar.
    for (int n = 0; n < 3; ++n)
        BuildStream(oEncodeTab, encodeCol, n, streams[n], sectionMarks[n]);
    encodeCol->addSpacing(6);
    encodeCol->addStretch();
    frameEnTabSave = new QFrame(oEncodeTab);
    frameEnTabSave->setObjectName(QStringLiteral("frameEnTabSave"));
    frameEnTabSave->setFixedHeight(50);
    auto* saveRow = new QHBoxLayout(frameEnTabSave);
    saveRow->setContentsMargins(10, 5, 10, 11);
    saveRow->addStretch();
    oEncodeCfgBtn = new CustomMainBtn(frameEnTabSave);
    oEncodeCfgBtn->setObjectName(QStringLiteral("oEncodeCfgBtn"));
    oEncodeCfgBtn->setFixedSize(75, 23);
    saveRow->addWidget(oEncodeCfgBtn);
    encodeCol->addWidget(frameEnTabSave);
    tabWidget->addTab(oEncodeTab, QString());
    // The dialog opens on the Encoding tab. The index is set before slots are connected by name,
    // so a slot connected that way is not called for this change.
    tabWidget->setCurrentIndex(1);

    // Must come after the last widget is created, since it uses the member pointers and name
    // lookups without checking them.
    retranslateUi(pDialog);
    // Qt connects slots of pDialog named on_, object name, _ and signal to the matching child
    // widgets. It sees only children that exist by now, so it stays last, and renaming a widget
    // above silently detaches such a slot from it.
    QMetaObject::connectSlotsByName(pDialog);
}

// Sets texts and creates nothing, so it can be called again after a language change, provided
// setupUi has run. A repeated call also overwrites captions and range labels that were changed in
// the meantime.
void CDevEncodeCfgForm::retranslateUi(QDialog* pDialog)
{
    pDialog->setWindowTitle(QCoreApplication::translate("CDevEncodeCfg", "Configuration"));
    tabWidget->setTabText(0, QCoreApplication::translate("CDevEncodeCfg", "Image"));
    tabWidget->setTabText(1, QCoreApplication::translate("CDevEncodeCfg", "Encoding"));
    pDialog->findChild<QLabel*>(QStringLiteral("labImage"))->setText(QCoreApplication::translate("CDevEncodeCfg", "Image Enhancement"));
    // The macro only marks the strings for the translation tools and leaves them in the source
    // language. The lookup happens in the loop below on each call, so the static array remains
    // valid when the language changes.
    static const char* const imageTexts[6] = {QT_TRANSLATE_NOOP("CDevEncodeCfg", "Brightness"),
                                              QT_TRANSLATE_NOOP("CDevEncodeCfg", "Saturation"),
                                              QT_TRANSLATE_NOOP("CDevEncodeCfg", "Contrast"),
                                              QT_TRANSLATE_NOOP("CDevEncodeCfg", "Sharpness"),
                                              QT_TRANSLATE_NOOP("CDevEncodeCfg", "2D Noise Reduction"),
                                              QT_TRANSLATE_NOOP("CDevEncodeCfg", "3D Noise Reduction")};
    for (int i = 0; i < 6; ++i)
        imageLabels[i]->setText(QCoreApplication::translate("CDevEncodeCfg", imageTexts[i]));
    oImageRotationlabel->setText(QCoreApplication::translate("CDevEncodeCfg", "Image Rotation"));
    // The titles are set through their pointers because they lie outside the content frame that is
    // searched below. For the sub and third streams the title also serves as the caption of the
    // check box beside it.
    streams[0].title->setText(QCoreApplication::translate("CDevEncodeCfg", "Main Stream"));
    streams[1].title->setText(QCoreApplication::translate("CDevEncodeCfg", "Enable Sub Stream"));
    streams[2].title->setText(QCoreApplication::translate("CDevEncodeCfg", "Enable Third Stream"));
    for (int n = 0; n < 3; ++n) {
        const StreamNames& names = kStreamNames[n];
        // Looked up inside the panel: the check box of its title has a label of its own.
        QWidget* panel = streams[n].content;
        static const char* const texts[8] = {QT_TRANSLATE_NOOP("CDevEncodeCfg", "Compression"),
                                             QT_TRANSLATE_NOOP("CDevEncodeCfg", "Resolution"),
                                             QT_TRANSLATE_NOOP("CDevEncodeCfg", "Frame Rate(fps)"),
                                             QT_TRANSLATE_NOOP("CDevEncodeCfg", "Bit Rate(Kbps)"),
                                             QT_TRANSLATE_NOOP("CDevEncodeCfg", "Bitrate Type"),
                                             QT_TRANSLATE_NOOP("CDevEncodeCfg", "I Frame Interval"),
                                             QT_TRANSLATE_NOOP("CDevEncodeCfg", "Smart Codec"),
                                             QT_TRANSLATE_NOOP("CDevEncodeCfg", "GOP")};
        // findChild searches all levels, which is needed because each label sits inside a cell
        // container. It compares whole names, so "label" in the sub stream's table does not match
        // label_111.
        for (int k = 0; k < 8; ++k)
            panel->findChild<QLabel*>(QLatin1String(names.labels[k]))->setText(QCoreApplication::translate("CDevEncodeCfg", texts[k]));
        // Both ranges are the same for all three streams and are not translated. They are display
        // text only; changing them here does not alter what the edits accept.
        panel->findChild<QLabel*>(QLatin1String(names.bitRateRange))->setText(QStringLiteral("[128 ~ 16384]"));
        panel->findChild<QLabel*>(QLatin1String(names.iFrameRange))->setText(QStringLiteral("[5 ~ 250]"));
        panel->findChild<QLabel*>(QLatin1String(names.qualityLabel))->setText(QCoreApplication::translate("CDevEncodeCfg", "Image Quality"));
        panel->findChild<QLabel*>(QLatin1String(names.qualityEnds[0]))->setText(QCoreApplication::translate("CDevEncodeCfg", "Bit Rate"));
        panel->findChild<QLabel*>(QLatin1String(names.qualityEnds[1]))->setText(QCoreApplication::translate("CDevEncodeCfg", "Quality"));
        panel->findChild<QLabel*>(QLatin1String(names.smoothLabel))->setText(QCoreApplication::translate("CDevEncodeCfg", "Smoothing"));
        panel->findChild<QLabel*>(QLatin1String(names.smoothEnds[0]))->setText(QCoreApplication::translate("CDevEncodeCfg", "Clear"));
        panel->findChild<QLabel*>(QLatin1String(names.smoothEnds[1]))->setText(QCoreApplication::translate("CDevEncodeCfg", "Smooth"));
        // Null for the main stream, which has no check box. For the others the check box's own
        // text is emptied, as the title label next to it already carries the wording.
        if (streams[n].enable)
            streams[n].enable->SetText(QString());
    }
    oEncodeCfgBtn->setText(QCoreApplication::translate("CDevEncodeCfg", "Save"));
}
