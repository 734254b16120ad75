/*
 * Shows a paged grid of members for a trainer's or a nutritionist's wallet, with a filter drawer,
 * a menu for the ticked members, a hand-over box and a sending panel. The view model holds the
 * chosen filters and the loaded rows; LoadData turns the filters, search text, dates and page into
 * one query and fills the title, pager and grid from the answer. Most pickers report through
 * SearchObject, which stores the choice without loading. The constructor builds the widgets first,
 * then SetUp copies the filters in and starts the first load.
 */
#include "Frame.MemberWallet.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.DateBox.h"
#include "Frame.Header.h"
#include "Frame.PageNavigation.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.ColorDot.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "iView.Lookup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace MemberWallet;

namespace {


// Our own badge pictures under the names the cells use: grey for none, red
// expired, green valid, orange about to expire, blue no interest.
void MakeBadgePictures(const TFamilyInfo& aInfo) {
    // The index is the badge state and must match the order of the name arrays in the family info.
    // Slot 4 holds an invalid QColor, which keeps blue at index 5.
    static const QColor colours[] = {QColor(0x9E, 0x9E, 0x9E), QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47),
                                     QColor(0xFB, 0x8C, 0x00), QColor(), QColor(0x1E, 0x88, 0xE5)};
    for (int s = 0; s < 6; ++s) {
        // A null name means the family has no picture for that state, so the slot is skipped.
        if (aInfo.FirstNames[s]) GridStateMark(colours[s], QLatin1String(aInfo.FirstNames[s]));
        if (aInfo.SecondNames[s]) GridStateMark(colours[s], QLatin1String(aInfo.SecondNames[s]));
    }
    // These two reuse the grey and the green of the table and are made for both families.
    GridStateMark(colours[0], QStringLiteral("saWithoutSessioX"));
    GridStateMark(colours[2], QStringLiteral("saWithSessioX"));
}

// The menu must already have a layout, because the entry is added through it. The menu is also the
// button's parent and frees it.
QPushButton* MenuEntry(QWidget* aMenu, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aMenu);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    aMenu->layout()->addWidget(b);
    return b;
}

}  // namespace

// The widgets are built before the signals are connected, and SetUp comes last because ShowFilters
// and LoadData touch widgets from both BuildFilter and BuildOverlays.
TFrameMemberWallet::TFrameMemberWallet(QWidget* aOwner, TViewModelMemberWallet* aViewModel, iDestroyFrame* aDestroyFrame,
                                       TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams,
                                       TCredits aFrameShortcutCredits, bool aConfigureForSelection)
    : TfrFrame(aOwner),
      FVM(aViewModel),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)),
      FForSelection(aConfigureForSelection) {
    // The derived constructors hand over a new view model; as its parent, the frame deletes it.
    FVM->setParent(this);
    // Texts, list classes and the switch for the SessioX filter come from this record, which lets
    // one class serve both wallets.
    const TFamilyInfo& info = FVM->Info();
    setObjectName(QString::fromLatin1(info.Screen));
    MakeBadgePictures(info);
    WatchTasks(&FVM->Tasks());
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    lblTitle = new QLabel(QStringLiteral("0 Clientes"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = lblTitle->font();
    tf.setPixelSize(17);
    tf.setBold(true);
    lblTitle->setFont(tf);
    TAppStyle::SetTextColor(lblTitle, menuSide);
    auto* top = new QHBoxLayout();
    top->addWidget(lblTitle, 1);
    btnSelected = new QPushButton(SelectedText(0), this);
    btnSelected->setObjectName(QStringLiteral("btnSelected"));
    // Stays disabled until ShowSelectedCount finds at least one ticked row.
    btnSelected->setEnabled(false);
    btnExport = new QPushButton(QStringLiteral("Exportar"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnSelected);
    top->addWidget(btnExport);
    top->addWidget(btnFilter);
    grid->addLayout(top, 0, 0, 1, 4);

    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVM->Model());
    grdData->SetStretchField(QStringLiteral("MemberName"));
    // A double click or Enter on a row opens its member, as its code does.
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    grdData->setEnabled(false);
    // A wallet opened to choose a member has no use for ticks, so their column is hidden there.
    FVM->Model()->SetFieldVisible(QStringLiteral("IsSelected"), !FForSelection);
    // The code column in bold; a selected row takes the grid's larger type.
    const int codeField = FVM->Model()->FieldIndex(QStringLiteral("IdLink"));
    // The field index is looked up once and captured by value, because the grid keeps this
    // function after the constructor has returned.
    grdData->SetRowStyle([codeField](int, int aField, TGridCellStyle& aStyle) {
        aStyle.PixelSize = 12;
        aStyle.Bold = aField == codeField;
    });
    grid->addWidget(grdData, 1, 0, 1, 4);
    grid->setRowStretch(1, 1);

    btnAdd = new QPushButton(QString::fromUtf8(info.AddButton), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    grid->addWidget(btnAdd, 2, 0);
    // The pager holds the page and the page size itself and CurrentQuery reads both from it, so
    // the callback only has to load.
    frmPageNavigation = new TFramePageNavigation(this, [this] { LoadData(); }, 50, 1);
    frmPageNavigation->setObjectName(QStringLiteral("frmPageNavigation"));
    // The trainer's pager spans three columns, the nutritionist's one.
    grid->addWidget(frmPageNavigation, 2, 1, 1, info.Family == TFamily::Trainer ? 3 : 1);
    grid->setColumnStretch(1, 1);

    BuildFilter();
    BuildOverlays(std::move(aFrameShortcutCredits));
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);

    connect(btnFilter, &QPushButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(btnExport, &QPushButton::clicked, this, &TFrameMemberWallet::ExportClick);
    connect(btnSelected, &QPushButton::clicked, this, &TFrameMemberWallet::ActionsClick);
    connect(btnAdd, &QPushButton::clicked, this, [this] {
        // The ticked member is the one it is for.
        const MemberWallet::TAddTarget target = MemberWallet::AddTargetOf(FVM->SelectedIds());
        // There are three outcomes: a refusal text is shown and ends the click, an id above 0
        // passes that member to the shortcut, and any other id passes null, so the shortcut starts
        // without a member.
        if (!target.Refusal.isEmpty()) {
            ShowBaseInfoMessage(target.Refusal);
            return;
        }
        if (FFrameShortcut) FFrameShortcut(target.MemberId > 0 ? FVM->GetMemberForSearch(target.MemberId) : nullptr);
    });
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameMemberWallet::ShowSelectedCount);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString&) {
        // Links in other columns are ignored; only the code column opens a member.
        if (aField == QLatin1String("IdLink")) LinkClick(aSourceRow);
    });
    // For a selection these buttons are disabled as well as hidden. ShowSelectedCount tests the
    // same flag, otherwise the next load or tick could enable btnSelected again.
    if (FForSelection) {
        for (QPushButton* b : {btnAdd, btnSelected, btnExport}) {
            b->hide();
            b->setEnabled(false);
        }
    }
    // The first load starts here, inside the base constructor. The members of a derived wallet are
    // not initialised yet, so nothing on this path may rely on them.
    SetUp(aFrameFilterParams);
}

