/*
 * Implements two NPS lists: the single survey answers and the score per staff member. Each
 * constructor creates its view model inside the base-class call, binds the opening record, builds
 * the filter controls and ends with Start. Query then collects the filter values for a load, and
 * LinkClicked turns a clicked cell into a call of the shortcut given by the owner. The answers
 * list can also send the survey again, from a menu entry through a confirmation to the view model.
 * The staff list stores the record of its last load, so that an opened row matches the figures on
 * screen.
 */
#include "Frame.DashboardCenter.NPS.Lists.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Dashboard.NPS.Rules.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TagNames.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.NPSDetailsSurveyResp.h"
#include "ViewModel.DashboardCenter.NPSResumeByStaff.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared filler for the level and tag pickers, which both pass its address to AddPicker; the
// current value goes on to RefreshFrame unchanged.
void NpsListByEnum(TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); }

}  // namespace

// ---------------------------------------------------------------- the answers

TFrameDashboardCenterNPSDetailsSurveyResp::TFrameDashboardCenterNPSDetailsSurveyResp(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                                     TFrameShortcut aFrameShortcut,
                                                                                     std::function<void(int)> aFrameShortcutCredits)
    : TDashboardGroupedDetailFrame(aOwner, new TViewModelDashboardCenterNPSDetailsSurveyResp,
                                   DashboardList::GroupedDetailLook(QStringLiteral("Detalhe NPS"), QStringLiteral("Detalhe NPS"), QStringLiteral("FeedBack")),
                                   std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TViewModelDashboardCenterNPSDetailsSurveyResp*>(ListViewModel())) {
    using TVM = TViewModelDashboardCenterNPSDetailsSurveyResp;
    // Runs before any picker is added; the grouping it returns is needed further down by
    // AddGroupBox.
    const QString group = FVM->ApplyOpeningRecord(aFrameFilterParams);
    SetRecipientOf(&TVM::RecipientOf);
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClub"), TVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true, &DashboardList::CompanyClubs);
    // "Data": the last twelve months without the record's period.
    const QDate today = TDateTime::Today().Date();
    // addMonths keeps to a valid day: opened on 29 February, the default period starts on 28
    // February of the year before.
    AddPeriod(aFrameFilterParams, today.addMonths(-12), today);
    AddFilterLabel(QStringLiteral("Staff"));
    // The current value is ignored here. The list mixes entity types 4, 5 and 6, which is why
    // BindPicked passes the type on along with the id.
    AddPicker(QStringLiteral("FfrmSmallSearchStaff"), TVM::Staff, QStringLiteral("TEntityView"), QStringLiteral("Name"), true,
              [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrameForEntity({4, 5, 6}, -9999997, -9999997, true); });
    AddFilterLabel(QStringLiteral("Nível de satisfação"));
    AddPicker(QStringLiteral("FfrmSmallSearchNPSLevel"), TVM::NPSLevel, QStringLiteral("TNPSLevel"), QStringLiteral("Description"), true,
              &NpsListByEnum);
    // A grouping outside 0 to 4 selects nothing and loads as "Não agrupar".
    cmbColGroup = AddGroupBox(QStringLiteral("cmbColGroup"), FVM->GroupEntries(), group, false);
    AddVisibleColumns();
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTags"), TVM::Tags, QStringLiteral("TTags"), QStringLiteral("Description"), false, &NpsListByEnum);
    frmTagNames = new TFrameTagNames(mtvFilter, nullptr, this, QStringLiteral("TTag"), false);
    frmTagNames->setObjectName(QStringLiteral("frmTagNames"));
    frmTagNames->Refresh(aFrameFilterParams.TagNames, false, true);
    Filters()->addWidget(frmTagNames);

    // The fifth action: the survey again, through the member app.
    lbiSendNPS = new QPushButton(QStringLiteral("Enviar NPS (APP)"), pppSendMenu);
    lbiSendNPS->setObjectName(QStringLiteral("lbiSendNPS"));
    lbiSendNPS->setFlat(true);
    lbiSendNPS->setCursor(Qt::PointingHandCursor);
    lbiSendNPS->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 12px; } QPushButton:hover { font-weight: bold; }"));
    // The menu comes from the base class, and its layout has to be a QVBoxLayout for this
    // static_cast to be valid. adjustSize afterwards lets the popup grow by the new entry.
    static_cast<QVBoxLayout*>(pppSendMenu->layout())->addWidget(lbiSendNPS);
    pppSendMenu->adjustSize();
    connect(lbiSendNPS, &QPushButton::clicked, this, &TFrameDashboardCenterNPSDetailsSurveyResp::lbiSendNPSClick);
    // Has to come last: Query dereferences frmTagNames, so a load needs the controls built above.
    // From inside the base constructor, virtual calls would not reach the overrides of this class.
    Start();
}

