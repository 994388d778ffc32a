#include "vehicle/vehicle_carlogo.h"
#include "core/form_parts.h"
#include "framework/dialogbuttons.h"
#include "core/childsignals.h"

#include "core/svc.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {

const int kLogoSize = 20;

// The folder of the drawn badges, gone with the process.
QTemporaryDir& LogoFolder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/corvane-makes-XXXXXX"));
    return dir;
}

// Up to two letters of a make's name: the initials of its words.
QString Initials(const QString& strName)
{
    QString out;
    for (const QString& word : strName.split(QRegExp(QStringLiteral("[\\s-]+")), Qt::SkipEmptyParts))
        if (out.size() < 2)
            out += word.at(0).toUpper();
    if (out.size() == 1 && strName.size() > 1)
        out += strName.at(1);
    return out;
}

} // namespace

// ---- VehicleCarLogoDlg

QString VehicleCarLogoDlg::LogoPicture(const QString& strId, const QString& strName)
{
    QTemporaryDir& dir = LogoFolder();
    if (!dir.isValid())
        return QString();
    // The id is the service's text: the file is named by its hash.
    const QString file = dir.filePath(
        QString::fromLatin1(QCryptographicHash::hash(strId.toUtf8(), QCryptographicHash::Sha1).toHex()) + QStringLiteral(".png"));
    if (QFileInfo::exists(file))
        return file;
    const uint hue = qHash(strId) % 360;
    QImage image(kLogoSize, kLogoSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromHsv(int(hue), 160, 130), 1.5));
    p.setBrush(QColor::fromHsv(int(hue), 140, 200));
    p.drawEllipse(QRectF(1, 1, kLogoSize - 2, kLogoSize - 2));
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kLogoSize, kLogoSize), Qt::AlignCenter, Initials(strName));
    p.end();
    return image.save(file, "PNG") ? file : QString();
}

VehicleCarLogoDlg::VehicleCarLogoDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleCarLogoDlg"));
    resize(367, 470);
    auto* outer = Boxes::V(this, 9, QMargins(11, 40, 11, 11));
    auto* inner = Boxes::V(nullptr, 6);
    oSearchEdit = Named<SearchEdit>("oSearchEdit", this);
    oSearchEdit->SetInGroup(true);
    oVehiclebrandTree = Named<TreeViewEx>("oVehiclebrandTree", this);
    oVehiclebrandTree->setMinimumWidth(220);
    oVehiclebrandTree->setFrameShape(QFrame::NoFrame);
    inner->addWidget(oSearchEdit);
    inner->addWidget(oVehiclebrandTree, 1);
    QHBoxLayout* buttons = DialogButtons::MakeOkCancelRow(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    buttons->setSpacing(6);
    inner->addLayout(buttons);
    outer->addLayout(inner);
    // Connected one by one: the filter slot's name would read as a button's.
    connect(btnOK, &QPushButton::clicked, this, &VehicleCarLogoDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &VehicleCarLogoDlg::on_btnCancel_clicked);
    setWindowTitle(tr("Select a Vehicle Make"));

    m_pBrandModel = new TreeModel(oVehiclebrandTree, false);
    oVehiclebrandTree->setModel(m_pBrandModel);
    m_pDelegate = new TreeItemDelegate(false, false, this);
    oVehiclebrandTree->setItemDelegate(m_pDelegate);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &VehicleCarLogoDlg::on_Filter);

    std::list<QString> ids;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->VehicleGetCarLogoIdList(ids) : kSvcMissing)
        ShowSvcError(rc);
    for (const QString& id : ids) {
        QString name;
        if (svc->VehicleGetCarLogoName(id, name) != SVC_OK)
            continue; // a make without a name is not offered
        TreeItem item;
        item.bean.id = QVariant(id);
        item.bean.name = name;
        item.icon = LogoPicture(id, name);
        m_pBrandModel->AddItem(item, nullptr);
    }
    m_pBrandModel->Refresh();
}

VehicleCarLogoDlg::~VehicleCarLogoDlg()
{
    oSearchEdit->disconnect(this);
    oVehiclebrandTree->setItemDelegate(nullptr);
    oVehiclebrandTree->setModel(nullptr);
    delete m_pDelegate;
    delete m_pBrandModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void VehicleCarLogoDlg::on_btnOK_clicked()
{
    if (const TreeItem* item = m_pBrandModel->GetCurItem())
        emit sig_brand(item->bean.id.toString());
    accept();
}

void VehicleCarLogoDlg::on_btnCancel_clicked()
{
    reject();
}

void VehicleCarLogoDlg::on_Filter(QString strKeyword)
{
    m_pBrandModel->SetFilterText(strKeyword);
}

// ---- VehicleCarLogo

VehicleCarLogo::VehicleCarLogo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleCarLogo"));
    resize(158, 27);
    setFixedHeight(27);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* row = Boxes::H(nullptr, 6);
    Unlimitedbtn = Named<QPushButton>("Unlimitedbtn", tr("All"), this);
    Unlimitedbtn->setFixedHeight(25);
    Choicebtn = Named<QPushButton>("Choicebtn", tr("Select"), this);
    Choicebtn->setFixedHeight(25);
    row->addWidget(Unlimitedbtn);
    row->addWidget(Choicebtn);
    outer->addLayout(row);
    QMetaObject::connectSlotsByName(this);
    Unlimitedbtn->setObjectName(QStringLiteral("btnFour"));
    Choicebtn->setObjectName(QStringLiteral("btnFour"));
}

VehicleCarLogo::~VehicleCarLogo()
{
    delete m_pLogoDlg.data(); // a top-level window of its own
}

void VehicleCarLogo::GetBrand(QString& strBrand) const
{
    strBrand = m_strBrand;
}

void VehicleCarLogo::Clear()
{
    on_Unlimitedbtn_clicked();
}

void VehicleCarLogo::on_Unlimitedbtn_clicked()
{
    m_strBrand.clear();
    UpdateBrandText();
}

void VehicleCarLogo::on_Choicebtn_clicked()
{
    if (!m_pLogoDlg) {
        m_pLogoDlg = new VehicleCarLogoDlg(nullptr);
        connect(m_pLogoDlg, &VehicleCarLogoDlg::sig_brand, this, &VehicleCarLogo::OnSetBrand);
    }
    m_pLogoDlg->exec();
}

void VehicleCarLogo::OnSetBrand(QString strBrand)
{
    m_strBrand = strBrand;
    UpdateBrandText();
}

void VehicleCarLogo::UpdateBrandText()
{
    if (m_strBrand.isEmpty()) {
        Choicebtn->setText(tr("Select"));
        return;
    }
    QString name;
    CServiceManager* svc = Svc();
    if (!svc || svc->VehicleGetCarLogoName(m_strBrand, name) != SVC_OK)
        name.clear();
    Choicebtn->setText(name);
}
