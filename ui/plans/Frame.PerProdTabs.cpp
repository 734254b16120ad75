/*
 * Builds the tab pages of the plan editor together with the small widgets they share: captions,
 * help glyphs, number boxes, removable rows, dialogs and a lookup button. A tab's RefreshFrame
 * hands the plan to the tab's own view model, and the bind source of that view model connects the
 * plan's values to the widgets. Number and check boxes are bound by property name, while a lookup
 * button has its text bound one way and sends a pick back through a callback to the view model.
 * Where a type choice governs other widgets, the tab then works out again what is enabled or
 * visible, reading the plan, so the view model has to be set first. Changes reach the editor
 * through the observer given to the constructors.
 */
#include "Frame.PerProdTabs.h"

#include "DB.Client.Agreem.h"
#include "DB.Client.Period.h"
#include "DB.Schema.h"
#include "Frame.AZ_Prod.h"
#include "Frame.Header.h"
#include "Frame.ProdCla.h"
#include "Frame.SchPPro.h"
#include "Plans.Widgets.h"
#include "Sys.BindSource.h"
#include "Sys.TaskRunner.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.PopupLookupList.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "iView.Lookup.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

// ---------------------------------------------------------------- shared pieces

namespace PerProdUi {

// Starts from the font the label already has and changes size and weight, so the family stays that
// of the parent: 13 points bold for section titles, 11 points regular for field captions.
QLabel* Caption(const QString& aText, QWidget* aParent, bool aBold) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPointSize(aBold ? 13 : 11);
    f.setBold(aBold);
    l->setFont(f);
    return l;
}

// The body goes in as markup, not escaped, so callers can use tags such as <b> but must escape a
// literal "<" themselves. A "%" in the body is harmless, since arg() does not scan the text it has
// just inserted.
QString HelpHtml(const QString& aBody) { return QStringLiteral("<html><body><font color=\"#232B31\">%1</font></body></html>").arg(aBody); }

// The help text is copied into the handler, so the caller's string may go away. aFrame is the
// context object of the connection: when the frame is destroyed the handler goes with it and
// cannot call a dead frame.
TGlyphButton* HelpButton(TfrFrame* aFrame, QWidget* aParent, const char* aObjectName, const QString& aHtml) {
    TGlyphButton* b = PlansUi::Glyph(TImageListId::BaseCRUD, "Help", aParent, aObjectName);
    b->setFixedSize(24, 24);
    QObject::connect(b, &QAbstractButton::clicked, aFrame, [aFrame, aHtml] { aFrame->ShowBaseHelpHtmlMessage(HelpHtml(aHtml)); });
    return b;
}

// Values run from 0 to 99999. Keyboard tracking makes the box report while the user types, so
// entering 12 gives 1 and then 12; a bound plan follows the typing without waiting for the focus
// to leave the box.
QSpinBox* NumberBox(QWidget* aParent, const char* aObjectName) {
    auto* n = new TIntegerBox(aParent);
    n->setObjectName(QString::fromLatin1(aObjectName));
    n->setRange(0, 99999);
    n->setKeyboardTracking(true);
    n->setMaximumWidth(140);
    return n;
}

// The 120 pixels are the height of a list with few rows; AddRow raises the minimum as rows are
// added.
QListWidget* RowList(QWidget* aParent, const char* aObjectName) {
    auto* l = new QListWidget(aParent);
    l->setObjectName(QString::fromLatin1(aObjectName));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setMinimumHeight(120);
    return l;
}

// Adds one row made of a text, an optional grey detail line and a remove glyph. The list knows
// nothing of the data behind the row: what removal means lies wholly in aRemove, which has to
// change the data and rebuild the list itself.
void AddRow(QListWidget* aList, const QString& aText, const QString& aDetail, std::function<void()> aRemove) {
    // Constructing the item with the list as its parent appends it at once, so the height loop at
    // the end already counts this row.
    auto* item = new QListWidgetItem(aList);
    auto* w = new QWidget(aList);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(8, 2, 4, 2);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* text = new QLabel(aText, w);
    text->setObjectName(QStringLiteral("text"));
    texts->addWidget(text);
    if (!aDetail.isEmpty()) {
        auto* detail = new QLabel(aDetail, w);
        detail->setObjectName(QStringLiteral("detail"));
        TAppStyle::SetTextColor(detail, QColor(0x7F, 0x7F, 0x7F));
        texts->addWidget(detail);
    }
    row->addLayout(texts, 1);
    TGlyphButton* remove = PlansUi::Glyph(TImageListId::BaseCRUD, "Remove", w, "rcremovestyle");
    remove->setFixedSize(24, 24);
    // Queued: the removal rebuilds the list, which deletes this glyph.
    QObject::connect(
        remove, &QAbstractButton::clicked, aList,
        [aRemove] {
            // An empty aRemove leaves a glyph that does nothing when clicked; calling an empty
            // std::function would throw.
            if (aRemove) aRemove();
        },
        Qt::QueuedConnection);
    row->addWidget(remove);
    // The list takes the row height from the item, not from the widget placed on it, so it has to
    // be given here: 36 pixels for a single line, 48 with a detail line. It must be set before the
    // loop below adds up the hints.
    item->setSizeHint(QSize(0, aDetail.isEmpty() ? 36 : 48));
    aList->setItemWidget(item, w);
    // The list shows every row: the tab scrolls, not the list.
    int height = 2 * aList->frameWidth() + 8;
    // Sums the hints of the rows now in the list. With a frame width of 1, two plain rows give 10
    // + 72 = 82 and the minimum stays 120; three rows with detail give 10 + 144 = 154, which
    // becomes the new minimum.
    for (int i = 0; i < aList->count(); ++i) height += aList->item(i)->sizeHint().height();
    aList->setMinimumHeight(std::max(120, height));
}

