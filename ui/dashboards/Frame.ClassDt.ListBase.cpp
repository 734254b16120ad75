/*
 * Fills the filter drawer of the class-group lists one control at a time. A derived frame calls
 * AddClassDtPicker in the order the filters should appear, then AddEnabledBox; a call appends the
 * caption and picker, or the box, below what is already there. The picked records live in the view
 * model under the binding names, which is how the studio list can follow the chosen club. The box
 * has no binding: the derived frame reads chkEnabled itself.
 */
#include "Frame.ClassDt.ListBase.h"

#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.VarSettingsVantor.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// Shared by the pickers whose list depends on no other choice: -9999997 goes where the club list
// passes the company and the studio list passes the club.
void ClassDtByDescription(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
}

}  // namespace

void TFrameClassDtListBase::AddClassDtPicker(TPicker aPicker) {
    switch (aPicker) {
    case TPicker::Club: {
        // Read once, when the picker is made, and captured by value: a later change of this
        // setting does not reach the club list.
        const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
        AddFilterLabel(QStringLiteral("Clube"));
        AddPicker(QStringLiteral("ffrmSmallSearchClub"), Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
                  [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
        break;
    }
    case TPicker::ClassX:
        AddFilterLabel(QStringLiteral("Modalidade"));
        AddPicker(QStringLiteral("FfrmSmallSearchClassX"), ClassX, QStringLiteral("TClassX"), QStringLiteral("Description"), true, &ClassDtByDescription);
        break;
    case TPicker::Trainer:
        AddFilterLabel(QStringLiteral("Professor"));
        AddPicker(QStringLiteral("FfrmSmallSearchTrainer"), Trainer, QStringLiteral("TTrainerView"), QStringLiteral("Name"), true,
                  &ClassDtByDescription);
        break;
    case TPicker::Season:
        AddFilterLabel(QStringLiteral("Época"));
        AddPicker(QStringLiteral("ffrmSmallSearchSeason"), Season, QStringLiteral("TSeason"), QStringLiteral("Description"), true,
                  &ClassDtByDescription);
        break;
    case TPicker::Studio:
        AddFilterLabel(QStringLiteral("Espaço"));
        // The studios of the club chosen above.
        AddPicker(QStringLiteral("ffrmSmallSearchStudio"), Studio, QStringLiteral("TStudio"), QStringLiteral("Description"), true,
                  [this](TFrameSmallSearchForPopup& aList, int aCurrent) {
                      // The club is read each time the list is filled. Captured when the picker is
                      // made, it would stay the first club.
                      aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, ListViewModel()->BindingId(Club));
                  });
        break;
    case TPicker::Weekday:
        AddFilterLabel(QStringLiteral("Dia da semana"));
        // "Todos os dias" (0) first.
        AddPicker(
            QStringLiteral("ffrmSmallSearchWeekday"), DayOfWeekX, QStringLiteral("TDayOfWeekX"), QStringLiteral("Description"), true,
            [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrame(TSmallSearchType::ByEnum, true, -9999997, -9999997); },
            QString(), QStringLiteral("Todos os dias"), 0);
        break;
    case TPicker::ClassDt:
        AddFilterLabel(QStringLiteral("Turma"));
        AddPicker(QStringLiteral("ffrmSmallSearchClassDt"), ClassDt, QStringLiteral("TClassDt"), QStringLiteral("Description"), true,
                  &ClassDtByDescription);
        break;
    }
}

// chkEnabled is null until this has run, so a frame whose query reads it must call this before its
// first load.
void TFrameClassDtListBase::AddEnabledBox() {
    chkEnabled = new QCheckBox(QStringLiteral("Horários ativos"), mtvFilter);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    chkEnabled->setChecked(true);
    Filters()->addWidget(chkEnabled);
}

