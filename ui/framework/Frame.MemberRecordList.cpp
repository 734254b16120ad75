#include "Frame.MemberRecordList.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.DateBox.h"
#include "Frame.Header.h"
#include "Frame.MyDialog.h"
#include "Frame.PageNavigation.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.ColorDot.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "iView.Lookup.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using TMrlMode = MemberRecordList::TFilterMode;

namespace {

bool MrlIsEmpty(const QDateEdit* d) { return d->date() == d->minimumDate(); }

TDateTime MrlDateOf(const QDateEdit* d, bool aEndOfDay) {
    if (MrlIsEmpty(d)) return {};
    const TDateTime day = TDateTime::FromDate(d->date());
    return aEndOfDay ? day.AddMs(TDateTime::MsPerDay - 1000) : day;
}

}  // namespace

TMemberRecordListLook TMemberRecordListLook::Plans(TMemberRecordStaff aStaff) {
    TMemberRecordListLook l = Assessments(QString(), aStaff);
    l.DueRadio = QStringLiteral("Planos com data de fim entre");
    l.InsertRadio = QStringLiteral("Planos com data de inserção entre");
    l.StateRadio = QStringLiteral("Estado do plano");
    l.DeleteItem = QStringLiteral("Eliminar plano");
    l.DeleteTitle = QStringLiteral("Remover plano?");
    l.DeleteText = QStringLiteral("Quer mesmo remover o plano?\r\nAtenção: esta operação é irreversível.");
    l.DeleteYes = QStringLiteral("Sim, remover plano");
    l.DeleteNo = QStringLiteral("Não, manter a plano");
    return l;
}

TMemberRecordListLook TMemberRecordListLook::Assessments(const QString& aKind, TMemberRecordStaff aStaff) {
    TMemberRecordListLook l;
    if (aStaff == TMemberRecordStaff::Nutritionist) {
        l.StaffLabel = QStringLiteral("Nutricionista");
        l.StaffClass = QStringLiteral("TNutrioView");
        l.StaffAfterMember = true;
        l.StaffIsNutritionist = true;
    } else {
        l.StaffLabel = QStringLiteral("Professor");
        l.StaffClass = QStringLiteral("TTrainerView");
    }
    l.DueRadio = QStringLiteral("Próximas avaliações entre");
    l.InsertRadio = QStringLiteral("Avaliações inseridas entre");
    l.StateRadio = QStringLiteral("Estado da avaliação");
    l.DeleteItem = QStringLiteral("Eliminar avaliação");
    l.DeleteTitle = QStringLiteral("Remover avaliação?");
    l.DeleteText = QStringLiteral("Quer mesmo remover a avaliação %1?\r\nAtenção: esta operação é irreversível.").arg(aKind);
    l.DeleteYes = QStringLiteral("Sim, remover avaliação");
    l.DeleteNo = QStringLiteral("Não, manter a avaliação");
    return l;
}

void TMemberRecordListLook::SetPictures(const QStringList& aPictures) {
    static const QColor colours[] = {QColor(0x9E, 0x9E, 0x9E), QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0xFB, 0x8C, 0x00)};
    Pictures.clear();
    for (int i = 0; i < aPictures.size() && i < 4; ++i) Pictures.append({aPictures.at(i), colours[i]});
}

