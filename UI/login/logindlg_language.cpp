// The login dialog's languages: the installed ones offered, the choice applied at once and stored.
#include "logindlg.h"
#include "logindlg_shared.h"

#include "load_translator.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/unreadnote.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include "SvcConfigIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace {

// The languages the client ships, by code: offered when the customisation
// record, which names them, cannot be read.
std::map<std::string, std::string> ShippedLanguages()
{
    return {{"En", "English"}, {"Chs", "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"}};
}

} // namespace

void LoginDlg::InitLanguageList()
{
    CServiceManager* svc = Svc();
    ui->cbxLanguage->clear();
    CCustomizedInfo custom;
    const int customRc = svc ? svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom) : kSvcMissing;
    if (customRc != 0) {
        NoteUnreadSettings(customRc);
        custom = CCustomizedInfo();
        custom.mapLanguage = ShippedLanguages();
    }
    const QString langDir = QCoreApplication::applicationDirPath() + QStringLiteral("/lang/");
    for (const auto& entry : custom.mapLanguage) {
        const QString code = FromUtf8(entry.first);
        const QFileInfo file(langDir + QStringLiteral("lang_%1.qm").arg(code));
        if (file.exists() && file.size() > 0)
            ui->cbxLanguage->addItem(FromUtf8(entry.second), code);
    }
    // The language stored; when it cannot be read, the one the start
    // chose (the last start's, or the default).
    std::string language;
    const int languageRc = svc ? svc->GetSysConfig(SYS_CFG_LANGUAGE, &language) : kSvcMissing;
    NoteUnreadSettings(languageRc);
    const QString code = languageRc == 0 ? FromUtf8(language) : LoadedLanguage();
    ui->cbxLanguage->setCurrentIndex(ui->cbxLanguage->findData(code));

    // The service areas' names are not translated.
    ui->cbxSerArea->clear();
    if (!custom.strAreaLock.empty()) {
        ui->cbxSerArea->addItem(QStringLiteral("International"), 1);
        ui->cbxSerArea->setCurrentIndex(0);
    } else {
        ui->cbxSerArea->addItem(QStringLiteral("International"), 1);
        ui->cbxSerArea->addItem(QStringLiteral("中国服务区"), 0);
        ui->cbxSerArea->setCurrentIndex(ui->cbxSerArea->findData(custom.strDefaultLanguage == "Chs" ? 0 : 1));
    }
}

void LoginDlg::OnLanguageChanged(QString strText)
{
    Q_UNUSED(strText);
    m_bLanguageChosen = true;
    LoadTranslator(ui->cbxLanguage->currentData().toString());
    RetranslateTexts();
    // The tool tips of the rules come out in the new language.
    ui->lineEdit_UserName->SetInputRule(1, 32, 1);
    ui->editPort->SetRange(65535, 1, nullptr);
    MyMessagBox::DestroyInstance();
    TxtErrCode::DestroyInstance();
    // The error's own words in the new language too.
    m_pUnreadNote->SetWhat(m_pUnreadNote->What());
}

void LoginDlg::SaveLanguage()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Only a language the user picked is stored: the one the list showed
    // of itself is the stored one, or, when that could not be read, the
    // start's choice, which must not go over it.
    if (!m_bLanguageChosen)
        return;
    // Only a language the list offers is stored: an empty code would leave
    // the next start untranslated.
    if (ui->cbxLanguage->currentIndex() < 0)
        return;
    const std::string code = Utf8(ui->cbxLanguage->currentData().toString());
    if (code.empty())
        return;
    std::string stored;
    // A record that cannot be read is not written over.
    int rc = svc->GetSysConfig(SYS_CFG_LANGUAGE, &stored);
    if (rc == 0 && stored == code) {
        m_bLanguageChosen = false;
        return;
    }
    std::string value = code;
    if (rc == 0)
        rc = svc->SetSysConfig(SYS_CFG_LANGUAGE, &value);
    if (rc == 0) {
        m_bLanguageChosen = false;
        SvcCodeNotShown(svc->AlarmInitSubType(), SvcWhy::Unasked);
        return;
    }
    SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__, QStringLiteral("Language not stored [%1]").arg(rc));
    ShowSettingsNotSaved(rc);
}

void LoginDlg::ShowSettingsNotSaved(int nCode)
{
    MyMessagBox::ShowMessage(MSGBOX_OK, tr("The login settings could not be saved (%1).")
                                            .arg(TxtErrCode::GetInstance()->GetErrTextInSentence(nCode)));
}
