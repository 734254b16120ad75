/*
 * Searches members by text, column, club and sort order and shows the matches in a paged grid. It
 * runs either as a full page with a filter drawer or, with FConfigureForSmallSearch, as a picker
 * with a small filter line. The choices live in edtMember, FFilterColumn, FSortKey, FSortDirection
 * and the view model's club; LoadData gathers them into one request. The view model answers
 * through callbacks that update the title, pager and grid. A chosen or new member goes to
 * FFrameShortcut, and in picker mode FShowFrame brings the picker up when there is a choice to
 * make.
 */
#include "Frame.MemberSearch.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.PageNavigation.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Member.Search.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {


// The status badges of the grid: a dot in the status colour.
void InstallStatusPictures() {
    // The pictures are registered by name on the grid class, not on one grid, so drawing them for
    // the first frame is enough.
    static bool done = false;
    if (done) return;
    done = true;
    const struct {
        const char* Name;
        QColor Fill;
    } dots[] = {{"mstPaid", QColor(0x00, 0xBA, 0xAD)}, {"mstStandBy", QColor(0xFF, 0xC3, 0x00)}, {"mstCanceled", QColor(0x1D, 0x1C, 0x1D)}};
    for (const auto& d : dots) {
        QImage img(14, 14, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the area around the dot has to be cleared before
        // drawing.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(d.Fill);
        // The 12 pixel circle leaves a margin of one pixel in the 14 pixel image, so its smoothed
        // edge is not cut off.
        p.drawEllipse(QRectF(1, 1, 12, 12));
        // The painter must let go of the image before it is handed to the grid.
        p.end();
        TDataGrid::SetPicture(QLatin1String(d.Name), img);
    }
}

// The width of 120 matches the minimum of the grid column the buttons stand in. Without focus, a
// click on the button leaves the keyboard in the text field.
TColorButton* SearchButton(QWidget* aParent, const char* aName, const QString& aText, const QColor& aFill, const QColor& aText2) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(QLatin1String(aName));
    b->setText(aText);
    b->SetColors(aFill, aFill, aText2);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(120, 30);
    return b;
}

// Value is the search column id; it also serves as the button's id in gplFieldFilter.
struct TRadio {
    const char* Name;
    int Value;
};
// The ids have a gap: 1 and 2 have no radio here. Code that goes from a column to its radio must
// therefore accept that none is found.
const TRadio kFilterRadios[] = {{"rdbScfCustomCodName", 0}, {"rdbScfPhone", 3},  {"rdbScfEmail", 4},
                                {"rdbScfTaxPayerNumber", 5}, {"rdbScfIBAN", 6}, {"rdbScfMandateIdentification", 7},
                                {"rdbScfBICSWIFT", 8}};

}  // namespace