TFrameMemberRecordList::TFrameMemberRecordList(QWidget* aOwner, TViewModelMemberRecordList* aViewModel, TMemberRecordListLook aLook,
                                               iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut)
    : TfrFrame(aOwner),
      FVM(aViewModel),
      FLook(std::move(aLook)),
      FFrameShortcut(std::move(aFrameShortcut)),
      FDestroyFrame(aDestroyFrame) {
    FVM->setParent(this);
    // The pictures of the states: a round mark in the state's colour.
    for (const auto& m : FLook.Pictures) GridStateMark(m.second, m.first);
    WatchTasks(&FVM->Tasks());
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    lblTitle = new QLabel(FVM->LoadingTitle(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = lblTitle->font();
    tf.setPixelSize(17);
    tf.setBold(true);
    lblTitle->setFont(tf);
    TAppStyle::SetTextColor(lblTitle, menuSide);
    auto* top = new QHBoxLayout();
    top->addWidget(lblTitle, 1);
    btnSelected = new QPushButton(MemberRecordList::SelectedText(0), this);
    btnSelected->setObjectName(QStringLiteral("btnSelected"));
    btnSelected->setEnabled(false);
    btnExport = new QPushButton(QStringLiteral("Exportar"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnSelected);
    top->addWidget(btnExport);
    top->addWidget(btnFilter);
    grid->addLayout(top, 0, 0, 1, 3);

    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVM->Model());
    grdData->SetStretchField(QStringLiteral("MemberName"));
    grdData->setEnabled(false);
    grid->addWidget(grdData, 1, 0, 1, 3);
    grid->setRowStretch(1, 1);

    frmPageNavigation = new TFramePageNavigation(this, [this] { LoadData(); }, 50, 1);
    frmPageNavigation->setObjectName(QStringLiteral("frmPageNavigation"));
    grid->addWidget(frmPageNavigation, 2, 0, 1, 3);

    // The "more" menu under the selection button.
    auto* more = new QFrame(this);
    pppMore = more;
    pppMore->setObjectName(QStringLiteral("pppMore"));
    pppMore->setAutoFillBackground(true);
    more->setFrameShape(QFrame::StyledPanel);
    auto* moreLayout = new QVBoxLayout(pppMore);
    moreLayout->setContentsMargins(4, 4, 4, 4);
    btnDelete = new QPushButton(FLook.DeleteItem, pppMore);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    moreLayout->addWidget(btnDelete);
    pppMore->hide();

    BuildFilter();
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);

    connect(btnFilter, &QPushButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(btnExport, &QPushButton::clicked, this, &TFrameMemberRecordList::ExportClick);
    connect(btnSelected, &QPushButton::clicked, this, [this] {
        if (pppMore->isVisible()) {
            pppMore->hide();
            return;
        }
        pppMore->adjustSize();
        pppMore->move(btnSelected->mapTo(this, QPoint(0, btnSelected->height())));
        PopupRule::Follow(pppMore, btnSelected);
        pppMore->show();
        pppMore->raise();
    });
    connect(btnDelete, &QPushButton::clicked, this, &TFrameMemberRecordList::DeleteClick);
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameMemberRecordList::ShowSelectedCount);
    connect(grdData, &TDataGrid::LinkClicked, this,
            [this](int aSourceRow, const QString& aField, const QString&) {
                if (aField == QLatin1String("IdLink")) LinkClick(aSourceRow);
            });
    // A double click or Enter on a row opens it, as its link does.
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
}

TFrameMemberRecordList::~TFrameMemberRecordList() = default;

void TFrameMemberRecordList::BuildFilter() {
    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = mtvFilter->Filters();
    auto label = [&](const QString& aText) { f->addWidget(new QLabel(aText, mtvFilter)); };
    auto picker = [&](const char* aName, TFrameSmallSearchForPopup* aList) {
        auto* p = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
        p->setObjectName(QString::fromLatin1(aName));
        p->ffrmObjectSearch = aList;
        p->Init();
        f->addWidget(p);
        return p;
    };
    label(QStringLiteral("Clube"));
    ffrmSmallSearchClub = new TClubPicker(mtvFilter, this);
    ffrmSmallSearchClub->setObjectName(QStringLiteral("ffrmSmallSearchClub"));
    f->addWidget(ffrmSmallSearchClub);
    ffrmSmallSearchClub->OpenRequested = [this] {
        ffrmSmallSearchClub->OpenSearch(FVM->Club().Id, TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    ffrmSmallSearchClub->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) FVM->SetClub(c->Id(), c->Name());
        else FVM->SetClub(MemberRecordList::kAll, QStringLiteral("Todos"));
        ShowFilters();
    };

    auto staff = [&] {
        label(FLook.StaffLabel);
        FStaffList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true,
                                                   QStringLiteral("Todos"), MemberRecordList::kAll);
        FStaffList->SetClassName(FLook.StaffClass);
        ffrmSmallSearchStaff = picker("ffrmSmallSearchStaff", FStaffList);
        const bool free = FVM->CanChangeStaff();
        ffrmSmallSearchStaff->setEnabled(free);
        if (free)
            connect(ffrmSmallSearchStaff->btnObjctId, &QAbstractButton::clicked, this, [this] {
                ffrmSmallSearchStaff->StartSearch();
                FStaffList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->Staff().Id, -9999997);
            });
    };
    auto member = [&] {
        label(FLook.MemberLabel);
        edtMember = new QLineEdit(mtvFilter);
        edtMember->setObjectName(QStringLiteral("edtMember"));
        edtMember->setPlaceholderText(QStringLiteral("código,  nome"));
        edtMember->setClearButtonEnabled(true);
        f->addWidget(edtMember);
    };
    if (FLook.StaffAfterMember) {
        member();
        staff();
    } else {
        staff();
        member();
    }

    auto* modes = new QButtonGroup(this);
    rdbDueDate = new QRadioButton(FLook.DueRadio, mtvFilter);
    rdbDueDate->setObjectName(QStringLiteral("rdbDueDate"));
    dteDueBegin = NewBlankableDateBox(mtvFilter, QStringLiteral("dteDueBegin"));
    dteDueEnd = NewBlankableDateBox(mtvFilter, QStringLiteral("dteDueEnd"));
    rdbInsertDate = new QRadioButton(FLook.InsertRadio, mtvFilter);
    rdbInsertDate->setObjectName(QStringLiteral("rdbInsertDate"));
    dteInsertBegin = NewBlankableDateBox(mtvFilter, QStringLiteral("dteInsertBegin"));
    dteInsertEnd = NewBlankableDateBox(mtvFilter, QStringLiteral("dteInsertEnd"));
    rdbState = new QRadioButton(FLook.StateRadio, mtvFilter);
    rdbState->setObjectName(QStringLiteral("rdbState"));
    for (QRadioButton* r : {rdbDueDate, rdbInsertDate, rdbState}) modes->addButton(r);
    auto pair = [&](QDateEdit* a, QDateEdit* b) {
        auto* row = new QHBoxLayout();
        row->addWidget(a, 1);
        row->addWidget(b, 1);
        f->addLayout(row);
    };
    f->addWidget(rdbDueDate);
    pair(dteDueBegin, dteDueEnd);
    f->addWidget(rdbInsertDate);
    pair(dteInsertBegin, dteInsertEnd);
    f->addWidget(rdbState);
    FStatusList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, true,
                                                QStringLiteral("Todos"), MemberRecordList::kAll);
    FStatusList->SetClassName(FLook.StatusClass);
    ffrmSmallSearchStatus = picker("ffrmSmallSearchStatus", FStatusList);
    ffrmSmallSearchStatus->setContentsMargins(12, 0, 0, 0);
    connect(ffrmSmallSearchStatus->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchStatus->StartSearch();
        FStatusList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->Status().Id, -9999997);
    });
    connect(rdbDueDate, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetMode(TMrlMode::DueDate);
    });
    connect(rdbInsertDate, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetMode(TMrlMode::InsertDate);
    });
    connect(rdbState, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetMode(TMrlMode::State);
    });

    label(QStringLiteral("Etiquetas"));
    FTagModeList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FTagModeList->SetClassName(QStringLiteral("TTags"));
    ffrmSmallSearchTags = picker("ffrmSmallSearchTags", FTagModeList);
    connect(ffrmSmallSearchTags->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTags->StartSearch();
        FTagModeList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->TagExclude() ? 1 : 0, -9999997);
    });
    // The tag chips of the crm area, through the strip factory it installs.
    ffrmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    if (ffrmTagNames) {
        ffrmTagNames->TagWidget()->setObjectName(QStringLiteral("ffrmTagNames"));
        f->addWidget(ffrmTagNames->TagWidget());
    }

    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, [this] {
        // The member restriction of a client-wallet row ends here; the page stays.
        FVM->SetMemberId(MemberRecordList::kAll);
        LoadData();
    });
}

