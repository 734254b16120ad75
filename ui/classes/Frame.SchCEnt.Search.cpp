/*
 * Shows classes in a grid beside a member's enrolments, and enrols or cancels through the view
 * model. InitFrame has to run first, as it creates the view model and the widgets; the entity id
 * and the club permission must be set before the user acts. Loading, enrolling and cancelling
 * share one pattern: FMain is disabled and the list hidden, the view model does the work, and its
 * callback refills the list and calls Finish. Picks in the filter drawer arrive in SearchObject,
 * which hands them to the view model, and btnSearch starts a load with them.
 */
#include "Frame.SchCEnt.Search.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TrainerDailyClassesWidgets.h"
#include "Grid.View.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSplitter>

using namespace ClassBookingsUi;

namespace {

using TEnrolVM = TViewModelSchCEntSearch;

// Describes one filter of the drawer: its label, the picker's object name, the class and column to
// search, the way of searching, and one or two extra entries with their ids. A null Extra2 means
// there is no second extra entry.
struct TSchCEntPickerRow {
    const char* Label;
    const char* Name;
    const char* ClassName;
    const char* Column;
    TSmallSearchType Search;
    const char* Extra;
    qint64 ExtraId;
    const char* Extra2;
    qint64 Extra2Id;
};

// The index of a row is cast to TFilterKind, so the rows must stand in the order of that enum. A
// row too many does not compile, but a row too few would leave a zeroed entry without a message.
// The weekday row uses 0 as the id of its extra entry where the others use kAll.
const TSchCEntPickerRow kSchCEntPickers[TEnrolVM::FilterCount] = {
    {"Clube", "ffrmClub", "TClub", "Name", TSmallSearchType::ByDescription, "Todos", TEnrolVM::kAll, nullptr, 0},
    {"Época", "ffrmSeason", "TSeason", "Description", TSmallSearchType::ByDescription, "Todas", TEnrolVM::kAll, nullptr, 0},
    {"Espaço", "ffrmStudio", "TStudio", "Description", TSmallSearchType::ByDescription, "Todos", TEnrolVM::kAll, nullptr, 0},
    {"Modalidade", "ffrmClassX", "TClassX", "Description", TSmallSearchType::ByDescription, "Todas", TEnrolVM::kAll, nullptr, 0},
    {"Professor", "ffrmTrainer", "TTrainerView", "Name", TSmallSearchType::ByMethod, "Todos", TEnrolVM::kAll, "Inativos", -9999998},
    {"Turma", "ffrmClassDt", "TClassDt", "Description", TSmallSearchType::ByDescription, "Todas", TEnrolVM::kAll, nullptr, 0},
    {"Tipo de horário", "ffrmClassTp", "TClassTp", "Description", TSmallSearchType::ByMethod, "Todos", TEnrolVM::kAll, nullptr, 0},
    {"Dia da semana", "ffrmDayOfWeek", "TDayOfWeekX", "Description", TSmallSearchType::ByEnum, "Todos os dias", 0, nullptr, 0},
};

// The id and the text of a picked record of a filter list.
bool SchCEntPicked(const TDBObject* aObject, qint64& aId, QString& aText) {
    // The comma expression fills both results and then returns true. A null object fails each cast
    // and ends in false like an unlisted kind, with aId and aText untouched. Weekdays have no line
    // here because SearchObject takes them from an entry, not from a record.
    if (auto* o = dynamic_cast<const TClub*>(aObject)) return aId = o->Id(), aText = o->Name(), true;
    if (auto* o = dynamic_cast<const TSeason*>(aObject)) return aId = o->Id(), aText = o->Description(), true;
    if (auto* o = dynamic_cast<const TStudio*>(aObject)) return aId = o->Id(), aText = o->Description(), true;
    if (auto* o = dynamic_cast<const TClassX*>(aObject)) return aId = o->Id(), aText = o->Description(), true;
    if (auto* o = dynamic_cast<const TTrainerView*>(aObject)) return aId = o->Id(), aText = o->Name(), true;
    if (auto* o = dynamic_cast<const TClassDt*>(aObject)) return aId = o->Id(), aText = o->Description().ValueOrDefault(), true;
    if (auto* o = dynamic_cast<const TClassTp*>(aObject)) return aId = o->Id(), aText = o->Description(), true;
    return false;
}

// Draws a plus sign in a circle and registers it under "addmember". The pictures are reached
// through static calls of TDataGrid, so a second frame finds the picture there and leaves at once.
void SchCEntAddPicture() {
    if (!TDataGrid::Picture(QStringLiteral("addmember")).isNull()) return;
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x23, 0x2B, 0x31), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.drawLine(QPointF(12, 7), QPointF(12, 17));
    p.drawLine(QPointF(7, 12), QPointF(17, 12));
    // Painting ends before the image is handed over, so no painter is still active on it.
    p.end();
    TDataGrid::SetPicture(QStringLiteral("addmember"), img);
}

}  // namespace

