#include "Frame.GroupClasses.DailyClassesPresences.DashBoard.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Frame.DateBox.h"
#include "Frame.MemberSearch.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.GroupClasses.DailyClassesPresences.DashBoard.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TBookingsVM = TViewModelGroupClassesDailyClassesPresencesDashBoard;

TDashboardListLook BookingsLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Análise de Marcações");
    l.ExportTitle = QStringLiteral("Análise de Marcações");
    l.StretchField = QString();  // no column takes the width left
    l.FrozenColumns = 2;
    l.Selection = true;
    l.Sortable = true;
    l.ErrorsAsInfo = true;
    return l;
}

void BookingsByDescription(TFrameSmallSearchForPopup& aList, int aCurrent) {
    aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
}

void BookingsByEnum(TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByEnum, true, aCurrent, -9999997); }

}  // namespace

TFrameGroupClassesDailyClassesPresencesDashBoard::TFrameGroupClassesDailyClassesPresencesDashBoard(QWidget* aOwner,
                                                                                                   const TFrameFilterParams& aFrameFilterParams,
                                                                                                   TFrameShortcut aFrameShortcut,
                                                                                                   std::function<void(int)> aFrameShortcutCredits)
    : TDashboardMemberListFrame(aOwner, new TBookingsVM, BookingsLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TBookingsVM*>(ListViewModel())),
      FFrameFilterParamsGlobal(aFrameFilterParams) {
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClub"), TBookingsVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Modalidade"));
    AddPicker(QStringLiteral("FfrmSmallSearchClassXEnumBinding"), TBookingsVM::ClassX, QStringLiteral("TClassX"), QStringLiteral("Description"), true,
              &BookingsByDescription);
    AddFilterLabel(QStringLiteral("Professor"));
    AddPicker(QStringLiteral("FfrmSmallSearchTrainerEnumBinding"), TBookingsVM::Trainer, QStringLiteral("TTrainerView"), QStringLiteral("Name"), true,
              &BookingsByDescription);
    AddFilterLabel(QStringLiteral("Data da aula"));
    dteStartDate = NewDateBox(mtvFilter, QStringLiteral("dteStartDate"), QDate());
    dteEndDate = NewDateBox(mtvFilter, QStringLiteral("dteEndDate"), QDate());
    AddFilterPair(dteStartDate, dteEndDate);
    AddFilterLabel(QStringLiteral("Dia da semana"));
    AddPicker(QStringLiteral("FfrmSmallSearchDayOfWeekX"), TBookingsVM::DayOfWeekX, QStringLiteral("TDayOfWeekX"), QStringLiteral("Name"), false,
              &BookingsByEnum);
    AddFilterLabel(QStringLiteral("Hora da aula"));
    tmeStartTime = NewFilterTimeBox(QStringLiteral("tmeStartTime"));
    tmeEndTime = NewFilterTimeBox(QStringLiteral("tmeEndTime"));
    AddFilterPair(tmeStartTime, tmeEndTime);
    AddFilterLabel(QStringLiteral("Reservas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTicketType"), TBookingsVM::TicketType, QStringLiteral("TTicketType"), QStringLiteral("Description"), false,
              &BookingsByEnum);
    AddFilterLabel(QStringLiteral("Presenças"));
    AddPicker(QStringLiteral("FfrmSmallSearchEnrolledInClass"), TBookingsVM::EnrolledInClass, QStringLiteral("TEnrolledInClass"),
              QStringLiteral("Description"), false, &BookingsByEnum);
    AddFilterLabel(QStringLiteral("Cliente"));
    const TSearchBox member = AddSearchBox(QStringLiteral("EntityNameCode"), QStringLiteral("Nome ou código"));
    edtEntityNameCode = member.Edit;
    sebSearchEntity = member.Search;
    cebClearEntity = member.Clear;
    AddFilterLabel(QStringLiteral("Tipo de horário"));
    AddPicker(QStringLiteral("FfrmSmallSearchClassTpEnumBinding"), TBookingsVM::ClassTp, QStringLiteral("TClassTp"), QStringLiteral("Description"), true,
              &BookingsByDescription);
    lblClassDt = AddFilterLabel(QStringLiteral("Turma"));
    TFrameSearchWithButtonAndPopup* classDt =
        AddPicker(QStringLiteral("FfrmSmallSearchClassDt"), TBookingsVM::ClassDt, QStringLiteral("TClassDt"), QStringLiteral("Description"), true,
                  &BookingsByDescription);
    // Class groups not in use: no "Turma" filter at all.
    if (!TBookingsVM::ClassGroupOffered()) {
        lblClassDt->hide();
        classDt->hide();
    }

    // The member-selection layer with the program's member search.
    frmMemberSearch = AddMemberSearch(lytSelectClient, QStringLiteral("lytSelectClient"), QStringLiteral("SELECIONE UM CLIENTE"),
                                      QStringLiteral("TMemberView"), QStringLiteral("frmMemberSearch"),
                                      [this](const TDBObject* aMember) { MemberChosen(aMember); }, false, true);
    if (auto* close = lytSelectClient->findChild<QToolButton*>(QStringLiteral("lytSelectClientClose"))) {
        connect(close, &QToolButton::clicked, this, [this] {
            frmMemberSearch->SetFrameIsOpen(false);
            ClearEntity();
        });
    }
    connect(sebSearchEntity, &QToolButton::clicked, this, &TFrameGroupClassesDailyClassesPresencesDashBoard::SearchEntity);
    connect(edtEntityNameCode, &QLineEdit::returnPressed, this, &TFrameGroupClassesDailyClassesPresencesDashBoard::SearchEntity);
    connect(cebClearEntity, &QToolButton::clicked, this, &TFrameGroupClassesDailyClassesPresencesDashBoard::ClearEntity);

    // The code column in bold (a selected row's larger type is the grid's).
    grdData->SetRowStyle([](int, int aField, TGridCellStyle& aStyle) { aStyle.Bold = aField == TBookingsVM::pfCustomCod; });

    SetRecordPeriod(dteStartDate, dteEndDate, tmeStartTime, tmeEndTime);
    ShowRecord(FFrameFilterParamsGlobal);
    FApplyRecord = true;
    Start();
}