// The built-in address is the default of the lookup and also replaces a blank setting: a value of
// three spaces trims to an empty string and selects the fallback.
QString TFrameDashboardCenterNPSDetailsSurveyResp::NPSHelpAddress() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString fallback = QStringLiteral("https://ajuda.vantor.pt/enviar-questionario-nps");
    const QString address = settings.GetValue(settings.ModuleSection(), QStringLiteral("NPSHelpURL"), fallback).trimmed();
    return address.isEmpty() ? fallback : address;
}

// Sends nothing by itself: only the confirming button leads to btnConfirmSendNPSClick, while the
// other callback is left empty.
void TFrameDashboardCenterNPSDetailsSurveyResp::lbiSendNPSClick() {
    pppSendMenu->hide();
    TFrameMyDialog* dialog = ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar questionário NPS (APP)"),
                                          QStringLiteral("Enviar questionário NPS, via app, para clientes selecionados?"),
                                          QStringLiteral("Sim, enviar questionário"), QStringLiteral("Não, voltar ao formulário"),
                                          [this] { btnConfirmSendNPSClick(); }, {}, 160);
    dialog->setObjectName(QStringLiteral("ffrmSendNPSMyDialog"));
    // Replaces the plain question with one that carries a help link. The address comes from a
    // setting and is escaped, since a quote in it would otherwise end the href attribute early.
    dialog->htmlMessageInfo->setText(QStringLiteral("<br>Enviar questionário NPS, via app, para clientes selecionados? <b><a href=\"%1\">Como "
                                                    "funciona?</a></b>")
                                         .arg(NPSHelpAddress().toHtmlEscaped()));
    dialog->ShowHtmlMessage(true);
}

void TFrameDashboardCenterNPSDetailsSurveyResp::btnConfirmSendNPSClick() {
    // Drops a second confirmation while a request is still running, so the selected members do not
    // get the survey twice.
    if (FSending) return;
    FSending = true;
    rcBackground->setEnabled(false);
    StartCursor();
    // The callback undoes the flag, the cursor and the disabled background whatever the outcome.
    // Leaving one out would block later sends, keep the cursor busy or lock the frame.
    FVM->SendNPS([this](bool aSuccess, const QString& aMessage, bool aFailed) {
        FSending = false;
        StopCursor();
        rcBackground->setEnabled(true);
        UpdateEffects(rcBackground);
        // aFailed and aSuccess are separate: a failed request shows its message as an error, while
        // a completed one is reported as information even when aSuccess is false, worded by
        // SendAnswerText.
        if (aFailed) ShowBaseErrorMessage(aMessage);
        else ShowBaseInfoMessage(TViewModelDashboardCenterNPSDetailsSurveyResp::SendAnswerText(aSuccess, aMessage));
    });
}

void TFrameDashboardCenterNPSDetailsSurveyResp::GroupChosen(const QString& aField) {
    FVM->ConfigGroup(TViewModelDashboardCenterNPSDetailsSurveyResp::GetGroupByName(aField));
}

TDashboardListViewModel::TQuery TFrameDashboardCenterNPSDetailsSurveyResp::Query() {
    return FVM->GetNPSSurveyResp(BeginDay(), EndDay(), frmTagNames->GetTagNames(), LoadGroup());
}

// Returns false for a pick it did not handle, which covers the bindings other than Staff and an
// object that is not a TEntityView; the filter is then left untouched.
bool TFrameDashboardCenterNPSDetailsSurveyResp::BindPicked(const QString& aBinding, TSearchedObject& aObject) {
    if (aBinding != TViewModelDashboardCenterNPSDetailsSurveyResp::Staff) return false;
    const auto* person = dynamic_cast<const TEntityView*>(aObject.Object);
    if (!person) return false;
    // "Todos" of the list has no type.
    const int type = person->Id() == DashboardList::kAll ? DashboardList::kNone : person->EntityTypeId();
    FVM->SetEntityViewFilter(int(person->Id()), type, person->Name());
    return true;
}