TFrameSchCEntSearch::TFrameSchCEntSearch(QWidget* aOwner) : TfrFrame(aOwner) {}

TFrameSchCEntSearch::~TFrameSchCEntSearch() = default;

// Builds the view model and the widgets once. The view model pointer doubles as the mark that this
// is done; without the check a second call would create a second set of widgets.
void TFrameSchCEntSearch::InitFrame() {
    if (FVMSchCEntSearch) return;
    // The first call clears the permission, so SetPermissionOnClub has to come after InitFrame.
    // Set earlier, it would be lost and MayChange would refuse.
    FPermissionOnClub = false;
    SchCEntAddPicture();
    FVMSchCEntSearch = new TViewModelSchCEntSearch(this);
    WatchTasks(&FVMSchCEntSearch->Tasks());

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    // Holds the grid and the enrolment list but not the drawer, so both can be disabled together
    // while the view model works.
    FMain = new QWidget(this);
    outer->addWidget(FMain);
    auto* columns = new QHBoxLayout(FMain);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout();
    auto* top = new QHBoxLayout();
    lblTitle = Heading(QStringLiteral("Lista de Aulas/Turmas: Época - ..."), FMain, 15);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    top->addWidget(lblTitle, 1);
    btnFilter = new QPushButton(QStringLiteral("Filtro"), FMain);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnFilter);
    left->addLayout(top);
    grdData = new TDataGrid(FMain);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMSchCEntSearch->adsData());
    grdData->SetStretchField(QStringLiteral("ClassXDescriptionWithColor"));
    grdData->ApplyFieldSizes();
    left->addWidget(grdData, 1);
    ConfigGrid(grdData);
    // Finish enables the grid once it has data rows.
    grdData->setEnabled(false);
    columns->addLayout(left, 3);
    auto* right = new QVBoxLayout();
    right->addWidget(Heading(QStringLiteral("Inscrito(a) nas Aulas/Turmas"), FMain, 15));
    lbSchCEnt = new QListWidget(FMain);
    lbSchCEnt->setObjectName(QStringLiteral("lbSchCEnt"));
    lbSchCEnt->setSelectionMode(QAbstractItemView::NoSelection);
    right->addWidget(lbSchCEnt, 1);
    columns->addLayout(right, 2);

    // The filter drawer.
    const TLayer drawer = MakeLayer(this, QStringLiteral("Filtros"), "mtvFilter", "btnCloseFilter");
    mtvFilter = drawer.Frame;
    btnCloseFilter = drawer.Close;
    QVBoxLayout* body = drawer.Body;
    body->setContentsMargins(10, 4, 10, 0);
    body->setSpacing(2);
    // Each pass builds the label, the popup list and the picker of one filter. List and picker are
    // kept under the same index k, which SearchObject uses to get from a record to its picker.
    for (int k = 0; k < TEnrolVM::FilterCount; ++k) {
        const TSchCEntPickerRow& pick = kSchCEntPickers[k];
        body->addWidget(new QLabel(QString::fromUtf8(pick.Label), mtvFilter));
        // The trainer row is the one with a second extra entry; for the others the flag is false
        // and the text empty.
        FLists[k] = new TFrameSmallSearchForPopup(this, this, QString::fromLatin1(pick.Column), false, QString(), false, true,
                                                  QString::fromUtf8(pick.Extra), pick.ExtraId, false, pick.Extra2 != nullptr,
                                                  pick.Extra2 ? QString::fromUtf8(pick.Extra2) : QString(), pick.Extra2Id);
        FLists[k]->SetClassName(QString::fromLatin1(pick.ClassName));
        auto* picker = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"),
                                                           k == TEnrolVM::fkDayOfWeek ? 180 : 100, false);
        picker->setObjectName(QString::fromLatin1(pick.Name));
        picker->ffrmObjectSearch = FLists[k];
        picker->Init();
        // The starting text comes from the view model, so the button shows the preset filter
        // before anything is picked.
        picker->btnObjctId->setText(FVMSchCEntSearch->Filter(TEnrolVM::TFilterKind(k)).Description);
        body->addWidget(picker);
        FPickers[k] = picker;
        // k is captured by value, because the loop variable is gone when the click comes. The row
        // of the table is looked up again by it.
        connect(picker->btnObjctId, &QAbstractButton::clicked, this, [this, k] {
            const TSchCEntPickerRow& s = kSchCEntPickers[k];
            // Narrows what the list offers: clubs by the company id, studios by the club now in
            // the filter, the rest by kNone. It is read at the click, so after club 12 is picked,
            // opening "Espaço" passes 12.
            qint64 search = TEnrolVM::kNone;
            if (k == TEnrolVM::fkClub) search = TSysVarSettingsVantor::GetInstance().CompanyId();
            if (k == TEnrolVM::fkStudio) search = FVMSchCEntSearch->Filter(TEnrolVM::fkClub).Id;
            // EndSearch in SearchObject is the counterpart of this call.
            FPickers[k]->StartSearch();
            FLists[k]->RefreshFrame(s.Search, true, FVMSchCEntSearch->Filter(TEnrolVM::TFilterKind(k)).Id, search);
        });
    }
    chkActive = new QCheckBox(QStringLiteral("Horários ativos"), mtvFilter);
    chkActive->setObjectName(QStringLiteral("chkActive"));
    // This box and the two buttons below are checked before their signals are connected, so the
    // view model is not told. Its own starting values have to agree with them; change both
    // together.
    chkActive->setChecked(true);
    body->addWidget(chkActive);
    btnPresential = new QPushButton(QStringLiteral("Aulas Presenciais"), mtvFilter);
    btnPresential->setObjectName(QStringLiteral("btnPresential"));
    btnOnline = new QPushButton(QStringLiteral("Aulas Online"), mtvFilter);
    btnOnline->setObjectName(QStringLiteral("btnOnline"));
    for (QPushButton* b : {btnPresential, btnOnline}) {
        b->setCheckable(true);
        b->setChecked(true);
        b->setStyleSheet(QStringLiteral("QPushButton { background:#E5E7EB; color:#232B31; border:none; padding:6px; }"
                                        "QPushButton:checked { background:#232B31; color:white; }"));
        body->addWidget(b);
    }
    body->addStretch(1);
    btnSearch = new QPushButton(QStringLiteral("Ver resultados"), mtvFilter);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    body->addWidget(btnSearch);

    connect(btnFilter, &QPushButton::clicked, this, [this] {
        // Placed anew at each opening from the present size: in a frame 1000 wide the drawer
        // starts at 750 and reaches the right edge. It is in no layout, so raise puts it above
        // FMain.
        mtvFilter->setGeometry(width() - 250, 0, 250, height());
        mtvFilter->show();
        mtvFilter->raise();
    });
    // The setter takes the pair, so either button sends both states.
    connect(btnPresential, &QPushButton::toggled, this, [this] { FVMSchCEntSearch->SetScheduleToggles(btnPresential->isChecked(), btnOnline->isChecked()); });
    connect(btnOnline, &QPushButton::toggled, this, [this] { FVMSchCEntSearch->SetScheduleToggles(btnPresential->isChecked(), btnOnline->isChecked()); });
    connect(chkActive, &QCheckBox::toggled, this, [this](bool aOn) { FVMSchCEntSearch->SetOnlyEnabled(aOn); });
    connect(btnSearch, &QPushButton::clicked, this, [this] {
        mtvFilter->hide();
        RefreshFrame();
    });
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { grdDataCellAnchorClick(aRow, aField); });
}