// Prepares a dialog with a title bar and returns it hidden; opening it is up to the caller. aBody
// is an output: whatever it pointed to before is replaced by the layout into which the caller puts
// the content.
TOverlayPopup* AddDialog(QWidget* aHost, const QString& aTitle, const QSize& aSize, QVBoxLayout*& aBody) {
    auto* popup = new TOverlayPopup(aHost, aSize, true);
    auto* lay = new QVBoxLayout(popup->Body());
    // No side margins here, so the title bar spans the full width of the popup; the content gets
    // its 16 pixels from the inner layout.
    lay->setContentsMargins(0, 0, 0, 12);
    auto* title = new QLabel(aTitle);
    TGlyphButton* close = PlansUi::Glyph(TImageListId::FrameBase, "Close", popup->Body(), "btnClose");
    QObject::connect(close, &QAbstractButton::clicked, popup, &TOverlayPopup::Close);
    lay->addWidget(PlansUi::TitleBar(popup->Body(), title, {close}));
    aBody = new QVBoxLayout;
    aBody->setContentsMargins(16, 8, 16, 0);
    lay->addLayout(aBody, 1);
    popup->hide();
    return popup;
}

// Comes without a click handler, which the caller connects. The object name is the same for every
// button made here, so a search by name should start from the dialog concerned.
QPushButton* ConfirmButton(QWidget* aParent) {
    auto* b = new QPushButton(QStringLiteral("Confirmar"), aParent);
    b->setObjectName(QStringLiteral("btnConfirm"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(36);
    return b;
}

}  // namespace PerProdUi

// ---------------------------------------------------------------- the lookup button

TPerProdLookup::TPerProdLookup(QWidget* aParent, const char* aObjectName, int aPopupHeight)
    : QPushButton(aParent), FPopup(new TAnchoredPopup(this)), FList(new TPopupLookupList(FPopup->Body())), FPopupHeight(aPopupHeight) {
    // FList is created inside the body of FPopup, so FPopup must be declared before FList in the
    // class: members are initialised in the order of declaration, whatever the order of the
    // initialiser list.
    setObjectName(QString::fromLatin1(aObjectName));
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(220);
    setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
    auto* lay = new QVBoxLayout(FPopup->Body());
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(FList);
    // The list is named after its button, for example "btnAccTypeList" for "btnAccType", which
    // keeps the lists of several lookups on one tab apart.
    FList->setObjectName(QString::fromLatin1(aObjectName) + QStringLiteral("List"));
    connect(this, &QPushButton::clicked, this, &TPerProdLookup::Toggle);
    // The list reports just the id, so the full choice, with its Extra value, is looked up in
    // FShown, the rows last filled in. With duplicate ids the first one wins; an id that is not
    // found leaves the popup open and calls nobody.
    connect(FList, &TPopupLookupList::Picked, this, [this](const QString&, const QVariant& aId) {
        const qint64 id = aId.toLongLong();
        for (const TPerProdChoice& c : FShown)
            if (c.Id == id) {
                // Copied because closing or the callback could lead to a new Fill, which replaces
                // FShown and would leave the loop's reference dangling. For the same reason the
                // handler returns right after the callback and does not go on with the loop.
                const TPerProdChoice picked = c;
                Close();
                if (FPicked) FPicked(picked);
                return;
            }
    });
}

// A loader takes precedence over the fixed choices, but only when the task runner is there too;
// otherwise Toggle falls back to FChoices. The runner is kept as a plain pointer, so it has to
// live as long as the button can be clicked.
void TPerProdLookup::SetLoader(TTaskRunner* aTasks, TLoad aLoad) {
    FTasks = aTasks;
    FLoad = std::move(aLoad);
}

// Shows the choices and opens the popup. FShown is replaced along with the list rows, because a
// pick is resolved against it. An empty list still opens, so a load that found nothing shows an
// empty popup.
void TPerProdLookup::Fill(const QList<TPerProdChoice>& aChoices) {
    FShown = aChoices;
    FList->clear();
    for (const TPerProdChoice& c : aChoices) {
        FList->AddChoice(c.Description, c.Id);
        // The row just added is the last one, hence count - 1. If no id equals FPreselected, no
        // row is made current here.
        if (c.Id == FPreselected) FList->setCurrentRow(FList->count() - 1);
    }
    // As wide as the button but at least 220 pixels: a button of 180 opens a popup of 220, one of
    // 300 a popup of 300.
    FPopup->Open(this, QSize(qMax(width(), 220), FPopupHeight), TAnchoredPopup::TPlacement::Below);
}

// A second click closes the popup. On opening, FBeforeOpen runs ahead of both ways of filling,
// since it may set the preselected id that Fill compares with the rows.
void TPerProdLookup::Toggle() {
    if (IsOpen()) {
        Close();
        return;
    }
    if (FBeforeOpen) FBeforeOpen();
    if (FLoad && FTasks) {
        // The object name serves as the task channel. Lookups that share a runner, as the period
        // and agreement buttons do, therefore need different names.
        const QString channel = objectName();
        // The task works on its own copy of the loader and does not read the button. The popup
        // opens in Fill, when the result is handed over; until then IsOpen is false and another
        // click runs the load again.
        FTasks->Run(channel, [load = FLoad] { return load(); }, [this](QList<TPerProdChoice>&& aChoices) { Fill(aChoices); });
        return;
    }
    Fill(FChoices);
}

void TPerProdLookup::Close() { FPopup->Close(); }
bool TPerProdLookup::IsOpen() const { return FPopup->IsOpen(); }

// Picks a row by its exact text by emitting the list's own click signal, so it takes the same path
// as a mouse click. It sees the rows of the last Fill and does not load: before the first Fill it
// returns false. With equal texts the first row is taken.
bool TPerProdLookup::PickText(const QString& aText) {
    for (int i = 0; i < FList->count(); ++i)
        if (FList->item(i)->text() == aText) {
            emit FList->itemClicked(FList->item(i));
            return true;
        }
    return false;
}

namespace {
// Turns fixed ids into choices, with the rows in the order of the ids: {0, 1} with PackTypeText
// gives two rows with the ids 0 and 1 and the texts that function returns for them. Extra is not
// set.
QList<TPerProdChoice> PerProdTabsEnum(std::initializer_list<qint64> aIds, QString (*aText)(qint64)) {
    QList<TPerProdChoice> out;
    for (qint64 id : aIds) out << TPerProdChoice{id, aText(id)};
    return out;
}

// The grid becomes the layout of the frame, and a widget can have one layout only, so call this
// once per frame. Callers count the rows with r and finish by stretching the empty row r, which
// takes up the spare height and keeps the fields at the top.
QGridLayout* PerProdTabsGrid(QWidget* aFrame) {
    auto* grid = new QGridLayout(aFrame);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    return grid;
}

// A null aHelpName gives a title without a help glyph, and aHelp is then ignored.
// TFramePerProdClassX fetches the caption from the returned widget with findChild<QLabel*>, so
// another label placed ahead of it here would be found instead.
QWidget* PerProdTabsTitle(TfrFrame* aFrame, const QString& aText, const char* aHelpName, const QString& aHelp) {
    auto* w = new QWidget(aFrame);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 8, 0, 0);
    row->addWidget(PerProdUi::Caption(aText, w, true));
    if (aHelpName) row->addWidget(PerProdUi::HelpButton(aFrame, w, aHelpName, aHelp));
    row->addStretch(1);
    return w;
}
}  // namespace

