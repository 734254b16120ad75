#include "Frame.WktPMbr.Search.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.PageNavigation.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TagNames.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using TWpsVM = TViewModelWktPMbrSearch;

namespace {

// The pictures of the plan states: a round mark in the state's colour.
void WpsInstallStatePictures() {
    static bool done = false;
    if (done) return;
    done = true;
    const struct {
        const char* Name;
        QColor Color;
    } marks[] = {{"waWithoutWorkout", QColor(0x9E, 0x9E, 0x9E)},
                 {"waExpiredWorkout", QColor(0xE5, 0x39, 0x35)},
                 {"waValidWorkout", QColor(0x43, 0xA0, 0x47)},
                 {"waWillExpireWorkout", QColor(0xFB, 0x8C, 0x00)}};
    for (const auto& m : marks) {
        QImage img(14, 14, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m.Color);
        p.drawEllipse(1, 1, 12, 12);
        p.end();
        TDataGrid::SetPicture(QString::fromLatin1(m.Name), img);
    }
}

QDateEdit* WpsDateBox(QWidget* aParent, const char* aName) {
    auto* d = new QDateEdit(aParent);
    d->setObjectName(QLatin1String(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    // The lowest date stands for an empty box.
    d->setMinimumDate(QDate(1900, 1, 1));
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(d->minimumDate());
    return d;
}

bool WpsIsEmpty(const QDateEdit* d) { return d->date() == d->minimumDate(); }

TDateTime WpsDateOf(const QDateEdit* d, bool aEndOfDay) {
    if (WpsIsEmpty(d)) return {};
    const TDateTime day = TDateTime::FromDate(d->date());
    return aEndOfDay ? day.AddMs(TDateTime::MsPerDay - 1000) : day;
}

}  // namespace

TFrameWktPMbrSearch::TFrameWktPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         TDBObject* aObjFilter, const TFrameFilterParams* aParams, qint64 aWorkoutAssignedId,
                                         bool aConfigForSelect)
    : TfrFrame(aOwner),
      FVMWktPMbrSearch(new TViewModelWktPMbrSearch(aConfigForSelect, this)),
      FFrameShortcut(std::move(aFrameShortcut)),
      FDestroyFrame(aDestroyFrame),
      FConfigForSelect(aConfigForSelect) {
    setObjectName(QStringLiteral("TFrameWktPMbrSearch"));
    WpsInstallStatePictures();
    WatchTasks(&FVMWktPMbrSearch->Tasks());
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    lblTitle = new QLabel(QStringLiteral("0 Planos de treino"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = lblTitle->font();
    tf.setPixelSize(17);
    tf.setBold(true);
    lblTitle->setFont(tf);
    TAppStyle::SetTextColor(lblTitle, menuSide);
    auto* top = new QHBoxLayout();
    top->addWidget(lblTitle, 1);
    btnSelected = new QPushButton(TWpsVM::SelectedText(0), this);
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
    grdData->SetGridModel(FVMWktPMbrSearch->Model());
    grdData->SetStretchField(QStringLiteral("MemberName"));
    grdData->setEnabled(false);
    grid->addWidget(grdData, 1, 0, 1, 3);
    grid->setRowStretch(1, 1);

    frmPageNavigation = new TFramePageNavigation(this, [this] { LoadData(); }, 50, 1);
    frmPageNavigation->setObjectName(QStringLiteral("frmPageNavigation"));
    grid->addWidget(frmPageNavigation, 2, 0, 1, 3);

    // The "more" menu under the selection button.
    pppMore = new QFrame(this);
    pppMore->setObjectName(QStringLiteral("pppMore"));
    pppMore->setAutoFillBackground(true);
    static_cast<QFrame*>(pppMore)->setFrameShape(QFrame::StyledPanel);
    auto* more = new QVBoxLayout(pppMore);
    more->setContentsMargins(4, 4, 4, 4);
    btnDeletePlan = new QPushButton(QStringLiteral("Eliminar plano"), pppMore);
    btnDeletePlan->setObjectName(QStringLiteral("btnDeletePlan"));
    more->addWidget(btnDeletePlan);
    pppMore->hide();

    BuildFilter();

    if (aConfigForSelect) {
        btnSelected->hide();
        grdData->SetStretchField(QStringLiteral("MemberName"));
    }
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);

    connect(btnFilter, &QPushButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(btnExport, &QPushButton::clicked, this, &TFrameWktPMbrSearch::ExportClick);
    connect(btnSelected, &QPushButton::clicked, this, [this] {
        if (pppMore->isVisible()) {
            pppMore->hide();
            return;
        }
        pppMore->adjustSize();
        const QPoint at = btnSelected->mapTo(this, QPoint(0, btnSelected->height()));
        pppMore->move(at);
        pppMore->show();
        pppMore->raise();
    });
    connect(btnDeletePlan, &QPushButton::clicked, this, &TFrameWktPMbrSearch::DeleteClick);
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameWktPMbrSearch::ShowSelectedCount);
    connect(grdData, &TDataGrid::LinkClicked, this, &TFrameWktPMbrSearch::LinkClick);

    // The first filters: a client-wallet row, else the state given.
    if (auto* wallet = dynamic_cast<TTrainerMemberWalletView*>(aObjFilter)) {
        FVMWktPMbrSearch->SetWorkoutAssigned(TWpsVM::kAll);
        edtMember->setText(wallet->CustomCod());
        FVMWktPMbrSearch->SetMemberId(wallet->Id());
        FVMWktPMbrSearch->SetClub(wallet->ClubId(), wallet->ClubName());
        FVMWktPMbrSearch->SetTrainer(TWpsVM::kAll, QStringLiteral("Todos"));
    } else {
        FVMWktPMbrSearch->SetWorkoutAssigned(aWorkoutAssignedId);
    }
    if (aParams) ApplyParams(*aParams);
    else SetMode(TWpsVM::TFilterMode::State);
    ShowFilters();
    FIsLoading = false;
    LoadData();
}

TFrameWktPMbrSearch::~TFrameWktPMbrSearch() = default;

void TFrameWktPMbrSearch::BuildFilter() {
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
        ffrmSmallSearchClub->OpenSearch(FVMWktPMbrSearch->Club().Id, TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    ffrmSmallSearchClub->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) FVMWktPMbrSearch->SetClub(c->Id(), c->Name());
        else FVMWktPMbrSearch->SetClub(TWpsVM::kAll, QStringLiteral("Todos"));
        ShowFilters();
    };

    label(QStringLiteral("Professor"));
    FTrainerList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                                 TWpsVM::kAll);
    FTrainerList->SetClassName(QStringLiteral("TTrainerView"));
    ffrmSmallSearchTrainer = picker("ffrmSmallSearchTrainer", FTrainerList);
    const bool trainerFree = TWpsVM::CanChangeTrainer();
    ffrmSmallSearchTrainer->setEnabled(trainerFree);
    if (trainerFree)
        connect(ffrmSmallSearchTrainer->btnObjctId, &QAbstractButton::clicked, this, [this] {
            ffrmSmallSearchTrainer->StartSearch();
            FTrainerList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMWktPMbrSearch->Trainer().Id, -9999997);
        });

    label(QStringLiteral("Filtrar cliente"));
    edtMember = new QLineEdit(mtvFilter);
    edtMember->setObjectName(QStringLiteral("edtMember"));
    edtMember->setPlaceholderText(QStringLiteral("código,  nome"));
    edtMember->setClearButtonEnabled(true);
    f->addWidget(edtMember);

    auto* modes = new QButtonGroup(this);
    rdbEndDate = new QRadioButton(QStringLiteral("Planos com data de fim entre"), mtvFilter);
    rdbEndDate->setObjectName(QStringLiteral("rdbEndDate"));
    dteEndBegin = WpsDateBox(mtvFilter, "dteEndBegin");
    dteEndEnd = WpsDateBox(mtvFilter, "dteEndEnd");
    rdbInsertDate = new QRadioButton(QStringLiteral("Planos com data de inserção entre"), mtvFilter);
    rdbInsertDate->setObjectName(QStringLiteral("rdbInsertDate"));
    dteInsertBegin = WpsDateBox(mtvFilter, "dteInsertBegin");
    dteInsertEnd = WpsDateBox(mtvFilter, "dteInsertEnd");
    rdbState = new QRadioButton(QStringLiteral("Estado do plano"), mtvFilter);
    rdbState->setObjectName(QStringLiteral("rdbState"));
    for (QRadioButton* r : {rdbEndDate, rdbInsertDate, rdbState}) modes->addButton(r);
    auto pair = [&](QDateEdit* a, QDateEdit* b) {
        auto* row = new QHBoxLayout();
        row->addWidget(a, 1);
        row->addWidget(b, 1);
        f->addLayout(row);
    };
    f->addWidget(rdbEndDate);
    pair(dteEndBegin, dteEndEnd);
    f->addWidget(rdbInsertDate);
    pair(dteInsertBegin, dteInsertEnd);
    f->addWidget(rdbState);
    FStateList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, true,
                                               QStringLiteral("Todos"), TWpsVM::kAll);
    FStateList->SetClassName(QStringLiteral("TWorkoutAssignedWkt"));
    ffrmSmallSearchWorkoutAssigned = picker("ffrmSmallSearchWorkoutAssigned", FStateList);
    ffrmSmallSearchWorkoutAssigned->setContentsMargins(12, 0, 0, 0);
    connect(ffrmSmallSearchWorkoutAssigned->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchWorkoutAssigned->StartSearch();
        FStateList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMWktPMbrSearch->WorkoutAssigned().Id, -9999997);
    });
    connect(rdbEndDate, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetMode(TWpsVM::TFilterMode::EndDate);
    });
    connect(rdbInsertDate, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetMode(TWpsVM::TFilterMode::InsertDate);
    });
    connect(rdbState, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetMode(TWpsVM::TFilterMode::State);
    });

    label(QStringLiteral("Etiquetas"));
    FTagModeList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FTagModeList->SetClassName(QStringLiteral("TTags"));
    ffrmSmallSearchTags = picker("ffrmSmallSearchTags", FTagModeList);
    connect(ffrmSmallSearchTags->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTags->StartSearch();
        FTagModeList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMWktPMbrSearch->TagExclude() ? 1 : 0, -9999997);
    });
    ffrmTagNames = new TFrameTagNames(mtvFilter, nullptr, this, QStringLiteral("TTag"), false);
    ffrmTagNames->setObjectName(QStringLiteral("ffrmTagNames"));
    f->addWidget(ffrmTagNames);

    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, [this] {
        // The member restriction of a client-wallet row ends here.
        FVMWktPMbrSearch->SetMemberId(TWpsVM::kAll);
        frmPageNavigation->SetPage(1);
        LoadData();
    });
}

