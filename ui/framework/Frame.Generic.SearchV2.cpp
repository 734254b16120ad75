#include "Frame.Generic.SearchV2.h"

#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Sys.AppException.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr quint16 kBaseWorkoutPlansEdit = 712;


TColorButton* Button(QWidget* aParent, const char* aName, const QString& aText, int aWidth, const QColor& aFill,
                     const QColor& aText2) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(QLatin1String(aName));
    b->setText(aText);
    b->SetColors(aFill, aFill, aText2);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(aWidth, 30);
    return b;
}

QString PromptOf(TSearchType aType, const QString& aTable) {
    switch (aType) {
    case TSearchType::Schedul:
    case TSearchType::Wkt: return QStringLiteral("Descrição");
    case TSearchType::Entity: return QStringLiteral("Nome");
    case TSearchType::Feed: return QStringLiteral("Título");
    case TSearchType::Mailing: return QStringLiteral("Contacto");
    default:
        return aTable == QLatin1String("TDrinkMc") ? QStringLiteral("Descrição") : QStringLiteral("Designação");
    }
}

}  // namespace

TFrameGenericSearchV2::TFrameGenericSearchV2(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                                             TSearchType aSearchType, TFrameShortcut aFrameShortcut,
                                             TFrameSetTitle aFrameSetTitle, bool aConfigureForSelection,
                                             bool aConfigureForSmallSearch, bool aLoadOnCreate)
    : TfrFrame(aOwner),
      FViewModel(new TViewModelGenericSearchV2(this)),
      FDestroyFrame(aDestroyFrame),
      FTableName(aTableName),
      FSearchType(aSearchType),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameSetTitle(std::move(aFrameSetTitle)),
      FConfigureForSelection(aConfigureForSelection),
      FConfigureForSmallSearch(aConfigureForSmallSearch) {
    setObjectName(QStringLiteral("frmGenericSearchV2"));
    const QColor menuIcon = TAppStyle::SettingColor("MenuIconColor", Qt::white);
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
    const QColor menuFont = TAppStyle::SettingColor("MenuFontColor", Qt::white);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 24, 8, 8);
    FContent = new QWidget(this);
    outer->addWidget(FContent);
    auto* rows = new QVBoxLayout(FContent);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);

    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    FSmallFilter = new QLineEdit(FContent);
    FSmallFilter->setObjectName(QStringLiteral("edSmallFilter"));
    FSmallFilter->setClearButtonEnabled(true);
    FSmallFilter->hide();
    FSmallFilter->setEnabled(false);
    header->addWidget(FSmallFilter);
    FTitle = new QLabel(QStringLiteral("0 ") + aTableName, FContent);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->setTextFormat(Qt::PlainText);
    QFont tf = FTitle->font();
    tf.setPixelSize(17);
    tf.setBold(true);
    FTitle->setFont(tf);
    TAppStyle::SetTextColor(FTitle, menuSide);
    header->addWidget(FTitle, 1);
    FSelection = Button(FContent, "btnSelection", QStringLiteral("(0) Selecionados"), 164, menuSide, menuIcon);
    FSelection->hide();
    FSelection->setEnabled(false);
    header->addWidget(FSelection);
    FExport = Button(FContent, "btnExport", QStringLiteral("Exportar"), 120, menuIcon, menuSide);
    header->addWidget(FExport);
    FFilter = Button(FContent, "btnFilter", QStringLiteral("Filtro"), 120, menuIcon, menuSide);
    header->addWidget(FFilter);
    rows->addLayout(header);

    FGrid = new TDataGrid(FContent);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FViewModel->Rows());
    FGrid->SetStretchField(QStringLiteral("Description"));
    FGrid->SetSortEnabled(true);
    FGrid->SetSortHandler([this](const QString& aField) { SortColumn(aField); });
    rows->addWidget(FGrid, 1);

    FNewRow = new QWidget(FContent);
    FNewRow->setFixedHeight(30);
    auto* newRow = new QHBoxLayout(FNewRow);
    newRow->setContentsMargins(0, 0, 0, 0);
    newRow->addStretch(1);
    FNew = Button(FNewRow, "btnNew", QStringLiteral("Novo"), 120, menuSide, menuFont);
    newRow->addWidget(FNew);
    rows->addWidget(FNewRow);

    // The menu of the selection button.
    FMenu = new QFrame(this);
    FMenu->setObjectName(QStringLiteral("pppMenu"));
    FMenu->setAutoFillBackground(true);
    QPalette mp = FMenu->palette();
    mp.setColor(QPalette::Window, menuSide);
    FMenu->setPalette(mp);
    auto* menu = new QVBoxLayout(FMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    FRemove = Button(FMenu, "btnRemove", QStringLiteral("Remover"), 164, menuSide, menuIcon);
    menu->addWidget(FRemove);
    FMenu->hide();

    // The filter drawer.
    FDrawer = new TFilterDrawer(this);
    FClubBlock = new QWidget(FDrawer);
    auto* club = new QVBoxLayout(FClubBlock);
    club->setContentsMargins(0, 0, 0, 0);
    club->addWidget(new QLabel(QStringLiteral("Clube"), FClubBlock));
    FClubPicker = new TClubPicker(FClubBlock, this);
    club->addWidget(FClubPicker);
    FClubBlock->hide();
    FDrawer->Filters()->addWidget(FClubBlock);
    FDrawer->Filters()->addWidget(new QLabel(QStringLiteral("Filtro"), FDrawer));
    FFilterEdit = new QLineEdit(FDrawer);
    FFilterEdit->setObjectName(QStringLiteral("edFilter"));
    FFilterEdit->setClearButtonEnabled(true);
    FDrawer->Filters()->addWidget(FFilterEdit);
    FCheck = new QCheckBox(FDrawer);
    FCheck->setObjectName(QStringLiteral("chkFilter"));
    FCheck->hide();
    FDrawer->Filters()->addWidget(FCheck);

    // Creation, in its order.
    FViewModel->ConfigureSearchTypeAndTableName(FSearchType, FTableName);
    if (FConfigureForSmallSearch) FViewModel->SetTableForSmallSearch();
    ConfigureFilters(FViewModel->GetTableName());
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    const QString prompt = PromptOf(FSearchType, FTableName);
    FFilterEdit->setPlaceholderText(prompt);
    FSmallFilter->setPlaceholderText(prompt);
    const bool supportOnly = (FSearchType == TSearchType::OtherAdvanced && FTableName == QLatin1String("TAccDev")) ||
                             FSearchType == TSearchType::ClubAndCompany;
    if (supportOnly) FNew->setVisible(TSysConnection::GetInstance().IsSupportLogin());
    auto hideAndDisable = [](QWidget* aWidget) {
        aWidget->hide();
        aWidget->setEnabled(false);
    };
    if (FSearchType == TSearchType::Wkt && FConfigureForSelection)
        for (QWidget* w : {static_cast<QWidget*>(FFilter), static_cast<QWidget*>(FExport), static_cast<QWidget*>(FSelection),
                           static_cast<QWidget*>(FNew)})
            hideAndDisable(w);
    if (FConfigureForSmallSearch) {
        for (QWidget* w : {static_cast<QWidget*>(FFilter), static_cast<QWidget*>(FExport), static_cast<QWidget*>(FSelection),
                           static_cast<QWidget*>(FNew)})
            hideAndDisable(w);
        FSmallFilter->show();
        FSmallFilter->setEnabled(true);
        FSmallFilter->setFixedWidth(288);
        FNewRow->setFixedHeight(0);
    }

    // The user's steps.
    connect(FFilter, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameGenericSearchV2::LoadData);
    connect(FExport, &QAbstractButton::clicked, this, &TFrameGenericSearchV2::Export);
    connect(FNew, &QAbstractButton::clicked, this, &TFrameGenericSearchV2::NewRecord);
    connect(FSelection, &QAbstractButton::clicked, this, &TFrameGenericSearchV2::ToggleSelectionMenu);
    connect(FRemove, &QAbstractButton::clicked, this, &TFrameGenericSearchV2::RemoveSelected);
    connect(FFilterEdit, &QLineEdit::returnPressed, this, [this] {
        if (!FFilterEdit->text().isEmpty()) ApplyFilter(FFilterEdit->text());
    });
    connect(FFilterEdit, &QLineEdit::textChanged, this, [this](const QString& aText) {
        if (aText.isEmpty()) ApplyFilter(QString());  // the clear button
    });
    connect(FSmallFilter, &QLineEdit::returnPressed, this, [this] {
        if (!FSmallFilter->text().isEmpty()) ApplyFilter(FSmallFilter->text());
    });
    connect(FSmallFilter, &QLineEdit::textChanged, this, [this](const QString& aText) {
        if (aText.isEmpty()) ApplyFilter(QString());
    });
    connect(FGrid, &TDataGrid::CheckChanged, this, [this] { ShowSelectedCount(FViewModel->GetCountSelected()); });
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField != QLatin1String("Code") || aRow < 0 || aRow >= FViewModel->DataListCount()) return;
        FViewModel->PinShown();
        if (FFrameShortcut) FFrameShortcut(FViewModel->Shown()[std::size_t(aRow)]->ObjData);
    });
    FClubPicker->OpenRequested = [this] { OpenClubSearch(); };
    FClubPicker->Picked = [this](TDBObject* aClub) { FViewModel->SetClubEnumBinding(aClub); };
    connect(FViewModel, &TViewModelGenericSearchV2::ClubChanged, this,
            [this] { FClubPicker->SetText(FViewModel->GetClubNameEnumBinding()); });
    WatchTasks(&FViewModel->Tasks());

    FIsLoading = false;
    FClubPicker->SetText(FViewModel->GetClubNameEnumBinding());
    ShowSelectedCount(0);
    if (aLoadOnCreate) LoadData();
}

