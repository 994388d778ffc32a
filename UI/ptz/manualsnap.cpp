#include "manualsnap.h"

#include "widgets/custombtn.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

ManualSnap::ManualSnap(int nFormatIn, QWidget* parent) : DialogEx(parent), nFormat(nFormatIn)
{
    setObjectName(QStringLiteral("ManualSnap"));
    SetTitle(tr("Manual Snapshot"));
    resize(420, 320);
    auto* pLayout = new QVBoxLayout;
    pList = new QListWidget(this);
    pList->setObjectName(QStringLiteral("listSnap"));
    pLayout->addWidget(pList);
    auto* pButtons = new QHBoxLayout;
    auto* btnSnap = new CustomMainBtn(this);
    btnSnap->setObjectName(QStringLiteral("btnSnap"));
    btnSnap->setText(tr("Snapshot"));
    auto* btnSave = new CustomMainBtn(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setText(tr("Save"));
    auto* btnCancel = new CustomComBtn(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    pButtons->addStretch(1);
    pButtons->addWidget(btnSnap);
    pButtons->addWidget(btnSave);
    pButtons->addWidget(btnCancel);
    pLayout->addLayout(pButtons);
    pLayout->setContentsMargins(10, 40, 10, 10); // below the dialog's title bar
    setLayout(pLayout);
    connect(btnSnap, &QPushButton::clicked, this, &ManualSnap::start_Snap);
    connect(btnSave, &QPushButton::clicked, this, [this] {
        Keep();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &ManualSnap::reject);
}

void ManualSnap::reject()
{
    // Cancel, Escape and the title bar's close alike: what was taken and not
    // kept does not stay behind in the picture folder.
    Discard();
    DialogEx::reject();
}

void ManualSnap::OnGetSnapItem(QString& strName)
{
    listPictures.append(strName);
    pList->addItem(QFileInfo(strName).fileName());
}

QStringList ManualSnap::Keep()
{
    QStringList kept;
    for (const QString& strPath : listPictures) {
        if (nFormat != 1) {
            kept.append(strPath);
            continue;
        }
        // The service writes manual snapshots as BMP; keep them as JPEG.
        const QFileInfo info(strPath);
        const QString strJpeg = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".jpg");
        QImage oImage(strPath);
        if (!oImage.isNull() && !QFileInfo::exists(strJpeg) && oImage.save(strJpeg, "JPEG", 90)) {
            QFile::remove(strPath);
            kept.append(strJpeg);
        } else {
            kept.append(strPath);
        }
    }
    listPictures.clear();
    pList->clear();
    return kept;
}

void ManualSnap::Discard()
{
    for (const QString& strPath : listPictures)
        QFile::remove(strPath);
    listPictures.clear();
    pList->clear();
}
