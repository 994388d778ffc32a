#pragma once
// The operator's channel groups (organisations of kind 2, the logical tree):
// made, renamed and deleted, channels put in and taken out. The favourites
// operations hand groups of this kind over to here.

#include <QtCore/QSet>

#include <list>

class COrgBean;
class CChannelBean;

namespace Svc {
namespace ChannelGroups {

constexpr int kKind = 2;

// 0, 8 when the id is no channel group, or 1001.
int IsGroup(long long lOrgId);
// A group at the top (parent 0) or inside another; the id is written back.
// 2032 when a group beside it has the name (any letter case).
int Add(COrgBean& oOrg);
int Rename(const COrgBean& oOrg);
// The groups go with every group inside them; all or none.
int Delete(const std::list<long long>& listOrgId);
int AddChannels(long long lOrgId, const QSet<long long>& setChnId);
int RemoveChannels(long long lOrgId, const QSet<long long>& setChnId);

} // namespace ChannelGroups
} // namespace Svc