// ---------------------------------------------------------------- "Plano de Pagamento"

TFramePerProdV2::TFramePerProdV2(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner),
      ffrmSmallSearchPeriodId(new TPerProdLookup(this, "ffrmSmallSearchPeriodId", 240)),
      ffrmSmallSearchAgreemId(new TPerProdLookup(this, "ffrmSmallSearchAgreemId", 180)),
      lblDaysInPeriod(PerProdUi::Caption(QStringLiteral("Nº de dias"), this)),
      nmbDaysInPeriod(PerProdUi::NumberBox(this, "nmbDaysInPeriod")),
      nmbPaymentTolerance(PerProdUi::NumberBox(this, "nmbPaymentTolerance")),
      FVMPerProd(new TViewModelPerProd(this)) {
    setObjectName(QStringLiteral("TFramePerProdV2"));
    // The observer goes straight to the view model. This tab has no child frames that report to
    // it, so it does not need to pass their changes on.
    FVMPerProd->SetObserver(aObserver);
    auto* grid = PerProdTabsGrid(this);
    int r = 0;
    grid->addWidget(PerProdTabsTitle(this, QStringLiteral("Periodicidade de pagamento"), "btnHelpPeriod",
                                     QStringLiteral("Na <b>periodicidade de pagamento</b> é definido de quanto em quanto tempo o cliente "
                                                    "terá que pagar este plano.<br><span> </span><br>Saiba mais na formação online "
                                                    "sobre planos.")),
                    r++, 0);
    grid->addWidget(ffrmSmallSearchPeriodId, r++, 0, Qt::AlignLeft);
    grid->addWidget(lblDaysInPeriod, r++, 0);
    grid->addWidget(nmbDaysInPeriod, r++, 0, Qt::AlignLeft);
    grid->addWidget(
        PerProdTabsTitle(
            this, QStringLiteral("Renovação Automática"), "btnHelpAgreem",
            QStringLiteral("Exemplos:<br><span> </span><br>Se tiver <b>renovação automática anual</b>, inicialmente, o software irá lançar "
                           "quotas para um ano.<br>Chegando ao final desse ano, o software irá lançar automaticamente quotas para outro "
                           "ano e assim sucessivamente até o plano/inscrição ser cancelado.<br><span> </span><br>Se <b>não tiver renovação "
                           "automática</b>, o software apenas lança uma quota igual ao período definido anteriormente na periodicidade de "
                           "pagamento.<br><span> </span><br>Saiba mais na formação online sobre planos.")),
        r++, 0);
    grid->addWidget(ffrmSmallSearchAgreemId, r++, 0, Qt::AlignLeft);
    grid->addWidget(
        PerProdTabsTitle(
            this, QStringLiteral("Tolerância de pagamento (dias)"), "btnHelpTolerance",
            QStringLiteral("Exemplo:<br><span> </span><br>Se tiver uma quota de 1 a 31 de Janeiro e a tolerância de pagamento for de 8 dias, "
                           "até ao dia 8 de Janeiro o cliente poderá usufruir dos serviços que esse plano lhe permite.<br><span> </span><br>A "
                           "partir do dia 9, se continuar sem pagar esse período, entra em incumprimento e deixa de poder usufruir dos "
                           "serviços do plano (entradas, reservas, planos de treino, etc).<br><span> </span><br><span> </span><br>Nota: Esta "
                           "tolerância só funcionará se tiver um pagamento feito em Dezembro.<br><span> </span><br>Saiba mais na formação "
                           "online sobre quotas.")),
        r++, 0);
    grid->addWidget(nmbPaymentTolerance, r++, 0, Qt::AlignLeft);
    grid->setRowStretch(r, 1);

    // Periods and agreements: chosen, never removed here (no clear item).
    ffrmSmallSearchPeriodId->SetLoader(&FVMPerProd->Tasks(), [] {
        // The loader captures nothing from the frame and creates its own client, so it does not
        // depend on the widgets while it runs. If GetAll yields nothing, the result is an empty
        // list. PeriodIn travels in Extra, where ChoosePeriod reads it.
        QList<TPerProdChoice> out;
        TDBClientPeriod client;
        if (const auto all = client.GetAll())
            for (TPeriod* p : *all) out << TPerProdChoice{p->Id(), p->Description(), p->PeriodIn()};
        return out;
    });
    ffrmSmallSearchAgreemId->SetLoader(&FVMPerProd->Tasks(), [] {
        // Same pattern as the periods, but without Extra, as this tab looks at no further value of
        // an agreement.
        QList<TPerProdChoice> out;
        TDBClientAgreem client;
        if (const auto all = client.GetAll(false))
            for (TAgreem* a : *all) out << TPerProdChoice{a->Id(), a->Description()};
        return out;
    });
    ffrmSmallSearchPeriodId->SetPicked([this](const TPerProdChoice& c) { ChoosePeriod(c); });
    ffrmSmallSearchAgreemId->SetPicked([this](const TPerProdChoice& c) { ChooseAgreem(c); });

    TBindSource* bind = FVMPerProd->pbsPerProdDecor();
    // The last part of the binding, which would read a value back from the widget, is left empty:
    // the button shows the description, and a new period reaches the plan through ChoosePeriod.
    // The agreement below works the same way.
    bind->BindCustom(ffrmSmallSearchPeriodId, "PeriodDesc",
                     {QMetaType::fromType<QString>(), [this](const QVariant& v) { ffrmSmallSearchPeriodId->setText(v.toString()); }, {}});
    bind->BindCustom(ffrmSmallSearchAgreemId, "AgreemDesc",
                     {QMetaType::fromType<QString>(), [this](const QVariant& v) { ffrmSmallSearchAgreemId->setText(v.toString()); }, {}});
    // The property names are plain strings matched at run time, so renaming a property of the
    // decorator has to be repeated here; the compiler will not notice a mismatch.
    bind->Bind(nmbDaysInPeriod, "DaysInPeriod");
    bind->Bind(nmbPaymentTolerance, "PaymentTolerance");
}