TFrameGenericSearchV2::~TFrameGenericSearchV2() = default;

void TFrameGenericSearchV2::ConfigureFilters(const QString& aTableName) {
    auto show = [this](bool aShown, const QString& aText) {
        FCheck->setVisible(aShown);
        if (!aText.isEmpty()) FCheck->setText(aText);
    };
    auto hide = [this, &show](bool aChecked, const QString& aText = QString()) {
        show(false, aText);
        FCheck->setChecked(aChecked);
    };
    switch (FSearchType) {
    case TSearchType::Schedul:
        if (aTableName == QLatin1String("TStudio")) FClubBlock->show();
        break;
    case TSearchType::Wkt:
        if (aTableName == QLatin1String("TWktPStd")) FClubBlock->show();
        break;
    case TSearchType::Entity:
    case TSearchType::StatusR:
        show(true, QStringLiteral("Inativos"));
        break;
    case TSearchType::Product:
        if (aTableName == QLatin1String("TDiscoun") || aTableName == QLatin1String("TSingleDiscoun"))
            show(true, QStringLiteral("Inativos"));
        else if (aTableName == QLatin1String("TPack"))
            hide(false, QStringLiteral("Online"));
        else if (aTableName == QLatin1String("TPackOnline"))
            hide(true, QStringLiteral("Online"));
        break;
    case TSearchType::OtherAdvanced:
        if (aTableName == QLatin1String("TAccDev")) show(true, QStringLiteral("Inativos"));
        else if (aTableName == QLatin1String("TEventTp")) show(true, QStringLiteral("Inativas"));
        else hide(false);
        break;
    default:
        hide(false);
        break;
    }
}

