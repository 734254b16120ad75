#include "Frame.AccReqAccesses.Details.Dashboard.h"
#include "Ui.PopupRule.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Header.h"
#include "Frame.MemberSearch.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"
#include "iView.Lookup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TAccVM = TViewModelAccReqAccessesDetailsDashboard;

TDashboardListLook AccReqLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Detalhe de Acessos");
    l.ExportTitle = QStringLiteral("Lista de Acessos");
    l.StretchField = QStringLiteral("ErrorDescription");
    l.Selection = true;
    l.Sortable = true;
    l.ErrorsAsInfo = true;
    l.ExportStartColumn = l.ExportGroupedStartColumn = 1;  // the ticks left out
    return l;
}

QDateEdit* AccReqDateBox(QWidget* aParent, const char* aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QTimeEdit* AccReqTimeBox(QWidget* aParent, const char* aName) {
    auto* t = new TTimeEdit(aParent);
    t->setObjectName(QString::fromLatin1(aName));
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

}  // namespace

TFrameAccReqAccessesDetailsDashboard::TFrameAccReqAccessesDetailsDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                                           TFrameShortcut aFrameShortcut,
                                                                           const TFrameFilterParams& aFrameFilterParams,
                                                                           std::function<void(int)> aFrameShortcutCredits)
    : TDashboardListFrame(aOwner, new TAccVM, AccReqLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TAccVM*>(ListViewModel())),
      FDestroyFrame(aDestroyFrame),
      FFrameFilterParamsGlobal(aFrameFilterParams) {
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    auto byEnum = [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); };
    auto byList = [](TFrameSmallSearchForPopup& aList, int aCurrent) {
        aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, -9999997);
    };
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TAccVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) {
                  aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company);
              });
    AddFilterLabel(QStringLiteral("Data"));
    dteBegin = AccReqDateBox(mtvFilter, "dteBegin");
    dteEnd = AccReqDateBox(mtvFilter, "dteEnd");
    auto* days = new QHBoxLayout();
    days->addWidget(dteBegin, 1);
    days->addWidget(dteEnd, 1);
    Filters()->addLayout(days);
    AddFilterLabel(QStringLiteral("Hora"));
    tmeBegin = AccReqTimeBox(mtvFilter, "tmeBegin");
    tmeEnd = AccReqTimeBox(mtvFilter, "tmeEnd");
    auto* hours = new QHBoxLayout();
    hours->addWidget(tmeBegin, 1);
    hours->addWidget(tmeEnd, 1);
    Filters()->addLayout(hours);
    AddFilterLabel(QStringLiteral("Dispositivo de entrada"));
    AddPicker(QStringLiteral("FfrmSmallSearchAccDevEnumBinding"), TAccVM::AccDev, QStringLiteral("TAccDev"), QStringLiteral("DeviceName"),
              true, byList);
    AddFilterLabel(QStringLiteral("Acessos"));
    AddPicker(QStringLiteral("FfrmSmallSearchAccReqMoveFilterEnumBinding"), TAccVM::AccReqMoveFilter, QStringLiteral("TAccReqMoveFilter"),
              QStringLiteral("Description"), false, byEnum);
    AddFilterLabel(QStringLiteral("Zona"));
    AddPicker(QStringLiteral("FfrmSmallSearchAccZoneEnumBinding"), TAccVM::AccZone, QStringLiteral("TAccZone"), QStringLiteral("Description"),
              true, byList);

    AddFilterLabel(QStringLiteral("Entidade"));
    auto* entity = new QHBoxLayout();
    edtEntity = new QLineEdit(mtvFilter);
    edtEntity->setObjectName(QStringLiteral("edtEntity"));
    edtEntity->setPlaceholderText(QStringLiteral("Nome ou código"));
    btnSearchEntity = SearchParts::SearchButton(mtvFilter, QStringLiteral("btnSearchEntity"));
    btnClearEntity = new QToolButton(mtvFilter);
    btnClearEntity->setObjectName(QStringLiteral("btnClearEntity"));
    btnClearEntity->setText(QStringLiteral("✕"));
    entity->addWidget(edtEntity, 1);
    entity->addWidget(btnSearchEntity);
    entity->addWidget(btnClearEntity);
    Filters()->addLayout(entity);
    AddFilterLabel(QStringLiteral("Tipo de entidade"));
    auto* typePicker = AddPicker(QStringLiteral("FfrmSmallSearchEntityTypeEnumBinding"), TAccVM::EntityType, QStringLiteral("TEntityTypeForAccess"),
                                 QStringLiteral("Description"), false, byEnum);
    Q_UNUSED(typePicker);
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTagsEnumBinding"), TAccVM::Tags, QStringLiteral("TTags"), QStringLiteral("Description"), false,
              byEnum);
    // The tag chips of the crm area, through the strip factory it installs.
    ffrmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    if (ffrmTagNames) {
        ffrmTagNames->TagWidget()->setObjectName(QStringLiteral("ffrmTagNames"));
        Filters()->addWidget(ffrmTagNames->TagWidget());
        ffrmTagNames->ShowTagNames(QString(), false, true);
    }

    // The visible columns, in two columns: the larger half down the left.
    AddFilterLabel(QStringLiteral("Colunas visíveis"));
    lytColumns = new QWidget(mtvFilter);
    lytColumns->setObjectName(QStringLiteral("lytColumns"));
    auto* grid = new QGridLayout(lytColumns);
    grid->setContentsMargins(0, 0, 0, 0);
    QList<TGridField> chosen;
    for (const TGridField& f : FVM->Rows()->Fields())
        if (f.Kind != TGridFieldKind::Check) chosen << f;
    const int left = int((chosen.size() + 1) / 2);
    for (int i = 0; i < chosen.size(); ++i) {
        auto* box = new QCheckBox(chosen[i].Label, lytColumns);
        box->setObjectName(QStringLiteral("chkColumn") + chosen[i].Name);
        box->setProperty("field", chosen[i].Name);
        box->setChecked(chosen[i].Visible);
        grid->addWidget(box, i < left ? i : i - left, i < left ? 0 : 1);
        FColumnChecks << box;
    }
    Filters()->addWidget(lytColumns);

    btnDistincAccessByDay = new QPushButton(QStringLiteral("Contabilizar entradas apenas em dias diferenciados"), mtvFilter);
    btnDistincAccessByDay->setObjectName(QStringLiteral("btnDistincAccessByDay"));
    btnDistincAccessByDay->setCheckable(true);
    const bool byDays = TSysVarSettingsVantor::GetInstance().AccessesForNumberOfDays();
    btnDistincAccessByDay->setVisible(byDays);
    btnDistincAccessByDay->setEnabled(byDays);
    Filters()->addWidget(btnDistincAccessByDay);

    // "Remover" first in the menu of the ticked rows.
    lbiDelete = new QPushButton(QStringLiteral("Remover"), pppSendMenu);
    lbiDelete->setObjectName(QStringLiteral("lbiDelete"));
    lbiDelete->setFlat(true);
    lbiDelete->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 12px;"));
    if (auto* menu = qobject_cast<QVBoxLayout*>(pppSendMenu->layout())) menu->insertWidget(0, lbiDelete);
    connect(lbiDelete, &QPushButton::clicked, this, &TFrameAccReqAccessesDetailsDashboard::DeleteClick);

    // The client-selection panel.
    gplClient = new QFrame(this);
    gplClient->setObjectName(QStringLiteral("gplClient"));
    gplClient->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(gplClient);
    panel->setContentsMargins(12, 8, 12, 8);
    auto* header = new QHBoxLayout();
    auto* caption = new QLabel(QStringLiteral("SELECIONE UM CLIENTE"), gplClient);
    QFont cf = caption->font();
    cf.setBold(true);
    caption->setFont(cf);
    header->addWidget(caption, 1);
    auto* close = new QToolButton(gplClient);
    close->setObjectName(QStringLiteral("gplClientClose"));
    close->setText(QStringLiteral("✕"));
    header->addWidget(close);
    PopupRule::FollowCloseButton(gplClient, close);
    panel->addLayout(header);
    ffrmMemberSearch = new TFrameMemberSearch(
        gplClient, nullptr, QStringLiteral("TMemberView"),
        [this](std::shared_ptr<TCustomView> aRecord) {
            if (aRecord && aRecord->Id() > 0) EntityChosen(aRecord->Id(), aRecord->Name());
            else CancelSearchEntity();
        },
        [this](const QString& aText) {
            if (aText.isEmpty()) ShowLayer(gplClient);
            else ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        },
        true, false);
    ffrmMemberSearch->setObjectName(QStringLiteral("ffrmMemberSearch"));
    ffrmMemberSearch->SetShowError([this](const QString& aTitle, const QString& aText) { ShowBaseErrorMessage(aText, aTitle); });
    panel->addWidget(ffrmMemberSearch, 1);
    gplClient->hide();
    connect(close, &QToolButton::clicked, this, [this] {
        gplClient->hide();
        CancelSearchEntity();
    });
    connect(btnSearchEntity, &QToolButton::clicked, this, &TFrameAccReqAccessesDetailsDashboard::SearchEntity);
    connect(edtEntity, &QLineEdit::returnPressed, this, &TFrameAccReqAccessesDetailsDashboard::SearchEntity);
    connect(btnClearEntity, &QToolButton::clicked, this, &TFrameAccReqAccessesDetailsDashboard::CancelSearchEntity);
    Start();
}