void TFramePerProdV2::RefreshFrame(TPerProd* aPerProd) {
    FVMPerProd->SetPerProd(aPerProd);
    // A unit of 1 is the one that uses the number of days; with another unit the caption and the
    // box are hidden, and the box is disabled as well. No plan, or a plan without a period, skips
    // the check.
    if (aPerProd && aPerProd->PeriodId() && aPerProd->PeriodId()->PeriodIn() != 1) {
        lblDaysInPeriod->hide();
        nmbDaysInPeriod->hide();
        nmbDaysInPeriod->setEnabled(false);
    }
}

void TFramePerProdV2::Update(TStateObj aStateObj) { FVMPerProd->Update(aStateObj); }

// Extra holds the period's unit: 1 shows and enables the number of days, while 2, for example,
// hides and disables it. The choice is passed on by address and belongs to the caller, so it is
// good for the duration of this call only.
void TFramePerProdV2::ChoosePeriod(const TPerProdChoice& aPeriod) {
    const bool inDays = aPeriod.Extra == 1;
    lblDaysInPeriod->setVisible(inDays);
    nmbDaysInPeriod->setVisible(inDays);
    nmbDaysInPeriod->setEnabled(inDays);
    // Has to come before the unit is written below: PeriodId() is read again afterwards so that
    // the unit lands on the period just chosen and not on the one it replaces.
    FVMPerProd->SetPeriod(&aPeriod);
    // The lookup's choice carries the period's unit for the next refresh.
    if (TPerProd* p = FVMPerProd->PerProd(); p && p->PeriodId()) p->PeriodId()->SetPeriodIn(aPeriod.Extra);
}

void TFramePerProdV2::ChooseAgreem(const TPerProdChoice& aAgreem) { FVMPerProd->SetAgreem(&aAgreem); }

// ---------------------------------------------------------------- "Controlo de Entradas"