// Starts a load for FEntityId with the view model's present filters. The frame stays disabled
// until one of the two callbacks calls Finish.
void TFrameSchCEntSearch::RefreshFrame() {
    // Update leads here for a change anywhere, which may come before InitFrame has built the
    // frame.
    if (!FVMSchCEntSearch) return;
    FMain->setEnabled(false);
    lbSchCEnt->hide();
    // Guards the callbacks, which may run after the frame is destroyed.
    QPointer<TFrameSchCEntSearch> self(this);
    FVMSchCEntSearch->Load(
        FEntityId,
        [self] {
            if (!self) return;
            self->FillEnrolments();
            self->grdData->SelectFirstRow();
            self->Finish();
            self->lblTitle->setText(self->FVMSchCEntSearch->Title());
            // Read back after the load, so the button shows the season the view model now holds.
            // The other pickers keep the text they got when they were built or picked.
            self->FPickers[TEnrolVM::fkSeason]->btnObjctId->setText(self->FVMSchCEntSearch->Filter(TEnrolVM::fkSeason).Description);
        },
        [self](const QString& aText) {
            if (!self) return;
            // A failed load takes the same way out; without Finish the frame would stay disabled
            // and the list hidden.
            self->FillEnrolments();
            self->ShowBaseErrorMessage(aText);
            self->Finish();
            self->lblTitle->setText(self->FVMSchCEntSearch->Title());
        });
}

