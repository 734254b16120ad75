/*
 * Shows a paged, filterable grid of exercises, either as a library (open, create, delete) or, when
 * configured for selection, as a picker whose rows are handed to the caller. The filter controls
 * write to the view model or are read by SearchArgs; the result goes through LoadPage to the view
 * model, and LoadFinished brings title, page total, counter and photos up to date. Rows to open,
 * to add or newly created leave through the one callback FFrameShortcut. The constructor must
 * build the filters before the first load, because SearchArgs reads their controls. Answers to
 * tasks check a QPointer first, since the frame may be gone by then.
 */
#include "Frame.Wkt.Search.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MyDialog.h"
#include "Frame.PageNavigation.h"
#include "Frame.PhotoPreview.h"
#include "Frame.SearchParts.h"
#include "Frame.TagNames.h"
#include "Grid.View.h"
#include "Sys.VarPhoto.Control.h"
#include "Ui.GlyphButton.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.Wkt.Search.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

namespace {

// The add icon of the selection configuration's rows.
void WktSearchRegisterPictures() {
    // The picture store is static and keyed by name, so the icon is drawn once and later frames
    // find it there.
    if (!TDataGrid::Picture(QStringLiteral("addwkt")).isNull()) return;
    QImage img(28, 28, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x9E, 0x6A));
    p.drawEllipse(2, 2, 24, 24);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(14, 8, 14, 20);
    p.drawLine(8, 14, 20, 14);
    // Painting ends before the image is handed over, so no painter is still active on it when the
    // store takes it.
    p.end();
    TDataGrid::SetPicture(QStringLiteral("addwkt"), img);
}

QLabel* WktSearchCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A by-value copy of what the photo task needs, so that the task never touches grid rows, which a
// later page load may replace while it runs.
struct TWktSearchPhoto {
    QString Name;
    qint64 Id = 0;
    TDateTime RecVersion;
};

}  // namespace

