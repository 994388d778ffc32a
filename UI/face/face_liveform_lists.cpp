// The real-time face tab's record lists: the snapshot strip and the record
// column with its views and camera filter, the cards, the detail dialog
// with Previous / Next, adding a face to libraries and the jumps.
//
// The list logic works on the rows of each card list (AddCard, ClearCards);
// the cards follow when SyncCards runs, at the end of every entry point.
#include "face/face_liveform.h"
#include "face/faceaddtolibdialog.h"
#include "face/facelivedetail.h"

#include "core/epidemic.h"
#include "core/syslog.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "face/face_listitem.h"
#include "framework/customtablewdt.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/pointerhold.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QFrame>
#include <QtWidgets/QListWidget>

// The settings are read once per arriving record and handed on to the list, counter and alarm
// code, so all of it judges the record by the same values. Below this level just the rows change;
// the final SyncCards turns them into cards.
void FaceLiveForm::AddLiveRecord(const CFaceRecordLogInfo& oRecord)
{
    AddRecord(oRecord, Epidemic::Read());
    ShowStatistics();
    SyncCards();
}

// The index of cbx_record picks the rules for the column: 1 is the mask and temperature view;
// otherwise type 0 goes to the matches and type 1 to the strangers. A record of another type
// reaches neither column but still passes the snapshot and alarm steps below.
void FaceLiveForm::AddRecord(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    if (cbx_record->currentIndex() == 1) {
        AddTempRecord(oRecord, oParam);
    } else if (oRecord.nRecordType == 0 || oRecord.nRecordType == 1) {
        AddComparedRecord(oRecord, oRecord.nRecordType == 0);
    }
    // Runs whatever the view or the camera filter. Counting just the snapshot delivery keeps a
    // face that also arrives as a comparison from being counted twice.
    if (oRecord.bSnapshot) {
        AddSnapRecord(oRecord);
        CountStatistics(oRecord, oParam);
    }
    CheckEpidemicAlarm(oRecord, oParam);
}

void FaceLiveForm::AddComparedRecord(const CFaceRecordLogInfo& oRecord, bool bMatch)
{
    // The snapshot delivery of a face goes to the strip; the comparison to the column.
    if (oRecord.bSnapshot)
        return;
    // The full list takes the record before the camera filter is looked at. FilterCompareRecords
    // rebuilds the shown lists from it, so a record held back now can still appear once the filter
    // is lifted.
    FaceLive::KeepNewest(bMatch ? m_listMatch : m_listNotMatch, oRecord);
    if (m_nCameraFilter == 1 && !m_listLiveChn.contains(oRecord.lChannelId))
        return;
    FaceLive::KeepNewest(bMatch ? m_listShownMatch : m_listShownNotMatch, oRecord);
    ShowNewRecord(oRecord, bMatch);
}

void FaceLiveForm::AddTempRecord(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    // One face comes as snapshot and comparison: it is listed once.
    if (!oRecord.bSnapshot || !FaceLive::ForTemperatureView(oRecord, oParam))
        return;
    FaceLive::KeepNewest(m_listTemp, oRecord);
    // The flag is cleared on a copy, so the record in m_listTemp stays as delivered.
    // FilterTempRecords and slotRecordFilter do the same when they rebuild this view. The false
    // passed to ShowNewRecord is not looked at in this view.
    CFaceRecordLogInfo shown = oRecord;
    shown.bSnapshot = false;
    ShowNewRecord(shown, false);
}

void FaceLiveForm::AddSnapRecord(const CFaceRecordLogInfo& oRecord)
{
    FaceLive::KeepNewest(m_listSnap, oRecord);
    AddCard(listSnapWdt, oRecord);
}