void TFrameWktPMbrSearch::SetMode(TViewModelWktPMbrSearch::TFilterMode aMode) {
    using M = TViewModelWktPMbrSearch::TFilterMode;
    const QDate today = TDateTime::Now().Date();
    auto fill = [&](QDateEdit* a, QDateEdit* b, bool aOn) {
        a->setEnabled(aOn);
        b->setEnabled(aOn);
        if (aOn) {
            if (WpsIsEmpty(a)) a->setDate(today);
            if (WpsIsEmpty(b)) b->setDate(today);
        } else {
            a->setDate(a->minimumDate());
            b->setDate(b->minimumDate());
        }
    };
    fill(dteEndBegin, dteEndEnd, aMode == M::EndDate);
    fill(dteInsertBegin, dteInsertEnd, aMode == M::InsertDate);
    ffrmSmallSearchWorkoutAssigned->setEnabled(aMode == M::State);
    QRadioButton* r = aMode == M::EndDate ? rdbEndDate : aMode == M::InsertDate ? rdbInsertDate : rdbState;
    if (!r->isChecked()) r->setChecked(true);
}

TViewModelWktPMbrSearch::TFilterMode TFrameWktPMbrSearch::Mode() const {
    if (rdbEndDate->isChecked()) return TWpsVM::TFilterMode::EndDate;
    if (rdbInsertDate->isChecked()) return TWpsVM::TFilterMode::InsertDate;
    return TWpsVM::TFilterMode::State;
}

