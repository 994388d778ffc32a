// Mail of the simulated site. No mail server is contacted: each letter is
// written as an RFC 5322 message (HTML body, pictures attached) into the
// outbox folder of the data folder, addressed as the account of record 202
// says. A letter that a real server would refuse is refused the same way.
#include "Alarms.h"

#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../config/ConfigCodec.h"
#include "../config/MailAddress.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

namespace Svc {
namespace Alarms {
namespace {

const qint64 kMaxPicture = 5 * 1024 * 1024;
const char* const kCrlf = "\r\n";

std::atomic<unsigned> g_sequence{0};

// A letter the service owes its session (IssueMailTicket).
struct Ticket
{
    int nSource;
    long long lId;
    unsigned long long nSession;
    std::vector<std::string> listPictures;
};
constexpr size_t kTicketsPerSource = 1024;
constexpr size_t kMaxAlarmLetter = 8 * 1024;

struct Tickets
{
    std::mutex mutex;
    std::deque<Ticket> list;
};

Tickets& OwedLetters()
{
    static auto* t = new Tickets; // issued by threads that may outlive static destruction
    return *t;
}

// Takes the ticket of a letter: true when the service owes this session a
// letter for the record, with pictures it may attach.
bool TakeTicket(int nSource, long long lId, const CEmailLetter& oLetter)
{
    Tickets& t = OwedLetters();
    const unsigned long long session = Service::Instance().SessionGeneration();
    std::lock_guard<std::mutex> lock(t.mutex);
    for (auto it = t.list.begin(); it != t.list.end(); ++it) {
        if (it->nSource != nSource || it->lId != lId || it->nSession != session)
            continue;
        for (const std::string* pic : {&oLetter.strPicPath1, &oLetter.strPicPath2})
            if (!pic->empty() && std::find(it->listPictures.begin(), it->listPictures.end(), *pic) == it->listPictures.end())
                return false;
        t.list.erase(it);
        return true;
    }
    return false;
}

QString OutboxDir()
{
    return DataDir() + QStringLiteral("outbox/");
}

bool ValidAddress(const std::string& strAddress) { return ValidMailAddress(strAddress); }

QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    for (int i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + kCrlf;
    return out;
}

// Printable ASCII goes as it is; anything else as encoded words, each short
// enough for its own folded line.
QByteArray HeaderText(const std::string& strText)
{
    bool plain = strText.size() <= 70;
    for (unsigned char c : strText)
        plain = plain && c >= 0x20 && c < 0x7f;
    if (plain)
        return QByteArray::fromStdString(strText);
    const QByteArray utf8 = QString::fromUtf8(strText.c_str()).toUtf8();
    QByteArray out;
    int i = 0;
    while (i < utf8.size()) {
        int n = std::min(45, utf8.size() - i);
        // Never split a UTF-8 sequence between two words.
        while (n > 1 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80)
            --n;
        if (!out.isEmpty())
            out += QByteArray(kCrlf) + ' ';
        out += "=?UTF-8?B?" + utf8.mid(i, n).toBase64() + "?=";
        i += n;
    }
    return out.isEmpty() ? QByteArray("=?UTF-8?B?"
                                      "?=")
                         : out;
}

QByteArray HtmlPart(const std::string& strContent)
{
    const QByteArray html = QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>")
                            + QString::fromUtf8(strContent.c_str()).toUtf8() + "</body></html>";
    return QByteArray("Content-Type: text/html; charset=UTF-8") + kCrlf + "Content-Transfer-Encoding: base64" + kCrlf + kCrlf
           + Base64Lines(html);
}

// A picture the letter refers to, when it is one: a readable image file of
// reasonable size inside the service's own data folder (a letter's paths
// come from records and callers: never a file elsewhere on the machine);
// anything else is left out and logged.
bool PicturePart(const std::string& strPath, QByteArray& part)
{
    if (strPath.empty())
        return false;
    const QFileInfo info(QString::fromStdString(strPath));
    const QString suffix = info.suffix().toLower();
    const bool image = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png")
                       || suffix == QLatin1String("bmp");
    QFile file(info.absoluteFilePath());
    if (!image || !info.isFile() || info.size() > kMaxPicture || !InsideDataDir(info.absoluteFilePath())
        || !file.open(QIODevice::ReadOnly)) {
        SVC_LOG(3, QStringLiteral("Mail picture left out [%1]").arg(info.fileName()));
        return false;
    }
    const QByteArray type = suffix == QLatin1String("png") ? "image/png" : suffix == QLatin1String("bmp") ? "image/bmp"
                                                                                                          : "image/jpeg";
    QByteArray name = info.fileName().toUtf8();
    name.replace('"', '_');
    part = "Content-Type: " + type + kCrlf + "Content-Transfer-Encoding: base64" + kCrlf
           + "Content-Disposition: attachment; filename=\"" + HeaderText(name.toStdString()) + "\"" + kCrlf + kCrlf
           + Base64Lines(file.readAll());
    return true;
}

QByteArray Compose(const CEmailParam& account, const std::vector<std::string>& to, const CEmailLetter& letter, long long nNowMs)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nNowMs);
    const std::string domain = account.strSender.substr(account.strSender.find('@') + 1);
    QByteArray head;
    head += "Date: " + now.toString(Qt::RFC2822Date).toLatin1() + kCrlf;
    head += "From: " + QByteArray::fromStdString(account.strSender) + kCrlf;
    QByteArray rcpt;
    for (const std::string& r : to)
        rcpt += (rcpt.isEmpty() ? "" : ", ") + QByteArray::fromStdString(r);
    head += "To: " + rcpt + kCrlf;
    head += "Subject: " + HeaderText(letter.strSubject) + kCrlf;
    head += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" + QByteArray::fromStdString(domain)
            + ">" + kCrlf;
    head += QByteArray("MIME-Version: 1.0") + kCrlf;