// Builds both configurations from one layout. Order matters: the view model comes first because
// grid and filters use it, and loading is released only once every control exists.
TFrameWktSearch::TFrameWktSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                 bool aConfigureForSelection)
    : TfrFrame(aOwner),
      FForSelection(aConfigureForSelection),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)),
      FVMWktSearch(new TViewModelWktSearch(aConfigureForSelection, this)) {
    setObjectName(QStringLiteral("frmWktSearch"));
    WktSearchRegisterPictures();
    WatchTasks(&FVMWktSearch->Tasks());

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(FForSelection ? 0 : 16, 12, FForSelection ? 0 : 16, 12);
    auto* mainCol = new QVBoxLayout;
    outer->addLayout(mainCol, 1);

    auto* top = new QHBoxLayout;
    lblTitle = WktSearchCaption(WktSearchText::Title(0), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    top->addWidget(lblTitle);
    top->addStretch(1);
    btnSelected = new QPushButton(WktSearchText::CounterText(0, FForSelection), this);
    btnSelected->setObjectName(QStringLiteral("btnSelected"));
    btnSelected->setEnabled(false);
    top->addWidget(btnSelected);
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnFilter);
    mainCol->addLayout(top);

    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMWktSearch->adsWkt());
    grdData->SetStretchField(QStringLiteral("ShortDesc"));
    mainCol->addWidget(grdData, 1);
    ConfigGrid(grdData);
    grdData->setIconSize(QSize(WktSearchText::PhotoSide, WktSearchText::PhotoSide));
    grdData->SetRowHeight(WktSearchText::RowHeight);

    auto* bottom = new QHBoxLayout;
    // Turning a page calls LoadData and not RefreshFrame: RefreshFrame goes back to page 1, so no
    // other page could ever be reached.
    frmPageNavigation = new TFramePageNavigation(this, [this] { LoadData(); }, TViewModelWktSearch::PageSize, 0);
    bottom->addWidget(frmPageNavigation, 1);
    btnNew = new QPushButton(QStringLiteral("Novo"), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    bottom->addWidget(btnNew);
    mainCol->addLayout(bottom);

    // The "more" menu of the selection button: its only action deletes.
    pppMore = new QFrame(this);
    pppMore->setObjectName(QStringLiteral("pppMore"));
    static_cast<QFrame*>(pppMore)->setFrameShape(QFrame::StyledPanel);
    pppMore->setAutoFillBackground(true);
    auto* moreRows = new QVBoxLayout(pppMore);
    lbiRemove = new QPushButton(QStringLiteral("Remover"), pppMore);
    lbiRemove->setObjectName(QStringLiteral("lbiRemove"));
    lbiRemove->setFlat(true);
    moreRows->addWidget(lbiRemove);
    // A child widget appears together with its parent unless hidden explicitly, so the menu has to
    // start hidden.
    pppMore->hide();

    // Filters: a drawer in the library, a fixed panel in the picker.
    if (FForSelection) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("lytFilterPanel"));
        panel->setFixedWidth(TFilterDrawer::DrawerWidth);
        auto* pv = new QVBoxLayout(panel);
        pv->setContentsMargins(12, 0, 0, 0);
        // A short editor scrolls the filters rather than squeezing them (as the drawer does).
        QScrollArea* scroll = TFilterDrawer::FilterScroll(panel);
        scroll->setWidget(BuildFilters(scroll));
        pv->addWidget(scroll, 1);
        auto* results = new QPushButton(QStringLiteral("Ver resultados"), panel);
        results->setObjectName(QStringLiteral("btnResults"));
        pv->addWidget(results);
        outer->addWidget(panel);
        connect(results, &QPushButton::clicked, this, [this] { RefreshFrame(); });
        // The picker neither creates exercises nor has a drawer to open. Both buttons still exist,
        // so code that uses the pointers needs no special case; they are hidden and disabled
        // instead.
        for (QWidget* w : {static_cast<QWidget*>(btnFilter), static_cast<QWidget*>(btnNew)}) {
            w->hide();
            w->setEnabled(false);
        }
    } else {
        // The drawer is made only in this branch, which is why LoadPage tests mvFilter before
        // closing it.
        mvFilter = new TFilterDrawer(this);
        mvFilter->Filters()->addWidget(BuildFilters(mvFilter), 1);
        connect(mvFilter, &TFilterDrawer::ResultsClicked, this, [this] { RefreshFrame(); });
        connect(btnFilter, &QPushButton::clicked, this, [this] { mvFilter->IsOpen() ? mvFilter->Close() : mvFilter->Open(); });
    }

    // The photo preview, hidden until a photo cell is clicked.
    lytPreview = new QFrame(this);
    lytPreview->setObjectName(QStringLiteral("lytPreview"));
    lytPreview->setAutoFillBackground(true);
    auto* pv = new QVBoxLayout(lytPreview);
    frmPhotoPreview = new TFramePhotoPreview(lytPreview, {}, {}, {}, false, true);
    pv->addWidget(frmPhotoPreview);
    lytPreview->hide();
    // Closing only hides the layer; the same preview is filled again at the next photo click.
    connect(frmPhotoPreview->btnClose, &QAbstractButton::clicked, lytPreview, &QWidget::hide);

    connect(btnNew, &QPushButton::clicked, this, &TFrameWktSearch::btnNewClick);
    connect(btnSelected, &QPushButton::clicked, this, [this] {
        // In the picker the button is just a counter: without this return it would offer the
        // delete menu there.
        if (FForSelection) return;
        if (pppMore->isVisible()) {
            pppMore->hide();
            return;
        }
        // The menu takes its final size first, because the position below is computed from its
        // width.
        pppMore->adjustSize();
        const QPoint at = btnSelected->mapTo(this, QPoint(0, btnSelected->height()));
        // Keeps the menu inside the right edge. With a frame 800 wide, a menu of 150 and the
        // button starting at 700, the menu goes to min(700, 650) = 650.
        pppMore->move(qMin(at.x(), width() - pppMore->width()), at.y());
        PopupRule::Follow(pppMore, btnSelected);
        pppMore->show();
        pppMore->raise();
    });
    connect(lbiRemove, &QPushButton::clicked, this, &TFrameWktSearch::lbiRemoveClick);
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString& aField, const QString&) { GridLinkClicked(aRow, aField); });
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameWktSearch::ShowSelectedCount);
    // Brings the view model's filter values back into the controls. An id the combo doesn't hold
    // gives -1 from findData, which qMax turns into the first entry. Setting the index in code
    // doesn't emit activated, so this can't loop back into the setters.
    connect(FVMWktSearch, &TViewModelWktSearch::BindingChanged, this, [this] {
        ffrmClub->SetText(FVMWktSearch->Club().Description());
        cbWktTyp->setCurrentIndex(qMax(0, cbWktTyp->findData(FVMWktSearch->WktTyp().Id())));
        cbMuscGrp->setCurrentIndex(qMax(0, cbMuscGrp->findData(FVMWktSearch->MuscGrp().Id())));
    });
    // Emitted once by hand so that the controls start with the view model's initial values instead
    // of their own defaults.
    emit FVMWktSearch->BindingChanged();

    // The first load.
    edtDescription->clear();
    ffrmTagNames->Refresh(QString(), false, true);
    // LoadPage returns at once while this flag is set, so it must be cleared before the first
    // LoadData or the grid would stay empty.
    FLoading = false;
    LoadData();
}