// Undoes the locking done before a request. The grid has its own state besides that of FMain: a
// widget disabled by itself stays disabled when its parent is enabled, so an empty grid cannot be
// clicked.
void TFrameSchCEntSearch::Finish() {
    grdData->setEnabled(grdData->HasDataRows());
    FMain->setEnabled(true);
    lbSchCEnt->show();
}

// Rebuilds the list from the view model's rows and puts a bold header before each run of rows with
// the same group. Rows of a group must come together: groups A, A, B give five list rows with two
// headers, while A, B, A would show A twice.
void TFrameSchCEntSearch::FillEnrolments() {
    lbSchCEnt->clear();
    QString group;
    // Needed because group starts empty: a first row with an empty group name would otherwise
    // count as no change and get no header.
    bool first = true;
    int n = 0;
    for (const TSchCEntRow& r : FVMSchCEntSearch->SchCEntRows()) {
        if (first || r.Group != group) {
            auto* head = new QListWidgetItem(r.Group, lbSchCEnt);
            head->setFlags(Qt::NoItemFlags);
            // Marks a header. Enrolment items leave this role unset, which reads as false;
            // ListRowOf and CancelEnrolmentClick tell the two apart by it.
            head->setData(Qt::UserRole + 1, true);
            QFont f = head->font();
            f.setBold(true);
            head->setFont(f);
            head->setBackground(QColor(0xE8, 0xE9, 0xEC));
            group = r.Group;
            first = false;
        }
        auto* item = new QListWidgetItem(lbSchCEnt);
        // The class id, 64-bit as it came.
        item->setData(Qt::UserRole, QVariant::fromValue<qint64>(r.SchClasId));
        // The item has no text of its own and setItemWidget does not size it, so the height is set
        // here.
        item->setSizeHint(QSize(0, 44));
        auto* row = new QWidget(lbSchCEnt);
        // n counts enrolments from 0 without the headers, the same count that ListRowOf takes.
        row->setObjectName(QStringLiteral("lbiSchCEnt%1").arg(n));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(6, 2, 6, 2);
        auto* dot = new QLabel(row);
        dot->setObjectName(QStringLiteral("crlDisplayColor"));
        dot->setFixedSize(12, 12);
        dot->setStyleSheet(QStringLiteral("background:%1; border-radius:6px;").arg(r.Color.name()));
        line->addWidget(dot);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(0);
        auto* title = new QLabel(r.Title, row);
        title->setObjectName(QStringLiteral("lblSchCEntTitle"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        auto* detail = new QLabel(r.Detail, row);
        detail->setObjectName(QStringLiteral("lblSchCEntDetail"));
        texts->addWidget(title);
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        auto* remove = new QPushButton(QStringLiteral("×"), row);
        remove->setObjectName(QStringLiteral("rcremovestyle"));
        remove->setFlat(true);
        remove->setFixedWidth(28);
        remove->setStyleSheet(QStringLiteral("QPushButton { background:transparent; color:#C70039; border:none; font-size:18px; padding:0; }"));
        line->addWidget(remove);
        // From here the list owns the row widget, and it goes when the list is cleared for the
        // next fill.
        lbSchCEnt->setItemWidget(item, row);
        // Counts the headers too: with groups A, A, B the third enrolment stands in row 4. The
        // captured number stays right because the list is rebuilt as a whole and not changed row
        // by row.
        const int listRow = lbSchCEnt->row(item);
        connect(remove, &QPushButton::clicked, this, [this, listRow] { CancelEnrolmentClick(listRow); });
        ++n;
    }
}

// Counts the items that are not headers until it reaches aEnrolment, which starts at 0. With
// groups A, A, B, 2 gives row 4. A negative number or one past the last enrolment gives -1.
int TFrameSchCEntSearch::ListRowOf(int aEnrolment) const {
    int n = -1;
    for (int i = 0; i < lbSchCEnt->count(); ++i) {
        if (lbSchCEnt->item(i)->data(Qt::UserRole + 1).toBool()) continue;
        if (++n == aEnrolment) return i;
    }
    return -1;
}

// Gate for enrolling and cancelling. It tests the club permission, then the right of the user's
// role, and shows a message for the first that is missing, so callers just return on false.
bool TFrameSchCEntSearch::MayChange() {
    if (!FPermissionOnClub) {
        ShowBaseInfoMessage(TEnrolVM::NoClubPermission);
        return false;
    }
    if (!TSysVarPermissions::HasRolesUIPermission(TEnrolVM::kEditMembersPermission)) {
        ShowBaseInfoMessage(TEnrolVM::NoPermission);
        return false;
    }
    return true;
}

void TFrameSchCEntSearch::grdDataCellAnchorClick(int aRow, const QString& aField) {
    // Links of other columns are ignored, and so is a click while the grid has no data rows.
    if (aField != QLatin1String("AddMember") || !grdData->HasDataRows()) return;
    const TSchClas* cls = FVMSchCEntSearch->adsData()->Row(aRow);
    if (!cls) return;
    // Done before the permission check, so the clicked row is selected even when the change is
    // refused.
    grdData->SelectSourceRow(aRow);
    if (!MayChange()) return;
    FMain->setEnabled(false);
    lbSchCEnt->hide();
    QPointer<TFrameSchCEntSearch> self(this);
    FVMSchCEntSearch->SubscribeScheduleClass(
        FEntityId, cls->Id(),
        [self](bool aSuccess, const QString& aMessage) {
            // There are two ways to fail: an answer with aSuccess false arrives here with its
            // message, while the second callback gets an error text and leaves the grid's
            // selection as it is.
            if (!self) return;
            self->FillEnrolments();
            self->grdData->SelectFirstRow();
            self->Finish();
            if (aSuccess) self->ShowBaseSaveOkWithTextLarge(QString(), TEnrolVM::Enrolled, true);
            else self->ShowBaseErrorMessage(aMessage);
        },
        [self](const QString& aText) {
            if (!self) return;
            self->FillEnrolments();
            self->Finish();
            self->ShowBaseErrorMessage(aText);
        });
}

void TFrameSchCEntSearch::CancelEnrolmentClick(int aListRow) {
    QListWidgetItem* item = lbSchCEnt->item(aListRow);
    // A row out of range gives a null item; headers carry no class id.
    if (!item || item->data(Qt::UserRole + 1).toBool()) return;
    // Taken before the question is asked, so a reload of the list while the dialog is open cannot
    // change which class is cancelled.
    const qint64 schClasId = item->data(Qt::UserRole).value<qint64>();
    if (!MayChange()) return;
    QPointer<TFrameSchCEntSearch> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Cancelar inscrição?"), QStringLiteral("Quer cancelar inscrição do cliente neste horário?"),
                 QStringLiteral("Sim, cancelar inscrição"), QStringLiteral("Não, voltar ao formulário"), [self, schClasId] {
                     if (self) self->Cancel(schClasId);
                 });
}

// Runs after the user has said yes. Success brings no message, unlike enrolling: the refilled list
// shows the result.
void TFrameSchCEntSearch::Cancel(qint64 aSchClasId) {
    FMain->setEnabled(false);
    lbSchCEnt->hide();
    QPointer<TFrameSchCEntSearch> self(this);
    FVMSchCEntSearch->UnsubscribeScheduleClass(
        FEntityId, aSchClasId,
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->FillEnrolments();
            self->grdData->SelectFirstRow();
            self->Finish();
            if (!aSuccess) self->ShowBaseErrorMessage(aMessage);
        },
        [self](const QString& aText) {
            if (!self) return;
            self->FillEnrolments();
            self->Finish();
            self->ShowBaseErrorMessage(aText);
        });
}

