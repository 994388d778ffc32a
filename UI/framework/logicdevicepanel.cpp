/*
 * Builds the tree from the service's logical roots and falls back to the base panel's tree when
 * there are none. Root 1 is expanded into the organisations under 0, queued singly; another root
 * becomes one queued step that reads its record and builds its whole subtree through
 * AddLogicOrgNode. That method recurses into the sub-organisations, passes online and total counts
 * up through its reference parameters, and takes back nodes that stay empty.
 */
#include "framework/logicdevicepanel.h"

#include "core/style_sheet.h"
#include "core/svc.h"

LogicDevicePanel::LogicDevicePanel(QWidget* pParent) : DevicePanel(pParent) {}

void LogicDevicePanel::LoadTree()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<long long> roots;
    const int rc = svc->OrgGetRootOrgList(roots);
    if (rc != 0) {
        ShowLoadError(rc);
        return;
    }
    if (roots.empty()) {
        DevicePanel::LoadTree();
        return;
    }
    LoadLogicRoots(roots);
}

void LogicDevicePanel::LoadLogicRoots(const std::list<long long>& listRoot)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (long long rootId : listRoot) {
        if (rootId == 1) {
            std::list<COrgBean> orgs;
            const int rc = svc->OrgGetOrgList(0, orgs);
            if (rc != 0) {
                ShowLoadError(rc);
                return; // the roots after this one are not built
            }
            for (const COrgBean& org : orgs)
                QueueOrgNode(org, nullptr);
            continue;
        }
        // In turn with the physical roots queued before it.
        QueueBuildStep([this, rootId] {
            COrgBean org;
            // The step runs from the queue, after LoadLogicRoots may have returned, so the service
            // is fetched and tested again here instead of being captured.
            if (CServiceManager* s = Svc())
                if (s->OrgGetLogicOrgBean(rootId, org) == 0) {
                    int online = 0, total = 0;
                    AddLogicOrgNode(org, nullptr, online, total);
                } // a root that cannot be read is skipped quietly
            return true;
        });
    }
}

TreeItem* LogicDevicePanel::AddLogicOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal)
{
    // Zeroed before any early return, so a caller adding up the counts gets 0 for a group that
    // yields no node.
    nOnline = 0;
    nTotal = 0;
    CServiceManager* svc = Svc();
    if (!svc)
        return nullptr;
    std::list<CChannelBean> channels;
    GetLogicChannels(oOrg.lOrgId, channels);
    std::list<COrgBean> subs;
    ShowLoadError(svc->OrgGetSubOrgList(oOrg.lOrgId, subs, 3));
    if (channels.empty() && subs.empty())
        return nullptr;

    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oOrg.lOrgId));
    record.bean.name = oOrg.lOrgId == -1 ? tr("Group") : QString::fromUtf8(oOrg.strOrgName.c_str());
    if (oOrg.nOrgType == 0)
        record.bean.nodeType = TREE_NODE_ORG;
    else if (oOrg.nOrgType == 2)
        record.bean.nodeType = TREE_NODE_GROUP;
    record.icon = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FOLDER);
    TreeItem* node = AddNode(record, pParent);

    // A copy, because an unnamed group gets its default name filled in before the recursion reads
    // it.
    for (COrgBean sub : subs) {
        if (sub.strOrgName.empty())
            sub.strOrgName = tr("Default Group").toUtf8().toStdString();
        int online = 0, total = 0;
        AddLogicOrgNode(sub, node, online, total);
        nOnline += online;
        nTotal += total;
    }
    for (const CChannelBean& chn : channels) {
        // A channel counts only if a node was made for it. With a subgroup at 2 of 3 online and
        // two own channels, one of them online, the result is 3 of 5.
        if (DevicePanel::AddChannelNode(chn, node)) {
            ++nTotal;
            if (IsOnline(chn.nStatus))
                ++nOnline;
        }
    }
    // Subgroups may have been listed and yet all have come back empty, so this can be known only
    // after the recursion.
    if (!node->HasChild()) {
        RemoveNode(node, pParent);
        return nullptr;
    }
    if (bShowCount)
        node->bean.name += CountText(nOnline, nTotal);
    return node;
}

void LogicDevicePanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // One call per channel kind, 0 to 13, joined in that order. A kind that fails is reported and
    // left out; the others still appear.
    for (int kind = 0; kind <= 13; ++kind) {
        std::list<CChannelBean> part;
        const int rc = svc->OrgGetLogicChnList(lOrgId, static_cast<tagChannelType>(kind), 0, part);
        if (rc != 0) {
            ShowLoadError(rc);
            continue;
        }
        listChn.insert(listChn.end(), part.begin(), part.end());
    }
}