TFrameWktSearch::~TFrameWktSearch() = default;

// Makes the filter controls for the drawer or the fixed panel and returns their box. Choosing a
// type, group, club or sort order only stores the choice; the search runs on Enter in the name
// field or on the results button of the surrounding panel.
QWidget* TFrameWktSearch::BuildFilters(QWidget* aParent) {
    auto* box = new QWidget(aParent);
    box->setObjectName(QStringLiteral("lytFilters"));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    auto* vm = FVMWktSearch;

    rows->addWidget(WktSearchCaption(QStringLiteral("Exercício"), box));
    edtDescription = new QLineEdit(box);
    edtDescription->setObjectName(QStringLiteral("edtDescription"));
    edtDescription->setClearButtonEnabled(true);
    edtDescription->setPlaceholderText(QStringLiteral("Nome do exercício"));
    rows->addWidget(edtDescription);
    connect(edtDescription, &QLineEdit::returnPressed, this, [this] { RefreshFrame(); });

    rows->addWidget(WktSearchCaption(QStringLiteral("Tipo de treino"), box));
    cbWktTyp = new QComboBox(box);
    cbWktTyp->setObjectName(QStringLiteral("cbWktTyp"));
    // The item carries the id as data and the description as text, so the handler below can
    // rebuild the same binding value from the combo alone.
    for (const TEnumForBinding& e : TViewModelWktSearch::WktTypItems()) cbWktTyp->addItem(e.Description(), e.Id());
    rows->addWidget(cbWktTyp);
    connect(cbWktTyp, &QComboBox::activated, this, [this, vm](int aIndex) {
        const TEnumForBinding e(cbWktTyp->itemData(aIndex).toInt(), cbWktTyp->itemText(aIndex));
        // The value is a local of this handler, so the pointer is valid only during the call.
        vm->SetWktTyp(&e);
    });

    rows->addWidget(WktSearchCaption(QStringLiteral("Grupo muscular"), box));
    cbMuscGrp = new QComboBox(box);
    cbMuscGrp->setObjectName(QStringLiteral("cbMuscGrp"));
    for (const TEnumForBinding& e : TViewModelWktSearch::MuscGrpItems()) cbMuscGrp->addItem(e.Description(), e.Id());
    rows->addWidget(cbMuscGrp);
    connect(cbMuscGrp, &QComboBox::activated, this, [this, vm](int aIndex) {
        const TEnumForBinding e(cbMuscGrp->itemData(aIndex).toInt(), cbMuscGrp->itemText(aIndex));
        vm->SetMuscGrp(&e);
    });

    rows->addWidget(WktSearchCaption(QStringLiteral("Clube"), box));
    ffrmClub = new TClubPicker(box, this);
    ffrmClub->setObjectName(QStringLiteral("ffrmClub"));
    // The same request opens and closes the club search: a second click while it is open closes
    // it.
    ffrmClub->OpenRequested = [this, vm] {
        if (ffrmClub->IsSearchOpen()) {
            ffrmClub->CloseSearch();
            return;
        }
        ffrmClub->OpenSearch(vm->Club().Id(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    // Anything that isn't a TClub, including a null pointer, fails the cast and sets the filter
    // back to all clubs.
    ffrmClub->Picked = [vm](TDBObject* aClub) {
        if (auto* club = dynamic_cast<TClub*>(aClub)) vm->SetClub(club);
        else vm->SetClub(TViewModelWktSearch::AllId, QStringLiteral("Todos"));
    };
    rows->addWidget(ffrmClub);

    rows->addWidget(WktSearchCaption(QStringLiteral("Músculos envolvidos"), box));
    ffrmTagNames = new TFrameTagNames(box, nullptr, this, QStringLiteral("TTagWkt"), false);
    ffrmTagNames->setObjectName(QStringLiteral("ffrmTagNames"));
    rows->addWidget(ffrmTagNames);

    rows->addWidget(WktSearchCaption(QStringLiteral("Ordenar por"), box));
    auto* group = new QButtonGroup(box);
    struct TSort {
        QString Text;
        int Code;
        int Direction;
    };
    // Text, sort field and direction of each choice. Field 1 is the description and 0 the id;
    // direction 1 puts the largest first. The second entry therefore stores FSortBy = 0 and
    // FSortDirection = 1.
    const TSort sorts[] = {
        {TEnumTranslator::Translate(TSortTypeForWkt::stfWktDescription), 1, 0},
        {TEnumTranslator::Translate(TSortTypeForWkt::stfWktId) + QStringLiteral(" (maior)"), 0, 1},
        {TEnumTranslator::Translate(TSortTypeForWkt::stfWktId) + QStringLiteral(" (menor)"), 0, 0},
    };
    int i = 0;
    for (const TSort& s : sorts) {
        auto* rb = new QRadioButton(s.Text, box);
        rb->setObjectName(QStringLiteral("rbSort%1").arg(i++));
        group->addButton(rb);
        rows->addWidget(rb);
        rbSorts << rb;
        // Copied into locals for the capture by value: the array ends with this method, while the
        // handler lives as long as the button.
        const int code = s.Code;
        const int direction = s.Direction;
        connect(rb, &QRadioButton::toggled, this, [this, code, direction](bool aOn) {
            // Changing the choice emits toggled twice, for the button going off and for the one
            // coming on; only the latter may set the order.
            if (!aOn) return;
            FSortBy = code;
            FSortDirection = direction;
        });
    }
    // Checked after the handlers are connected, so this also stores the default order: by
    // description, field 1 and direction 0.
    rbSorts.first()->setChecked(true);
    rows->addStretch(1);
    return box;
}

// Collects the conditions for one page. Name, tags, sort order and paging come from this frame;
// type, muscle group and club are kept in the view model, which gets the arguments last to
// complete them.
TWktSearchArgs TFrameWktSearch::SearchArgs() const {
    TWktSearchArgs a;
    a.Description = edtDescription->text();
    a.NumberOfRecords = frmPageNavigation->ItemsPerPage();
    // The navigation counts pages from 1, the search from 0: page 3 becomes index 2, and a page of
    // 0 stays at 0 instead of becoming -1.
    a.PageIndex = qMax(0, frmPageNavigation->Page() - 1);
    a.SortBy = FSortBy;
    a.SortDirection = FSortDirection;
    a.TagNames = ffrmTagNames->GetTagNames();
    a.TagOperator = 1;
    return FVMWktSearch->ArgsWithFilters(a);
}

// For changed conditions: starts again at page 1, as the page shown before may lie beyond the end
// of a shorter result.
void TFrameWktSearch::RefreshFrame() {
    frmPageNavigation->SetPage(1);
    LoadData();
}

// Loads the page the navigation currently shows, with the filters as they stand now.
void TFrameWktSearch::LoadData() { LoadPage(SearchArgs()); }

void TFrameWktSearch::LoadPage(const TWktSearchArgs& aArgs) {
    if (FLoading) return;
    if (mvFilter) mvFilter->Close();
    lblTitle->setText(WktSearchText::Title(0));
    // The old rows can't be clicked while the new page is on its way. LoadFinished enables the
    // grid again, so both outcomes below have to call it.
    grdData->setEnabled(false);
    QPointer<TFrameWktSearch> self(this);
    FVMWktSearch->GetWktViewList(
        aArgs, [self] {
            if (self) self->LoadFinished();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->LoadFinished();
            self->ShowBaseErrorMessage(aText);
        });
}

// Runs after success and after failure alike. An empty result leaves the grid disabled.
void TFrameWktSearch::LoadFinished() {
    frmPageNavigation->SetPageTotal(FVMWktSearch->ListTotal());
    grdData->setEnabled(grdData->HasDataRows());
    lblTitle->setText(WktSearchText::Title(FVMWktSearch->ListTotal()));
    // Newly loaded rows start without "all selected", so the flag and the header's check box are
    // reset together; the picker has its header left alone.
    FAllSelected = false;
    if (!FForSelection) grdData->Header()->SetAllChecked(TWktSearchModel::fIsSelected, false);
    ShowSelectedCount();
    if (grdData->HasDataRows()) grdData->SelectFirstRow();
    // Comes last because it reads the rows just loaded; the grid is already usable while the
    // pictures arrive.
    CachePhotos();
}

// Fetches the row pictures that the shared store doesn't hold yet. Rows without a photo and
// pictures already stored are skipped, so going back to a page seen before usually starts no task.
void TFrameWktSearch::CachePhotos() {
    // One pass at a time: a newer page's pass replaces the older one.
    std::vector<TWktSearchPhoto> wanted;
    for (const TWktView* r : FVMWktSearch->adsWkt()->Rows()) {
        if (r->PhotoId() == 0) continue;
        TWktSearchPhoto p;
        p.Name = WktSearchText::PhotoFileName(*r);
        if (!TDataGrid::Picture(p.Name).isNull()) continue;
        p.Id = r->PhotoId();
        p.RecVersion = r->PhotoRecVersion();
        wanted.push_back(p);
    }
    if (wanted.empty()) return;
    QPointer<TFrameWktSearch> self(this);
    FVMWktSearch->Tasks().Run(
        QStringLiteral("row-photos"),
        [wanted] {
            std::vector<std::pair<QString, QImage>> out;
            for (const TWktSearchPhoto& p : wanted) {
                try {
                    const QImage img = TSysVarPhotoControl::GetInstance().GetPhotoFast(p.Id, p.RecVersion, false);
                    if (!img.isNull()) out.emplace_back(p.Name, WktSearchText::RowPhoto(img));
                } catch (...) {
                    // A photo that cannot be read shows no picture.
                }
            }
            return out;
        },
        [self](std::vector<std::pair<QString, QImage>>&& aImages) {
            // Stored even when the frame has gone, since the store serves other grids too. The
            // second look skips a picture that was stored while this pass ran.
            for (const auto& [name, image] : aImages)
                if (TDataGrid::Picture(name).isNull()) TDataGrid::SetPicture(name, image);
            // The row data hasn't changed, so nothing else tells the grid to paint again with the
            // new pictures.
            if (self) self->grdData->viewport()->update();
        },
        [](const QString&) {});
}

void TFrameWktSearch::ShowSelectedCount() {
    const int n = FVMWktSearch->GetCountSelected();
    btnSelected->setText(WktSearchText::CounterText(n, FForSelection));
    btnSelected->setEnabled(WktSearchText::CounterEnabled(n, FForSelection));
}

// Switches between all and none. LoadFinished resets the flag, so the first call after a load
// selects and the next one clears; rows, header and counter are changed together to stay in step.
void TFrameWktSearch::ToggleAllSelected() {
    FAllSelected = !FAllSelected;
    FVMWktSearch->SetAllSelected(FAllSelected);
    grdData->Header()->SetAllChecked(TWktSearchModel::fIsSelected, FAllSelected);
    ShowSelectedCount();
}

// Decides what a click on a link cell does. A photo cell opens the preview in both configurations;
// in the library only IdLink opens the exercise, while in the picker every other link cell adds
// the row.
void TFrameWktSearch::GridLinkClicked(int aSourceRow, const QString& aField) {
    TWktView* row = FVMWktSearch->adsWkt()->Row(aSourceRow);
    if (!row) return;
    if (aField == QLatin1String("PhotoName")) {
        PreviewPhotos(aSourceRow);
        return;
    }
    if (!FForSelection) {
        if (aField == QLatin1String("IdLink") && FFrameShortcut) FFrameShortcut(row);
        return;
    }
    if (FFrameShortcut) FFrameShortcut(row);
    ShowBaseSaveOkWithText(Added);
}

void TFrameWktSearch::PreviewPhotos(int aSourceRow) {
    TWktView* row = FVMWktSearch->adsWkt()->Row(aSourceRow);
    if (!row || row->PhotoId() == 0) return;
    // Centres a layer 400 wide, 60 from the top. A frame of 1000 by 500 gives x = 300 and height
    // min(460, 420) = 420, which leaves 20 free below.
    lytPreview->setGeometry(width() / 2 - 200, 60, 400, qMin(460, height() - 80));
    lytPreview->show();
    lytPreview->raise();
    QPointer<TFrameWktSearch> self(this);
    FVMWktSearch->LoadWktPhotList(
        row->Id(),
        [self](TDBList<TWktPhot>* aList) {
            if (self) self->frmPhotoPreview->Refresh(aList);
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

// The button stays clickable without the permission, so the user is told the reason. A new
// exercise takes the same callback as an existing row.
void TFrameWktSearch::btnNewClick() {
    if (!TViewModelWktSearch::CanCreate()) {
        ShowBaseInfoMessage(TViewModelWktSearch::NoPermission);
        return;
    }
    if (FFrameShortcut) FFrameShortcut(FVMWktSearch->CreateNewWktView());
}

// Asks before deleting: a refusal from the view model ends it with its reason, otherwise
// DeleteConfirmed runs from the answer to the question.
void TFrameWktSearch::lbiRemoveClick() {
    pppMore->hide();
    QString refusal;
    if (!FVMWktSearch->CanDelete(refusal)) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Eliminar exercício?"),
                 QStringLiteral("Quer mesmo eliminar o exercício?\r\nAtenção: esta operação é irreversível."),
                 QStringLiteral("Sim, eliminar exercício"), QStringLiteral("Não, manter o exercício"), [this] { DeleteConfirmed(); },
                 {}, 160);
}

void TFrameWktSearch::DeleteConfirmed() {
    // The ticked row: the grid's current row may be another one.
    TWktView* row = FVMWktSearch->SingleSelected();
    // The selection is read again after the answer, as it may have changed since the question was
    // put; without a single ticked row nothing is deleted.
    if (!row) return;
    QPointer<TFrameWktSearch> self(this);
    FVMWktSearch->Delete(
        row->Id(),
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            // A deletion that was answered but refused arrives here with its message; a call that
            // failed goes to the error handler below.
            if (!aSuccess) {
                self->ShowBaseInfoMessage(aMessage);
                return;
            }
            self->ShowBaseInfoMessage(TViewModelWktSearch::Deleted);
            // Reloads the current page rather than page 1, so the user keeps the place in the
            // list, and the counter is renewed with it.
            self->LoadData();
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

void TFrameWktSearch::RefreshGenericSearch(TSearchType, int, const QString& aTableName, TSearchUpdateType) {
    // Changes to other tables are ignored; one to the exercises starts the search again at page 1.
    if (aTableName == QLatin1String("TWkt")) RefreshFrame();
}