void TFrameDashboardCenterNPSDetailsSurveyResp::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField != QLatin1String("CustomCod") || !grdData->HasDataRows() || !FFrameShortcut) return;
    // A link that yields no positive member number is dropped before the row is selected, so it
    // changes nothing on screen.
    const qint64 member = TViewModelDashboardCenterNPSDetailsSurveyResp::MemberOfLink(aHref);
    if (member <= 0) return;
    grdData->SelectSourceRow(aSourceRow);
    FFrameShortcut(FVM->GetMemberForOpen(member));
}

// ---------------------------------------------------------------- by staff

TFrameDashboardCenterNPSResumeByStaff::TFrameDashboardCenterNPSResumeByStaff(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                             TShortcutReportDetail aShortcutReportDetail)
    : TDashboardPeriodListFrame(aOwner, new TViewModelDashboardCenterNPSResumeByStaff, [] {
          // The base class needs the finished look before any member of this class exists, so a
          // lambda builds it and is called on the spot.
          TDashboardListLook l;
          l.Title = l.ExportTitle = QStringLiteral("Resumo NPS");
          l.StretchField = QStringLiteral("SalemanNameCalc");
          l.ErrorsAsInfo = true;
          return l;
      }(), {}, {}),
      FVM(static_cast<TViewModelDashboardCenterNPSResumeByStaff*>(ListViewModel())), FFrameFilterParamsGlobal(aFrameFilterParams),
      FShortcutReportDetail(std::move(aShortcutReportDetail)) {
    using TVM = TViewModelDashboardCenterNPSResumeByStaff;
    FVM->SetClubEnumBinding(aFrameFilterParams.ClubId, aFrameFilterParams.ClubName);
    FVM->SetTagsEnumBinding(aFrameFilterParams.TagExclude);
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClub"), TVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true, &DashboardList::CompanyClubs);
    // "Data": the last twelve months without the record's period.
    const QDate today = TDateTime::Today().Date();
    AddPeriod(aFrameFilterParams, today.addMonths(-12), today);
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTags"), TVM::Tags, QStringLiteral("TTags"), QStringLiteral("Description"), false, &NpsListByEnum);
    frmTagNames = new TFrameTagNames(mtvFilter, nullptr, this, QStringLiteral("TTag"), false);
    frmTagNames->setObjectName(QStringLiteral("frmTagNames"));
    frmTagNames->Refresh(aFrameFilterParams.TagNames, false, true);
    Filters()->addWidget(frmTagNames);
    Start();
}

// Besides starting the load, this overwrites the stored record with the current filter values.
// Fields not assigned here, such as EntityTypeEnum, keep what the opening record gave them.
TDashboardListViewModel::TQuery TFrameDashboardCenterNPSResumeByStaff::Query() {
    // The record of this load: what a code hands over, whole.
    FFrameFilterParamsGlobal.StartDate = BeginDay();
    // Adds a day less one millisecond, so an EndDay at midnight becomes 23:59:59.999 of the same
    // day. LoadData below still gets the plain EndDay.
    FFrameFilterParamsGlobal.EndDate = EndDay().AddMs(TDateTime::MsPerDay - 1);
    FFrameFilterParamsGlobal.ClubId = FVM->GetClubIdEnumBinding();
    FFrameFilterParamsGlobal.ClubName = FVM->GetClubNameEnumBinding();
    FFrameFilterParamsGlobal.TagNames = frmTagNames->GetTagNames();
    FFrameFilterParamsGlobal.TagOperator = 1;
    FFrameFilterParamsGlobal.TagExclude = FVM->GetTagsIdEnumBinding();
    return FVM->LoadData(BeginDay(), EndDay(), frmTagNames->GetTagNames(), FFrameFilterParamsGlobal.EntityTypeEnum);
}

void TFrameDashboardCenterNPSResumeByStaff::LinkClicked(int aSourceRow, const QString& aField, const QString&) {
    if (aField != QLatin1String("IdLink") || !FShortcutReportDetail || !grdData->HasDataRows()) return;
    const TNPSStaff* row = FVM->Row(aSourceRow);
    if (!row) return;
    grdData->SelectSourceRow(aSourceRow);
    // Builds on the record of the last load and not on the filter controls, which may have changed
    // since, so the opened answers belong to the figures in the row. The row alone identifies the
    // staff member; the href is not read.
    FShortcutReportDetail(NPSRules::StaffAnswersRecord(FFrameFilterParamsGlobal, FVM->EntityTypeId(), *row));
}