void TFrameMemberRecordList::SetTicksShown(bool aShown) {
    FVM->Model()->SetFieldVisible(QStringLiteral("IsSelected"), aShown);
    btnSelected->setVisible(aShown);
    grdData->ApplyFieldSizes();
}

void TFrameMemberRecordList::SetMode(TFilterMode aMode) {
    const QDate today = TDateTime::Now().Date();
    auto fill = [&](QDateEdit* a, QDateEdit* b, bool aOn) {
        a->setEnabled(aOn);
        b->setEnabled(aOn);
        if (aOn) {
            if (MrlIsEmpty(a)) a->setDate(today);
            if (MrlIsEmpty(b)) b->setDate(today);
        } else {
            a->setDate(a->minimumDate());
            b->setDate(b->minimumDate());
        }
    };
    fill(dteDueBegin, dteDueEnd, aMode == TMrlMode::DueDate);
    fill(dteInsertBegin, dteInsertEnd, aMode == TMrlMode::InsertDate);
    ffrmSmallSearchStatus->setEnabled(aMode == TMrlMode::State);
    QRadioButton* r = aMode == TMrlMode::DueDate ? rdbDueDate : aMode == TMrlMode::InsertDate ? rdbInsertDate : rdbState;
    if (!r->isChecked()) r->setChecked(true);
}