TFrameAccReqAccessesDetailsDashboard::~TFrameAccReqAccessesDetailsDashboard() = default;

void TFrameAccReqAccessesDetailsDashboard::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    FApplyParams = true;
    LoadData();
}

void TFrameAccReqAccessesDetailsDashboard::SearchObject(TSearchedObject& aObject) {
    // Devices and zones are records of their own; the kit takes the rest.
    auto pick = [this](const QString& aBinding, int aId, const QString& aText) {
        TFrameSearchWithButtonAndPopup* p = Picker(aBinding);
        if (!p || !p->IsSearching()) return false;
        FVM->SetBinding(aBinding, aId, aText);
        p->btnObjctId->setText(FVM->BindingText(aBinding));
        p->EndSearch();
        return true;
    };
    if (const auto* device = dynamic_cast<const TAccDev*>(aObject.Object)) {
        if (pick(TAccVM::AccDev, int(device->Id()), device->DeviceName())) return;
    }
    if (const auto* zone = dynamic_cast<const TAccZone*>(aObject.Object)) {
        if (pick(TAccVM::AccZone, int(zone->Id()), zone->Description())) return;
    }
    TDashboardListFrame::SearchObject(aObject);
}

void TFrameAccReqAccessesDetailsDashboard::ApplyParams(const TFrameFilterParams& p) {
    dteBegin->setDate(p.StartDate.Date());
    dteEnd->setDate(p.EndDate.Date());
    tmeBegin->setTime(p.StartTime.IsZero() ? QTime(0, 0) : p.StartTime.Time());
    tmeEnd->setTime(p.EndTime.IsZero() ? QTime(23, 59, 59) : p.EndTime.Time());
    FVM->SetEntityFilter(p.EntityId);
    edtEntity->setText(p.EntityId == DashboardList::kAll ? QString() : p.EntityName);
    FVM->SetClubEnumBinding1(p.ClubId, p.ClubName);
    FVM->SetAccZoneEnumBinding1(p.AccZoneId, p.AccZoneDesc);
    FVM->SetAccDevEnumBinding1(p.AccDevId, p.AccDevDesc);
    FVM->SetEntityTypeEnumBinding1(p.EntityTypeEnum, p.EntityTypeEnumDesc);
    FVM->SetAccReqMoveFilterEnumBinding1(p.AccReqMoveFilter, p.AccReqMoveFilterDescription);
    btnDistincAccessByDay->setChecked(p.DistincAccessByDay);
    ShowBindings();
}