// Routes one new record to the card list on screen. With a single button pressed, a record of the
// other kind gets no card; it waits in its shown list until FillShownColumns draws that column.
void FaceLiveForm::ShowNewRecord(const CFaceRecordLogInfo& oRecord, bool bMatch)
{
    if (cbx_record->currentIndex() == 1) {
        if (cbxAlarmFilter->currentData().toInt() == 1 && !m_listLiveChn.contains(oRecord.lChannelId))
            return;
        // RecordsBehind gives m_listMerged for listAllWdt, so the list has to grow together with
        // the card rows.
        FaceLive::KeepNewest(m_listMerged, oRecord);
        AddCard(listAllWdt, oRecord);
        return;
    }
    const bool match = btnMatch->isChecked();
    const bool noMatch = btnNoMatch->isChecked();
    if (match && noMatch) {
        // Rebuilt whole from the two shown lists, which AddComparedRecord has already extended;
        // the card rows need just the one new record.
        m_listMerged = FaceLive::MergeByTime(m_listShownMatch, m_listShownNotMatch);
        AddCard(listAllWdt, oRecord);
    } else if (match && bMatch && oRecord.nRecordType == 0) {
        AddCard(listMatchWdt, oRecord);
    } else if (noMatch && !bMatch && oRecord.nRecordType == 1) {
        AddCard(listNoMatchWdt, oRecord);
    } else if (!match && !noMatch) {
        ClearCards(listAllWdt);
    }
}

// The pointer leads to a member of the form, so it sees later changes and must not be deleted. A
// list other than the three tested, which includes listAllWdt, yields the merged records.
QList<CFaceRecordLogInfo>* FaceLiveForm::RecordsBehind(QListWidget* pList)
{
    if (pList == listSnapWdt)
        return &m_listSnap;
    if (pList == listMatchWdt)
        return &m_listShownMatch;
    if (pList == listNoMatchWdt)
        return &m_listShownNotMatch;
    return &m_listMerged;
}

// Same mapping as RecordsBehind, for the pending rows. It returns a reference because AddCard,
// ClearCards and SyncCards change that state in place.
FaceLiveForm::CardRows& FaceLiveForm::RowsOf(QListWidget* pList)
{
    if (pList == listSnapWdt)
        return m_rowsSnap;
    if (pList == listMatchWdt)
        return m_rowsMatch;
    if (pList == listNoMatchWdt)
        return m_rowsNotMatch;
    return m_rowsAll;
}

// Rows run newest first, the reverse of the record lists. nFresh says how many rows at the top
// have no card yet and is capped like the rows: 25 records arriving between two syncs leave 20
// rows and nFresh 20, so SyncCards renews the whole list.
void FaceLiveForm::AddCard(QListWidget* pList, const CFaceRecordLogInfo& oRecord)
{
    CardRows& rows = RowsOf(pList);
    rows.records.prepend(oRecord);
    while (rows.records.size() > FaceLive::kMaxRecords)
        rows.records.removeLast();
    rows.nFresh = qMin(rows.nFresh + 1, FaceLive::kMaxRecords);
    rows.bDirty = true;
}

// Empties the rows but leaves the cards standing until SyncCards, which can then refill them
// instead of building new ones. The current card is forgotten at once, since it may soon show a
// different record and Previous or Next must not step from it.
void FaceLiveForm::ClearCards(QListWidget* pList)
{
    for (int i = 0; i < pList->count(); ++i)
        if (pList->item(i) == m_pCurrentCard)
            m_pCurrentCard = nullptr;
    CardRows& rows = RowsOf(pList);
    rows.records.clear();
    rows.nFresh = 0;
    rows.bRefill = true;
    rows.bDirty = true;
}

void FaceLiveForm::SyncCards()
{
    for (QListWidget* l : {listSnapWdt, listMatchWdt, listNoMatchWdt, listAllWdt})
        SyncCards(l);
}