TFrameMemberWallet::~TFrameMemberWallet() = default;

// Fills the drawer from top to bottom. Apart from the club, the pickers share one pattern: a click
// calls StartSearch, the list is refreshed with the id now in force, and SearchObject or
// CancelSearchObject ends the search.
void TFrameMemberWallet::BuildFilter() {
    const TFamilyInfo& info = FVM->Info();
    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = mtvFilter->Filters();
    auto label = [&](const QString& aText) { f->addWidget(new QLabel(aText, mtvFilter)); };
    auto list = [&](const QString& aColumn, const char* aClass, bool aExtras) {
        auto* l = aExtras ? new TFrameSmallSearchForPopup(this, this, aColumn, false, QString(), false, true, QStringLiteral("Todos"), kAll)
                          : new TFrameSmallSearchForPopup(this, this, aColumn, false, QString());
        l->SetClassName(QString::fromLatin1(aClass));
        return l;
    };
    // The list is assigned before Init is called, here and for the hand-over picker; keep that
    // order in a new picker.
    auto picker = [&](QWidget* aParent, const char* aName, TFrameSmallSearchForPopup* aList, int aHeight) {
        auto* p = new TFrameSearchWithButtonAndPopup(aParent, QStringLiteral("MyLightGrayButton"), aHeight, false);
        p->setObjectName(QString::fromLatin1(aName));
        p->ffrmObjectSearch = aList;
        p->Init();
        return p;
    };

    label(QStringLiteral("Clube"));
    ffrmSmallSearchClub = new TClubPicker(mtvFilter, this);
    ffrmSmallSearchClub->setObjectName(QStringLiteral("ffrmSmallSearchClub"));
    f->addWidget(ffrmSmallSearchClub);
    // The club picker goes its own way: it opens through OpenRequested and answers through Picked,
    // so SearchObject has no branch for it.
    ffrmSmallSearchClub->OpenRequested = [this] {
        ffrmSmallSearchClub->OpenSearch(FVM->Club().Id, TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    ffrmSmallSearchClub->Picked = [this](TDBObject* aClub) {
        if (auto* c = dynamic_cast<TClub*>(aClub)) FVM->SetClub(c->Id(), c->Name());
        else FVM->SetClub(kAll, QStringLiteral("Todos"));
        ShowFilters();
    };

    label(QString::fromUtf8(info.StaffLabel));
    // "Sem ..." (0) and "Todos" above the professionals.
    FStaffList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true,
                                               QString::fromUtf8(info.NoStaff), 0, false, true, QStringLiteral("Todos"), kAll);
    FStaffList->SetClassName(QString::fromLatin1(info.StaffView));
    ffrmSmallSearchStaff = picker(mtvFilter, "ffrmSmallSearchStaff", FStaffList, 200);
    f->addWidget(ffrmSmallSearchStaff);
    connect(ffrmSmallSearchStaff->btnObjctId, &QAbstractButton::clicked, this, [this] {
        // StartSearch marks this picker as the one searching. SearchObject tests that mark to find
        // the filter an entry belongs to, so a picker that skipped this call would lose its
        // choice.
        ffrmSmallSearchStaff->StartSearch();
        FStaffList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->Staff().Id, -9999997);
    });

    label(QStringLiteral("Filtrar cliente por"));
    edtMember = new QLineEdit(mtvFilter);
    edtMember->setObjectName(QStringLiteral("edtMember"));
    edtMember->setPlaceholderText(QStringLiteral("código,  nome"));
    edtMember->setClearButtonEnabled(true);
    f->addWidget(edtMember);
    auto* columns = new QButtonGroup(this);
    auto* radios = new QHBoxLayout();
    // Radio points at the class member to fill, so a single loop can create the buttons, store
    // them and give them their search column.
    const struct {
        QRadioButton** Radio;
        const char* Name;
        TSearchColumnForCustom Column;
    } kColumns[] = {{&rdbCodName, "rdbCodName", TSearchColumnForCustom::scfCustomCodName},
                    {&rdbPhone, "rdbPhone", TSearchColumnForCustom::scfPhone},
                    {&rdbEmail, "rdbEmail", TSearchColumnForCustom::scfEmail}};
    for (const auto& c : kColumns) {
        auto* r = new QRadioButton(TEnumTranslator::Translate(c.Column), mtvFilter);
        r->setObjectName(QString::fromLatin1(c.Name));
        r->setProperty("tag", int(c.Column));
        columns->addButton(r);
        radios->addWidget(r);
        *c.Radio = r;
        // The signal comes from the radio that goes off as well as from the one that comes on.
        // Going from rdbCodName to rdbEmail gives two calls, and the one with false must not set
        // the column.
        connect(r, &QRadioButton::toggled, this, [this, r](bool aOn) {
            if (!aOn) return;
            FSearchColumn = r->property("tag").toInt();
            edtMember->setPlaceholderText(r->text());
        });
    }
    f->addLayout(radios);
    // Checked after the connections are made, so the handler above runs and sets FSearchColumn and
    // the placeholder. Done earlier, it would leave both without the matching values.
    rdbCodName->setChecked(true);

    // Builds one status filter with its own pair of date boxes. aFirst selects the label, the enum
    // class, the object names and the class members that keep the widgets, so both rows behave
    // alike.
    auto statusRow = [&](bool aFirst) {
        label(QString::fromUtf8(aFirst ? info.FirstFilter : info.SecondFilter));
        auto* row = new QWidget(mtvFilter);
        row->setObjectName(QString::fromLatin1(aFirst ? "lytFirstStatus" : "lytSecondStatus"));
        auto* lay = new QVBoxLayout(row);
        lay->setContentsMargins(0, 0, 0, 0);
        TFrameSmallSearchForPopup* l = list(QStringLiteral("Description"), aFirst ? info.FirstEnumClass : info.SecondEnumClass, true);
        auto* p = picker(row, aFirst ? "ffrmSmallSearchFirst" : "ffrmSmallSearchSecond", l, 170);
        lay->addWidget(p);
        auto* dates = new QWidget(row);
        dates->setObjectName(QString::fromLatin1(aFirst ? "lytFirstDates" : "lytSecondDates"));
        auto* dl = new QHBoxLayout(dates);
        dl->setContentsMargins(0, 0, 0, 0);
        QDateEdit* b = NewBlankableDateBox(dates, QString::fromLatin1(aFirst ? "dteFirstBegin" : "dteSecondBegin"), false);
        QDateEdit* e = NewBlankableDateBox(dates, QString::fromLatin1(aFirst ? "dteFirstEnd" : "dteSecondEnd"), false);
        for (QDateEdit* d : {b, e}) d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        // The last 30 days.
        const QDateTime now = QDateTime::currentDateTime();
        // 720 hours are 30 days: opened on 31 January at noon, the row begins on 1 January and
        // ends on 31 January.
        b->setDate(now.addSecs(-720 * 3600).date());
        e->setDate(now.date());
        dl->addWidget(b, 1);
        dl->addWidget(e, 1);
        lay->addWidget(dates);
        // Hidden at first; SearchObject shows the dates when the user picks the status that asks
        // for a period.
        dates->hide();
        f->addWidget(row);
        if (aFirst) {
            FFirstList = l;
            ffrmSmallSearchFirst = p;
            lytFirstDates = dates;
            dteFirstBegin = b;
            dteFirstEnd = e;
        } else {
            FSecondList = l;
            ffrmSmallSearchSecond = p;
            lytSecondDates = dates;
            dteSecondBegin = b;
            dteSecondEnd = e;
        }
        // p, l and aFirst are captured by value because they are locals of statusRow, gone by the
        // time of a click.
        connect(p->btnObjctId, &QAbstractButton::clicked, this, [this, p, l, aFirst] {
            p->StartSearch();
            l->RefreshFrame(TSmallSearchType::ByMethod, true, aFirst ? FVM->FirstStatus().Id : FVM->SecondStatus().Id, -9999997);
        });
    };
    statusRow(true);
    statusRow(false);

    // Without the SessioX flag this picker is not created, which is why later code tests its
    // pointer before using it.
    if (info.SessioX) {
        label(QStringLiteral("Cliente PT"));
        FSessioXList = list(QStringLiteral("Description"), "TSessioXAssigned", true);
        ffrmSmallSearchSessioX = picker(mtvFilter, "ffrmSmallSearchSessioX", FSessioXList, 100);
        f->addWidget(ffrmSmallSearchSessioX);
        connect(ffrmSmallSearchSessioX->btnObjctId, &QAbstractButton::clicked, this, [this] {
            ffrmSmallSearchSessioX->StartSearch();
            FSessioXList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->SessioX().Id, -9999997);
        });
    }

    // A check box: the user sees it on and off.
    btnShowSuspended = new QCheckBox(QStringLiteral("Mostrar suspensos"), mtvFilter);
    btnShowSuspended->setObjectName(QStringLiteral("btnShowSuspended"));
    f->addWidget(btnShowSuspended);
    // Only the flag changes here; the grid follows at the next load, when CurrentQuery reads it.
    connect(btnShowSuspended, &QCheckBox::toggled, this, [this](bool aOn) { FShowSuspended = aOn; });

    label(QStringLiteral("Etiquetas"));
    FTagModeList = list(QStringLiteral("Description"), "TTags", false);
    ffrmSmallSearchTags = picker(mtvFilter, "ffrmSmallSearchTags", FTagModeList, 100);
    f->addWidget(ffrmSmallSearchTags);
    connect(ffrmSmallSearchTags->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTags->StartSearch();
        FTagModeList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->TagExclude() ? 1 : 0, -9999997);
    });
    // The strip can be null, so SetUp, CurrentQuery and RefreshFrameWithParams test it as well.
    ffrmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    if (ffrmTagNames) {
        ffrmTagNames->TagWidget()->setObjectName(QStringLiteral("ffrmTagNames"));
        f->addWidget(ffrmTagNames->TagWidget());
    }
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameMemberWallet::ShowResults);
}