// Takes a pick from a filter list, finds the filter it belongs to and stores it in the view model
// and on the button. The picker that is searching is the first guess; the kind of the picked
// record or entry can overrule it.
void TFrameSchCEntSearch::SearchObject(TSearchedObject& aObject) {
    int k = -1;
    for (int i = 0; i < TEnrolVM::FilterCount; ++i)
        if (FPickers[i] && FPickers[i]->IsSearching()) k = i;
    qint64 id = 0;
    QString text;
    // The class name in the record's metadata is compared with the class names of the lists. A
    // TTrainerView also counts as the trainer filter by its type, whatever name its metadata
    // gives.
    if (aObject.Object && SchCEntPicked(aObject.Object, id, text)) {
        // the record's own kind decides, whatever picker is open
        for (int i = 0; i < TEnrolVM::FilterCount; ++i)
            if (FLists[i]->ClassName() == QString::fromLatin1(aObject.Object->ClassMeta().Name) ||
                (i == TEnrolVM::fkTrainer && dynamic_cast<const TTrainerView*>(aObject.Object)))
                k = i;
    } else if (aObject.Entry) {
        // A weekday is known by its enum name. Another entry tells nothing of its filter, so it
        // stays with the picker that is searching.
        if (!aObject.Entry->EnumName().isEmpty() && aObject.Entry->EnumName() == QLatin1String("TDayOfWeekX")) k = TEnrolVM::fkDayOfWeek;
        id = aObject.Entry->Id();
        text = aObject.Entry->Description();
    } else {
        return;
    }
    // No filter could be found, so the pick is dropped.
    if (k < 0) return;
    FVMSchCEntSearch->SetFilter(TEnrolVM::TFilterKind(k), id, text);
    FPickers[k]->btnObjctId->setText(text);
    FPickers[k]->EndSearch();
}

void TFrameSchCEntSearch::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    // Null until InitFrame has built the drawer.
    if (mtvFilter) mtvFilter->hide();
}
