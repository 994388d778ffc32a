#pragma once
// Each test process runs on its own data folder and runtime folder, with the
// service's test control on.

#include <QtCore/QString>
#include <string>

namespace TestEnv {

// Before the application object: temporary folders and environment.
void PrepareProcess();
// The temporary data folder of this process (ends with a separator).
QString DataDir();
// The folder holding the built client, its libraries and res/.
QString BinDir();
// Stops the service, builds a fresh simulated site from the fixture and starts it.
int FreshService(const std::string& strFixture = "default");
// Logs in as the given site user and subscribes to pushed information, as
// the client does (the service must be started).
int Login(const std::string& strUser = "admin");
// The password the default fixture gives a user.
std::string PasswordOf(const std::string& strUser);
// The service's log file of this process.
QString ReadServiceLog();

} // namespace TestEnv