// Creates three hidden children that float over the grid: the action menu, the hand-over box and
// the sending layer. No layout of the frame places them, so ActionsClick positions the menu and
// PlaceOverlays the other two.
void TFrameMemberWallet::BuildOverlays(TCredits aCredits) {
    const TFamilyInfo& info = FVM->Info();
    auto* menu = new QFrame(this);
    pppActions = menu;
    menu->setObjectName(QStringLiteral("pppActions"));
    menu->setAutoFillBackground(true);
    menu->setFrameShape(QFrame::StyledPanel);
    auto* ml = new QVBoxLayout(menu);
    ml->setContentsMargins(4, 4, 4, 4);
    btnHandOver = MenuEntry(menu, "btnHandOver", QString::fromUtf8(info.HandOverEntry));
    btnSendSMS = MenuEntry(menu, "btnSendSMS", QStringLiteral("Enviar SMS"));
    btnSendApp = MenuEntry(menu, "btnSendApp", QStringLiteral("Enviar Notificação (APP)"));
    btnSendEmail = MenuEntry(menu, "btnSendEmail", QStringLiteral("Email (Marketing)"));
    btnSendWhatsApp = MenuEntry(menu, "btnSendWhatsApp", QStringLiteral("WhatsApp (Marketing)"));
    menu->hide();
    connect(btnHandOver, &QPushButton::clicked, this, &TFrameMemberWallet::HandOverClick);
    // The four sending entries share SendClick and differ in the constant they pass, which
    // DecideSend later turns into a kind of message or a refusal.
    connect(btnSendSMS, &QPushButton::clicked, this, [this] { SendClick(smtSms); });
    connect(btnSendApp, &QPushButton::clicked, this, [this] { SendClick(smtAppNotification); });
    connect(btnSendEmail, &QPushButton::clicked, this, [this] { SendClick(smtEmailMarketing); });
    connect(btnSendWhatsApp, &QPushButton::clicked, this, [this] { SendClick(smtWhatsApp); });

    // The hand-over box.
    auto* box = new QFrame(this);
    lytHandOver = box;
    box->setObjectName(QStringLiteral("lytHandOver"));
    box->setAutoFillBackground(true);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFixedSize(340, 212);
    auto* bl = new QVBoxLayout(box);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(QString::fromUtf8(info.ChooseTitle), box);
    title->setObjectName(QStringLiteral("lblHandOverTitle"));
    QFont hf = title->font();
    hf.setBold(true);
    title->setFont(hf);
    head->addWidget(title, 1);
    btnCloseHandOver = new QToolButton(box);
    btnCloseHandOver->setObjectName(QStringLiteral("btnCloseHandOver"));
    btnCloseHandOver->setText(QStringLiteral("X"));
    head->addWidget(btnCloseHandOver);
    bl->addLayout(head);
    bl->addWidget(new QLabel(QString::fromUtf8(info.ChooseQuestion), box));
    FStaffForChangeList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString());
    FStaffForChangeList->SetClassName(QString::fromLatin1(info.StaffView));
    ffrmSmallSearchStaffForChange = new TFrameSearchWithButtonAndPopup(box, QStringLiteral("MyLightGrayButton"), 100, false);
    ffrmSmallSearchStaffForChange->setObjectName(QStringLiteral("ffrmSmallSearchStaffForChange"));
    ffrmSmallSearchStaffForChange->ffrmObjectSearch = FStaffForChangeList;
    ffrmSmallSearchStaffForChange->Init();
    bl->addWidget(ffrmSmallSearchStaffForChange);
    auto* warning = new QLabel(QString::fromUtf8(info.ChooseWarning), box);
    warning->setObjectName(QStringLiteral("lblHandOverWarning"));
    warning->setWordWrap(true);
    TAppStyle::SetTextColor(warning, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xE5, 0x39, 0x35)));
    bl->addWidget(warning);
    btnConfirmHandOver = new QPushButton(QStringLiteral("Confirmar"), box);
    btnConfirmHandOver->setObjectName(QStringLiteral("btnConfirmHandOver"));
    bl->addWidget(btnConfirmHandOver);
    box->hide();
    connect(btnCloseHandOver, &QToolButton::clicked, box, &QWidget::hide);
    PopupRule::FollowCloseButton(box, btnCloseHandOver);
    connect(btnConfirmHandOver, &QPushButton::clicked, this, &TFrameMemberWallet::ConfirmHandOverClick);
    connect(ffrmSmallSearchStaffForChange->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchStaffForChange->StartSearch();
        // The list starts from kAll rather than from the professional picked a moment ago, unlike
        // the filter pickers, which pass their current id.
        FStaffForChangeList->RefreshFrame(TSmallSearchType::ByMethod, true, kAll, -9999997);
    });
    // The picker of a nutritionist's hand-over needs the same permission as the box.
    ffrmSmallSearchStaffForChange->setEnabled(FVM->CanPickStaff());

    // The sending panel's layer.
    lytSendMailing = new QWidget(this);
    lytSendMailing->setObjectName(QStringLiteral("lytSendMailing"));
    lytSendMailing->setFixedSize(800, 450);
    auto* sl = new QVBoxLayout(lytSendMailing);
    sl->setContentsMargins(0, 0, 0, 0);
    // The panel keeps the two callbacks below. A QPointer turns null when the frame is destroyed,
    // so a late call does nothing instead of reaching a dead object.
    QPointer<TFrameMemberWallet> self(this);
    FSendPanel = MakeSendMailingPanel(
        lytSendMailing, [self] { if (self) self->HideSendPanel(); }, [self] { if (self) self->HideSendPanel(); }, std::move(aCredits));
    // Without a panel the layer stays empty, and OpenSendPanel returns before showing it.
    if (FSendPanel) sl->addWidget(FSendPanel->Widget());
    lytSendMailing->hide();
}