void TFrameGroupClassesDailyClassesPresencesDashBoard::RecordShown(const TFrameFilterParams& p) {
    edtEntityNameCode->setText(p.EntityId == DashboardList::kAll ? QString() : p.EntityName);
}

void TFrameGroupClassesDailyClassesPresencesDashBoard::RefreshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                                   bool aLoadFiltersByTFrameFilterParms) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    if (aLoadFiltersByTFrameFilterParms) {
        ShowRecord(aFrameFilterParams);
        FApplyRecord = true;
    }
    LoadData();
}

QString TFrameGroupClassesDailyClassesPresencesDashBoard::LoadRefusal() const {
    return DashboardHelpers::PeriodRefusal(TDateTime::FromDate(dteStartDate->date()), TDateTime::FromDate(dteEndDate->date()));
}

TDashboardListViewModel::TQuery TFrameGroupClassesDailyClassesPresencesDashBoard::Query() {
    const bool guestsRecord = FApplyRecord && FFrameFilterParamsGlobal.EntityId == TBookingsVM::kGuestId;
    FApplyRecord = false;
    TBookingsVM::TQueryArgs a;
    a.StartDate = TDateTime::FromDate(dteStartDate->date());
    a.EndDate = TDateTime::FromDate(dteEndDate->date());
    a.StartTime = TDateTime::FromTime(tmeStartTime->time());
    a.EndTime = TDateTime::FromTime(tmeEndTime->time());
    a.Flags = TBookingsVM::BookingFlags(FVM->BindingId(TBookingsVM::TicketType), guestsRecord);
    a.EntityId = FFrameFilterParamsGlobal.EntityId;
    return FVM->GetDailyClassesPresencesDashboard(a);
}

void TFrameGroupClassesDailyClassesPresencesDashBoard::AfterLoad() {
    if (grdData->HasDataRows()) grdData->SelectFirstRow();
}

void TFrameGroupClassesDailyClassesPresencesDashBoard::SearchEntity() {
    frmMemberSearch->RefreshFrame(edtEntityNameCode->text(), nullptr);
}

void TFrameGroupClassesDailyClassesPresencesDashBoard::MemberChosen(const TDBObject* aMember) {
    lytSelectClient->hide();
    lytSelectClient->lower();
    const auto* member = dynamic_cast<const TMemberView*>(aMember);
    if (!member || member->Id() <= 0) {
        ClearEntity();
        return;
    }
    FFrameFilterParamsGlobal.EntityId = int(member->Id());
    FFrameFilterParamsGlobal.EntityName = member->Name();
    edtEntityNameCode->setText(member->Name());
}

void TFrameGroupClassesDailyClassesPresencesDashBoard::ClearEntity() {
    FFrameFilterParamsGlobal.EntityId = DashboardList::kAll;
    FFrameFilterParamsGlobal.EntityName.clear();
    edtEntityNameCode->clear();
}

void TFrameGroupClassesDailyClassesPresencesDashBoard::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    // Only the code column links; a guest's empty link opens nothing.
    if (aField == QLatin1String("CustomCod")) OpenMemberLink(aSourceRow, aHref);
}

std::optional<TSendRecipient> TFrameGroupClassesDailyClassesPresencesDashBoard::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    return TBookingsVM::RecipientOf(aRow, aMailingType);
}
