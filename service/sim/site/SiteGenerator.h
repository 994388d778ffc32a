#pragma once
#include <QtCore/QString>

#include <cstdint>
#include <string>

namespace Svc {

// Builds the simulated site from res/site/<fixture>.json the first time the
// service starts on an empty store, in one transaction. Every derived value
// comes from a hash of (seed, kind, index), so a fixture always gives the
// same site.
class SiteGenerator
{
public:
    // 0 when the site exists or was built; 2 for a missing or invalid
    // description, 1001 when the store refused the write (why in pWhy).
    static int EnsureSite(const std::string& strFixture, QString* pWhy = nullptr);
};

} // namespace Svc