void TFrameMemberWallet::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceOverlays();
}

// Centres both boxes; the null tests allow for a resize that comes before they exist. The sending
// layer is 800 wide, so in a frame of 600 the sum (600 - 800) / 2 gives -100, and qMax keeps the
// layer at 0 so that its left and top edges stay in view.
void TFrameMemberWallet::PlaceOverlays() {
    if (lytHandOver) lytHandOver->move((width() - lytHandOver->width()) / 2, (height() - lytHandOver->height()) / 2);
    if (lytSendMailing)
        lytSendMailing->move(qMax(0, (width() - lytSendMailing->width()) / 2), qMax(0, (height() - lytSendMailing->height()) / 2));
}

void TFrameMemberWallet::SetUp(const TFrameFilterParams& aParams) {
    // A user who may not choose staff still sees which professional the wallet is filtered by, but
    // cannot change it.
    ffrmSmallSearchStaff->setEnabled(FVM->CanPickStaff());
    if (ffrmTagNames) ffrmTagNames->ShowTagNames(aParams.TagNames, false, true);
    edtMember->clear();
    FVM->SetFiltersFrom(aParams, true);
    ShowFilters();
    // The set-up ends before its first load; a failed one leaves the wallet usable.
    FIsLoading = false;
    // LoadData returns at once while FIsLoading is set, so the flag has to be cleared before this
    // call.
    LoadData();
}