// Builds the widgets, connects them, and only at the end splits into the two modes. The full page
// loads its first results here; the picker waits until RefreshFrame is called. Both clear
// FIsLoading last, because LoadData does nothing while it is set.
TFrameMemberSearch::TFrameMemberSearch(QWidget* aParent, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                                       TFrameShortcut aFrameShortcut, TShowFrame aShowFrame, bool aConfigureForSmallSearch,
                                       bool aIncludeDisabled)
    : TfrFrame(aParent),
      FVMMemberSearch(new TViewModelMemberSearch(this)),
      FTableName(aTableName),
      FIncludeDisabled(aIncludeDisabled),
      FConfigureForSmallSearch(aConfigureForSmallSearch),
      FFrameShortcut(std::move(aFrameShortcut)),
      FShowFrame(std::move(aShowFrame)),
      FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("frmMemberSearch"));
    InstallStatusPictures();
    const QColor menuIcon = TAppStyle::SettingColor("MenuIconColor", Qt::white);
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 160);
    grid->setColumnMinimumWidth(2, 120);

    // Row 0: the small filter line, the title and "Filtro".
    auto* line = new QHBoxLayout();
    line->setSpacing(6);
    lytSearchColumnFilterSmall = new QWidget(this);
    lytSearchColumnFilterSmall->setObjectName(QStringLiteral("lytSearchColumnFilterSmall"));
    auto* columnBox = new QHBoxLayout(lytSearchColumnFilterSmall);
    columnBox->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchColumnFilterSmall = new TFrameSearchWithButtonAndPopup(lytSearchColumnFilterSmall, true, true, 180, false, false, false);
    ffrmSmallSearchColumnFilterSmall->setObjectName(QStringLiteral("ffrmSmallSearchColumnFilterSmall"));
    columnBox->addWidget(ffrmSmallSearchColumnFilterSmall);
    ffrmSmallSearchColumnFilterSmallOS =
        new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, false, QString(), 0, true);
    ffrmSmallSearchColumnFilterSmallOS->setObjectName(QStringLiteral("ffrmSmallSearchColumnFilterSmallOS"));
    ffrmSmallSearchColumnFilterSmallOS->SetClassName(QStringLiteral("TSearchColumnForCustom"));
    // The search frame is assigned before Init runs, so Init already finds it in place.
    ffrmSmallSearchColumnFilterSmall->ffrmObjectSearch = ffrmSmallSearchColumnFilterSmallOS;
    ffrmSmallSearchColumnFilterSmall->Init();
    FitSmallColumnFilter(0);
    line->addWidget(lytSearchColumnFilterSmall);
    edtMemberSmallFilter = new QLineEdit(this);
    edtMemberSmallFilter->setObjectName(QStringLiteral("edtMemberSmallFilter"));
    edtMemberSmallFilter->setFixedWidth(288);
    line->addWidget(edtMemberSmallFilter);
    btnSmallClear = new TGlyphButton(TImageListId::HeaderMenu, 1, this);
    btnSmallClear->setObjectName(QStringLiteral("btnSmallClear"));
    btnSmallSearch = new TGlyphButton(TImageListId::HeaderMenu, 0, this);
    btnSmallSearch->setObjectName(QStringLiteral("btnSmallSearch"));
    for (TGlyphButton* b : {btnSmallClear, btnSmallSearch}) {
        b->setFixedSize(30, 30);
        b->SetTint(menuSide);
        line->addWidget(b);
    }
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setTextFormat(Qt::PlainText);
    QFont tf = lblTitle->font();
    tf.setPixelSize(17);
    tf.setBold(true);
    lblTitle->setFont(tf);
    TAppStyle::SetTextColor(lblTitle, menuSide);
    line->addWidget(lblTitle, 1);
    // The line covers columns 0 and 1, which leaves column 2 to the filter button, above the add
    // button.
    grid->addLayout(line, 0, 0, 1, 2);
    btnFilterMaster = SearchButton(this, "btnFilterMaster", QStringLiteral("Filtro"), menuIcon, menuSide);
    grid->addWidget(btnFilterMaster, 0, 2, Qt::AlignRight);

    // Row 1: the grid.
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMMemberSearch->Rows());
    grdData->SetStretchField(QStringLiteral("Name"));
    grid->addWidget(grdData, 1, 0, 1, 3);
    grid->setRowStretch(1, 1);

    // Row 2: the pager and "Novo".
    frmPageNavigation = new TFramePageNavigation(this, [this] { LoadData(); }, 50, 1);
    // The random suffix gives the pager of each search frame a name of its own, so several frames
    // can exist at once without sharing it.
    frmPageNavigation->setObjectName(QStringLiteral("frmPageNavigation") + QUuid::createUuid().toString(QUuid::Id128));
    grid->addWidget(frmPageNavigation, 2, 0, 1, 2);
    btnAdd = SearchButton(this, "btnAdd", QStringLiteral("Novo"), menuSide, TAppStyle::SettingColor("MenuFontColor", Qt::white));
    grid->addWidget(btnAdd, 2, 2, Qt::AlignRight);

    // The drawer.
    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* filters = mtvFilter->Filters();
    filters->addWidget(new QLabel(QStringLiteral("Clube"), mtvFilter));
    ffrmSmallSearchClub = new TClubPicker(mtvFilter, this);
    ffrmSmallSearchClub->setObjectName(QStringLiteral("frmSmallSearchClub"));
    filters->addWidget(ffrmSmallSearchClub);
    filters->addWidget(new QLabel(QStringLiteral("Filtrar cliente por"), mtvFilter));
    edtMember = new QLineEdit(mtvFilter);
    edtMember->setObjectName(QStringLiteral("edtMember"));
    edtMember->setClearButtonEnabled(true);
    filters->addWidget(edtMember);
    gplFieldFilter = new QButtonGroup(this);
    for (const TRadio& r : kFilterRadios) {
        auto* b = new QRadioButton(TViewModelMemberSearch::ColumnText(r.Value), mtvFilter);
        b->setObjectName(QLatin1String(r.Name));
        // With the column as the button id, idToggled delivers the search column directly and no
        // lookup is needed.
        gplFieldFilter->addButton(b, r.Value);
        filters->addWidget(b);
    }
    auto* rule = new QFrame(mtvFilter);
    rule->setFrameShape(QFrame::HLine);
    filters->addWidget(rule);
    filters->addWidget(new QLabel(QStringLiteral("Ordenar por"), mtvFilter));
    gplFieldSort = new QButtonGroup(this);
    const QString code = TEnumTranslator::Translate(TSortTypeForEntity::stfeCustomCod);
    // Key and Direction travel as button properties because the ids cannot stand for them: the
    // first two entries share key 0 and differ just in direction, 1 for descending and 0 for
    // ascending.
    const struct {
        const char* Name;
        QString Text;
        int Key;
        int Direction;
    } sorts[] = {{"rdbStfeCustomCodDesc", code + QStringLiteral(" (maior)"), 0, 1},
                 {"rdbStfeCustomCodAsc", code + QStringLiteral(" (menor)"), 0, 0},
                 {"rdbStfeNameAsc", TEnumTranslator::Translate(TSortTypeForEntity::stfeName), 1, 0}};
    int id = 0;
    for (const auto& s : sorts) {
        auto* b = new QRadioButton(s.Text, mtvFilter);
        b->setObjectName(QLatin1String(s.Name));
        b->setProperty("SortKey", s.Key);
        b->setProperty("SortDirection", s.Direction);
        gplFieldSort->addButton(b, id++);
        filters->addWidget(b);
    }
    // These checks come before the handlers are connected, so they do not write FFilterColumn,
    // FSortKey or FSortDirection, which start from their own initial values. For the same reason
    // the placeholder is set by hand below.
    gplFieldFilter->button(0)->setChecked(true);
    gplFieldSort->button(0)->setChecked(true);
    edtMember->setPlaceholderText(TViewModelMemberSearch::ColumnText(0));

    // A change fires twice, once for the radio going off and once for the one coming on. Going
    // from 0 to 4, the signal for 0 is skipped and the one for 4 sets FFilterColumn to 4.
    connect(gplFieldFilter, &QButtonGroup::idToggled, this, [this](int aId, bool aOn) {
        if (!aOn) return;
        FFilterColumn = aId;
        edtMember->setPlaceholderText(TViewModelMemberSearch::ColumnText(aId));
    });
    connect(gplFieldSort, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* aButton, bool aOn) {
        if (!aOn) return;
        FSortKey = aButton->property("SortKey").toInt();
        FSortDirection = aButton->property("SortDirection").toInt();
    });
    connect(btnFilterMaster, &QAbstractButton::clicked, mtvFilter, &TFilterDrawer::Open);
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameMemberSearch::btnSearchClick);
    connect(btnAdd, &QAbstractButton::clicked, this, &TFrameMemberSearch::btnAddClick);
    // The row is used by ClickRow as an index into the view model's list. Links in other fields
    // are ignored.
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField == QLatin1String("IdLink")) ClickRow(aRow);
    });
    // A double click or Enter on a result opens it, as its code does.
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    // Searches again with the text of the small line and the column the view model holds at that
    // moment, as both are read on the click and not when connecting.
    auto smallSearch = [this] { RefreshFrame(edtMemberSmallFilter->text(), &FVMMemberSearch->SearchColumnForCustom()); };
    connect(edtMemberSmallFilter, &QLineEdit::returnPressed, this, smallSearch);
    connect(btnSmallSearch, &QAbstractButton::clicked, this, smallSearch);
    // Clearing empties the text but keeps the chosen column, then loads again.
    connect(btnSmallClear, &QAbstractButton::clicked, this, [this] { RefreshFrame(QString(), &FVMMemberSearch->SearchColumnForCustom()); });
    connect(ffrmSmallSearchColumnFilterSmall->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchColumnFilterSmall->StartSearch();
        ffrmSmallSearchColumnFilterSmallOS->RefreshFrame(TSmallSearchType::ByDescription, true, FVMMemberSearch->GetSearchColumnId(),
                                                          -9999997);
    });
    ffrmSmallSearchClub->OpenRequested = [this] { ffrmSmallSearchClub->OpenSearch(FVMMemberSearch->GetFilterClubId(), -9999997); };
    ffrmSmallSearchClub->Picked = [this](TDBObject* aClub) { FVMMemberSearch->SetClub(aClub); };
    connect(FVMMemberSearch, &TViewModelMemberSearch::FiltersChanged, this, &TFrameMemberSearch::ShowFilters);
    // No filter has changed yet, so the captions are filled once by hand; later changes arrive
    // through FiltersChanged.
    ShowFilters();
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);
    WatchTasks(&FVMMemberSearch->Tasks());
    SetTitle(0);

    if (FConfigureForSmallSearch) {
        // A picker searches every club.
        FIsLoading = false;
        btnFilterMaster->hide();
        btnFilterMaster->setEnabled(false);
        btnAdd->hide();
        btnAdd->setEnabled(false);
        // With both buttons hidden the column would still reserve its 120 pixels, so the minimum
        // is dropped and the grid gets the room.
        grid->setColumnMinimumWidth(2, 0);
        edtMemberSmallFilter->setPlaceholderText(FVMMemberSearch->GetSearchColumnPromptText());
    } else {
        lytSearchColumnFilterSmall->hide();
        edtMemberSmallFilter->hide();
        btnSmallClear->hide();
        btnSmallSearch->hide();
        // The default club has to be set before the first LoadData, which reads the club id from
        // the view model. FIsLoading is cleared after it, so a load asked for in between would be
        // ignored.
        FVMMemberSearch->LoadDefaulClub();
        FIsLoading = false;
        LoadData();
    }
}