// The record takes what the drawer shows.
void TFrameAccReqAccessesDetailsDashboard::ReadParams() {
    TFrameFilterParams& p = FFrameFilterParamsGlobal;
    p.ClubId = FVM->GetClubEnumBinding();
    p.ClubName = FVM->BindingText(TAccVM::Club);
    p.AccDevId = FVM->GetAccDevEnumBinding();
    p.AccDevDesc = FVM->BindingText(TAccVM::AccDev);
    p.AccZoneId = FVM->GetAccZoneEnumBinding();
    p.AccZoneDesc = FVM->BindingText(TAccVM::AccZone);
    p.AccReqMoveFilter = FVM->GetAccReqMoveFilterEnumBinding();
    p.AccReqMoveFilterDescription = FVM->BindingText(TAccVM::AccReqMoveFilter);
    p.EntityTypeEnum = FVM->GetEntityTypeEnumBinding();
    p.EntityTypeEnumDesc = FVM->BindingText(TAccVM::EntityType);
    p.StartDate = TDateTime::FromDate(dteBegin->date());
    p.EndDate = TDateTime::FromDate(dteEnd->date());
    p.StartTime = TDateTime::FromTime(tmeBegin->time());
    p.EndTime = TDateTime::FromTime(tmeEnd->time());
    p.DistincAccessByDay = btnDistincAccessByDay->isEnabled() && btnDistincAccessByDay->isChecked();
    // Only a member narrows by person.
    if (p.EntityTypeEnum != 0) FVM->SetEntityFilter(DashboardList::kAll);
    p.EntityId = int(FVM->EntityFilter());
    p.EntityName = edtEntity->text();
}

void TFrameAccReqAccessesDetailsDashboard::BeforeLoad() {
    if (FApplyParams) ApplyParams(FFrameFilterParamsGlobal);
    FApplyParams = false;
    for (QCheckBox* box : std::as_const(FColumnChecks)) FVM->Rows()->SetFieldVisible(box->property("field").toString(), box->isChecked());
    grdData->ApplyFieldSizes();
    ReadParams();
}