TFramePerProdAccess::TFramePerProdAccess(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups)
    : TfrFrame(aOwner),
      nmbAccessNumber(PerProdUi::NumberBox(this, "nmbAccessNumber")),
      btnAccType(new TPerProdLookup(this, "btnAccType", 200)),
      frmSchPPro(nullptr),
      frmAZ_Prod(nullptr),
      FVMPerProdAccess(new TViewModelPerProdAccess(this)),
      FObserver(aObserver) {
    setObjectName(QStringLiteral("TFramePerProdAccess"));
    FVMPerProdAccess->SetObserver(aObserver);
    // The child frames open their popups over this widget; without one from the caller, the tab
    // itself serves.
    QWidget* popups = aParentForPopups ? aParentForPopups : this;
    // The tab passes itself as the observer of both child frames, so their changes arrive in
    // Update below, which forwards them to the editor. They are created here and not in the
    // initialiser list because they need the popup parent worked out above.
    frmSchPPro = new TFrameSchPPro(this, this, popups);
    frmAZ_Prod = new TFrameAZ_Prod(this, this, popups);
    auto* grid = PerProdTabsGrid(this);
    int r = 0;
    grid->addWidget(PerProdTabsTitle(this, QStringLiteral("Entradas permitidas"), "btnHelpAccess",
                                     QStringLiteral("Ativar esta opção apenas se for este o plano do cliente que contabiliza as entradas no "
                                                    "clube.<br><span> </span><br>O cliente pode descontar as entradas ao registar a "
                                                    "passagem no controlo de acessos (torniquete, leitor, porta, etc).<br><span> </span><br>"
                                                    "Saiba mais na formação online sobre controlo de acessos.")),
                    r++, 0, 1, 2);
    auto* entries = new QHBoxLayout;
    entries->addWidget(nmbAccessNumber);
    entries->addWidget(btnAccType);
    entries->addStretch(1);
    grid->addLayout(entries, r++, 0, 1, 2);
    grid->addWidget(frmSchPPro, r++, 0, 1, 2);
    grid->addWidget(frmAZ_Prod, r++, 0, 1, 2);
    grid->setRowStretch(r, 1);

    // Type 0 is the one that switches entry control off; ApplyEnabling tests for it.
    btnAccType->SetChoices(PerProdTabsEnum({0, 1, 2, 3, 4}, &TPerProdDecor::AccTypeText));
    // The preselected row is read from the plan at each opening, so it also follows changes made
    // since the last one. Without a plan the former preselection stays.
    btnAccType->SetBeforeOpen([this] {
        if (TPerProd* p = FVMPerProdAccess->PerProd()) btnAccType->SetPreselected(p->AccTypeId());
    });
    btnAccType->SetPicked([this](const TPerProdChoice& c) { ChooseAccType(int(c.Id)); });
    TBindSource* bind = FVMPerProdAccess->pbsPerProdDecor();
    bind->Bind(nmbAccessNumber, "AccessNumber");
    bind->BindCustom(btnAccType, "AccTypeDesc", {QMetaType::fromType<QString>(), [this](const QVariant& v) { btnAccType->setText(v.toString()); }, {}});
}

// The view model gets the plan first because ApplyEnabling reads it from there. The child frames
// get it before ApplyEnabling too, so that clearing their lists acts on this plan and not on the
// one shown before.
void TFramePerProdAccess::RefreshFrame(TPerProd* aPerProd) {
    FVMPerProdAccess->SetPerProd(aPerProd);
    frmAZ_Prod->RefreshFrame(aPerProd);
    frmSchPPro->RefreshFrame(aPerProd);
    ApplyEnabling();
}

// Type 0 does more than disable the two child frames: it clears their lists. Going from type 2 to
// 0 and back to 2 enables them again, but nothing here refills them. Since RefreshFrame ends here
// as well, the same happens when a plan of type 0 is shown. Without a plan, everything is disabled
// and nothing is cleared.
void TFramePerProdAccess::ApplyEnabling() {
    TPerProd* p = FVMPerProdAccess->PerProd();
    const bool allows = p && p->AccTypeId() != 0;
    if (p && !allows) {
        frmSchPPro->ClearList();
        frmAZ_Prod->ClearList();
    }
    frmSchPPro->setEnabled(allows);
    frmAZ_Prod->setEnabled(allows);
    nmbAccessNumber->setEnabled(allows);
}

// The type must be stored first, as ApplyEnabling reads it back from the plan and not from the
// argument.
void TFramePerProdAccess::ChooseAccType(int aAccType) {
    FVMPerProdAccess->SetAccType(aAccType);
    ApplyEnabling();
}

// Called by the schedule and zone frames, which have this tab as their observer; a tab created
// without an observer drops the notice.
void TFramePerProdAccess::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

// ---------------------------------------------------------------- "Controlo de Reservas"