TFrameMemberSearch::~TFrameMemberSearch() = default;

// Copies the view model's club and column into the captions; it starts no search.
void TFrameMemberSearch::ShowFilters() {
    ffrmSmallSearchClub->SetText(FVMMemberSearch->GetFilterClubName());
    ffrmSmallSearchColumnFilterSmall->btnObjctId->setText(FVMMemberSearch->SearchColumnForCustom().Description());
}

void TFrameMemberSearch::SetTitle(int aCount) { lblTitle->setText(QStringLiteral("%1 Clientes").arg(aCount)); }

// Sizes the column button to its caption, with 220 as the lower limit. A caption 150 pixels wide
// gives 198 and so stays at 220; one of 200 pixels gives 248.
void TFrameMemberSearch::FitSmallColumnFilter(int aColumn) {
    const QString caption = QStringLiteral("Filtrar cliente por ") + TViewModelMemberSearch::ColumnText(aColumn);
    // Room for the button's margins and its drop-down arrow.
    lytSearchColumnFilterSmall->setFixedWidth(qMax(220, lytSearchColumnFilterSmall->fontMetrics().horizontalAdvance(caption) + 48));
}

// A column without a radio, such as 1, leaves the present radio checked. Checking a radio that is
// already on fires no signal either, so callers set FFilterColumn themselves instead of relying on
// the handler.
void TFrameMemberSearch::SelectColumnRadio(int aColumn) {
    if (QAbstractButton* b = gplFieldFilter->button(aColumn)) b->setChecked(true);
}

