/*
 * Loads the reference tables once per view model, blanks the results of refused measures for
 * display, and passes print jobs on to AsstRecords::Print. Refused measures are a set of field
 * names applied to a copy of the results, so the computed ones stay intact. Print outcomes come
 * back as signals.
 */
#include "ViewModel.AsstEditor.h"

#include "Sys.PrintedFile.h"

TFAsstFixedTables TFAsstFixedTables::Load() {
    TFAsstFixedTables t;
    TAssessment::LoadBMIRefTable(t.BMI);
    TAssessment::LoadBloodPreDiaRefTable(t.BloodPreDia);
    TAssessment::LoadBloodPreSysRefTable(t.BloodPreSys);
    TAssessment::LoadWHRRefTable(t.WHR);
    return t;
}

TViewModelAsstEditor::TViewModelAsstEditor(QObject* aParent)
    : TViewModelMemberRecords(aParent), FFixed(TFAsstFixedTables::Load()) {}

TViewModelAsstEditor::~TViewModelAsstEditor() = default;

void TViewModelAsstEditor::SetMeasureRefused(const QString& aField, bool aRefused) {
    if (aRefused) FRefusedMeasures.insert(aField);
    else FRefusedMeasures.remove(aField);
}

TAsstResults TViewModelAsstEditor::WithoutRefused(TAsstResults aResults, const QSet<QString>& aRefused) {
    if (aRefused.contains(QStringLiteral("FWeight")) || aRefused.contains(QStringLiteral("FHeight"))) {
        aResults.BMI = 0;
        aResults.BMIDesc.clear();
        aResults.BMIColor.clear();
    }
    return aResults;
}

void TViewModelAsstEditor::Refused(const QString& aError) {
    // Reloaded() clears the flag, so recalculating on every edit does not repeat the same message
    // until the next load.
    if (aError.isEmpty() || FRefusalShown) return;
    FRefusalShown = true;
    emit CalcRefused(aError);
}

void TViewModelAsstEditor::PrintAsst(const AsstRecords::TPrintRequest& aRequest, AsstRecords::TPrintRead aRead) {
    AsstRecords::Print(Tasks(), PrintChannel, aRequest, std::move(aRead),
                       {[this](const QString& aText) { emit PrintFailed(aText); }, [this](bool aSent) { emit Emailed(aSent); },
                        [this](std::shared_ptr<TPrintedFile> aFile) {
                            // Stored before the signal goes out, so LastPrinted() already returns
                            // this file to the slots and the file outlives this callback.
                            FLastPrinted = aFile;
                            emit Printed(aFile->Path());
                        }});
}
