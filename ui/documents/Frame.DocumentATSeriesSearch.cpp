/*
 * Lists the document series of one club and state, and acts on a click on a row's link. The
 * constructor builds the widgets and starts the first load; later loads also go through LoadData,
 * which locks the grid and ends in AfterLoad or in an error message, with Loaded emitted either
 * way. Picks in the filter drawer go through SearchObject into the view model, so the rows stay as
 * they are until the next load. A link click hands the row to the host's shortcut, or asks a
 * question and runs RegisterSupplerSerie, which reloads on success.
 */
#include "Frame.DocumentATSeriesSearch.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.DocumentATSeriesSearch.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

QLabel* AtSearchLabel(QWidget* aParent, const QString& aText, bool aBold = false) {
    auto* l = new QLabel(aText, aParent);
    if (aBold) {
        // A widget's font cannot be edited in place, so a copy is changed and set back. Without
        // aBold the label keeps the font it inherits.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

TFrameDocumentATSeriesSearch::TFrameDocumentATSeriesSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                           TFrameShortcut aFrameShortcut)
    : TfrFrame(aOwner), FDestroyFrame(aDestroyFrame), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameDocumentATSeriesSearch"));
    // The order matters: Build reads the view model for the grid and the filter captions, and
    // LoadData uses the grid, the drawer and the title that Build makes. WatchTasks comes before
    // the first load so that load is watched too.
    FVM = new TViewModelDocumentATSeriesSearch(this);
    WatchTasks(&FVM->Tasks());
    Build();
    LoadData(true);
}

TFrameDocumentATSeriesSearch::~TFrameDocumentATSeriesSearch() = default;

void TFrameDocumentATSeriesSearch::Build() {
    // A child widget paints its palette's Window colour only with this switched on.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);

    auto* header = new QHBoxLayout;
    lblTitle = AtSearchLabel(this, QStringLiteral("Documentos/Séries"), true);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    header->addWidget(lblTitle, 1);
    btnFilterMaster = new TColorButton(this);
    btnFilterMaster->setObjectName(QStringLiteral("btnFilterMaster"));
    btnFilterMaster->setText(QStringLiteral("Filtro"));
    btnFilterMaster->setMinimumSize(110, 36);
    btnFilterMaster->SetColors(TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                               TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                               TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
    header->addWidget(btnFilterMaster);
    root->addLayout(header);

    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVM->SeriesModel());
    grdData->SetStretchField(QStringLiteral("DocSettName"));
    root->addWidget(grdData, 1);
    ConfigGrid(grdData);
    // Stays locked until AfterLoad finds at least two rows.
    grdData->setEnabled(false);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString&, const QString&) { CellAnchorClick(aRow); });

    // The filter drawer: club and state; a pick changes nothing until "Ver resultados".
    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    auto* filters = mtvFilter->Filters();
    filters->addWidget(AtSearchLabel(mtvFilter, QStringLiteral("Clube")));
    ffrmClub = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
    ffrmClub->setObjectName(QStringLiteral("ffrmClub"));
    filters->addWidget(ffrmClub);
    // Both pick lists are given this frame as their search object, so their picks arrive in the
    // same SearchObject, which tells them apart by what they carry.
    ffrmClubList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString());
    ffrmClubList->setObjectName(QStringLiteral("ffrmClubList"));
    ffrmClubList->SetClassName(QStringLiteral("TClub"));
    ffrmClub->ffrmObjectSearch = ffrmClubList;
    ffrmClub->Init();
    filters->addWidget(AtSearchLabel(mtvFilter, QStringLiteral("Estado")));
    ffrmStatus = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
    ffrmStatus->setObjectName(QStringLiteral("ffrmStatus"));
    filters->addWidget(ffrmStatus);
    ffrmStatusList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    ffrmStatusList->setObjectName(QStringLiteral("ffrmStatusList"));
    ffrmStatusList->SetClassName(QStringLiteral("TATSeriesStatusForFilter"));
    ffrmStatus->ffrmObjectSearch = ffrmStatusList;
    ffrmStatus->Init();
    filters->addStretch(1);
    // The captions start from the view model's own filter, so they match what the first load asks
    // for.
    ffrmClub->btnObjctId->setText(FVM->FilterClubName());
    ffrmStatus->btnObjctId->setText(FVM->ATSeriesStatusDescription());

    connect(btnFilterMaster, &QAbstractButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, [this] { LoadData(true); });
    connect(ffrmClub->btnObjctId, &QAbstractButton::clicked, this, [this] { OpenClubPicker(); });
    connect(ffrmStatus->btnObjctId, &QAbstractButton::clicked, this, [this] { OpenStatusPicker(); });
}

void TFrameDocumentATSeriesSearch::OpenClubPicker() {
    ffrmClub->StartSearch();
    // The list is filled again at each opening with the filter's present club and the current
    // company.
    ffrmClubList->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->GetFilterClubId(),
                               TSysVarSettingsVantor::GetInstance().CompanyId());
}

void TFrameDocumentATSeriesSearch::OpenStatusPicker() {
    ffrmStatus->StartSearch();
    ffrmStatusList->RefreshFrame(TSmallSearchType::ByEnum, true, FVM->GetATSeriesStatusId(), -9999997);
}

// A club comes as Object, a state as Entry with its enum name. The cast gives null for a missing
// or different object, so a state pick falls through to the second test. Neither branch loads
// anything.
void TFrameDocumentATSeriesSearch::SearchObject(TSearchedObject& aObject) {
    if (auto* club = dynamic_cast<TClub*>(aObject.Object)) {
        FVM->SetClub(club->Id(), club->Name());
        ffrmClub->btnObjctId->setText(FVM->FilterClubName());
        ffrmClub->EndSearch();
        return;
    }
    if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TATSeriesStatusForFilter")) {
        FVM->SetATSeriesStatus(aObject.Entry->Id(), aObject.Entry->Description());
        ffrmStatus->btnObjctId->setText(FVM->ATSeriesStatusDescription());
        ffrmStatus->EndSearch();
    }
}

