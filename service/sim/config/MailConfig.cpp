// Record 202, the account mail is sent with. Its password is sealed at rest
// like every stored secret.
#include "ConfigCodec.h"
#include "MailAddress.h"

#include "SvcConfigIds.h"

#include "AddressText.h"
#include "Beans.h"

namespace Svc {
namespace {

const size_t kMaxText = 255;

int CheckEmailParam(const CEmailParam& r)
{
    if (r.strPassword.size() > kMaxText)
        return SVC_ERR_NAME_TOO_LONG;
    const bool flags = r.nEncryption >= 0 && r.nEncryption <= 2 && (r.nAuthentication == 0 || r.nAuthentication == 1);
    if (!flags || r.nPort < 1 || r.nPort > 65535)
        return SVC_ERR_INVALID_PARAMETER;
    // Addresses are refused when set, not first when a letter goes out: a
    // field left empty is still stored as it is.
    if (!r.strSmtpServer.empty() && !AddressText::IsDeviceHost(r.strSmtpServer))
        return SVC_ERR_INVALID_PARAMETER;
    for (const std::string* address : {&r.strSender, &r.strRecipient1, &r.strRecipient2, &r.strRecipient3})
        if (!address->empty() && !ValidMailAddress(*address))
            return SVC_ERR_INVALID_PARAMETER;
    return 0;
}

const bool g_mailRecord = [] {
    auto codec = std::make_shared<RecordCodec<CEmailParam>>();
    codec->Str("server", &CEmailParam::strSmtpServer, kMaxText)
        .Int("port", &CEmailParam::nPort)
        .Int("encryption", &CEmailParam::nEncryption)
        .Int("authentication", &CEmailParam::nAuthentication)
        .Str("user", &CEmailParam::strUser, kMaxText)
        .Secret("password", &CEmailParam::strPassword, true)
        .Str("sender", &CEmailParam::strSender, kMaxText)
        .Str("recipient1", &CEmailParam::strRecipient1, kMaxText)
        .Str("recipient2", &CEmailParam::strRecipient2, kMaxText)
        .Str("recipient3", &CEmailParam::strRecipient3, kMaxText)
        .Check(CheckEmailParam);
    ConfigCodec::Register(SYS_CFG_EMAIL, codec);
    return true;
}();

} // namespace
} // namespace Svc