// Copies the chosen filters from the view model into the buttons. They do not follow it by
// themselves, so code that changes a choice calls this afterwards. It does not load.
void TFrameMemberWallet::ShowFilters() {
    ffrmSmallSearchClub->SetText(FVM->Club().Description);
    ffrmSmallSearchStaff->btnObjctId->setText(FVM->Staff().Description);
    ffrmSmallSearchFirst->btnObjctId->setText(FVM->FirstStatus().Description);
    ffrmSmallSearchSecond->btnObjctId->setText(FVM->SecondStatus().Description);
    if (ffrmSmallSearchSessioX) ffrmSmallSearchSessioX->btnObjctId->setText(FVM->SessioX().Description);
    ffrmSmallSearchTags->btnObjctId->setText(TagModeText(FVM->TagExclude()));
    // In the hand-over box kAll stands for nothing chosen yet and is shown as "...".
    const QString change = FVM->StaffForChange().Id == kAll ? QStringLiteral("...") : FVM->StaffForChange().Description;
    ffrmSmallSearchStaffForChange->btnObjctId->setText(change);
    // If this changes the box, its toggled handler writes the same value back to FShowSuspended,
    // so there is no loop and no load.
    btnShowSuspended->setChecked(FShowSuspended);
}

void TFrameMemberWallet::ShowDateRow(bool aFirst, bool aShown) {
    QWidget* dates = aFirst ? lytFirstDates : lytSecondDates;
    // The row grows for its dates (its layout's least height: a fixed height
    // here would squeeze the picker above them when the drawer is full).
    dates->setVisible(aShown);
}