void TFrameGenericSearchV2::SetTitle(int aCount) {
    FTitle->setText(QStringLiteral("%1 %2").arg(aCount).arg(FViewModel->GetTableDescription()));
}

void TFrameGenericSearchV2::ShowSelectedCount(int aCount) {
    if (!FViewModel->GetShowSelection()) {
        FSelection->hide();
        return;
    }
    if (!FConfigureForSelection) FSelection->setVisible(!FConfigureForSmallSearch);
    if (aCount <= 0) {
        FSelection->setText(QStringLiteral("(0) Selecionados"));
        FSelection->setEnabled(false);
        FMenu->hide();
    } else {
        FSelection->setText(QStringLiteral("(%1) Selecionados").arg(aCount));
        FSelection->setEnabled(true);
    }
}

void TFrameGenericSearchV2::BeginAction() {
    FContent->setEnabled(false);
    FMenu->hide();
}

void TFrameGenericSearchV2::AfterSuccess() {
    FGrid->SelectFirstRow();
}

void TFrameGenericSearchV2::EndAction(bool aTitle) {
    FGrid->setEnabled(FViewModel->DataListCount() > 0);
    if (aTitle) {
        ShowSelectedCount(FViewModel->GetCountSelected());
        SetTitle(FViewModel->DataListCount());
    }
    FContent->setEnabled(true);
}

void TFrameGenericSearchV2::LoadData() {
    if (FIsLoading) return;
    BeginAction();
    FTitle->setText(QStringLiteral("0 ") + FViewModel->GetTableDescription());
    if (FFrameSetTitle) FFrameSetTitle(FViewModel->GetTableDescription());
    FDrawer->Close();
    ConfigureFilters(FViewModel->GetTableName());
    TViewModelGenericSearchV2::TSteps steps;
    steps.Done = [this] {
        // The drawer's text filter, when there is one, holds for the new list.
        if (!FFilterEdit->text().isEmpty()) FViewModel->ApplyFilterDescription(FFilterEdit->text());
        AfterSuccess();
    };
    steps.Error = [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); };
    steps.Finally = [this] { EndAction(); };
    FViewModel->GetAll(FViewModel->GetTableName(), FCheck->isChecked(), TSysVarSettingsVantor::GetInstance().CompanyId(),
                       std::move(steps));
}

void TFrameGenericSearchV2::ApplyFilter(const QString& aText) {
    if (FIsLoading) return;
    FViewModel->ApplyFilterDescription(aText);
    AfterSuccess();
    EndAction();
}