// Takes the text from edtMember in both modes, which is why RefreshFrame copies the small line's
// text there first. The work goes on in the three callbacks after this method has returned.
void TFrameMemberSearch::LoadData() {
    if (FIsLoading) return;
    TViewModelMemberSearch::TRequest r;
    r.TableName = FTableName;
    r.MemberFilter = edtMember->text();
    r.SearchColumnForCustomId = FFilterColumn;
    r.ClubId = FVMMemberSearch->GetFilterClubId();
    r.IncludeDisabled = FIncludeDisabled;
    r.NumberOfRecords = frmPageNavigation->ItemsPerPage();
    // The pager counts from 1 and the request from 0: page 1 asks for index 0, page 3 for index 2.
    r.PageIndex = frmPageNavigation->Page() - 1;
    r.SortBy = FSortKey;
    r.SortDirection = FSortDirection;
    StartLoadingData();
    grdData->setEnabled(false);
    SetTitle(0);
    mtvFilter->Close();
    // The error and finishing callbacks share this flag. It is held by a shared pointer because a
    // local variable would be gone once LoadData returns.
    auto failed = std::make_shared<bool>(false);
    FVMMemberSearch->GetAllByGenericFilter(
        r,
        [this] {
            ShowTotal(FVMMemberSearch->ListTotal());
            grdData->SelectFirstRow();
            // One match is picked without showing the picker.
            if (FConfigureForSmallSearch && !FFrameIsOpen && FFrameShortcut && FVMMemberSearch->ObjGenericDataList().size() == 1) {
                // Set before the shortcut is called, so the receiver can already tell that the
                // frame chose the single match and the user did not click it.
                FLastChoiceOnlyMatch = true;
                FFrameShortcut(TViewModelMemberSearch::CopyOfRecord(FVMMemberSearch->ObjGenericDataList().front()->ObjData));
            }
        },
        [this, failed](const QString& aText) {
            *failed = true;
            // In picker mode the frame may not be on screen, so the message goes to FShowError if
            // one was given; otherwise the frame shows it itself.
            if (FConfigureForSmallSearch && FShowError) FShowError(QStringLiteral("Erro"), aText);
            else ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        },
        [this, failed] {
            StopLoadingData();
            const int rows = int(FVMMemberSearch->ObjGenericDataList().size());
            // The grid was disabled when the load began and comes back only if there is a row to
            // pick.
            grdData->setEnabled(rows > 0);
            ShowTotal(FVMMemberSearch->ListTotal());
            // What follows is for the picker. More than one row opens it, and none while it is
            // closed sends a message instead. A single row opens nothing, as the success callback
            // has picked it if the picker was closed. After an error no frame is shown, so an
            // empty list is not reported as missing data.
            if (!FConfigureForSmallSearch || !FShowFrame || *failed) return;
            if (rows > 1) {
                FFrameIsOpen = true;
                FShowFrame(QString());
            } else if (rows == 0 && !FFrameIsOpen) {
                FShowFrame(QStringLiteral("Não existem dados."));
            }
        });
}