TFrameMemberRecordList::TFilterMode TFrameMemberRecordList::Mode() const {
    if (rdbDueDate->isChecked()) return TMrlMode::DueDate;
    if (rdbInsertDate->isChecked()) return TMrlMode::InsertDate;
    return TMrlMode::State;
}

void TFrameMemberRecordList::Start(const TFrameFilterParams* aParams) {
    if (aParams) {
        ApplyParams(*aParams, false);
    } else {
        SetMode(TMrlMode::State);
        if (ffrmTagNames) ffrmTagNames->ShowTagNames(QString(), false, true);
    }
    ShowFilters();
    FIsLoading = false;
    LoadData();
}

bool TFrameMemberRecordList::FilterByWallet(TDBObject* aObjFilter, const QString& aAllStates) {
    if (FLook.StaffIsNutritionist) {
        auto* wallet = dynamic_cast<TNutrioMemberWalletView*>(aObjFilter);
        if (!wallet) return false;
        FVM->SetStatus(MemberRecordList::kAll, aAllStates);
        edtMember->setText(wallet->CustomCod());
        FVM->SetMemberId(wallet->Id());
        if (wallet->NutrioId() > 0) FVM->SetStaff(wallet->NutrioId(), wallet->NutrioName());
        return true;
    }
    auto* wallet = dynamic_cast<TTrainerMemberWalletView*>(aObjFilter);
    if (!wallet) return false;
    FVM->SetStatus(MemberRecordList::kAll, aAllStates);
    edtMember->setText(wallet->CustomCod());
    FVM->SetMemberId(wallet->Id());
    FVM->SetClub(wallet->ClubId(), wallet->ClubName());
    FVM->SetStaff(MemberRecordList::kAll, QStringLiteral("Todos"));
    return true;
}

void TFrameMemberRecordList::ApplyParams(const TFrameFilterParams& p, bool aFromRefresh) {
    // One member's records (the member editor's activity): every state, club and professional.
    if (p.MemberId > 0) {
        FVM->SetStatus(MemberRecordList::kAll, QStringLiteral("Todos"));
        FVM->SetStaff(MemberRecordList::kAll, QStringLiteral("Todos"));
        FVM->SetClub(MemberRecordList::kAll, QStringLiteral("Todos"));
        edtMember->setText(p.CustomCod);
        FVM->SetMemberId(p.MemberId);
    }
    if (p.ShowCreateDate) {
        SetMode(TMrlMode::InsertDate);
        if (!p.StartDate.IsZero()) dteInsertBegin->setDate(p.StartDate.Date());
        if (!p.EndDate.IsZero()) dteInsertEnd->setDate(p.EndDate.Date());
        FVM->SetClub(p.ClubId, p.ClubName);
        if (FLook.StaffIsNutritionist) FVM->SetStaff(p.NutrioId, p.NutrioName);
        else FVM->SetStaff(p.TrainerId, p.TrainerName);
        FVM->SetTagExclude(p.TagExclude);
        if (ffrmTagNames) ffrmTagNames->ShowTagNames(p.TagNames, false, true);
    } else {
        SetMode(TMrlMode::State);
        if ((!aFromRefresh || FLook.ClearTagsOnStateRefresh) && ffrmTagNames) ffrmTagNames->ShowTagNames(QString(), false, true);
    }
}

void TFrameMemberRecordList::ShowFilters() {
    ffrmSmallSearchClub->SetText(FVM->Club().Description);
    ffrmSmallSearchStaff->btnObjctId->setText(FVM->Staff().Description);
    ffrmSmallSearchStatus->btnObjctId->setText(FVM->Status().Description);
    ffrmSmallSearchTags->btnObjctId->setText(MemberRecordList::TagModeText(FVM->TagExclude()));
}

QString TFrameMemberRecordList::TagNames() const { return ffrmTagNames ? ffrmTagNames->TagNames() : QString(); }

void TFrameMemberRecordList::RefreshFrame(const TFrameFilterParams& aParams) {
    ApplyParams(aParams, true);
    ShowFilters();
    LoadData();
}

void TFrameMemberRecordList::RefreshFrame2() { LoadData(); }

MemberRecordList::TQuery TFrameMemberRecordList::CurrentQuery() const {
    const bool dueMode = Mode() == TMrlMode::DueDate;
    const QDateEdit* begin = dueMode ? dteDueBegin : dteInsertBegin;
    const QDateEdit* end = dueMode ? dteDueEnd : dteInsertEnd;
    return FVM->BuildQuery(Mode(), MrlDateOf(begin, false), MrlDateOf(end, true), edtMember->text(), frmPageNavigation->ItemsPerPage(),
                           frmPageNavigation->Page(), TagNames(), TSysVarSettingsVantor::GetInstance().CompanyId());
}