void TFrameWktPMbrSearch::ApplyParams(const TFrameFilterParams& p) {
    if (p.ShowCreateDate) {
        SetMode(TWpsVM::TFilterMode::InsertDate);
        if (!p.StartDate.IsZero()) dteInsertBegin->setDate(p.StartDate.Date());
        if (!p.EndDate.IsZero()) dteInsertEnd->setDate(p.EndDate.Date());
        FVMWktPMbrSearch->SetClub(p.ClubId, p.ClubName);
        FVMWktPMbrSearch->SetTrainer(p.TrainerId, p.TrainerName);
        FVMWktPMbrSearch->SetTagExclude(p.TagExclude);
        ffrmTagNames->Refresh(p.TagNames, false, true);
    } else {
        SetMode(TWpsVM::TFilterMode::State);
        ffrmTagNames->Refresh(QString(), false, true);
    }
}

void TFrameWktPMbrSearch::ShowFilters() {
    const auto* vm = FVMWktPMbrSearch;
    ffrmSmallSearchClub->SetText(vm->Club().Description);
    ffrmSmallSearchTrainer->btnObjctId->setText(vm->Trainer().Description);
    ffrmSmallSearchWorkoutAssigned->btnObjctId->setText(vm->WorkoutAssigned().Description);
    ffrmSmallSearchTags->btnObjctId->setText(TWpsVM::TagModeText(vm->TagExclude()));
}