// Gathers the filters from where they are kept: the chosen ids in the view model, the text, dates
// and page in the widgets. The dates are passed even while their row is hidden, and without a tag
// strip the tag names are an empty string.
MemberWallet::TQuery TFrameMemberWallet::CurrentQuery() const {
    return FVM->BuildQuery(edtMember->text(), FSearchColumn, FShowSuspended, dteFirstBegin->date(), dteFirstEnd->date(),
                           dteSecondBegin->date(), dteSecondEnd->date(), frmPageNavigation->ItemsPerPage(), frmPageNavigation->Page(),
                           ffrmTagNames ? ffrmTagNames->TagNames() : QString(), TSysVarSettingsVantor::GetInstance().CompanyId());
}

void TFrameMemberWallet::LoadData() {
    if (FIsLoading) return;
    // An earlier load is cancelled before the new one starts, for instance when the user turns two
    // pages quickly.
    FVM->CancelLoad();
    const MemberWallet::TQuery q = CurrentQuery();
    // The grid is locked and the title goes back to zero for the time of the load; the last
    // callback below sets both from the result.
    grdData->setEnabled(false);
    lblTitle->setText(QStringLiteral("0 Clientes"));
    mtvFilter->Close();
    StartCursor();
    QPointer<TFrameMemberWallet> self(this);
    // The callbacks are, in order, for a loaded page, for an error text and for the end of the
    // load. The last one stops the cursor started above, so it is needed after a failure too.
    FVM->LoadPage(
        q,
        [self] {
            // The frame may have been closed while the load was running; self is then null and the
            // answer is dropped. The other two callbacks test the same.
            if (!self) return;
            self->frmPageNavigation->SetPageTotal(self->FVM->Total());
            // After each load a first click on the header box ticks every row.
            self->grdData->Header()->SetAllChecked(0, false);
            if (self->grdData->HasDataRows()) self->grdData->SelectFirstRow();
        },
        [self](const QString& aText) {
            if (!self) return;
            // The trainer's wallet gives the message box the title "Erro"; the nutritionist's
            // leaves the title to the default.
            if (self->FVM->Family() == TFamily::Trainer) self->ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
            else self->ShowBaseErrorMessage(aText);
        },
        [self] {
            if (!self) return;
            // An empty result leaves the grid disabled.
            self->grdData->setEnabled(self->grdData->HasDataRows());
            self->lblTitle->setText(self->FVM->TitleText());
            // The rows have been replaced, so the count of ticked ones and the state of
            // btnSelected are worked out again.
            self->ShowSelectedCount();
            self->StopCursor();
        });
}

void TFrameMemberWallet::RefreshFrame() { LoadData(); }

// Puts a new set of filters on a wallet that is already open. FShowSuspended is cleared before
// ShowFilters, which carries it to the check box. Unlike SetUp, this leaves the typed search text
// alone.
void TFrameMemberWallet::RefreshFrameWithParams(const TFrameFilterParams& aParams) {
    FVM->SetFiltersFrom(aParams, false);
    FShowSuspended = false;
    if (ffrmTagNames) ffrmTagNames->ShowTagNames(aParams.TagNames, false, true);
    ShowFilters();
    LoadData();
}

void TFrameMemberWallet::ShowResults() {
    // New filters can give fewer pages: with page 4 open and only two pages of results, the query
    // would ask for rows that do not exist. So the results begin at page 1.
    frmPageNavigation->SetPage(1);
    LoadData();
}

// Runs after a load, after a changed tick and after a failed hand-over, so that the button's text
// and state match the ticks. In selection mode it stays disabled whatever the count.
void TFrameMemberWallet::ShowSelectedCount() {
    const int n = FVM->GetCountSelected();
    btnSelected->setText(SelectedText(n));
    btnSelected->setEnabled(n > 0 && !FForSelection);
}

void TFrameMemberWallet::LinkClick(int aSourceRow) {
    // Valid rows run from 0 to RowCount() - 1: with 50 rows, 49 is accepted and 50 is refused.
    // Without a shortcut there is nowhere to go, so the click ends here as well.
    if (!FFrameShortcut || aSourceRow < 0 || aSourceRow >= FVM->RowCount()) return;
    grdData->SelectSourceRow(aSourceRow);
    FFrameShortcut(FVM->GetMemberForSearch(FVM->RowId(aSourceRow)));
}