TFramePerProdClassX::TFramePerProdClassX(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups)
    : TfrFrame(aOwner),
      nmbClassTicketNr(PerProdUi::NumberBox(this, "nmbClassTicketNr")),
      btnAccTypeC(new TPerProdLookup(this, "btnAccTypeC", 140)),
      frmProdCla(nullptr),
      lblClassAdvancePriority(nullptr),
      btnClassAdvancePriority(new TPerProdLookup(this, "btnClassAdvancePriority", 80)),
      FVMPerProdClassX(new TViewModelPerProdClassX(this)),
      FObserver(aObserver) {
    setObjectName(QStringLiteral("TFramePerProdClassX"));
    FVMPerProdClassX->SetObserver(aObserver);
    // The child frame reports to this tab, whose Update passes the change on, and it opens its
    // popups over the tab when the caller gives no other parent.
    frmProdCla = new TFrameProdCla(this, this, aParentForPopups ? aParentForPopups : this);
    auto* grid = PerProdTabsGrid(this);
    int r = 0;
    grid->addWidget(PerProdTabsTitle(this, QStringLiteral("Reservas permitidas"), "btnHelpBookings",
                                     QStringLiteral("Ativar esta opção apenas se este plano controlar reservas para as aulas de grupo.<br>"
                                                    "<span> </span><br>O cliente pode descontar as reservas para as aulas de grupo através "
                                                    "do Kiosk ou através da APP Vantor GO.<br><span> </span><br>Saiba mais na formação "
                                                    "online sobre aulas de grupo.")),
                    r++, 0);
    auto* bookings = new QHBoxLayout;
    bookings->addWidget(nmbClassTicketNr);
    bookings->addWidget(btnAccTypeC);
    bookings->addStretch(1);
    grid->addLayout(bookings, r++, 0);
    grid->addWidget(frmProdCla, r++, 0);
    auto* priorityTitle = PerProdTabsTitle(
        this, QStringLiteral("Antecedência para as reservas"), "btnHelpPriority",
        QStringLiteral("Os tempos de antecedência para reservas de aulas de grupo são definidos na configuração da própria Aula em:\r\n"
                       "<b>Configurações > Aulas/Horários > Mapa de Aulas/Horários</b>."));
    // Takes the caption out of the title row so that ApplyEnabling can grey it together with the
    // button. The help glyph beside it is not touched and can still be clicked.
    lblClassAdvancePriority = priorityTitle->findChild<QLabel*>();
    grid->addWidget(priorityTitle, r++, 0);
    grid->addWidget(btnClassAdvancePriority, r++, 0, Qt::AlignLeft);
    grid->setRowStretch(r, 1);

    btnAccTypeC->SetChoices(PerProdTabsEnum({0, 1, 2, 3, 4}, &TPerProdDecor::AccTypeCText));
    // Read at each opening, as on the entries tab, but from AccTypeIdC, the booking type, which is
    // independent of AccTypeId.
    btnAccTypeC->SetBeforeOpen([this] {
        if (TPerProd* p = FVMPerProdClassX->PerProd()) btnAccTypeC->SetPreselected(p->AccTypeIdC());
    });
    btnAccTypeC->SetPicked([this](const TPerProdChoice& c) { ChooseAccType(int(c.Id)); });
    btnClassAdvancePriority->SetChoices(PerProdTabsEnum({0, 1}, &TPerProdDecor::ClassAdvancePriorityText));
    btnClassAdvancePriority->SetBeforeOpen([this] {
        if (TPerProd* p = FVMPerProdClassX->PerProd()) btnClassAdvancePriority->SetPreselected(p->ClassAdvancePriority());
    });
    // Goes straight to the view model with no ApplyEnabling afterwards, because no other widget
    // depends on the priority.
    btnClassAdvancePriority->SetPicked([this](const TPerProdChoice& c) { FVMPerProdClassX->SetClassAdvancePriority(int(c.Id)); });
    TBindSource* bind = FVMPerProdClassX->pbsPerProdDecor();
    bind->Bind(nmbClassTicketNr, "ClassTicketNr");
    bind->BindCustom(btnAccTypeC, "AccTypeCDesc", {QMetaType::fromType<QString>(), [this](const QVariant& v) { btnAccTypeC->setText(v.toString()); }, {}});
    bind->BindCustom(btnClassAdvancePriority, "ClassAdvancePriorityDesc",
                     {QMetaType::fromType<QString>(), [this](const QVariant& v) { btnClassAdvancePriority->setText(v.toString()); }, {}});
}

// Same order as on the entries tab: view model, child frame, then enabling, which reads the plan
// from the view model and may clear the child frame's list.
void TFramePerProdClassX::RefreshFrame(TPerProd* aPerProd) {
    FVMPerProdClassX->SetPerProd(aPerProd);
    frmProdCla->RefreshFrame(aPerProd);
    ApplyEnabling();
}

// Booking type 0 clears the class list and disables the list, the number and the priority; types 1
// to 4 enable them. The type button itself is left alone, or the user could not switch bookings on
// again. Without a plan everything is disabled but the list is not cleared.
void TFramePerProdClassX::ApplyEnabling() {
    TPerProd* p = FVMPerProdClassX->PerProd();
    const bool allows = p && p->AccTypeIdC() != 0;
    if (p && !allows) frmProdCla->ClearList();
    frmProdCla->setEnabled(allows);
    nmbClassTicketNr->setEnabled(allows);
    btnClassAdvancePriority->setEnabled(allows);
    if (lblClassAdvancePriority) lblClassAdvancePriority->setEnabled(allows);
}

// Stores the type before ApplyEnabling reads it from the plan.
void TFramePerProdClassX::ChooseAccType(int aAccTypeC) {
    FVMPerProdClassX->SetAccType(aAccTypeC);
    ApplyEnabling();
}

// Forwards changes of the class list frame to the editor; with no observer they end here.
void TFramePerProdClassX::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