void FaceLiveForm::SyncCards(QListWidget* pList)
{
    CardRows& rows = RowsOf(pList);
    if (!rows.bDirty)
        return;
    // New records wait while the user aims at the list: a click opens the
    // card that was under the pointer, not the one pushed there since. A
    // list emptied or refilled by the user's own choice follows at once.
    auto* hold = pList->findChild<PointerHold*>(QString(), Qt::FindDirectChildrenOnly);
    // Made on the first sync of a list and found again later as its child, so there is one per
    // list and the connection exists once.
    if (!hold) {
        hold = new PointerHold(pList);
        connect(hold, &PointerHold::released, this, [this, pList] { SyncCards(pList); });
    }
    // Returning with bDirty still set loses nothing: AddCard goes on counting in nFresh, and the
    // released signal runs this method again for the list.
    if (hold->IsHeld() && !rows.bRefill)
        return;
    const QList<CFaceRecordLogInfo>& want = rows.records;
    if (rows.bRefill) {
        // Emptied and filled again: every card shows its row anew.
        while (pList->count() > want.size())
            DropLastCard(pList);
        // With 3 cards and 5 rows, rows 0 to 2 refill the cards in place and rows 3 and 4 get new
        // ones.
        for (int i = 0; i < want.size(); ++i) {
            if (i < pList->count())
                FillCard(pList, pList->item(i), want[i]);
            else
                InsertCard(pList, i, want[i]);
        }
    } else {
        // The cards below the fresh rows show what they showed, moved down;
        // the cards of the records pushed off the end come back on top.
        const int fresh = qMin(rows.nFresh, want.size());
        // For 20 cards and 20 rows, 3 of them fresh, 17 are kept; the loop then finds 3, 2 and 1
        // cards to spare and moves one from the bottom to the top each time. With 5 cards and 7
        // rows, 2 fresh, none is to spare and two are inserted.
        const int kept = want.size() - fresh;
        // Runs from the oldest fresh row to the newest, because each card goes to row 0 and the
        // newest must end there. placed counts the cards already put on top, which are not spare.
        for (int i = fresh - 1; i >= 0; --i) {
            const int placed = fresh - 1 - i;
            if (pList->count() - kept - placed > 0) {
                QListWidgetItem* last = pList->item(pList->count() - 1);
                // The card is about to show another record, so an open detail dialog may no longer
                // take it as its place in the list.
                if (last == m_pCurrentCard)
                    m_pCurrentCard = nullptr;
                pList->model()->moveRow(QModelIndex(), pList->count() - 1, QModelIndex(), 0);
                FillCard(pList, last, want[i]);
            } else {
                InsertCard(pList, 0, want[i]);
            }
        }
        while (pList->count() > want.size())
            DropLastCard(pList);
    }
    if (pList->count() > 0)
        pList->setCurrentRow(0, QItemSelectionModel::Deselect);
    // Read before nFresh is reset. The flags are cleared before the signal goes out, so a slot
    // that comes back to SyncCards finds nothing left to do for this list.
    const bool added = rows.nFresh > 0;
    rows.nFresh = 0;
    rows.bRefill = false;
    rows.bDirty = false;
    if (added)
        emit sigRefreshBtnStatus(RecordsBehind(pList));
}

void FaceLiveForm::InsertCard(QListWidget* pList, int nRow, const CFaceRecordLogInfo& oRecord)
{
    auto* item = new CustomListWidgetItem(nullptr, oRecord);
    // Inside the list, not beside the page's native video panes (where it
    // would be made a native window itself).
    auto* card = new FaceSnapInfoWdt(pList->viewport(), 0);
    if (pList == listAllWdt)
        card->setContentsMargins(10, 5, 10, 5);
    // Strangers and snapshots offer their face to the libraries; a match
    // is in a library already.
    if (pList != listMatchWdt)
        connect(card, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick, this, &FaceLiveForm::slotAddFaceToLib);
    // The order matters: a widget can be set only for an item that is in the list, and FillCard
    // finds the card through itemWidget. The list owns the item from here on.
    pList->insertItem(nRow, item);
    pList->setItemWidget(item, card);
    FillCard(pList, item, oRecord);
}

