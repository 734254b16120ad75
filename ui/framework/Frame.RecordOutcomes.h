#pragma once
// The outcome signals of a member-record view model (questionnaires) wired
// to its editor: each shows the record again, ends the wait and clears the
// edit state, and a failure's text shows in the error popup; a save that
// failed shows the check's or the server's refusal (aInfo) in the
// information popup and keeps the edit state.
//
// The view model declares Loaded(bool, QString), Saved(bool, QString, bool
// aInfo), Deleted(bool, QString) and Cancelled(bool, QString).

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>

namespace RecordOutcomes {

template <typename TViewModel>
void Wire(TfrFrame* aEditor, iObserver* aState, TViewModel* aViewModel, std::function<void()> aShow,
          std::function<void(bool)> aBusy) {
    auto settle = [aEditor, aState, aShow, aBusy](bool aOk, const QString& aError) {
        if (!aOk) aEditor->ShowBaseErrorMessage(aError);
        aShow();
        aBusy(false);
        aState->Update(TStateObj::Unchanged);
    };
    QObject::connect(aViewModel, &TViewModel::Loaded, aEditor, settle);
    QObject::connect(aViewModel, &TViewModel::Deleted, aEditor, settle);
    QObject::connect(aViewModel, &TViewModel::Cancelled, aEditor, settle);
    QObject::connect(aViewModel, &TViewModel::Saved, aEditor,
                     [aEditor, aState, aShow, aBusy](bool aOk, const QString& aMessage, bool aInfo) {
                         if (aOk) {
                             aShow();
                             aState->Update(TStateObj::Unchanged);
                         } else if (aInfo) {
                             aEditor->ShowBaseInfoMessage(aMessage);
                         } else {
                             aEditor->ShowBaseErrorMessage(aMessage);
                         }
                         aBusy(false);
                     });
}

}  // namespace RecordOutcomes