    QList<QByteArray> pictures;
    for (const std::string* path : {&letter.strPicPath1, &letter.strPicPath2}) {
        QByteArray part;
        if (PicturePart(*path, part))
            pictures << part;
    }
    if (pictures.isEmpty())
        return head + HtmlPart(letter.strContent);
    const QByteArray boundary = "corvane-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QByteArray body = head + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + kCrlf + kCrlf;
    body += "--" + boundary + kCrlf + HtmlPart(letter.strContent);
    for (const QByteArray& part : pictures)
        body += "--" + boundary + kCrlf + part;
    return body + "--" + boundary + "--" + kCrlf;
}

int WriteLetter(const CEmailParam& account, const CEmailLetter& letter)
{
    if (account.strSmtpServer.empty() || !ValidAddress(account.strSender))
        return SVC_ERR_SMTP_CONNECT_FAILED;
    std::vector<std::string> to;
    for (const std::string* r : {&account.strRecipient1, &account.strRecipient2, &account.strRecipient3}) {
        if (r->empty())
            continue;
        if (!ValidAddress(*r))
            return SVC_ERR_SMTP_SEND_FAILED;
        to.push_back(*r);
    }
    if (to.empty())
        return SVC_ERR_SMTP_SEND_FAILED;
    if (!MakePrivateDir(OutboxDir()))
        return SVC_ERR_DB_OPERATION_FAILED;
    const long long nowMs = Clock::NowMs();
    const QString stamp = QDateTime::fromMSecsSinceEpoch(nowMs).toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString path;
    do {
        path = OutboxDir() + QStringLiteral("%1-%2.eml").arg(stamp).arg(++g_sequence, 6, 10, QLatin1Char('0'));
    } while (QFileInfo::exists(path));
    if (const int rc = SaveWhole(path, Compose(account, to, letter, nowMs), SVC_ERR_DB_OPERATION_FAILED)) {
        SVC_LOG(4, QStringLiteral("Mail could not be written [%1] (%2)").arg(path).arg(rc));
        return rc;
    }
    SVC_LOG(2, QStringLiteral("Mail written [%1]").arg(QFileInfo(path).fileName()));
    return 0;
}

} // namespace