void FaceLiveForm::FillCard(QListWidget* pList, QListWidgetItem* pItem, const CFaceRecordLogInfo& oRecord)
{
    auto* card = qobject_cast<FaceSnapInfoWdt*>(pList->itemWidget(pItem));
    // The item carries its own record, which ShowDetail and ShowNeighbourDetail later hand to the
    // dialog.
    if (auto* item = dynamic_cast<CustomListWidgetItem*>(pItem))
        item->m_oInfo = oRecord;
    if (card)
        card->SetRecord(oRecord, 0);
    pItem->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(oRecord.lRecordId));
    pItem->setData(Qt::InitialSortOrderRole, static_cast<int>(oRecord.nAlarmTime));
    // In the combined list a card gives up 17 pixels per hidden line, so two hidden lines make it
    // 190 - 34 = 156 high. The count is asked for after SetRecord has filled the card.
    if (pList == listSnapWdt)
        pItem->setSizeHint(QSize(150, 175));
    else if (pList == listAllWdt)
        pItem->setSizeHint(QSize(242, 190 - 17 * (card ? card->GetHiddenLineCount() : 0)));
    else
        pItem->setSizeHint(QSize(230, 190));
}

void FaceLiveForm::DropLastCard(QListWidget* pList)
{
    // takeItem passes the item to the caller, so it is deleted here. The list must not be empty;
    // SyncCards calls this while there are more cards than rows.
    QListWidgetItem* last = pList->takeItem(pList->count() - 1);
    if (last == m_pCurrentCard)
        m_pCurrentCard = nullptr;
    delete last;
}

void FaceLiveForm::FillAllList()
{
    ClearCards(listAllWdt);
    // m_listMerged runs oldest first and AddCard puts each record on top, so the newest ends in
    // row 0.
    for (const CFaceRecordLogInfo& r : m_listMerged)
        AddCard(listAllWdt, r);
    SyncCards(listAllWdt);
}

// An nWhich of 0 fills the matches, another value the strangers. ClearCards marks the list for
// refilling, so the sync at the end goes through even while the pointer holds the list.
void FaceLiveForm::FillCompareList(int nWhich)
{
    QListWidget* list = nWhich == 0 ? listMatchWdt : listNoMatchWdt;
    ClearCards(list);
    for (const CFaceRecordLogInfo& r : nWhich == 0 ? m_listShownMatch : m_listShownNotMatch)
        AddCard(list, r);
    SyncCards(list);
}

// Makes the first row current without marking it as selected. Callers run it after a fill method
// has synced the list, when the cards exist.
void FaceLiveForm::SelectFirstRow(QListWidget* pList)
{
    if (pList->count() > 0)
        pList->setCurrentRow(0, QItemSelectionModel::Deselect);
}

// Derives the shown lists anew from the full ones, so records hidden by an earlier filter come
// back.
void FaceLiveForm::FilterCompareRecords()
{
    if (m_nCameraFilter == 1) {
        m_listShownMatch = FaceLive::OfChannels(m_listMatch, m_listLiveChn);
        m_listShownNotMatch = FaceLive::OfChannels(m_listNotMatch, m_listLiveChn);
    } else {
        m_listShownMatch = m_listMatch;
        m_listShownNotMatch = m_listNotMatch;
    }
    FillShownColumns();
}

// The merge has to come before FillAllList, which reads m_listMerged. With neither button pressed
// just the rows are emptied here; the cards go when the caller runs SyncCards.
void FaceLiveForm::FillShownColumns()
{
    const bool match = btnMatch->isChecked();
    const bool noMatch = btnNoMatch->isChecked();
    if (match && noMatch) {
        m_listMerged = FaceLive::MergeByTime(m_listShownMatch, m_listShownNotMatch);
        FillAllList();
        SelectFirstRow(listAllWdt);
    } else if (match) {
        FillCompareList(0);
        SelectFirstRow(listMatchWdt);
    } else if (noMatch) {
        FillCompareList(1);
        SelectFirstRow(listNoMatchWdt);
    } else {
        ClearCards(listAllWdt);
    }
}