void TFrameDocumentATSeriesSearch::CancelSearchObject() {
    // The cancel does not say which picker it came from, so both searches are ended.
    ffrmClub->EndSearch();
    ffrmStatus->EndSearch();
}

void TFrameDocumentATSeriesSearch::RefreshFrame(bool aAskATAccess) { LoadData(aAskATAccess); }

void TFrameDocumentATSeriesSearch::LoadData(bool aAskATAccess) {
    grdData->setEnabled(false);
    mtvFilter->Close();
    // Drops the row counts of the previous load, so a refused load does not leave old numbers in
    // the title.
    lblTitle->setText(QStringLiteral("Documentos/Séries"));
    FVM->GetAllATSeries(
        aAskATAccess, [this](const TATSeriesLoadResult& aResult) { AfterLoad(aResult); },
        [this](const QString& aText) {
            ShowBaseErrorMessage(aText);
            // Emitted on a refusal as well, or whoever waits for the load would never be told.
            emit Loaded();
        });
}

void TFrameDocumentATSeriesSearch::AfterLoad(const TATSeriesLoadResult& aResult) {
    const int rows = FVM->SeriesModel()->RowCount();
    // All rows are fetched first, so that ModelRow can place those the view has not reached yet; a
    // row without a place is skipped below.
    FVM->SeriesModel()->FetchAll();
    for (int i = 0; i < rows; ++i) {
        const TDocATSeriesView* r = FVM->SeriesModel()->Row(i);
        const int modelRow = FVM->SeriesModel()->ModelRow(i);
        // A negative status id marks a header row, which runs across all columns. The flag is also
        // set to false for the other rows, because a span from the previous load may still sit at
        // that position.
        if (r && modelRow >= 0) grdData->setFirstColumnSpanned(modelRow, QModelIndex(), r->SeriesStatusId() < 0);
    }
    // Row 0 is a header, so one row alone means there is no series to click. With two or more the
    // selection goes to row 1, the first one below the header.
    grdData->setEnabled(rows >= 2);
    if (rows >= 2) grdData->SelectSourceRow(1);
    if (FVM->HasList()) {
        // An index below zero means that header is absent, while 0 is a valid position. Seven rows
        // with indexes 0 and 4 give 2 headers, and the title is built from 7 and 2.
        const int headers = (aResult.HeaderIndex1 >= 0 ? 1 : 0) + (aResult.HeaderIndex2 >= 0 ? 1 : 0);
        lblTitle->setText(TViewModelDocumentATSeriesSearch::TitleText(rows, headers));
    }
    // A message can come with a list that loaded, so it is shown after the rows are in place.
    // SyncFailed decides between error and information.
    if (!aResult.Message.isEmpty()) {
        if (aResult.SyncFailed) ShowBaseErrorMessage(aResult.Message);
        else ShowBaseInfoMessage(aResult.Message);
    }
    emit Loaded();
}

void TFrameDocumentATSeriesSearch::CellAnchorClick(int aRow) {
    // Nothing happens for a list without series, a row that is gone or a frame without a shortcut.
    if (FVM->SeriesModel()->RowCount() < 2) return;
    const TDocATSeriesView* r = FVM->SeriesModel()->Row(aRow);
    if (!r || !FFrameShortcut) return;
    grdData->SelectSourceRow(aRow);
    switch (TViewModelDocumentATSeriesSearch::RowAction(*r)) {
    case TViewModelDocumentATSeriesSearch::TRowAction::None: return;
    case TViewModelDocumentATSeriesSearch::TRowAction::OpenEditor:
        // The shortcut's parameter is not const, hence the cast. The host receives the list's own
        // row, which a reload may replace, so it should not hold on to the pointer.
        FFrameShortcut(const_cast<TDocATSeriesView*>(r));
        return;
    case TViewModelDocumentATSeriesSearch::TRowAction::SupplierQuestion: break;
    }
    // Read before the question, because the closing text is chosen by the state the row had before
    // the action. The answer's handler keeps the row number and not the pointer, and looks the row
    // up again.
    const int status = r->SeriesStatusId();
    const auto texts = TViewModelDocumentATSeriesSearch::SupplierQuestion(TViewModelDocumentATSeriesSearch::ActionText(*r));
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, texts.Title, texts.Message, texts.Button1, QStringLiteral("Não, voltar ao formulário"),
                 [this, aRow, status] { RegisterSupplerSerie(aRow, status); }, {}, 160);
}

void TFrameDocumentATSeriesSearch::RegisterSupplerSerie(int aRow, int aStatusId) {
    const TDocATSeriesView* r = FVM->SeriesModel()->Row(aRow);
    if (!r) return;
    // Locked while the request runs, so a second click cannot start the same action again. Both
    // callbacks unlock it.
    grdData->setEnabled(false);
    FVM->RegisterSupplierSerie(
        r,
        [this, aStatusId](bool aSuccess, const QString& aMessage) {
            grdData->setEnabled(true);
            if (!aSuccess) {
                ShowBaseErrorMessage(TViewModelDocumentATSeriesSearch::SaveFailedText(aMessage));
                return;
            }
            ShowBaseSaveOkWithTextLarge(QString(), TViewModelDocumentATSeriesSearch::SupplierDoneText(aStatusId), true);
            // Shows the new state without another synchronisation. After a failure the list is
            // left as it was.
            LoadData(false);
        },
        [this](const QString& aText) {
            grdData->setEnabled(true);
            ShowBaseErrorMessage(aText);
        });
}
