#pragma once
// The member-record jobs of Record.MemberJobs.h told through the view
// model's own signals, as every member-record view model (assessments,
// questionnaires, food diaries) tells them:
//   Saved(bool aOk, QString aMessage, bool aFlag)  (the flag: the view
//     model's own meaning, false for the server's answer)
//   Deleted(bool aOk, QString aMessage)
//   Cancelled(bool aOk, QString aError)
// and its iObserver Update for the edit state. The set read again goes to
// aApply first, as in MemberJobs::Send.

#include "Record.MemberJobs.h"
#include "Record.RefusedSave.h"
#include "iView.Refresh.h"

namespace MemberJobs {

// Cancelling a saved record: the member's records read again, then Cancelled.
template <typename TLoaded, typename TViewModel>
void ReloadAndTell(TViewModel* aVM, const QString& aChannel, qint64 aMemberId, TFetch<TLoaded> aFetch, TApply<TLoaded> aApply) {
    Load<TLoaded>(aVM->Tasks(), aChannel, aMemberId, std::move(aFetch), std::move(aApply),
                  [aVM](bool aOk, const QString& aError) { emit aVM->Cancelled(aOk, aError); });
}

// Saves a copy of aRecord with aSend: Saved(ok, the server's message,
// false); a failed call says Saved(false, text, aFailedFlag). A save refused
// because another save changed the stored record since it was read
// (Record.RefusedSave.h) is then undone as a cancel is: the member's records
// read again on the view model's LoadChannel (aReopened, or aApply when
// none, takes them), then Cancelled.
template <typename T, typename TClient, typename TLoaded, typename TViewModel>
void SaveAndTell(TViewModel* aVM, const QString& aChannel, const T* aRecord, qint64 aMemberId, TSend<T, TClient> aSend,
                 TFetch<TLoaded> aFetch, TApply<TLoaded> aApply, bool aFailedFlag, TApply<TLoaded> aReopened = {}) {
    const qint64 id = aRecord ? qint64(aRecord->Id()) : 0;
    auto refused = [aVM, id, aMemberId, aFetch, reopened = aReopened ? aReopened : aApply](const QString& aText, bool aFlag) {
        emit aVM->Saved(false, aText, aFlag);
        if (RefusedSave::AfterOf(id, aText) == RefusedSave::TAfter::Reopen && aMemberId != 0)
            ReloadAndTell<TLoaded>(aVM, TViewModel::LoadChannel, aMemberId, aFetch, reopened);
    };
    Send<T, TClient, TLoaded>(
        aVM->Tasks(), aChannel, aRecord, aMemberId, std::move(aSend), std::move(aFetch), std::move(aApply),
        [aVM, refused](bool aOk, const QString& aMessage) {
            if (aOk) emit aVM->Saved(true, aMessage, false);
            else refused(aMessage, false);
        },
        [refused, aFailedFlag](const QString& aText) { refused(aText, aFailedFlag); });
}

// Deletes aRecord: a refusal leaves the history as it was and clears the
// edit state before Deleted; a failed call clears it too when
// aFailedClearsState.
template <typename T, typename TClient, typename TLoaded, typename TViewModel>
void DeleteAndTell(TViewModel* aVM, const QString& aChannel, const T* aRecord, qint64 aMemberId, TFetch<TLoaded> aFetch,
                   TApply<TLoaded> aApply, bool aFailedClearsState) {
    Send<T, TClient, TLoaded>(
        aVM->Tasks(), aChannel, aRecord, aMemberId, Delete<T, TClient>(), std::move(aFetch), std::move(aApply),
        [aVM](bool aOk, const QString& aMessage) {
            if (!aOk) aVM->Update(TStateObj::Unchanged);
            emit aVM->Deleted(aOk, aMessage);
        },
        [aVM, aFailedClearsState](const QString& aText) {
            if (aFailedClearsState) aVM->Update(TStateObj::Unchanged);
            emit aVM->Deleted(false, aText);
        });
}

}  // namespace MemberJobs