void FaceLiveForm::FilterTempRecords()
{
    m_listMerged.clear();
    for (CFaceRecordLogInfo r : m_listTemp) {
        r.bSnapshot = false;
        m_listMerged.append(r);
    }
    if (m_nCameraFilter == 1)
        m_listMerged = FaceLive::OfChannels(m_listMerged, m_listLiveChn);
    FillAllList();
}

void FaceLiveForm::OnAlarmFilter()
{
    const int filter = cbxAlarmFilter->currentData().toInt();
    // Only going from all cameras to all cameras is skipped. Choosing the live filter again does
    // rebuild, which applies the present m_listLiveChn.
    if (m_nCameraFilter == 0 && filter == 0)
        return;
    m_nCameraFilter = filter;
    if (cbx_record->currentIndex() == 1)
        FilterTempRecords();
    else
        FilterCompareRecords();
    SyncCards();
}

void FaceLiveForm::slotRecordFilter(int nIndex)
{
    FitRecordColumn();
    framepeopleStatistics->setVisible(nIndex == 1);
    listAllWdt->show();
    ClearCards(listAllWdt);
    listMatchWdt->hide();
    listNoMatchWdt->hide();
    if (nIndex == 1) {
        btnMatch->hide();
        btnNoMatch->hide();
        m_listMerged.clear();
        for (CFaceRecordLogInfo r : m_listTemp) {
            r.bSnapshot = false;
            m_listMerged.append(r);
        }
    } else {
        btnMatch->show();
        btnNoMatch->show();
        // Both kinds are switched on so that the buttons agree with listAllWdt, the list made
        // visible above and filled below.
        btnMatch->setChecked(true);
        btnNoMatch->setChecked(true);
        m_listMerged = FaceLive::MergeByTime(m_listShownMatch, m_listShownNotMatch);
    }
    // m_listTemp holds records of every channel, so the camera choice has to be applied again
    // after the copy.
    if (cbxAlarmFilter->currentIndex() == 1)
        m_listMerged = FaceLive::OfChannels(m_listMerged, m_listLiveChn);
    FillAllList();
    SyncCards();
}

void FaceLiveForm::slotSetCurrentAlarmRecord(bool)
{
    const bool match = btnMatch->isChecked();
    const bool noMatch = btnNoMatch->isChecked();
    // The combined list stands for both buttons pressed and for none, when it is empty; one button
    // alone shows its own list. The state is read from the buttons, not from the slot's argument.
    listAllWdt->setVisible(match == noMatch);
    listMatchWdt->setVisible(match && !noMatch);
    listNoMatchWdt->setVisible(noMatch && !match);
    FillShownColumns();
    SyncCards();
}

QListWidget* FaceLiveForm::ShownRecordCards() const
{
    const bool match = btnMatch->isChecked();
    const bool noMatch = btnNoMatch->isChecked();
    // The temperature view is tested first, because the hidden buttons keep their checked state
    // there and would point to the wrong list. Null means that no column is chosen.
    if (cbx_record->currentIndex() == 1 || (match && noMatch))
        return listAllWdt;
    if (match)
        return listMatchWdt;
    if (noMatch)
        return listNoMatchWdt;
    return nullptr;
}