// ---------------------------------------------------------------- "Pack de Sessões "

TFramePerProdPack::TFramePerProdPack(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups)
    : TfrFrame(aOwner),
      btnPackType(new TPerProdLookup(this, "btnPackType", 80)),
      lblPackSessionNr(PerProdUi::Caption(QStringLiteral("Nº de sessões"), this)),
      nmbPackSessionNr(PerProdUi::NumberBox(this, "nmbPackSessionNr")),
      lblPackSessionTime(PerProdUi::Caption(QStringLiteral("Duração (minutos)"), this)),
      nmbPackSessionTime(PerProdUi::NumberBox(this, "nmbPackSessionTime")),
      lblNote(new QLabel(this)),
      FVMPerProdPack(new TViewModelPerProdPack(this)) {
    Q_UNUSED(aParentForPopups);
    setObjectName(QStringLiteral("TFramePerProdPack"));
    FVMPerProdPack->SetObserver(aObserver);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setTextFormat(Qt::RichText);
    lblNote->setWordWrap(true);
    lblNote->setText(QStringLiteral("O Nº de sessões a definir, é o <b>nº de sessões para o período da quota</b>.<br>Exemplo: para o plano PT 1x "
                                    "Semana 60min com periodicidade de pagamento quinzenal:<br>Nº de sessões: 2<br>Duração: 60"));
    auto* grid = PerProdTabsGrid(this);
    int r = 0;
    grid->addWidget(PerProdTabsTitle(this, QStringLiteral("Tipo de Pack"), "btnHelpPackType",
                                     QStringLiteral("Ativar esta opção apenas se este plano controlar sessões.<br>Exemplo: Sessões de PT, "
                                                    "sessões de nutrição, fisioterapia, massagens, etc.<br><span> </span><br>Para ir "
                                                    "descontando as sessões incluídas no plano, o cliente deve fazê-lo através do Kiosk."
                                                    "<br><span> </span><br>Saiba mais na formação online sobre sessões de PT.")),
                    r++, 0);
    grid->addWidget(btnPackType, r++, 0, Qt::AlignLeft);
    grid->addWidget(lblPackSessionNr, r++, 0);
    grid->addWidget(nmbPackSessionNr, r++, 0, Qt::AlignLeft);
    grid->addWidget(lblPackSessionTime, r++, 0);
    grid->addWidget(nmbPackSessionTime, r++, 0, Qt::AlignLeft);
    grid->addWidget(lblNote, r++, 0);
    grid->setRowStretch(r, 1);

    btnPackType->SetChoices(PerProdTabsEnum({0, 1}, &TPerProdDecor::PackTypeText));
    // Runs before the list is filled. The message does not hold back the opening: Toggle goes on
    // and shows the choices afterwards.
    btnPackType->SetBeforeOpen([this] {
        if (TakeWarning()) ShowBaseErrorMessage(PackWarning, QStringLiteral("Informação"));
        if (TPerProd* p = FVMPerProdPack->PerProd()) btnPackType->SetPreselected(p->PackTypeId());
    });
    btnPackType->SetPicked([this](const TPerProdChoice& c) { ChoosePackType(int(c.Id)); });
    // The pack type is bound one way and changes through ChoosePackType. The number of sessions is
    // a double on the plan's side and an int in the box, so it is converted in both directions:
    // 2.0 shows as 2, and 2 goes back as 2.0.
    TBindSource* bind = FVMPerProdPack->pbsPerProdDecor();
    bind->BindCustom(btnPackType, "PackTypeDesc", {QMetaType::fromType<QString>(), [this](const QVariant& v) { btnPackType->setText(v.toString()); }, {}});
    // The number of sessions is a whole number in the box.
    bind->BindCustom(
        nmbPackSessionNr, "PackSessionNr",
        {QMetaType::fromType<double>(), [this](const QVariant& v) { nmbPackSessionNr->setValue(int(v.toDouble())); }, [this] { return QVariant(double(nmbPackSessionNr->value())); }},
        &QSpinBox::valueChanged);
    bind->Bind(nmbPackSessionTime, "PackSessionTime");
}

// Answers true once and remembers it in FWarned. For a saved plan of pack type 1 the first opening
// of the button gives true and the next one false. A new plan (id 0), a plan of another type or no
// plan gives false without using up the warning.
bool TFramePerProdPack::TakeWarning() {
    TPerProd* p = FVMPerProdPack->PerProd();
    if (!p || p->PackTypeId() != 1 || p->Id() == 0 || FWarned) return false;
    FWarned = true;
    return true;
}

// The visibility is read from the plan held by the view model, so the plan has to be set before.
void TFramePerProdPack::RefreshFrame(TPerProd* aPerProd) {
    FVMPerProdPack->SetPerProd(aPerProd);
    ApplyVisibility();
}

void TFramePerProdPack::ChoosePackType(int aPackType) {
    // A new choice arms the warning again: picking type 1 on a saved plan makes the next opening
    // of the button warn once more, even if it had warned before.
    FWarned = false;
    FVMPerProdPack->SetPackType(aPackType);
    ApplyVisibility();
}