void TFrameWktPMbrSearch::RefreshFrame(const TFrameFilterParams& aParams) {
    ApplyParams(aParams);
    ShowFilters();
    frmPageNavigation->SetPage(1);
    LoadData();
}

void TFrameWktPMbrSearch::RefreshFrame2() { LoadData(); }

TViewModelWktPMbrSearch::TQuery TFrameWktPMbrSearch::CurrentQuery() const {
    const bool endMode = Mode() == TWpsVM::TFilterMode::EndDate;
    const QDateEdit* begin = endMode ? dteEndBegin : dteInsertBegin;
    const QDateEdit* end = endMode ? dteEndEnd : dteInsertEnd;
    return FVMWktPMbrSearch->BuildQuery(Mode(), WpsDateOf(begin, false), WpsDateOf(end, true), edtMember->text(),
                                        frmPageNavigation->ItemsPerPage(), frmPageNavigation->Page(), ffrmTagNames->GetTagNames(),
                                        TSysVarSettingsVantor::GetInstance().CompanyId());
}

void TFrameWktPMbrSearch::LoadData() {
    if (FIsLoading) return;
    const TWpsVM::TQuery q = CurrentQuery();
    lblTitle->setText(QStringLiteral("0 Planos de treino"));
    mtvFilter->Close();
    StartCursor();
    grdData->setEnabled(false);
    FVMWktPMbrSearch->Tasks().Run(
        QStringLiteral("load"), [q] { return TWpsVM::GetWktPMbrList(q); },
        [this](TWpsVM::TPage&& aPage) {
            FVMWktPMbrSearch->SetPage(std::move(aPage));
            frmPageNavigation->SetPageTotal(FVMWktPMbrSearch->Total());
            if (grdData->HasDataRows()) grdData->SelectFirstRow();
            lblTitle->setText(FVMWktPMbrSearch->TitleText());
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); },
        [this] { FinishLoad(true); });
}

void TFrameWktPMbrSearch::FinishLoad(bool aResetCounter) {
    grdData->setEnabled(grdData->HasDataRows());
    if (aResetCounter) {
        FHeaderTicked = false;
        ShowSelectedCount();
    }
    StopCursor();
}

void TFrameWktPMbrSearch::ShowSelectedCount() {
    const int n = FVMWktPMbrSearch->GetCountSelected();
    btnSelected->setText(TWpsVM::SelectedText(n));
    btnSelected->setEnabled(n > 0);
}

