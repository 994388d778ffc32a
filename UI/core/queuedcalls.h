#pragma once
// Queued calls (queued signals, and event copies a service observer hands to
// the GUI thread) often carry heap payloads their slot owns: event copies,
// request records, result lists. An object that goes away with such calls
// still queued must not drop them, or the payloads leak. Instead it hands
// every queued call to its slot at once while it is marked as discarding;
// each such slot frees what it carries and does nothing else:
//
//   Widget::~Widget() { svc->Detach...(this); QueuedCalls::Discard(this); }
//   void Widget::OnReportEvent(CEventBean* pEvent)
//   {
//       std::unique_ptr<CEventBean> owned(pEvent);
//       if (QueuedCalls::Discarding(this))
//           return;
//       ...
//   }
//
// Stop whatever posts to the object first (detach its observers, block the
// senders' signals): calls queued after the discard are not covered.

class QObject;

namespace QueuedCalls {

// Delivers every call queued to pReceiver so far, marked as discarding. Runs
// on pReceiver's own thread.
void Discard(QObject* pReceiver);
// The same for a receiver living on another thread whose event loop still
// runs: returns once that thread has delivered every call queued before.
// Never call it while the receiver's thread may be waiting for the caller.
void DiscardOnItsThread(QObject* pReceiver);
// True inside a slot while its receiver's queued calls are being discarded.
bool Discarding(const QObject* pReceiver);
// Calls discarded so far in this process (each Discarding answer of true).
long long DiscardedCount();

} // namespace QueuedCalls