void TFrameMemberWallet::ActionsClick() {
    // A second click on the button closes the menu.
    if (pppActions->isVisible()) {
        pppActions->hide();
        return;
    }
    // The size is settled first because the position uses the menu's width. With a button 120 wide
    // and a menu 200 wide, x is 120 - 200 = -80 from the button's left edge, which lines up the
    // right edges and hangs the menu under the button.
    pppActions->adjustSize();
    pppActions->move(btnSelected->mapTo(this, QPoint(btnSelected->width() - pppActions->width(), btnSelected->height())));
    PopupRule::Follow(pppActions, btnSelected);
    pppActions->show();
    pppActions->raise();
}

void TFrameMemberWallet::HandOverClick() {
    pppActions->hide();
    if (!FVM->MayOpenHandOver()) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."), QStringLiteral("Informação"));
        return;
    }
    // Drops the professional picked the last time the box was open, so the user has to choose
    // again before confirming.
    FVM->SetStaffForChange(kAll, QString());
    ShowFilters();
    PlaceOverlays();
    lytHandOver->show();
    lytHandOver->raise();
}

void TFrameMemberWallet::ConfirmHandOverClick() {
    // A refusal leaves the box open, so the user can correct the choice and confirm again.
    if (const QString refusal = FVM->HandOverRefusal(); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal, QStringLiteral("Informação"));
        return;
    }
    // The button and the grid are locked while the hand-over runs, so the ticks it works on cannot
    // be changed by hand. Both outcomes below have to unlock them.
    btnSelected->setEnabled(false);
    lytHandOver->hide();
    grdData->setEnabled(false);
    StartCursor();
    QPointer<TFrameMemberWallet> self(this);
    FVM->HandOver(
        [self](bool aOk, const QString& aMessage) {
            if (!self) return;
            self->StopCursor();
            self->grdData->setEnabled(true);
            // The operation ended but was turned down: the rows stay as they are without a reload,
            // and ShowSelectedCount gives the button back.
            if (!aOk) {
                self->ShowBaseErrorMessage(aMessage, QStringLiteral("Erro"));
                self->ShowSelectedCount();
                return;
            }
            self->ShowBaseInfoMessage(aMessage, QStringLiteral("Informação"));
            // The members may now belong to someone else, so the page is fetched again; the end of
            // that load also brings btnSelected up to date.
            self->LoadData();
        },
        [self](const QString& aText) {
            // This callback gets an error text instead of a result and undoes the same locks; the
            // cursor is stopped before the message appears.
            if (!self) return;
            self->StopCursor();
            self->grdData->setEnabled(true);
            self->ShowSelectedCount();
            self->ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        });
}

void TFrameMemberWallet::SendClick(int aEntry) {
    pppActions->hide();
    // The decision depends on the entry and on the EnableBrevo setting. It yields either a refusal
    // to show or the kind of message and whether consent is checked.
    const TSendDecision d = DecideSend(aEntry, TSysVarSettingsVantor::GetInstance().EnableBrevo());
    if (!d.Refusal.isEmpty()) {
        ShowBaseInfoMessage(d.Refusal, QStringLiteral("Informação"));
        return;
    }
    OpenSendPanel(d.Kind, d.ConsentCheck);
}

void TFrameMemberWallet::OpenSendPanel(int aKind, bool aConsentCheck) {
    // The panel is optional, so without one the menu entry does nothing.
    if (!FSendPanel) return;
    PlaceOverlays();
    lytSendMailing->show();
    lytSendMailing->raise();
    FSendPanel->ConfigFrame(aKind);
    // The contact list is reset before the recipients are added; the other way round the new ones
    // would be lost. Recipients gets the kind as well, since it decides which contacts are wanted.
    FSendPanel->ResetEntityContactList(aConsentCheck);
    FSendPanel->AddEntityContactsToList(FVM->Recipients(aKind));
}

// Both callbacks given to the panel end here. The layer is only hidden, so the same panel serves
// the next sending.
void TFrameMemberWallet::HideSendPanel() {
    lytSendMailing->hide();
    lytSendMailing->lower();
}

void TFrameMemberWallet::ExportClick() {
    // The export runs within this call, so the lock and the cursor can be undone right after it,
    // with no callback.
    grdData->setEnabled(false);
    StartCursor();
    // From the code column: the ticks are left out.
    TGridExport::ExportDataGrid(*this, *grdData, QStringLiteral("Carteira de Clientes"), 1, 0);
    StopCursor();
    // Tests for rows instead of simply enabling, so an empty grid stays disabled as it does after
    // a load.
    grdData->setEnabled(grdData->HasDataRows());
}

