/*
 * Runs the list of a reference table in three forms: the full screen, one set up for selection,
 * and a small search with just a text filter over the grid. The constructor builds all the parts
 * and then hides those its form does not use. Loading, refreshing and deleting share one pattern:
 * BeginAction blocks the content, the view model does the work, and its callbacks call
 * AfterSuccess, show an error or call EndAction. Filtering and sorting work on the list already
 * held and use only the closing half. The view model holds the rows, the selection and the club.
 */
#include "Frame.Generic.SearchV2.h"

#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Sys.AppException.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Asked for in RemoveSelected before a TWktPStd record may be removed.
constexpr quint16 kBaseWorkoutPlansEdit = 712;

// Gives the placeholder shown in both text filters. The table counts only for types without a case
// of their own: TDrinkMc under such a type gives "Descrição", but under TSearchType::Entity it
// would still give "Nome".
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

// The search type and the table decide which filters appear, the two configure flags decide which
// buttons remain, and aLoadOnCreate set to false leaves the list empty until LoadData or a
// matching refresh is called.
TFrameGenericSearchV2::TFrameGenericSearchV2(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                                             TSearchType aSearchType, TFrameShortcut aFrameShortcut,
                                             TFrameSetTitle aFrameSetTitle, bool aConfigureForSelection,
                                             bool aConfigureForSmallSearch, bool aLoadOnCreate)
    : TFrameGenericSearchBase(aOwner, QStringLiteral("frmGenericSearchV2"), aDestroyFrame, aTableName, aSearchType,
                              std::move(aFrameShortcut), std::move(aFrameSetTitle)),
      FViewModel(new TViewModelGenericSearchV2(this)),
      FConfigureForSelection(aConfigureForSelection),
      FConfigureForSmallSearch(aConfigureForSmallSearch) {
    // Added before the title so that it stands at the left of the title row. It stays hidden and
    // disabled unless the screen is a small search.
    FSmallFilter = new QLineEdit(FContent);
    FSmallFilter->setObjectName(QStringLiteral("edSmallFilter"));
    FSmallFilter->setClearButtonEnabled(true);
    FSmallFilter->hide();
    FSmallFilter->setEnabled(false);
    TitleRow()->addWidget(FSmallFilter);
    AddTitle(QStringLiteral("0 ") + aTableName);
    FSelection = Button(FContent, "btnSelection", QStringLiteral("(0) Selecionados"), 164, MenuSide(), MenuIcon());
    FSelection->hide();
    FSelection->setEnabled(false);
    TitleRow()->addWidget(FSelection);
    AddExportAndFilter();
    AddGrid(FViewModel->Rows(), QStringLiteral("Description"));

    // "Novo" gets a row widget of its own so that a small search can shrink the row to nothing;
    // hiding the button alone would leave the 30 pixels of fixed height under the grid.
    FNewRow = new QWidget(FContent);
    FNewRow->setFixedHeight(30);
    auto* newRow = new QHBoxLayout(FNewRow);
    newRow->setContentsMargins(0, 0, 0, 0);
    newRow->addStretch(1);
    MakeNew(FNewRow);
    newRow->addWidget(FNew);
    Rows()->addWidget(FNewRow);

    // The menu of the selection button.
    FMenu = new QFrame(this);
    FMenu->setObjectName(QStringLiteral("pppMenu"));
    FMenu->setAutoFillBackground(true);
    QPalette mp = FMenu->palette();
    mp.setColor(QPalette::Window, MenuSide());
    FMenu->setPalette(mp);
    auto* menu = new QVBoxLayout(FMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    // The menu is a child of the frame and in none of its layouts, so ToggleSelectionMenu can
    // place it freely over the grid. Its one entry is as wide as the selection button.
    FRemove = Button(FMenu, "btnRemove", QStringLiteral("Remover"), 164, MenuSide(), MenuIcon());
    menu->addWidget(FRemove);
    FMenu->hide();

    // The filter drawer.
    FDrawer = new TFilterDrawer(this);
    // The label and the picker share a block so that ConfigureFilters can show both with one call.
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
    // Has to come before ConfigureFilters, which is given the view model's table name, as are the
    // later loads.
    if (FConfigureForSmallSearch) FViewModel->SetTableForSmallSearch();
    ConfigureFilters(FViewModel->GetTableName());
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    const QString prompt = PromptOf(FSearchType, FTableName);
    FFilterEdit->setPlaceholderText(prompt);
    FSmallFilter->setPlaceholderText(prompt);
    const bool supportOnly = (FSearchType == TSearchType::OtherAdvanced && FTableName == QLatin1String("TAccDev")) ||
                             FSearchType == TSearchType::ClubAndCompany;
    // Other logins do not see "Novo" on these lists. This is set before the hiding below, so that
    // a support login gets no "Novo" in a small search either.
    if (supportOnly) FNew->setVisible(TSysConnection::GetInstance().IsSupportLogin());
    auto hideAndDisable = [](QWidget* aWidget) {
        aWidget->hide();
        aWidget->setEnabled(false);
    };
    if (FSearchType == TSearchType::Wkt && FConfigureForSelection)
        for (QWidget* w : {static_cast<QWidget*>(FFilter), static_cast<QWidget*>(FExport), static_cast<QWidget*>(FSelection),
                           static_cast<QWidget*>(FNew)})
            hideAndDisable(w);
    // A small search keeps only the text field, the title and the grid, whatever the search type.
    // The drawer can then not be opened from its button, so the field on the title row takes over
    // the text filter.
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
    ConnectSteps();
    connect(FSelection, &QAbstractButton::clicked, this, &TFrameGenericSearchV2::ToggleSelectionMenu);
    connect(FRemove, &QAbstractButton::clicked, this, &TFrameGenericSearchV2::RemoveSelected);
    // Typing alone filters nothing. Entering "ana" sends three textChanged signals that are
    // ignored, and Enter then applies the text; an empty field is left to the handler below, which
    // has already removed the filter when the text became empty.
    connect(FFilterEdit, &QLineEdit::returnPressed, this, [this] {
        if (!FFilterEdit->text().isEmpty()) ApplyFilter(FFilterEdit->text());
    });
    connect(FFilterEdit, &QLineEdit::textChanged, this, [this](const QString& aText) {
        if (aText.isEmpty()) ApplyFilter(QString());  // the clear button
    });
    // The small search's field follows the same two rules as the drawer's: Enter applies a text,
    // and emptying the field removes the filter.
    connect(FSmallFilter, &QLineEdit::returnPressed, this, [this] {
        if (!FSmallFilter->text().isEmpty()) ApplyFilter(FSmallFilter->text());
    });
    connect(FSmallFilter, &QLineEdit::textChanged, this, [this](const QString& aText) {
        if (aText.isEmpty()) ApplyFilter(QString());
    });
    // The count is asked of the view model at every tick of a row, so the button always shows the
    // view model's own figure.
    connect(FGrid, &TDataGrid::CheckChanged, this, [this] { ShowSelectedCount(FViewModel->GetCountSelected()); });
    FClubPicker->OpenRequested = [this] { OpenClubSearch(); };
    FClubPicker->Picked = [this](TDBObject* aClub) { FViewModel->SetClubEnumBinding(aClub); };
    connect(FViewModel, &TViewModelGenericSearchV2::ClubChanged, this,
            [this] { FClubPicker->SetText(FViewModel->GetClubNameEnumBinding()); });
    WatchTasks(&FViewModel->Tasks());

    // Until here LoadData, ApplyFilter, SortColumn and RefreshGenericSearch return at once, so a
    // signal sent during construction cannot start work on a half-built screen.
    FIsLoading = false;
    FClubPicker->SetText(FViewModel->GetClubNameEnumBinding());
    ShowSelectedCount(0);
    if (aLoadOnCreate) LoadData();
}

TFrameGenericSearchV2::~TFrameGenericSearchV2() = default;

// Sets the check box and the club block for the search type and table. It runs at creation and
// again before each load and sort, so it must not disturb a choice the user can make: a visible
// check box keeps its state, and only a hidden one is forced to a value. That state goes to GetAll
// as its second argument.
void TFrameGenericSearchV2::ConfigureFilters(const QString& aTableName) {
    // An empty text leaves the present caption alone.
    auto show = [this](bool aShown, const QString& aText) {
        FCheck->setVisible(aShown);
        if (!aText.isEmpty()) FCheck->setText(aText);
    };
    // A hidden check box still counts in a load, so its state is set here rather than left to
    // chance.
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
    // The two pack tables differ only in the forced value: TPack loads with false and TPackOnline
    // with true, and the user sees no check box in either. Other product tables leave the box
    // untouched.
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

// A list without selection never shows the button. In the form set up for selection its visibility
// is left as it is, and only the text and the enabled state follow the count. A count of 3 gives
// "(3) Selecionados"; at 0 the button is disabled and its menu closed, as there is nothing to
// remove.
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

// The menu is not a child of FContent, so disabling the content does not reach it and it has to be
// hidden separately.
void TFrameGenericSearchV2::BeginAction() {
    FContent->setEnabled(false);
    FMenu->hide();
}

void TFrameGenericSearchV2::AfterSuccess() {
    FGrid->SelectFirstRow();
}

// The grid is enabled only when it has rows. An empty one stays disabled even after FContent is
// enabled, because Qt keeps a child's own disabled state. aTitle is false after a sort, which
// changes neither the number of rows nor the selection count.
void TFrameGenericSearchV2::EndAction(bool aTitle) {
    FGrid->setEnabled(FViewModel->DataListCount() > 0);
    if (aTitle) {
        ShowSelectedCount(FViewModel->GetCountSelected());
        SetTitle(FViewModel->DataListCount(), FViewModel->GetTableDescription());
    }
    FContent->setEnabled(true);
}

void TFrameGenericSearchV2::LoadData() {
    if (FIsLoading) return;
    BeginAction();
    FTitle->setText(QStringLiteral("0 ") + FViewModel->GetTableDescription());
    if (FFrameSetTitle) FFrameSetTitle(FViewModel->GetTableDescription());
    FDrawer->Close();
    // Comes before FCheck is read below, so that a value forced for this table is in place when
    // GetAll receives it.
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

// Filters the rows already held, without a new load, so there is no BeginAction. An empty text
// removes the filter, and EndAction brings the title to the new number of rows.
void TFrameGenericSearchV2::ApplyFilter(const QString& aText) {
    if (FIsLoading) return;
    FViewModel->ApplyFilterDescription(aText);
    AfterSuccess();
    EndAction();
}

// The arrow moves only when SortByColumn accepts the field; the first row is selected in either
// case.
void TFrameGenericSearchV2::SortColumn(const QString& aField) {
    if (FIsLoading) return;
    ConfigureFilters(FViewModel->GetTableName());
    if (FViewModel->SortByColumn(aField))
        FGrid->SetSortIndicator(aField, FViewModel->SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    AfterSuccess();
    EndAction(false);
}

// Several screens may hear of the same change, so one meant for another type or table is dropped.
// The comparison uses FTableName, the name the screen was opened with, while the request itself
// uses the view model's table name.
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

// Rows are counted in the shown list, after filter and sort. An index outside it gives nullptr;
// otherwise the shown rows are pinned before the record is handed out.
TDBObject* TFrameGenericSearchV2::PinRecord(int aRow) {
    if (aRow < 0 || aRow >= FViewModel->DataListCount()) return nullptr;
    FViewModel->PinShown();
    return FViewModel->Shown()[std::size_t(aRow)]->ObjData;
}

void TFrameGenericSearchV2::PickClub(TDBObject* aClub) { FViewModel->SetClubEnumBinding(aClub); }

void TFrameGenericSearchV2::OpenClubSearch() {
    FClubPicker->OpenSearch(FViewModel->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().CompanyId());
}

// Without a record from the view model, or without a procedure from the opener, the click does
// nothing.
void TFrameGenericSearchV2::NewRecord() {
    TDBObject* record = FViewModel->CreateNewObject(FViewModel->GetTableName());
    if (record && FFrameShortcut) FFrameShortcut(record);
}

// The button has two roles. In the form set up for selection it hands the first selected record
// straight to the opener, and does nothing when no row is selected or the index lies past the
// shown rows. Otherwise it opens the menu, or closes it when it is already open.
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
    // The button's lower left corner in the frame's coordinates: a button 30 high at (400, 24)
    // puts the menu at (400, 54), directly under it and equally wide.
    const QPoint below = FSelection->mapTo(this, QPoint(0, FSelection->height()));
    FMenu->setGeometry(below.x(), below.y(), FSelection->width(), 30);
    PopupRule::Follow(FMenu, FSelection);
    FMenu->show();
    FMenu->raise();
}

// Checks from the cheapest to the most specific before asking: exactly one selected row, the
// permission for TWktPStd, a list that is not empty, no question already open, and no refusal from
// the view model. Nothing is deleted here; that waits for ConfirmDelete.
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
    // The grid is disabled so that the selection cannot change there while the question is open.
    // Each answer has to enable it again: "Não" and the close button do so directly, "Sim" through
    // the EndAction of ConfirmDelete.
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

// Asks the view model for the row again instead of keeping the one from RemoveSelected. This works
// because the selection is left alone while the question is open.
void TFrameGenericSearchV2::ConfirmDelete() {
    BeginAction();
    TViewModelGenericSearchV2::TSteps steps;
    steps.Done = [this] { AfterSuccess(); };
    // A refusal is passed through GetError to get the text to show, while the text of an error is
    // shown as it comes.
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
