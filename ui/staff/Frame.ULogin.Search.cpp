#include "Frame.ULogin.Search.h"

#include "Frame.DateBox.h"

#include "Enum.Translator.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "SmallSearch.Load.h"
#include "Sys.Connection.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.ULogin.Search.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrameULoginSearch::TFrameULoginSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                       const TFrameFilterParams& aFrameFilterParams, int aModuleId, const QString& aUserEmail)
    : TfrFrame(aOwner),
      btnFilterMaster(new QPushButton(QStringLiteral("Filtro"), this)),
      btnExportMaster(new QPushButton(QStringLiteral("Exportar"), this)),
      lblTitle(new QLabel(this)),
      lblMessageCount(new QLabel(CountFormat.arg(0), this)),
      grdData(new TDataGrid(this)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)),
      FVMULoginSearch(new TViewModelULoginSearch(this)) {
    setObjectName(QStringLiteral("TFrameULoginSearch"));
    WatchTasks(&FVMULoginSearch->Tasks());
    btnFilterMaster->setObjectName(QStringLiteral("btnFilterMaster"));
    btnExportMaster->setObjectName(QStringLiteral("btnExportMaster"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblMessageCount->setObjectName(QStringLiteral("lblMessageCount"));
    grdData->setObjectName(QStringLiteral("grdData"));
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    auto* header = new QHBoxLayout();
    QFont title = lblTitle->font();
    title.setPixelSize(18);
    title.setBold(true);
    lblTitle->setFont(title);
    TAppStyle::SetTextColor(lblTitle, font);
    header->addWidget(lblTitle, 1);
    for (QPushButton* b : {btnExportMaster, btnFilterMaster}) {
        b->setMinimumWidth(100);
        b->setCursor(Qt::PointingHandCursor);
        header->addWidget(b);
    }
    rows->addLayout(header);
    QFont bold = lblMessageCount->font();
    bold.setBold(true);
    lblMessageCount->setFont(bold);
    rows->addWidget(lblMessageCount);
    rows->addWidget(grdData, 1);

    grdData->SetGridModel(FVMULoginSearch->Model());
    grdData->SetStretchField(QStringLiteral("MessageKind"));
    grdData->SetRowHeight(40);
    grdData->SetSortEnabled(true);
    grdData->SetSortHandler([this](const QString& aField) {
        if (FVMULoginSearch->SortByColumn(aField))
            grdData->SetSortIndicator(aField, FVMULoginSearch->CurrentSortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    grdData->setEnabled(false);
    ConfigGrid(grdData);

    // The filter drawer.
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Data"), FDrawer));
    auto dateEdit = [this](const char* aName) {
        auto* d = new TDateEdit(FDrawer);
        d->setObjectName(QString::fromLatin1(aName));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        FDrawer->Filters()->addWidget(d);
        return d;
    };
    FBegin = dateEdit("deBeginDate");
    FEnd = dateEdit("deEndDate");
    FModulePicker = MakePicker(QStringLiteral("Aplicação"), "ffrmSmallSearchModule", QStringLiteral("TModuleId"),
                               TViewModelULoginSearch::AllModules, FModuleList);
    FMessagePicker = MakePicker(QStringLiteral("Tipo de mensagem"), "ffrmSmallSearchMessageKind", QStringLiteral("TULoginMessage"),
                                TViewModelULoginSearch::AllMessageKinds, FMessageList);
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Utilizador"), FDrawer));
    FEmail = new QLineEdit(FDrawer);
    FEmail->setObjectName(QStringLiteral("edtUserEmailFilter"));
    FEmail->setPlaceholderText(QStringLiteral("E-mail"));
    FDrawer->Filters()->addWidget(FEmail);
    FDrawer->Close();
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameULoginSearch::LoadData);
    connect(btnFilterMaster, &QPushButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(btnExportMaster, &QPushButton::clicked, this, &TFrameULoginSearch::btnExportMasterClick);

    // Only the support login picks the application and exports.
    const bool support = TSysConnection::GetInstance().IsSupportLogin();
    FModulePicker->setEnabled(support);
    btnExportMaster->setEnabled(support);
    btnExportMaster->setVisible(support);
    ApplyFilters(aFrameFilterParams, aModuleId, aUserEmail);
    FIsLoading = false;
    LoadData();
}

TFrameULoginSearch::~TFrameULoginSearch() = default;

TFrameSearchWithButtonAndPopup* TFrameULoginSearch::MakePicker(const QString& aCaption, const char* aName, const QString& aClassName,
                                                               const QString& aAllText, TFrameSmallSearchForPopup*& aList) {
    FDrawer->Filters()->addWidget(new QLabel(aCaption, FDrawer));
    aList = new TFrameSmallSearchForPopup(FDrawer, this, QStringLiteral("Description"), false, QString(), false, true, aAllText,
                                          TViewModelULoginSearch::AllId);
    aList->setObjectName(QString::fromLatin1(aName) + QStringLiteral("OS"));
    aList->SetClassName(aClassName);
    auto* picker = new TFrameSearchWithButtonAndPopup(FDrawer, QStringLiteral("MyLightGrayButton"), 100, false);
    picker->setObjectName(QString::fromLatin1(aName));
    picker->ffrmObjectSearch = aList;
    picker->Init();
    picker->setMinimumHeight(36);
    TFrameSmallSearchForPopup* list = aList;
    const bool module = aClassName == QLatin1String("TModuleId");
    connect(picker->btnObjctId, &QAbstractButton::clicked, this, [this, picker, list, module] {
        picker->StartSearch();
        const int current = module ? FVMULoginSearch->GetModuleId() : FVMULoginSearch->GetMessageKindId();
        list->RefreshFrame(TSmallSearchType::ByEnum, true, current, TLookupId::None);
    });
    FDrawer->Filters()->addWidget(picker);
    return picker;
}

void TFrameULoginSearch::ApplyFilters(const TFrameFilterParams& aParams, int aModuleId, const QString& aUserEmail) {
    FVMULoginSearch->SetModuleId(aModuleId);
    FVMULoginSearch->SetMessageKindId(TViewModelULoginSearch::AllId);
    FVMULoginSearch->SetEntityId(qint32(aParams.EntityId));
    lblTitle->setText(aParams.EntityName);
    FEmail->setText(aUserEmail);
    const QDate today = QDate::currentDate();
    FBegin->setDate(aParams.StartDate.IsZero() ? today : aParams.StartDate.ToQDateTime().date());
    FEnd->setDate(aParams.EndDate.IsZero() ? today : aParams.EndDate.ToQDateTime().date());
    ShowFilterTexts();
}

void TFrameULoginSearch::ShowFilterTexts() {
    FModulePicker->btnObjctId->setText(FVMULoginSearch->ModuleFilter().Description);
    FMessagePicker->btnObjctId->setText(FVMULoginSearch->MessageKindFilter().Description);
}

void TFrameULoginSearch::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aModuleId, const QString& aUserEmail) {
    ApplyFilters(aFrameFilterParams, aModuleId, aUserEmail);
    LoadData();
}

void TFrameULoginSearch::ShowCount() {
    const int n = FVMULoginSearch->Count();
    lblMessageCount->setText(CountFormat.arg(n));
    grdData->setEnabled(n > 0);
}

void TFrameULoginSearch::LoadData() {
    if (FIsLoading) return;
    FDrawer->Close();
    lblMessageCount->setText(CountFormat.arg(0));
    grdData->setEnabled(false);
    StartCursor();
    TViewModelULoginSearch::TQuery q;
    q.BeginDate = TDateTime::FromQDateTime(FBegin->date().startOfDay());
    q.EndDate = TDateTime::FromQDateTime(FEnd->date().startOfDay());
    q.UserEmail = FEmail->text();
    q.EntityId = FVMULoginSearch->EntityId();
    q.MessageKindId = FVMULoginSearch->GetMessageKindId();
    q.ModuleId = FVMULoginSearch->GetModuleId();
    // One channel: the newest load wins, an older answer is dropped.
    FVMULoginSearch->Tasks().Run(
        QStringLiteral("load"), [q] { return TViewModelULoginSearch::GetAllULogin(q); },
        [this](TViewModelULoginSearch::TLoaded&& aLoaded) {
            FVMULoginSearch->ShowULogin(std::move(aLoaded));
            grdData->SetSortIndicator(QStringLiteral("RecVersion"), Qt::DescendingOrder);
            if (FVMULoginSearch->Count() > 0) grdData->SelectFirstRow();
        },
        [this](const QString& aError) {
            FVMULoginSearch->Clear();
            ShowBaseErrorMessage(aError);
        },
        [this] {
            ShowCount();
            StopCursor();
        });
}

void TFrameULoginSearch::btnExportMasterClick() {
    if (!TSysConnection::GetInstance().IsSupportLogin()) return;
    setEnabled(false);
    TGridExport::ExportDataGrid(*this, *grdData, QStringLiteral("Sessões"), 0, 0);
    setEnabled(true);
}

void TFrameULoginSearch::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Entry) return;
    const QString name = aObject.Entry->EnumName();
    // The extra "all" item names no enumeration: the open picker tells which filter it is.
    const bool module = name == QLatin1String("TModuleId") || (name.isEmpty() && FModulePicker->IsSearching());
    const bool message = name == QLatin1String("TULoginMessage") || (name.isEmpty() && FMessagePicker->IsSearching());
    if (module) {
        FVMULoginSearch->SetModuleId(aObject.Entry->Id());
        FModulePicker->EndSearch();
    } else if (message) {
        FVMULoginSearch->SetMessageKindId(aObject.Entry->Id());
        FMessagePicker->EndSearch();
    } else {
        return;
    }
    // Choosing changes the filter, not the list: "Ver resultados" loads.
    ShowFilterTexts();
}

void TFrameULoginSearch::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}