// Pack type 0, or no plan, hides the session fields and the note; the type button stays visible so
// that a pack can be switched on.
void TFramePerProdPack::ApplyVisibility() {
    TPerProd* p = FVMPerProdPack->PerProd();
    const bool pack = p && p->PackTypeId() != 0;
    // The element type is spelled out because the list mixes labels and spin boxes, from which the
    // compiler could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPackSessionNr, nmbPackSessionNr, lblPackSessionTime, nmbPackSessionTime, lblNote})
        w->setVisible(pack);
    nmbPackSessionNr->setEnabled(pack);
    nmbPackSessionTime->setEnabled(pack);
}

// ---------------------------------------------------------------- "Avançadas"

TFramePerProdAdvanced::TFramePerProdAdvanced(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForTagSearch)
    : TfrFrame(aOwner),
      chkAverageMonthlyFee(new QCheckBox(QStringLiteral("Incluir este plano no cálculo da mensalidade média"), this)),
      chkProRataOnFirstPerPay(
          new QCheckBox(QStringLiteral("Aplicar desconto Pro Rata (desconto relacionado com a data atual) na primeira quota"), this)),
      lblTagsHint(new QLabel(this)),
      lytTags(new QWidget(this)),
      FVMPerProd(new TViewModelPerProd(this)) {
    setObjectName(QStringLiteral("TFramePerProdAdvanced"));
    // The same observer is also given to the tag strip further down, so changes to the tags and to
    // the check boxes are reported to the same place.
    FVMPerProd->SetObserver(aObserver);
    chkAverageMonthlyFee->setObjectName(QStringLiteral("chkAverageMonthlyFee"));
    chkProRataOnFirstPerPay->setObjectName(QStringLiteral("chkProRataOnFirstPerPay"));
    lblTagsHint->setObjectName(QStringLiteral("lblTagsHint"));
    lblTagsHint->setWordWrap(true);
    TAppStyle::SetTextColor(lblTagsHint, QColor(0x7F, 0x7F, 0x7F));
    lblTagsHint->setText(
        QStringLiteral("As etiquetas permitem segmentar clientes e podem ser associadas diretamente na ficha de cliente ou automaticamente "
                       "através de um plano associado ao cliente.\r\nNesse caso, todas as etiquetas definidas neste plano serão atribuídas "
                       "ao cliente.\r\n\r\nAs etiquetas ficam visíveis na ficha do cliente e podem ser usadas para filtrar informação no "
                       "Dashboard.\r\n\r\nPara criar novas etiquetas: Configurações > Outras Tabelas > Etiquetas.\r\n\r\nSaiba mais na "
                       "formação online sobre etiquetas."));
    lytTags->setObjectName(QStringLiteral("lytTags"));
    auto* tagsLay = new QVBoxLayout(lytTags);
    tagsLay->setContentsMargins(0, 0, 0, 0);
    auto* grid = PerProdTabsGrid(this);
    int r = 0;
    grid->addWidget(PerProdUi::Caption(QStringLiteral("Opções avançadas"), this, true), r++, 0);
    auto* feeRow = new QHBoxLayout;
    feeRow->addWidget(chkAverageMonthlyFee);
    feeRow->addWidget(PerProdUi::HelpButton(
        this, this, "btnHelpAverageMonthlyFee",
        QStringLiteral("Ativar esta opção caso pretenda que este plano seja considerado para o cálculo da mensalidade média do clube.<br>"
                       "<span> </span><br>Esse cálculo é apresentado em <b>Dashboard > Vendas > Mensalidade Média</b>.")));
    feeRow->addStretch(1);
    grid->addLayout(feeRow, r++, 0);
    grid->addWidget(chkProRataOnFirstPerPay, r++, 0);
    grid->addWidget(PerProdUi::Caption(QStringLiteral("Etiquetas automáticas"), this, true), r++, 0);
    grid->addWidget(lblTagsHint, r++, 0);
    grid->addWidget(lytTags, r++, 0);
    grid->setRowStretch(r, 1);
    // The tag strip needs a widget over which to open its search. Without one no strip is made,
    // and MakeTagStrip may also return none, which is why FTagNames is tested wherever it is used.
    if (aParentForTagSearch) {
        FTagNames = TFrameHeader::MakeTagStrip(lytTags, QStringLiteral("TTag"), aObserver, aParentForTagSearch);
        if (FTagNames) tagsLay->addWidget(FTagNames->TagWidget());
    }
    TBindSource* bind = FVMPerProd->pbsPerProdDecor();
    // Both check boxes are bound by property name. The tags have no binding: RefreshFrame puts
    // them into the strip and TagNames reads them out.
    bind->Bind(chkAverageMonthlyFee, "AverageMonthlyFee");
    bind->Bind(chkProRataOnFirstPerPay, "ProRataOnFirstPerPay");
}

// With no plan, the strip is given an empty text, so the tags of the plan shown before do not stay
// on screen. ValueOrDefault likewise covers a plan whose tags have no value set.
void TFramePerProdAdvanced::RefreshFrame(TPerProd* aPerProd) {
    FVMPerProd->SetPerProd(aPerProd);
    if (FTagNames) FTagNames->ShowTagNames(aPerProd ? aPerProd->TagNames().ValueOrDefault() : QString(), false, true);
}

// Gives the tags as they stand in the strip, edits included; this tab does not write them into the
// plan, so whoever needs them must ask here. An empty result can mean no tags or no strip, and the
// caller cannot tell which.
QString TFramePerProdAdvanced::TagNames() const { return FTagNames ? FTagNames->TagNames() : QString(); }