// Receives the choice from the lists. An object is recognised by its type as a professional; an
// entry, which carries an id and a description, goes to the picker that is searching. One branch
// at most runs and ends its own search. A TTrainerView with id 12 sets the staff to 12, while the
// entry with id 0 for no staff takes the second branch. A choice that fits no branch changes
// nothing.
void TFrameMemberWallet::SearchObject(TSearchedObject& aObject) {
    // The two view classes are tried one after the other; when neither fits, the id and name are
    // left untouched and the result is false.
    auto staffOf = [](TDBObject* o, qint64& aId, QString& aName) {
        if (auto* t = dynamic_cast<TTrainerView*>(o)) {
            aId = t->Id();
            aName = t->Name();
            return true;
        }
        if (auto* n = dynamic_cast<TNutrioView*>(o)) {
            aId = n->Id();
            aName = n->Name();
            return true;
        }
        return false;
    };
    qint64 id = 0;
    QString name;
    if (aObject.Object && staffOf(aObject.Object, id, name)) {
        // Both staff pickers list the same class, so the type cannot tell them apart. The visible
        // hand-over box does: while it is open, a professional is the new owner and not a filter.
        if (lytHandOver->isVisible()) {
            FVM->SetStaffForChange(id, name);
            ffrmSmallSearchStaffForChange->EndSearch();
        } else {
            FVM->SetStaff(id, name);
            ffrmSmallSearchStaff->EndSearch();
        }
    } else if (aObject.Entry && ffrmSmallSearchStaff->IsSearching()) {
        // This is the way for the added rows of the staff list, which are entries and not
        // professionals.
        FVM->SetStaff(aObject.Entry->Id(), aObject.Entry->Description());
        ffrmSmallSearchStaff->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchFirst->IsSearching()) {
        FVM->SetFirstStatus(aObject.Entry->Id());
        ShowDateRow(true, aObject.Entry->Id() == qint64(TWorkoutAssigned::waExpiredWorkoutBetweenDates));
        ffrmSmallSearchFirst->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchSecond->IsSearching()) {
        FVM->SetSecondStatus(aObject.Entry->Id());
        ShowDateRow(false, aObject.Entry->Id() == qint64(TAssessmentAssigned::aaExpiredAssessmentBetweenDates));
        ffrmSmallSearchSecond->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchSessioX && ffrmSmallSearchSessioX->IsSearching()) {
        FVM->SetSessioX(aObject.Entry->Id());
        ffrmSmallSearchSessioX->EndSearch();
    } else if (aObject.Entry && ffrmSmallSearchTags->IsSearching()) {
        FVM->SetTagExclude(aObject.Entry->Id() == 1);
        ffrmSmallSearchTags->EndSearch();
    } else {
        return;
    }
    // Reached only after a stored choice, to put its description on the button. The grid waits
    // until the user asks for the results.
    ShowFilters();
}

void TFrameMemberWallet::CancelSearchObject() {
    // Ends open searches and keeps the filters as they were. A picker left searching could take
    // the next entry meant for another one. The SessioX picker may be null, hence the test.
    for (TFrameSearchWithButtonAndPopup* p : {ffrmSmallSearchStaff, ffrmSmallSearchFirst, ffrmSmallSearchSecond, ffrmSmallSearchSessioX,
                                               ffrmSmallSearchTags, ffrmSmallSearchStaffForChange})
        if (p && p->IsSearching()) p->EndSearch();
}

// Closes the action menu along with whatever the base class hides; the hand-over box and the
// sending layer are left as they are.
void TFrameMemberWallet::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppActions->hide();
}

// ------------------------------------------------------------------ the two wallets

TFrameTrainerMemberWallet::TFrameTrainerMemberWallet(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                                     TShowFramePTSessionsDetails aShowFramePTSessionsDetails,
                                                     const TFrameFilterParams& aFrameFilterParams, TCredits aFrameShortcutCredits,
                                                     bool aConfigureForSelection)
    : TFrameMemberWallet(aOwner, new TViewModelTrainerMemberWallet, aDestroyFrame, std::move(aFrameShortcut), aFrameFilterParams,
                         std::move(aFrameShortcutCredits), aConfigureForSelection),
      FShowFramePTSessionsDetails(std::move(aShowFramePTSessionsDetails)) {}

// The static cast holds because this class's constructor creates the view model with exactly this
// type and the base keeps that pointer.
TViewModelTrainerMemberWallet* TFrameTrainerMemberWallet::TrainerViewModel() const {
    return static_cast<TViewModelTrainerMemberWallet*>(ViewModel());
}

// Adds nothing to the base but its own view model, whose family info makes the difference.
TFrameNutrioMemberWallet::TFrameNutrioMemberWallet(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                                   const TFrameFilterParams& aFrameFilterParams, TCredits aFrameShortcutCredits,
                                                   bool aConfigureForSelection)
    : TFrameMemberWallet(aOwner, new TViewModelNutrioMemberWallet, aDestroyFrame, std::move(aFrameShortcut), aFrameFilterParams,
                         std::move(aFrameShortcutCredits), aConfigureForSelection) {}

// Valid for the same reason as the trainer's: the constructor above passes a
// TViewModelNutrioMemberWallet.
TViewModelNutrioMemberWallet* TFrameNutrioMemberWallet::NutrioViewModel() const {
    return static_cast<TViewModelNutrioMemberWallet*>(ViewModel());
}