void TFrameWktPMbrSearch::DeleteClick() {
    pppMore->hide();
    const QString refusal = FVMWktPMbrSearch->DeleteRefusal();
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (FVMWktPMbrSearch->Rows().isEmpty()) return;
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover plano?"),
                 QStringLiteral("Quer mesmo remover o plano?\r\nAtenção: esta operação é irreversível."),
                 QStringLiteral("Sim, remover plano"), QStringLiteral("Não, manter a plano"), [this] { DeleteWktPMbr(); }, {}, 160);
}

void TFrameWktPMbrSearch::DeleteWktPMbr() {
    // The ticked row, not the grid's current one.
    const TWktPMbrView* ticked = FVMWktPMbrSearch->FirstSelected();
    if (!ticked) return;
    const qint32 id = qint32(ticked->Id());
    const int remembered = int(FVMWktPMbrSearch->Rows().indexOf(const_cast<TWktPMbrView*>(ticked)));
    const TWpsVM::TQuery q = CurrentQuery();
    StartCursor();
    grdData->setEnabled(false);
    struct TDeleted {
        TWpsVM::TDeleteResult Result;
        TWpsVM::TPage Page;
    };
    FVMWktPMbrSearch->Tasks().Run(
        QStringLiteral("delete"),
        [id, q] {
            TDeleted d;
            d.Result = TWpsVM::Delete(id);
            if (d.Result.Success) d.Page = TWpsVM::GetWktPMbrList(q);
            return d;
        },
        [this, remembered](TDeleted&& d) {
            if (!d.Result.Success) {
                ShowBaseErrorMessage(d.Result.Message, QStringLiteral("Erro"));
                return;
            }
            FVMWktPMbrSearch->SetPage(std::move(d.Page));
            frmPageNavigation->SetPageTotal(FVMWktPMbrSearch->Total());
            lblTitle->setText(FVMWktPMbrSearch->TitleText());
            if (grdData->HasDataRows()) grdData->SelectSourceRow(std::max(0, remembered - 1));
            FHeaderTicked = false;
            ShowSelectedCount();
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); }, [this] { FinishLoad(false); });
}

void TFrameWktPMbrSearch::LinkClick(int aSourceRow, const QString& aField, const QString& aHref) {
    if (!FFrameShortcut || aField != TWpsVM::LinkField()) return;
    const auto& rows = FVMWktPMbrSearch->Rows();
    if (aSourceRow < 0 || aSourceRow >= rows.size()) return;
    grdData->SelectSourceRow(aSourceRow);
    bool ok = false;
    const qint64 id = aHref.toLongLong(&ok);
    if (!ok || id == 0) return;
    auto* view = FVMWktPMbrSearch->GarbageCollector().Add(std::make_unique<TWktPMbrView>());
    if (FConfigForSelect) {
        view->SetId(id);
    } else {
        view->SetMemberId(id);
        view->SetId(rows.at(aSourceRow)->Id());
    }
    FFrameShortcut(view);
}

void TFrameWktPMbrSearch::ExportClick() {
    grdData->setEnabled(false);
    TGridExport::ExportDataGrid(*this, *grdData, QStringLiteral("Planos de treino"), 1, 0);
    grdData->setEnabled(grdData->HasDataRows());
}

void TFrameWktPMbrSearch::SearchObject(TSearchedObject& aObject) {
    auto* vm = FVMWktPMbrSearch;
    if (auto* trainer = dynamic_cast<TTrainerView*>(aObject.Object)) {
        vm->SetTrainer(trainer->Id(), trainer->Name());
        ffrmSmallSearchTrainer->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchWorkoutAssigned->IsSearching()) {
        vm->SetWorkoutAssigned(aObject.Entry->Id());
        ffrmSmallSearchWorkoutAssigned->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchTags->IsSearching()) {
        vm->SetTagExclude(aObject.Entry->Id() == 1);
        ffrmSmallSearchTags->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchTrainer->IsSearching() && aObject.Entry->Id() == TWpsVM::kAll) {
        vm->SetTrainer(TWpsVM::kAll, QStringLiteral("Todos"));
        ffrmSmallSearchTrainer->EndSearch();
    } else {
        return;
    }
    ShowFilters();
}

void TFrameWktPMbrSearch::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppMore->hide();
}