void FaceLiveForm::ShowDetail(QListWidget* pList, QListWidgetItem* pItem)
{
    auto* card = dynamic_cast<CustomListWidgetItem*>(pItem);
    if (!card) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pItem is null"));
        return;
    }
    const int row = pList ? pList->currentRow() : -1;
    const int count = pList ? pList->count() : -1;
    // Connected once, at the first opening; connecting at each opening would run the dialog's slot
    // several times for one signal.
    if (!m_bDetailConnected) {
        connect(this, &FaceLiveForm::sigRefreshBtnStatus, m_pDetail, &FaceLiveDetail::slotRefreshBtnStatus);
        m_bDetailConnected = true;
    }
    m_pCurrentCard = card;
    m_pDetail->SetCurrentItem(card);
    m_pDetail->SetRecord(card->m_oInfo, row, count);
    m_pDetail->exec();
    // Events go on while exec runs: cards may be refilled or deleted, and Previous or Next may
    // pick another one. So the member is tested here, which those paths keep up to date, and not
    // the local card.
    if (m_pCurrentCard && m_pCurrentCard->listWidget())
        m_pCurrentCard->setSelected(false);
}

void FaceLiveForm::slotSnapWdtPicClicked(QListWidgetItem* pItem)
{
    ShowDetail(listSnapWdt, pItem);
}

void FaceLiveForm::slotWdtPicClicked(QListWidgetItem* pItem)
{
    ShowDetail(ShownRecordCards(), pItem);
}

void FaceLiveForm::ShowNeighbourDetail(QListWidget* pList, bool bPrevious)
{
    if (!pList || pList->count() == 0)
        return;
    // A current card that was forgotten or stands in another list counts as no place, -1.
    // NeighbourRow then answers 19; with fewer than 20 cards no item is there and the dialog stays
    // as it is.
    const int current = m_pCurrentCard && m_pCurrentCard->listWidget() == pList ? pList->row(m_pCurrentCard) : -1;
    const int target = FaceLive::NeighbourRow(current, pList->count(), bPrevious);
    auto* card = dynamic_cast<CustomListWidgetItem*>(pList->item(target));
    if (!card)
        return;
    pList->setCurrentItem(card);
    m_pCurrentCard = card;
    m_pDetail->SetCurrentItem(card);
    m_pDetail->SetRecord(card->m_oInfo, target, pList->count());
}

// Finds the list the dialog steps through from what it is showing. An event type other than 0 and
// 1 gives null when the combined list is not in use, and ShowNeighbourDetail then does nothing.
QListWidget* FaceLiveForm::DetailList(int lEventType, bool bIsSnapped) const
{
    if (bIsSnapped)
        return listSnapWdt;
    if (cbx_record->currentIndex() == 1 || (btnMatch->isChecked() && btnNoMatch->isChecked()))
        return listAllWdt;
    if (lEventType == 1)
        return listNoMatchWdt;
    if (lEventType == 0)
        return listMatchWdt;
    return nullptr;
}

void FaceLiveForm::OnAlarmPreDetailShow(COMMON_ID, int lEventType, bool bIsSnapped, CustomListWidgetItem*)
{
    ShowNeighbourDetail(DetailList(lEventType, bIsSnapped), true);
}

void FaceLiveForm::OnAlarmNextDetailShow(COMMON_ID, int lEventType, bool bIsSnapped, CustomListWidgetItem*)
{
    ShowNeighbourDetail(DetailList(lEventType, bIsSnapped), false);
}

void FaceLiveForm::slotAddFaceToLib(CPicFile& oPic)
{
    FaceAddToLibDialog::Run(oPic, this);
}

void FaceLiveForm::slotSnapJmpToMore()
{
    emit sigJmpMenu(MENU_FACE_PASS_RECORDS);
}

void FaceLiveForm::slotAlarmJmpToMore()
{
    emit sigJmpMenu(MENU_FACE_ALARM_RECORDS);
}

void FaceLiveForm::SetCardsTemperatureUnit(bool bCelsius)
{
    // Rows still waiting become cards first, so that those cards get the new unit too.
    SyncCards();
    for (QListWidget* l : {listMatchWdt, listAllWdt, listNoMatchWdt, listSnapWdt})
        for (int i = 0; i < l->count(); ++i)
            if (auto* card = qobject_cast<FaceSnapInfoWdt*>(l->itemWidget(l->item(i))))
                card->SetTemperatureUnit(bCelsius);
}