void IssueMailTicket(int nSource, long long lId, const std::vector<std::string>& listPictures)
{
    Tickets& t = OwedLetters();
    const unsigned long long session = Service::Instance().SessionGeneration();
    std::lock_guard<std::mutex> lock(t.mutex);
    size_t same = 0;
    for (const Ticket& k : t.list)
        same += k.nSource == nSource ? 1 : 0;
    if (same >= kTicketsPerSource) {
        const auto oldest = std::find_if(t.list.begin(), t.list.end(), [nSource](const Ticket& k) { return k.nSource == nSource; });
        t.list.erase(oldest);
    }
    // Tickets of an earlier session are of no use any more.
    while (!t.list.empty() && t.list.front().nSession != session)
        t.list.pop_front();
    std::vector<std::string> pictures;
    for (const std::string& p : listPictures)
        if (!p.empty())
            pictures.push_back(p);
    t.list.push_back(Ticket{nSource, lId, session, std::move(pictures)});
}

std::vector<std::string> OutboxFiles()
{
    std::vector<std::string> files;
    const QDir dir(OutboxDir());
    for (const QString& name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
        files.push_back(dir.filePath(name).toStdString());
    return files;
}

void RemoveOutbox()
{
    QDir(OutboxDir()).removeRecursively();
}

} // namespace Alarms
} // namespace Svc

using namespace Svc;

namespace {
// A letter goes out as HTML: its body is text (escaped by whoever built it)
// parted by "<br>", never markup of the sender's choosing sent through the
// site's account.
bool IsTextWithBreaks(const std::string& strBody)
{
    QString text = QString::fromStdString(strBody);
    text.remove(QStringLiteral("<br>"), Qt::CaseInsensitive);
    return !text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('>'));
}
} // namespace

int CServiceManager::SendMail(CEmailLetter& oLetter)
{
    return Run("SendMail", [&]() -> int {
        if (!IsTextWithBreaks(oLetter.strContent))
            return SVC_ERR_INVALID_PARAMETER;
        CEmailParam account;
        if (const int rc = ReadConfig(SYS_CFG_EMAIL, &account))
            return rc;
        return Alarms::WriteLetter(account, oLetter);
    });
}

int CServiceManager::SendAlarmMail(int nSource, long long lId, CEmailLetter& oLetter)
{
    return Run("SendAlarmMail", [&]() -> int {
        if (nSource < MAIL_SOURCE_ALARM || nSource > MAIL_SOURCE_ACCESS_RECORD)
            return SVC_ERR_INVALID_PARAMETER;
        // The client's alarm letter, not one of the caller's own: its
        // subject, text only, of a bounded length.
        if (oLetter.strSubject != "Alarm Mail" || oLetter.strContent.size() > Alarms::kMaxAlarmLetter
            || !IsTextWithBreaks(oLetter.strContent))
            return SVC_ERR_INVALID_PARAMETER;
        if (!Alarms::TakeTicket(nSource, lId, oLetter)) {
            SVC_LOG(3, QStringLiteral("Alarm letter without a delivery [%1 %2]").arg(nSource).arg(lId));
            return SVC_ERR_OBJECT_NOT_FOUND;
        }
        CEmailParam account;
        if (const int rc = ReadConfig(SYS_CFG_EMAIL, &account))
            return rc;
        return Alarms::WriteLetter(account, oLetter);
    });
}

int CServiceManager::SendMail(CEmailParam& oSettings, CEmailLetter& oLetter)
{
    return Run("SendMail", [&]() -> int {
        // A letter through settings of the caller's choosing is the system
        // configuration's test mail.
        if (const int rc = CheckNeed(Perm(USER_PERM_SYSTEM_CONFIG), "SendMail"))
            return rc;
        if (!IsTextWithBreaks(oLetter.strContent))
            return SVC_ERR_INVALID_PARAMETER;
        CEmailParam settings = oSettings;
        if (settings.strPassword == kKeptSecret) {
            // The stored password goes only to the account it was stored for.
            CEmailParam stored;
            if (const int rc = ReadConfig(SYS_CFG_EMAIL, &stored))
                return rc;
            const bool same = stored.strSmtpServer == settings.strSmtpServer && stored.strUser == settings.strUser;
            settings.strPassword = same ? stored.strPassword : std::string();
        }
        return Alarms::WriteLetter(settings, oLetter);
    });
}