TDashboardListViewModel::TQuery TFrameAccReqAccessesDetailsDashboard::Query() {
    const TFrameFilterParams& p = FFrameFilterParamsGlobal;
    const QString refusal = TAccVM::PeriodRefusal(p.StartDate.DatePart().AddMs(p.StartTime.MsOfDay()), p.EndDate.DatePart().AddMs(p.EndTime.MsOfDay()));
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return {};
    }
    TAccReqQuery q;
    q.ClubId = p.ClubId;
    q.AccZoneId = p.AccZoneId;
    q.AccDevId = p.AccDevId;
    q.EntityId = p.EntityId;
    q.BeginDate = p.StartDate;
    q.StartTime = p.StartTime;
    q.EndDate = p.EndDate;
    q.EndTime = p.EndTime;
    q.AccReqMoveFilter = p.AccReqMoveFilter;
    q.EntityType = p.EntityTypeEnum;
    q.TagNames = ffrmTagNames ? ffrmTagNames->TagNames() : QString();
    q.TagOperator = 1;
    q.TagExclude = FVM->GetTagsEnumBindingBoolean();
    q.EntityFilterText = edtEntity->text();
    q.DistincAccessByDay = p.DistincAccessByDay;
    return TAccVM::SearchAccReq(q);
}

void TFrameAccReqAccessesDetailsDashboard::SearchEntity() {
    // The member search serves members only.
    if (FVM->GetEntityTypeEnumBinding() != 0) return;
    ffrmMemberSearch->RefreshFrame(edtEntity->text(), &FVM->SearchColumnFilter());
}

void TFrameAccReqAccessesDetailsDashboard::EntityChosen(qint64 aId, const QString& aName) {
    gplClient->hide();
    FVM->SetEntityFilter(aId);
    edtEntity->setText(aName);
}

void TFrameAccReqAccessesDetailsDashboard::CancelSearchEntity() {
    FVM->SetEntityFilter(DashboardList::kAll);
    edtEntity->clear();
}

void TFrameAccReqAccessesDetailsDashboard::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    Q_UNUSED(aHref);
    if (aField != QLatin1String("CustomCod") || !grdData->HasDataRows() || !FFrameShortcut) return;
    grdData->SelectSourceRow(aSourceRow);
    if (TMember* member = FVM->MemberOfRow(aSourceRow)) FFrameShortcut(member);
}

QList<TSendRecipient> TFrameAccReqAccessesDetailsDashboard::RecipientsOf(int aMailingType) const { return FVM->Recipients(aMailingType); }

void TFrameAccReqAccessesDetailsDashboard::DeleteClick() {
    pppSendMenu->hide();
    const QString refusal = FVM->DeleteRefusal();
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (!grdData->HasDataRows()) return;
    grdData->setEnabled(false);
    grdData->SelectSourceRow(FVM->GetFirstSelectedIndex());
    const qint64 id = FVM->DeleteCandidate();
    QPointer<TFrameAccReqAccessesDetailsDashboard> self(this);
    TFrameMyDialog* d = ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover movimento?"),
        QStringLiteral("Quer mesmo remover o movimento selecionado?\nAtenção! Esta operação é irreversível."),
        QStringLiteral("Sim, remover linha"), QStringLiteral("Não, voltar à lista"),
        [self, id] {
            if (self) self->ConfirmDelete(id);
        },
        [self] {
            if (self) self->grdData->setEnabled(self->grdData->HasDataRows());
        },
        160);
    if (!d) return;
    d->setObjectName(QStringLiteral("frmDeleteAccReq"));
    // Closed without an answer: the list as it was.
    connect(d->btnClose, &QToolButton::clicked, this, [this] { grdData->setEnabled(grdData->HasDataRows()); });
}

void TFrameAccReqAccessesDetailsDashboard::ConfirmDelete(qint64 aId) {
    rcBackground->setEnabled(false);
    StartCursor();
    QPointer<TFrameAccReqAccessesDetailsDashboard> self(this);
    FVM->Delete(aId, [self](bool aSuccess, const QString& aMessage) {
        if (!self) return;
        self->rcBackground->setEnabled(true);
        self->StopCursor();
        if (aSuccess) {
            self->ShowBaseInfoMessage(QStringLiteral("Registo eliminado com sucesso."));
            self->LoadData();
            return;
        }
        self->ShowBaseInfoMessage(aMessage);
        self->grdData->setEnabled(self->grdData->HasDataRows());
    });
}