void TFrameGenericSearchV2::SortColumn(const QString& aField) {
    if (FIsLoading) return;
    ConfigureFilters(FViewModel->GetTableName());
    if (FViewModel->SortByColumn(aField))
        FGrid->SetSortIndicator(aField, FViewModel->SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    AfterSuccess();
    EndAction(false);
}

void TFrameGenericSearchV2::RefreshFrame(const QString& aTableName, TSearchType aSearchType) {
    if (aTableName == FTableName && aSearchType == FSearchType) LoadData();
}

void TFrameGenericSearchV2::RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                                 TSearchUpdateType aSearchUpdateType) {
    if (FIsLoading || aSearchType != FSearchType || aTableName != FTableName) return;
    BeginAction();
    FTitle->setText(QStringLiteral("0 ") + FViewModel->GetTableDescription());
    FDrawer->Close();
    TViewModelGenericSearchV2::TSteps steps;
    steps.Done = [this] { AfterSuccess(); };
    steps.Error = [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); };
    steps.Finally = [this] { EndAction(); };
    FViewModel->RefreshGenericSearch(FViewModel->GetTableName(), aId, aSearchUpdateType, std::move(steps));
}

void TFrameGenericSearchV2::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameGenericSearchV2::SearchObject(TSearchedObject& aObject) {
    if (aObject.Object && aObject.Object->ClassMeta().ClassName() == QLatin1String("TClub")) {
        FViewModel->SetClubEnumBinding(aObject.Object);
        FClubPicker->CloseSearch();
    }
}

void TFrameGenericSearchV2::OpenClubSearch() {
    FClubPicker->OpenSearch(FViewModel->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId());
}

void TFrameGenericSearchV2::NewRecord() {
    TDBObject* record = FViewModel->CreateNewObject(FViewModel->GetTableName());
    if (record && FFrameShortcut) FFrameShortcut(record);
}

void TFrameGenericSearchV2::ToggleSelectionMenu() {
    if (FConfigureForSelection) {
        const int first = FViewModel->GetFirstSelectedIndex();
        if (FViewModel->GetCountSelected() == 0 || first >= FViewModel->DataListCount()) return;
        FViewModel->PinShown();
        if (FFrameShortcut) FFrameShortcut(FViewModel->Shown()[std::size_t(first)]->ObjData);
        return;
    }
    if (FMenu->isVisible()) {
        FMenu->hide();
        return;
    }
    const QPoint below = FSelection->mapTo(this, QPoint(0, FSelection->height()));
    FMenu->setGeometry(below.x(), below.y(), FSelection->width(), 30);
    FMenu->show();
    FMenu->raise();
}

void TFrameGenericSearchV2::RemoveSelected() {
    FMenu->hide();
    if (FViewModel->GetCountSelected() != 1) {
        ShowBaseInfoMessage(QStringLiteral("Para remover deverá selecionar apenas um registo."), QStringLiteral("Informação"));
        return;
    }
    if (FTableName == QLatin1String("TWktPStd") && !TSysVarPermissions::HasRolesUIPermission(kBaseWorkoutPlansEdit)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."), QStringLiteral("Informação"));
        return;
    }
    if (FViewModel->DataListCount() == 0) return;
    if (IsQuestionOpen()) return;
    const auto row = FViewModel->GetObjGenericDataForDelete();
    if (const QString refusal = TViewModelGenericSearchV2::DeleteRefusal(row ? row->ObjData : nullptr); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal, QStringLiteral("Informação"));
        return;
    }
    FGrid->setEnabled(false);
    if (row) FGrid->SelectSourceRow(FViewModel->GetFirstSelectedIndex());
    TFrameMyDialog* dialog = ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Eliminar registo?"),
        QStringLiteral("Atenção! Está prestes a eliminar um registo.\r\n\r\nEsta operação é irreversível. Pretende continuar?"),
        QStringLiteral("Sim, eliminar"), QStringLiteral("Não, voltar ao formulário"), [this] { ConfirmDelete(); },
        [this] { FGrid->setEnabled(FViewModel->DataListCount() > 0); }, 160);
    dialog->setObjectName(QStringLiteral("ffrmDeleteMyDialog"));
    connect(dialog->btnClose, &QAbstractButton::clicked, this, [this] { FGrid->setEnabled(FViewModel->DataListCount() > 0); });
}

void TFrameGenericSearchV2::ConfirmDelete() {
    BeginAction();
    TViewModelGenericSearchV2::TSteps steps;
    steps.Done = [this] { AfterSuccess(); };
    steps.Refused = [this](const QString& aText) {
        ShowBaseErrorMessage(TSysAppException::GetInstance().GetError(aText), QStringLiteral("Erro"));
    };
    steps.Error = [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); };
    steps.Finally = [this] { EndAction(); };
    FViewModel->Delete(FViewModel->GetObjGenericDataForDelete(), std::move(steps));
}

void TFrameGenericSearchV2::Export() {
    TGridExport::ExportDataGrid(*this, *FGrid, FViewModel->GetTableDescription(), FViewModel->GetShowSelection() ? 1 : 0, 0);
}
