// The login dialog's remembered servers: the list offered, a server added after a login, one deleted.
#include "logindlg.h"
#include "logindlg_shared.h"

#include "core/settingsfile.h"
#include "core/syslog.h"
#include "core/user_files.h"
#include "widgets/custombasecombobox.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtWidgets/QLineEdit>

namespace {

// The remembered servers live in the user's configuration folder, not
// beside the program.
QString AppConfigFile()
{
    return UserFiles::LoginHistoryFile();
}

QStringList SplitServers(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// The stored text; false when the file is there but cannot be read (a
// damaged line is not that: Qt reads the rest and mends it at the next write).
bool ReadServersText(QString& text)
{
    QSettings ini(AppConfigFile(), QSettings::IniFormat);
    text = ini.value(QStringLiteral("Login/Servers")).toString();
    if (ini.status() != QSettings::AccessError)
        return true;
    SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__,
               QStringLiteral("Remembered servers not read from %1").arg(QDir::toNativeSeparators(AppConfigFile())));
    return false;
}

QStringList ReadServers()
{
    QString text;
    return ReadServersText(text) ? SplitServers(text) : QStringList();
}

} // namespace

void LoginDlg::LoadServerHistory()
{
    const QStringList servers = ReadServers();
    if (!servers.isEmpty()) {
        // The editor keeps the server text of the mode set-up.
        const QString current = ui->cbxServer->lineEdit()->text();
        ui->cbxServer->clear();
        ui->cbxServer->addItems(servers);
        ui->cbxServer->lineEdit()->setText(current);
        ui->EditIP->hide();
        ui->cbxServer->show();
    } else {
        ui->cbxServer->hide();
        ui->EditIP->show();
    }
}

void LoginDlg::AddServerToHistory()
{
    const QString server = ui->cbxServer->lineEdit()->text();
    // A list that cannot be read is not written over with this one server.
    QString text;
    if (!ReadServersText(text) || SplitServers(text).contains(server, Qt::CaseSensitive))
        return;
    if (!text.isEmpty())
        text += QLatin1Char('$');
    text += server;
    SettingsFile::Write(AppConfigFile(), [&](QSettings& out) { out.setValue(QStringLiteral("Login/Servers"), text); });
}

void LoginDlg::RemoveServerFromHistory(const QString& strServer)
{
    QString text;
    if (!ReadServersText(text))
        return;
    QStringList servers = SplitServers(text);
    if (!servers.contains(strServer, Qt::CaseSensitive))
        return;
    servers.removeAll(strServer);
    SettingsFile::Write(AppConfigFile(),
                        [&](QSettings& ini) { ini.setValue(QStringLiteral("Login/Servers"), servers.join(QLatin1Char('$'))); });
}

void LoginDlg::OnDeleteItem(QModelIndex index)
{
    if (!index.isValid() || !index.model())
        return;
    const QString text = index.data().toString();
    ui->cbxServer->removeItem(index.row());
    RemoveServerFromHistory(text);
    if (ui->cbxServer->count() == 0) {
        ui->cbxServer->hide();
        ui->EditIP->clear();
        ui->EditIP->show();
        ui->EditIP->setFocus(Qt::OtherFocusReason);
    }
}

void LoginDlg::onEditIPTextChanged(QString strTmp)
{
    ui->cbxServer->lineEdit()->setText(strTmp);
}