// Starts a search from outside or from the small line. A null column means column 0 and hides the
// small column filter; otherwise the given column becomes the current one. Both text fields get
// the same text, so the two filter lines agree.
void TFrameMemberSearch::RefreshFrame(const QString& aMemberFilter, const TEnumForBinding* aSearchColumnForCustom) {
    edtMember->setText(aMemberFilter);
    edtMemberSmallFilter->setText(aMemberFilter);
    if (aSearchColumnForCustom) {
        // The id is read first because the pointer may lead to the view model's own entry, as it
        // does in the small search, and the next call changes the view model's column.
        const int column = aSearchColumnForCustom->Id();
        FVMMemberSearch->SetSearchColumnId(column);
        // The request carries the column picked, radio or not.
        FFilterColumn = column;
        SelectColumnRadio(column);
        if (FConfigureForSmallSearch) {
            lytSearchColumnFilterSmall->show();
            FitSmallColumnFilter(column);
        }
    } else {
        FVMMemberSearch->SetSearchColumnId(0);
        FFilterColumn = 0;
        SelectColumnRadio(0);
        lytSearchColumnFilterSmall->setFixedWidth(0);
        lytSearchColumnFilterSmall->hide();
    }
    edtMemberSmallFilter->setPlaceholderText(FVMMemberSearch->GetSearchColumnPromptText());
    // The page has to be reset before loading, since LoadData reads it from the pager.
    frmPageNavigation->SetPage(1);
    LoadData();
}

// Takes a result from the search popups: an Entry is a search column, an Object is a club, and
// Entry wins if both are set. It changes the filter without loading; the user still has to start
// the search.
void TFrameMemberSearch::SearchObject(TSearchedObject& aObject) {
    if (aObject.Entry) {
        const int column = aObject.Entry->Id();
        FVMMemberSearch->SetSearchColumnId(column);
        FFilterColumn = column;
        SelectColumnRadio(column);
        ffrmSmallSearchColumnFilterSmall->EndSearch();
        edtMemberSmallFilter->setPlaceholderText(FVMMemberSearch->GetSearchColumnPromptText());
    } else if (aObject.Object) {
        FVMMemberSearch->SetClub(aObject.Object);
        ffrmSmallSearchClub->CloseSearch();
    }
}

// A row outside the current list is ignored, which covers a list that has become shorter or empty.
// Without a shortcut the row is merely selected.
void TFrameMemberSearch::ClickRow(int aRow) {
    const auto& rows = FVMMemberSearch->ObjGenericDataList();
    if (aRow < 0 || aRow >= int(rows.size())) return;
    grdData->SelectSourceRow(aRow);
    if (!FFrameShortcut) return;
    // The choice ends the picker's session. If this stayed true, a later search with one match
    // would not be picked by itself.
    if (FConfigureForSmallSearch) FFrameIsOpen = false;
    FLastChoiceOnlyMatch = false;
    FFrameShortcut(TViewModelMemberSearch::CopyOfRecord(rows[std::size_t(aRow)]->ObjData));
}

// A new member takes the same way out as a found one, so the receiver handles both in one
// callback.
void TFrameMemberSearch::btnAddClick() {
    if (FFrameShortcut) FFrameShortcut(TViewModelMemberSearch::CreateNewMember());
}

// The pager and the title get the same total, which is kept apart from the rows loaded: a total of
// 120 reads "120 Clientes" even if the page holds fewer.
void TFrameMemberSearch::ShowTotal(int aTotal) {
    frmPageNavigation->SetPageTotal(aTotal);
    SetTitle(aTotal);
}

// New filters may give fewer pages than before, so the search starts again from the first one.
// Staying on page 4 would ask for index 3, which may no longer exist.
void TFrameMemberSearch::btnSearchClick() {
    frmPageNavigation->SetPage(1);
    LoadData();
}