void TFrameMemberRecordList::LoadData() {
    if (FIsLoading) return;
    const MemberRecordList::TQuery q = CurrentQuery();
    lblTitle->setText(FVM->LoadingTitle());
    mtvFilter->Close();
    StartCursor();
    grdData->setEnabled(false);
    RunLoad(
        q,
        [this, status = q.Status] {
            frmPageNavigation->SetPageTotal(FVM->Total());
            if (grdData->HasDataRows()) grdData->SelectFirstRow();
            lblTitle->setText(FVM->TitleText(status));
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); }, [this] { FinishLoad(true); });
}

void TFrameMemberRecordList::FinishLoad(bool aResetCounter) {
    grdData->setEnabled(grdData->HasDataRows());
    if (aResetCounter) ShowSelectedCount();
    StopCursor();
}

void TFrameMemberRecordList::ShowSelectedCount() {
    const int n = FVM->GetCountSelected();
    btnSelected->setText(MemberRecordList::SelectedText(n));
    btnSelected->setEnabled(n > 0);
}

void TFrameMemberRecordList::DeleteClick() {
    pppMore->hide();
    const QString refusal = FVM->DeleteRefusal();
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (FVM->RowCount() == 0) return;
    ShowQuestion(TMyDialogType::mdtYesNoDelete, FLook.DeleteTitle, FLook.DeleteText, FLook.DeleteYes, FLook.DeleteNo,
                 [this] { DeleteTicked(); }, {}, 160);
}

void TFrameMemberRecordList::DeleteTicked() {
    // The ticked row, not the grid's current one.
    const int ticked = FVM->FirstSelectedRow();
    if (ticked < 0) return;
    const qint64 id = FVM->RowId(ticked);
    const MemberRecordList::TQuery q = CurrentQuery();
    lblTitle->setText(FVM->LoadingTitle());
    mtvFilter->Close();
    StartCursor();
    grdData->setEnabled(false);
    RunDelete(
        id, q,
        [this, ticked](const MemberRecordList::TDeleteResult& aResult) {
            if (!aResult.Success) {
                ShowBaseErrorMessage(aResult.Message, QStringLiteral("Erro"));
                return;
            }
            frmPageNavigation->SetPageTotal(FVM->Total());
            if (grdData->HasDataRows()) grdData->SelectSourceRow(std::max(0, std::min(ticked - 1, FVM->RowCount() - 1)));
            ShowSelectedCount();
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); },
        [this, status = q.Status] {
            lblTitle->setText(FVM->TitleAfterDelete(status));
            FinishLoad(false);
        });
}

void TFrameMemberRecordList::LinkClick(int aSourceRow) {
    if (!FFrameShortcut || aSourceRow < 0 || aSourceRow >= FVM->RowCount()) return;
    grdData->SelectSourceRow(aSourceRow);
    if (TDBObject* record = FVM->LinkRecord(aSourceRow)) FFrameShortcut(record);
}

void TFrameMemberRecordList::ExportClick() {
    grdData->setEnabled(false);
    TGridExport::ExportDataGrid(*this, *grdData, FLook.ExportTitle, 1, 0);
    grdData->setEnabled(grdData->HasDataRows());
}

void TFrameMemberRecordList::SearchObject(TSearchedObject& aObject) {
    if (auto* trainer = dynamic_cast<TTrainerView*>(aObject.Object)) {
        FVM->SetStaff(trainer->Id(), trainer->Name());
        ffrmSmallSearchStaff->EndSearch();
    } else if (auto* nutrio = dynamic_cast<TNutrioView*>(aObject.Object)) {
        FVM->SetStaff(nutrio->Id(), nutrio->Name());
        ffrmSmallSearchStaff->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchStatus->IsSearching()) {
        if (aObject.Entry->Id() == MemberRecordList::kAll) FVM->SetStatus(MemberRecordList::kAll);
        else FVM->SetStatus(aObject.Entry->Id());
        ffrmSmallSearchStatus->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchTags->IsSearching()) {
        FVM->SetTagExclude(aObject.Entry->Id() == 1);
        ffrmSmallSearchTags->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchStaff->IsSearching() && aObject.Entry->Id() == MemberRecordList::kAll) {
        FVM->SetStaff(MemberRecordList::kAll, QStringLiteral("Todos"));
        ffrmSmallSearchStaff->EndSearch();
    } else {
        return;
    }
    ShowFilters();
}

void TFrameMemberRecordList::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppMore->hide();
}
