/*
 * Drives the page where a member's nutrition plans are shown as tiles, edited, imported,
 * generated, printed, mailed and deleted. The plan itself lives in the view model FVMNutPMbr:
 * edits are written into its selected plan, and redraws read that plan back. RefreshFrame sets the
 * member and loads; PlansChanged leads to ShowPlans, which rebuilds tiles, fields and days. Update
 * records the edit state, works out through SetPanels what is enabled, and passes the state to the
 * parent observer. Slower work answers through callbacks that test a QPointer to the frame first,
 * and many of them end by emitting Finished. Overlays are built once, stay hidden and are swapped
 * by ShowOverlay.
 */
#include "Frame.NutPMbr.CRUD.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MyDialog.h"
#include "Frame.NutAIPrompt.h"
#include "Frame.NutPDays.h"
#include "Frame.NutPStd.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Record.RefusedSave.h"
#include "NutPlan.Days.h"
#include "NutPlan.Pickers.h"
#include "Screen.Open.h"
#include "SmallSearch.Load.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.NutPMbr.CRUD.h"
#include "Ui.NumberBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each entry is an object name followed by a caption. The buttons are appended to aButtons in
// entry order, and the constructor picks them out by position, so changing the order of the
// entries there means changing the at() indexes too.
QWidget* NutPMbrPopup(QWidget* aParent, const QString& aName, const QList<QPair<QString, QString>>& aEntries,
                      QList<QPushButton*>& aButtons) {
    auto* popup = new QWidget(aParent);
    popup->setObjectName(aName);
    // A child widget paints no background of its own by default, so without this the page beneath
    // would show through the popup.
    popup->setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(popup);
    lay->setContentsMargins(6, 6, 6, 6);
    for (const auto& [name, text] : aEntries) {
        auto* b = new QPushButton(text, popup);
        b->setObjectName(name);
        lay->addWidget(b);
        aButtons << b;
    }
    // Children made before their parent is shown appear together with it unless hidden explicitly.
    popup->hide();
    return popup;
}

QLabel* NutPMbrCaption(const QString& aText, QWidget* aParent, bool aBold = false) {
    auto* l = new QLabel(aText, aParent);
    if (aBold) {
        // Works on a copy of the current font, so family and size stay and just the weight
        // changes.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

// Without aParentForSearch the frame itself takes its place, so FParentForSearch is never null and
// the overlays can be parented to it and measured against it. The build order matters: the widgets
// come first, then the connections that dereference them, then SetPanels.
TFrameNutPMbrCRUD::TFrameNutPMbrCRUD(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForSearch,
                                     std::function<void()> aParentRefresh, TMemberDocumentPreview aReportPreview)
    : TfrFrame(aOwner),
      FVMNutPMbr(new TViewModelNutPMbrCRUD(this)),
      FiObserverParent(aObserver),
      FParentForSearch(aParentForSearch ? aParentForSearch : this),
      FParentRefresh(std::move(aParentRefresh)),
      FReportPreview(std::move(aReportPreview)) {
    setObjectName(QStringLiteral("TFrameNutPMbrCRUD"));
    // The frame sits between two observers: the view model gets it here as its own, and Update
    // hands states on to FiObserverParent.
    FVMNutPMbr->SetObserver(this);
    WatchTasks(&FVMNutPMbr->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    root->setSpacing(6);

    // The plans as tiles, the new-plan button after the last one.
    root->addWidget(NutPMbrCaption(QStringLiteral("Histórico"), this, true));
    auto* strip = new QHBoxLayout();
    lbNutPMbr = new QWidget(this);
    lbNutPMbr->setObjectName(QStringLiteral("lbNutPMbr"));
    auto* tiles = new QHBoxLayout(lbNutPMbr);
    tiles->setContentsMargins(0, 0, 0, 0);
    // The stretch remains the last item. The button, and later the tiles, are inserted before it
    // and so stay packed to the left.
    tiles->addStretch(1);
    btnNewNutPMbr = new QPushButton(QStringLiteral("+"), lbNutPMbr);
    btnNewNutPMbr->setObjectName(QStringLiteral("btnNewNutPMbr"));
    btnNewNutPMbr->setFixedSize(40, 40);
    tiles->insertWidget(0, btnNewNutPMbr);
    btnNutPMbrOptions = new QToolButton(this);
    btnNutPMbrOptions->setObjectName(QStringLiteral("btnNutPMbrOptions"));
    btnNutPMbrOptions->setText(QStringLiteral("⋯"));
    strip->addWidget(lbNutPMbr, 1);
    strip->addWidget(btnNutPMbrOptions);
    root->addLayout(strip);

    gplPlan = new QWidget(this);
    gplPlan->setObjectName(QStringLiteral("gplPlan"));
    // Creates btnOptPrint, btnOptEmail, btnNutOptions and frmDays, which the connections further
    // down use, so it has to run before them.
    BuildPlanArea(gplPlan);
    root->addWidget(gplPlan, 1);

    QList<QPushButton*> buttons;
    pppNewPlan = NutPMbrPopup(this, QStringLiteral("pppNewPlan"),
                              {{QStringLiteral("lbiNewPlan"), QStringLiteral("Novo plano")},
                               {QStringLiteral("lbiImportPlan"), QStringLiteral("Importar plano base")},
                               {QStringLiteral("lbiAIPlan"), QStringLiteral("Gerar plano inteligente (AI)")}},
                              buttons);
    lbiNewPlan = buttons.at(0);
    lbiImportPlan = buttons.at(1);
    lbiAIPlan = buttons.at(2);
    // NutPMbrPopup appends to the list. Left uncleared, at(0) below would give lbiNewPlan again
    // instead of lbiChangeDate.
    buttons.clear();
    pppNutPMbrOptions = NutPMbrPopup(this, QStringLiteral("pppNutPMbrOptions"),
                                     {{QStringLiteral("lbiChangeDate"), QStringLiteral("Alterar data")},
                                      {QStringLiteral("lbiDeletePlan"), QStringLiteral("Eliminar plano")}},
                                     buttons);
    lbiChangeDate = buttons.at(0);
    lbiDeletePlan = buttons.at(1);
    buttons.clear();
    pppNutOptions = NutPMbrPopup(this, QStringLiteral("pppNutOptions"),
                                 {{QStringLiteral("lbiAddMeal"), QStringLiteral("Adicionar refeição")},
                                  {QStringLiteral("lbiAddDay"), QStringLiteral("Adicionar dia")}},
                                 buttons);
    lbiAddMeal = buttons.at(0);
    lbiAddDay = buttons.at(1);

    // These layers belong to FParentForSearch and not to the frame, so Qt deletes them with that
    // widget and their geometry is in its coordinates. PlaceOverlays measures it for that reason.
    lytMealSearch = new TNutPlanPicker(FParentForSearch, TNutPlanPicker::TKind::Meals);
    lytDaysSearch = new TNutPlanPicker(FParentForSearch, TNutPlanPicker::TKind::Days);
    lytPStdSearch = new QWidget(FParentForSearch);
    lytPStdSearch->setObjectName(QStringLiteral("lytPStdSearch"));
    lytPStdSearch->setAutoFillBackground(true);
    auto* pstd = new QVBoxLayout(lytPStdSearch);
    auto* pstdHead = new QHBoxLayout();
    pstdHead->addWidget(NutPMbrCaption(QStringLiteral("SELECIONE UM PLANO"), lytPStdSearch, true), 1);
    auto* closePStd = new QToolButton(lytPStdSearch);
    closePStd->setObjectName(QStringLiteral("btnClosePStdSearch"));
    closePStd->setText(QStringLiteral("✕"));
    pstdHead->addWidget(closePStd);
    pstd->addLayout(pstdHead);
    lytPStdSearch->hide();
    // Also creates frmNutPrompt, which ShowOverlay and PlaceOverlays dereference, so it must have
    // run before either is called.
    BuildAIForm();

    lytStartDate = new QWidget(this);
    lytStartDate->setObjectName(QStringLiteral("lytStartDate"));
    lytStartDate->setAutoFillBackground(true);
    auto* date = new QVBoxLayout(lytStartDate);
    date->addWidget(NutPMbrCaption(QStringLiteral("PLANO"), lytStartDate, true));
    date->addWidget(NutPMbrCaption(QStringLiteral("Início a"), lytStartDate));
    deStartValidity = new TDateEdit(lytStartDate);
    deStartValidity->setObjectName(QStringLiteral("deStartValidity"));
    deStartValidity->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deStartValidity->setCalendarPopup(true);
    date->addWidget(deStartValidity);
    auto* dateButtons = new QHBoxLayout();
    btnConfirmDate = new QPushButton(QStringLiteral("Confirmar"), lytStartDate);
    btnConfirmDate->setObjectName(QStringLiteral("btnConfirmDate"));
    auto* cancelDate = new QPushButton(QStringLiteral("Cancelar"), lytStartDate);
    cancelDate->setObjectName(QStringLiteral("btnCancelDate"));
    dateButtons->addWidget(cancelDate);
    dateButtons->addWidget(btnConfirmDate);
    date->addLayout(dateButtons);
    lytStartDate->hide();

    pppPrint = new QWidget(this);
    pppPrint->setObjectName(QStringLiteral("pppPrint"));
    pppPrint->setAutoFillBackground(true);
    auto* print = new QVBoxLayout(pppPrint);
    print->addWidget(NutPMbrCaption(QStringLiteral("Opções de impressão"), pppPrint, true));
    rbA4 = new QRadioButton(QStringLiteral("Formato A4"), pppPrint);
    rbA4->setObjectName(QStringLiteral("rbA4"));
    // The two radio buttons share a parent, which makes them exclude each other. Checking one at
    // the start means a format is always chosen; Print then needs to look at rbA5 alone.
    rbA4->setChecked(true);
    rbA5 = new QRadioButton(QStringLiteral("Formato A5"), pppPrint);
    rbA5->setObjectName(QStringLiteral("rbA5"));
    btnPrintConfirm = new QPushButton(QStringLiteral("CONFIRMAR"), pppPrint);
    btnPrintConfirm->setObjectName(QStringLiteral("btnPrintConfirm"));
    auto* cancelPrint = new QPushButton(QStringLiteral("Cancelar"), pppPrint);
    cancelPrint->setObjectName(QStringLiteral("btnCancelPrint"));
    print->addWidget(rbA4);
    print->addWidget(rbA5);
    print->addWidget(btnPrintConfirm);
    print->addWidget(cancelPrint);
    pppPrint->hide();
    // The popup is placed anew on each click, because its button may have moved with the layout
    // since the last time. Raising it puts it above sibling widgets that were created later.
    connect(btnOptPrint, &QPushButton::clicked, this, [this] {
        PopupRule::Follow(pppPrint, btnOptPrint);
        pppPrint->setVisible(!pppPrint->isVisible());
        PlaceOverlays();
        pppPrint->raise();
    });
    connect(cancelPrint, &QPushButton::clicked, pppPrint, &QWidget::hide);
    connect(btnPrintConfirm, &QPushButton::clicked, this, [this] { Print(false); });
    // Mailing takes one more step than printing: AskEmail puts a question, and its yes ends in the
    // same Print, with aSendEmail true. The paper format is then whichever one pppPrint has
    // checked.
    connect(btnOptEmail, &QPushButton::clicked, this, &TFrameNutPMbrCRUD::AskEmail);

    connect(btnNewNutPMbr, &QPushButton::clicked, this, &TFrameNutPMbrCRUD::NewPlanClicked);
    connect(btnNutPMbrOptions, &QToolButton::clicked, this, [this] {
        PopupRule::Follow(pppNutPMbrOptions, btnNutPMbrOptions);
        pppNutPMbrOptions->setVisible(!pppNutPMbrOptions->isVisible());
        PlaceOverlays();
        pppNutPMbrOptions->raise();
    });
    // Print does nothing for a plan whose id is 0, so both output buttons go off when a new plan
    // starts. SaveNutPMbr turns them on after a successful save.
    connect(lbiNewPlan, &QPushButton::clicked, this, [this] {
        pppNewPlan->hide();
        btnOptPrint->setEnabled(false);
        btnOptEmail->setEnabled(false);
        FVMNutPMbr->NewNutPMbr();
    });
    connect(lbiImportPlan, &QPushButton::clicked, this, &TFrameNutPMbrCRUD::OpenPStdSearch);
    connect(lbiAIPlan, &QPushButton::clicked, this, &TFrameNutPMbrCRUD::OpenAIForm);
    connect(closePStd, &QToolButton::clicked, lytPStdSearch, &QWidget::hide);
    connect(lbiChangeDate, &QPushButton::clicked, this, [this] {
        pppNutPMbrOptions->hide();
        if (!FVMNutPMbr->NutPMbr()) return;
        // Starts from the plan's present date, so confirming without a change writes the same date
        // back.
        deStartValidity->setDate(FVMNutPMbr->NutPMbr()->StartValidity().Date());
        ShowOverlay(lytStartDate);
    });
    connect(cancelDate, &QPushButton::clicked, lytStartDate, &QWidget::hide);
    // The date reaches the plan here, on confirmation, and not while it is being picked.
    // Cancelling therefore has nothing to undo and just hides the layer.
    connect(btnConfirmDate, &QPushButton::clicked, this, [this] {
        FVMNutPMbr->SetStartValidity(TDateTime::FromDate(deStartValidity->date()));
        lytStartDate->hide();
        Update(TStateObj::Modified);
    });
    connect(lbiDeletePlan, &QPushButton::clicked, this, &TFrameNutPMbrCRUD::AskDeletePlan);
    connect(btnNutOptions, &QToolButton::clicked, this, [this] {
        PopupRule::Follow(pppNutOptions, btnNutOptions);
        pppNutOptions->setVisible(!pppNutOptions->isVisible());
        PlaceOverlays();
        pppNutOptions->raise();
    });
    // The options popup needs no hiding here, since ShowOverlay closes it along with pppNewPlan.
    connect(lbiAddMeal, &QPushButton::clicked, this, [this] { ShowOverlay(lytMealSearch); });
    connect(lbiAddDay, &QPushButton::clicked, this, [this] { ShowOverlay(lytDaysSearch); });
    // The days frame just requests the removal; the day goes once the question in AskRemoveDay is
    // answered with yes.
    connect(frmDays, &TFrameNutPDays::RemoveDayRequested, this, &TFrameNutPMbrCRUD::AskRemoveDay);
    // Nothing in the frame calls ShowPlans directly, so the view model decides when the tiles are
    // redrawn.
    connect(FVMNutPMbr, &TViewModelNutPMbrCRUD::PlansChanged, this, &TFrameNutPMbrCRUD::ShowPlans);
    // Sets the enabled states once by hand, as the constructor itself makes no call to Update.
    SetPanels();
}

TFrameNutPMbrCRUD::~TFrameNutPMbrCRUD() = default;

// Widgets are created first, then laid out, then connected. Creation order is also Qt's default
// Tab order, so moving a constructor call changes how the keyboard walks through the page even
// when the grid stays as it is.
void TFrameNutPMbrCRUD::BuildPlanArea(QWidget* aPage) {
    auto* grid = new QGridLayout(aPage);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    ffrmSmallSearchNutrioOS = new TFrameSmallSearchForPopup(aPage, this, QStringLiteral("Name"), false, QString(), false, false,
                                                            QString(), 0, true);
    ffrmSmallSearchNutrioOS->setObjectName(QStringLiteral("ffrmSmallSearchNutrioOS"));
    ffrmSmallSearchNutrioOS->SetClassName(QStringLiteral("TNutrioView"));
    ffrmSmallSearchNutrio = new TFrameSearchWithButtonAndPopup(aPage, true, true, 180, true, false, false);
    ffrmSmallSearchNutrio->setObjectName(QStringLiteral("ffrmSmallSearchNutrio"));
    // The popup frame is handed over before Init, so that it is already in place when Init runs.
    ffrmSmallSearchNutrio->ffrmObjectSearch = ffrmSmallSearchNutrioOS;
    ffrmSmallSearchNutrio->Init();
    ffrmSmallSearchNutrio->setMinimumHeight(36);
    btnOptPrint = new QPushButton(QStringLiteral("Imprimir"), aPage);
    btnOptPrint->setObjectName(QStringLiteral("btnOptPrint"));
    btnOptEmail = new QPushButton(QStringLiteral("eMail"), aPage);
    btnOptEmail->setObjectName(QStringLiteral("btnOptEmail"));
    edTitle = new QLineEdit(aPage);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    // Limits what can be typed and also what setText shows: a title of 35 characters would appear
    // as its first 30.
    edTitle->setMaxLength(30);
    deEndValidity = new TDateEdit(aPage);
    deEndValidity->setObjectName(QStringLiteral("deEndValidity"));
    deEndValidity->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deEndValidity->setCalendarPopup(true);
    mmComment = new QPlainTextEdit(aPage);
    mmComment->setObjectName(QStringLiteral("mmComment"));
    mmComment->setFixedHeight(56);
    mmNutritionistRemarks = new QPlainTextEdit(aPage);
    mmNutritionistRemarks->setObjectName(QStringLiteral("mmNutritionistRemarks"));
    mmNutritionistRemarks->setFixedHeight(56);
    btnNutOptions = new QToolButton(aPage);
    btnNutOptions->setObjectName(QStringLiteral("btnNutOptions"));
    btnNutOptions->setText(QStringLiteral("⋯"));
    frmDays = new TFrameNutPDays(aPage, this, this);

    auto* header = new QHBoxLayout();
    header->addWidget(NutPMbrCaption(QStringLiteral("Nutricionista"), aPage));
    header->addWidget(ffrmSmallSearchNutrio, 1);
    header->addWidget(btnOptPrint);
    header->addWidget(btnOptEmail);
    grid->addLayout(header, 0, 0, 1, 2);
    grid->addWidget(NutPMbrCaption(QStringLiteral("Nome do plano"), aPage, true), 1, 0);
    grid->addWidget(NutPMbrCaption(QStringLiteral("Válido até"), aPage), 1, 1);
    grid->addWidget(edTitle, 2, 0);
    grid->addWidget(deEndValidity, 2, 1);
    grid->addWidget(NutPMbrCaption(QStringLiteral("Notas (visível na APP do cliente)"), aPage), 3, 0);
    grid->addWidget(NutPMbrCaption(QStringLiteral("Notas (privado)"), aPage), 3, 1);
    grid->addWidget(mmComment, 4, 0);
    grid->addWidget(mmNutritionistRemarks, 4, 1);
    grid->addWidget(btnNutOptions, 5, 1, Qt::AlignRight);
    grid->addWidget(frmDays, 6, 0, 1, 2);
    // The days row takes all spare height; the rows above keep their natural size when the page
    // grows.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // Every edit goes into the plan and marks the page Modified.
    connect(edTitle, &QLineEdit::textEdited, this, [this](const QString& aText) {
        // textEdited reports typing and not setText, and FShowing covers the refill as well. The
        // null check handles the page with no plan selected.
        if (FShowing || !FVMNutPMbr->NutPMbr()) return;
        FVMNutPMbr->NutPMbr()->SetTitle(aText);
        Update(TStateObj::Modified);
    });
    connect(deEndValidity, &QDateEdit::userDateChanged, this, [this](const QDate& aDate) {
        // FShowing keeps the date that ShowPlanFields sets from counting as an edit.
        if (FShowing || !FVMNutPMbr->NutPMbr()) return;
        FVMNutPMbr->NutPMbr()->SetEndValidity(TDateTime::FromDate(aDate));
        Update(TStateObj::Modified);
    });
    // One handler serves both memos, with aComment choosing the field it writes. The inner lambda
    // captures by value, so it stays valid after this local one has gone.
    auto memo = [this](QPlainTextEdit* aMemo, bool aComment) {
        connect(aMemo, &QPlainTextEdit::textChanged, this, [this, aMemo, aComment] {
            if (FShowing || !FVMNutPMbr->NutPMbr()) return;
            // Caps what is stored, not what is seen: of 2100 characters typed, the plan gets the
            // first 2048 while the box still shows all of them.
            const QString text = aMemo->toPlainText().left(2048);
            // A cleared memo is stored as null and not as an empty text. ShowPlanFields maps null
            // back to an empty box.
            const TNullable<QString> value = text.isEmpty() ? TNullable<QString>() : TNullable<QString>(text);
            if (aComment) FVMNutPMbr->NutPMbr()->SetComment(value);
            else FVMNutPMbr->NutPMbr()->SetNutritionistRemarks(value);
            Update(TStateObj::Modified);
        });
    };
    memo(mmComment, true);
    memo(mmNutritionistRemarks, false);
    // The list is refreshed on each click, and the current nutritionist's id goes along with the
    // request.
    connect(ffrmSmallSearchNutrio->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchNutrio->StartSearch();
        ffrmSmallSearchNutrioOS->RefreshFrame(TSmallSearchType::ByMethod, true, FVMNutPMbr->GetNutrioId(), TLookupId::None);
    });
}

// Builds the form once, as a child of FParentForSearch. Its fields keep their contents while
// hidden, so they survive closing and reopening until ClearAIForm empties them for the next
// member. GenerateClicked reads them, and the prompt editor is created here as well.
void TFrameNutPMbrCRUD::BuildAIForm() {
    gplNutAI = new QWidget(FParentForSearch);
    gplNutAI->setObjectName(QStringLiteral("gplNutAI"));
    gplNutAI->setAutoFillBackground(true);
    auto* form = new QGridLayout(gplNutAI);
    form->setVerticalSpacing(3);
    auto* head = new QHBoxLayout();
    head->addWidget(NutPMbrCaption(QStringLiteral("PREENCHA O FORMULÁRIO"), gplNutAI, true), 1);
    btnCloseAI = new QToolButton(gplNutAI);
    btnCloseAI->setObjectName(QStringLiteral("btnCloseAI"));
    btnCloseAI->setText(QStringLiteral("✕"));
    head->addWidget(btnCloseAI);
    PopupRule::FollowCloseButton(gplNutAI, btnCloseAI);
    form->addLayout(head, 0, 0, 1, 2);
    // The texts refuse digits.
    auto text = [this](const QString& aName, const QString& aPrompt) {
        auto* e = new QLineEdit(gplNutAI);
        e->setObjectName(aName);
        e->setPlaceholderText(aPrompt);
        // The validator matches the whole text, so a digit is refused wherever it stands: typing
        // 100g leaves just g. The star lets an empty field pass; the request as a whole is checked
        // later by AIInputsRefusal.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^0-9]*")), e));
        return e;
    };
    auto count = [this](const QString& aName, int aMax) {
        auto* s = new TIntegerBox(gplNutAI);
        s->setObjectName(aName);
        s->setRange(0, aMax);
        return s;
    };
    edtObjectiveNut = text(QStringLiteral("edtObjectiveNut"), QStringLiteral("ex: Perder peso, ganhar massa muscular..."));
    nmbOptionsPerMeal = count(QStringLiteral("nmbOptionsPerMeal"), 7);
    nmbMealsPerDay = count(QStringLiteral("nmbMealsPerDay"), 7);
    edtMealTypeNut = text(QStringLiteral("edtMealTypeNut"), QStringLiteral("ex: Omnívoro, vegetariano, vegan..."));
    edtRestrictionsNut = text(QStringLiteral("edtRestrictionsNut"), QStringLiteral("ex: Não gosto de ovos, evito carne vermelha"));
    edtPreferencesNut = text(QStringLiteral("edtPreferencesNut"), QStringLiteral("ex: Frango, peixe, massas, legumes, fruta..."));
    edtIntolerance = text(QStringLiteral("edtIntolerance"), QStringLiteral("ex: Intolerante à lactose, alérgico a amendoim"));
    nmbPrepTime = count(QStringLiteral("nmbPrepTime"), 240);
    cbActivity = new QComboBox(gplNutAI);
    cbActivity->setObjectName(QStringLiteral("cbActivity"));
    // The order is relied on below: index 0 is the blank entry for no choice, and index 4, Outro,
    // opens the free text field. Inserting an entry before Outro means changing that 4.
    cbActivity->addItems({QString(), QStringLiteral("Iniciante"), QStringLiteral("Intermédio"), QStringLiteral("Avançado"),
                          QStringLiteral("Outro")});
    // Made without the text helper and so without its validator: this field does accept digits.
    edtOtherLevel = new QLineEdit(gplNutAI);
    edtOtherLevel->setObjectName(QStringLiteral("edtOtherLevel"));
    edtOtherLevel->setPlaceholderText(QStringLiteral("ex: ativo mas sedentário no trabalho"));
    // The hidden state carries meaning, as GenerateClicked uses it to decide between this text and
    // the combo box.
    edtOtherLevel->hide();
    nmbWeight = new TNumberBox(gplNutAI);
    nmbWeight->setObjectName(QStringLiteral("nmbWeight"));
    nmbWeight->setRange(0, 500);
    nmbHeight = new TNumberBox(gplNutAI);
    nmbHeight->setObjectName(QStringLiteral("nmbHeight"));
    // Metres, as the caption says: 1.75 fits the range, 175 does not.
    nmbHeight->setRange(0, 3);
    lblNutEditPrompt = new QLabel(QStringLiteral("<a href=\"prompt\">Editar Prompt</a>"), gplNutAI);
    lblNutEditPrompt->setObjectName(QStringLiteral("lblNutEditPrompt"));
    lblNutEditPrompt->setTextFormat(Qt::RichText);
    lblNutEditPrompt->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblNutEditPrompt->hide();  // kept hidden, as the form has it
    btnGenerate = new QPushButton(QStringLiteral("Gerar Plano"), gplNutAI);
    btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
    // List order is the order on screen. The empty caption puts edtOtherLevel directly under the
    // combo box it belongs to.
    const QList<QPair<QString, QWidget*>> rows{
        {QStringLiteral("Objetivo"), edtObjectiveNut},
        {QStringLiteral("Variedade por Refeição"), nmbOptionsPerMeal},
        {QStringLiteral("Número de Refeições por Dia"), nmbMealsPerDay},
        {QStringLiteral("Tipo de Alimentação"), edtMealTypeNut},
        {QStringLiteral("Restrições Alimentares"), edtRestrictionsNut},
        {QStringLiteral("Preferências Alimentares"), edtPreferencesNut},
        {QStringLiteral("Intolerância/Alergia"), edtIntolerance},
        {QStringLiteral("Tempo Máximo de Preparação (min)"), nmbPrepTime},
        {QStringLiteral("Nível de Atividade Física"), cbActivity},
        {QString(), edtOtherLevel},
        {QStringLiteral("Peso Atual (kg)"), nmbWeight},
        {QStringLiteral("Altura (m)"), nmbHeight},
    };
    // Captions over their fields, so the prompts show whole.
    int r = 1;
    for (const auto& [caption, widget] : rows) {
        if (!caption.isEmpty()) form->addWidget(NutPMbrCaption(caption, gplNutAI), r++, 0, 1, 2);
        form->addWidget(widget, r++, 0, 1, 2);
    }
    form->setRowStretch(r++, 1);
    form->addWidget(lblNutEditPrompt, r, 0);
    form->addWidget(btnGenerate, r, 1);
    gplNutAI->hide();
    connect(btnCloseAI, &QToolButton::clicked, this, [this] {
        FVMNutPMbr->CancelGeneration();
        gplNutAI->hide();
        gplNutAI->setEnabled(true);
    });
    // activated fires when the user picks an entry and not on setCurrentIndex, which is why
    // ClearAIForm has to hide edtOtherLevel itself.
    connect(cbActivity, &QComboBox::activated, this, [this](int aIndex) {
        const bool other = aIndex == 4;
        edtOtherLevel->clear();
        edtOtherLevel->setVisible(other);
        if (other) edtOtherLevel->setFocus();
    });
    connect(btnGenerate, &QPushButton::clicked, this, &TFrameNutPMbrCRUD::GenerateClicked);

    frmNutPrompt = new TFrameNutAIPrompt(FParentForSearch);
    frmNutPrompt->hide();
    connect(lblNutEditPrompt, &QLabel::linkActivated, this, [this] { OpenPromptEditor(); });
    // Closing the editor leads back to the AI form and not to the bare page. The form still holds
    // what was typed, since ShowOverlay changes nothing but visibility.
    connect(frmNutPrompt, &TFrameNutAIPrompt::CloseRequested, this, [this] { ShowOverlay(gplNutAI); });
    connect(frmNutPrompt, &TFrameNutAIPrompt::SaveRequested, this, &TFrameNutPMbrCRUD::SavePrompt);
}

void TFrameNutPMbrCRUD::OpenPromptEditor() {
    // The answer may arrive after the frame has been destroyed. A QPointer turns null in that
    // case, so the callback tests it before touching a member; the callbacks further down follow
    // the same pattern.
    QPointer<TFrameNutPMbrCRUD> self(this);
    FVMNutPMbr->LoadAINut([self](bool aOk, const QString& aError) {
        if (!self) return;
        if (!aOk) {
            self->ShowBaseErrorMessage(aError);
            return;
        }
        // The editor gets both the prompt in use and the default one, and is filled before it is
        // shown.
        self->frmNutPrompt->ShowPrompt(self->FVMNutPMbr->PromptForEditor(), self->FVMNutPMbr->DefaultPrompt());
        self->ShowOverlay(self->frmNutPrompt);
    });
}

void TFrameNutPMbrCRUD::SavePrompt(const QString& aPrompt) {
    // Locks the whole editor until the answer comes, so the text cannot change and a second save
    // cannot start meanwhile. The callback unlocks it for either outcome.
    frmNutPrompt->setEnabled(false);
    QPointer<TFrameNutPMbrCRUD> self(this);
    FVMNutPMbr->SaveAINutPrompt(aPrompt, [self](bool aOk, const QString& aError) {
        if (!self) return;
        self->frmNutPrompt->setEnabled(true);
        if (aOk) {
            // An explicitly disabled child stays disabled when its parent is enabled, so after a
            // good save this button remains off. After a failed one it is left alone and the user
            // can try again.
            self->frmNutPrompt->btnSavePrompt->setEnabled(false);
            self->ShowBaseInfoMessage(TViewModelNutPMbrCRUD::PromptSaved);
        } else {
            // A failure that brings no text of its own gets the general message, so the user does
            // not face an empty box.
            self->ShowBaseErrorMessage(aError.isEmpty() ? TViewModelNutPMbrCRUD::PromptNotSaved : aError);
        }
    });
}

// Called by RefreshFrame before the member changes, so that one member's answers, weight and
// height do not carry over into another's request.
void TFrameNutPMbrCRUD::ClearAIForm() {
    for (QLineEdit* e : {edtObjectiveNut, edtMealTypeNut, edtRestrictionsNut, edtPreferencesNut, edtIntolerance, edtOtherLevel})
        e->clear();
    for (QSpinBox* s : {nmbOptionsPerMeal, nmbMealsPerDay, nmbPrepTime}) s->setValue(0);
    nmbWeight->setValue(0);
    nmbHeight->setValue(0);
    cbActivity->setCurrentIndex(0);
    edtOtherLevel->hide();
}

QList<QToolButton*> TFrameNutPMbrCRUD::MealAddButtons() const { return lytMealSearch->AddButtons(); }
QList<QToolButton*> TFrameNutPMbrCRUD::DayAddButtons() const { return lytDaysSearch->AddButtons(); }

// Id 0 counts as no member, in line with RefreshFrame, which loads nothing for it.
bool TFrameNutPMbrCRUD::HasMemberSet() const { return FVMNutPMbr->MemberId() != 0; }

void TFrameNutPMbrCRUD::OpenPlan(qint64 aPlanId) { FVMNutPMbr->OpenPlan(aPlanId); }

void TFrameNutPMbrCRUD::RefreshFrame(const TMember* aMember) {
    ClearAIForm();
    // Runs before the check below, so a null member or one with id 0 also replaces the previous
    // member in the view model; just the loading is skipped.
    FVMNutPMbr->SetMember(aMember);
    if (!aMember || aMember->Id() == 0) return;
    QPointer<TFrameNutPMbrCRUD> self(this);
    FVMNutPMbr->Load([self](bool aOk, const QString& aError) {
        if (!self) return;
        // An error does not end the callback. The pickers are still filled from the list at hand,
        // the state is reset and Finished is emitted, so a listener waiting for it is not left
        // hanging.
        if (!aOk) self->ShowBaseErrorMessage(aError);
        // The picker reports a position in this list. AddMealClicked reads the list again and uses
        // the same position, so the order must not differ between the two.
        self->lytMealSearch->Fill(self->FVMNutPMbr->NutMTypList(), [self](int aIndex) {
            if (self) self->AddMealClicked(aIndex);
        });
        // Here the list is empty and the callback receives a day's own number, which is passed on
        // as it is and not used as a list index.
        self->lytDaysSearch->Fill({}, [self](int aDay) {
            if (self) self->AddDayClicked(aDay);
        });
        // Freshly loaded plans hold no edits, so the tiles and the new-plan button become usable
        // again.
        self->Update(TStateObj::Unchanged);
        emit self->Finished();
    });
}

void TFrameNutPMbrCRUD::ShowPlans() {
    // The tiles, newest first, then the new-plan button.
    for (QPushButton* t : FTiles) delete t;
    // Drops the pointers to the tiles just deleted. Qt takes a deleted widget out of its layout,
    // so the new-plan button is back at index 0 when the insertion starts.
    FTiles.clear();
    // The constructor gave lbNutPMbr a QHBoxLayout, which is what makes this static cast valid.
    auto* lay = static_cast<QHBoxLayout*>(lbNutPMbr->layout());
    const QList<TNutPMbr*>& plans = FVMNutPMbr->NutPMbrList();
    for (int i = 0; i < plans.size(); ++i) {
        auto* tile = new QPushButton(TViewModelNutPMbrCRUD::StartValidityDesc(*plans.at(i)), lbNutPMbr);
        tile->setObjectName(QStringLiteral("tileNutPMbr"));
        tile->setCheckable(true);
        // Compared by address, which works even for two plans with the same start date on their
        // tiles.
        tile->setChecked(plans.at(i) == FVMNutPMbr->NutPMbr());
        tile->setMinimumHeight(40);
        // Tile i goes in at index i and pushes the button and the stretch along. With three plans
        // the layout reads tile 0, tile 1, tile 2, button, stretch.
        lay->insertWidget(i, tile);
        // The captured position is right for as long as the tiles match the list, so a change to
        // the list has to be followed by PlansChanged.
        connect(tile, &QPushButton::clicked, this, [this, i] {
            FVMNutPMbr->SelectPlan(i);
            RebuildDays(true);
        });
        FTiles << tile;
    }
    ShowPlanFields();
    RebuildDays(true);
    SetPanels();
}

// Copies the selected plan into the fields, or blanks them and sets today's date when there is
// none.
void TFrameNutPMbrCRUD::ShowPlanFields() {
    // setPlainText emits textChanged at once. Without the flag, merely showing a plan would write
    // into it and mark the page Modified, which in turn would lock the tiles.
    FShowing = true;
    const TNutPMbr* plan = FVMNutPMbr->NutPMbr();
    edTitle->setText(plan ? plan->Title() : QString());
    deEndValidity->setDate(plan ? plan->EndValidity().Date() : QDate::currentDate());
    mmComment->setPlainText(plan ? plan->Comment().ValueOrDefault() : QString());
    mmNutritionistRemarks->setPlainText(plan ? plan->NutritionistRemarks().ValueOrDefault() : QString());
    ffrmSmallSearchNutrio->btnObjctId->setText(plan && plan->NutrioId() ? plan->NutrioId()->Name() : QString());
    // The signals raised above have been handled by now, as they run inside the setters, so real
    // edits may count again.
    FShowing = false;
}

// With true, the day tabs of the previously shown plan are closed before the rebuild.
// AddDayClicked and AddMealClicked call frmDays->Rebuild themselves instead, which leaves the open
// tabs alone. The plan passed on can be null.
void TFrameNutPMbrCRUD::RebuildDays(bool aOnlyAllDays) {
    if (aOnlyAllDays) frmDays->HideAllButAllDays();
    frmDays->Rebuild(FVMNutPMbr->NutPMbr());
}

// Keeps the user on the current plan while it has unsaved edits. One letter typed in edTitle makes
// the state Modified, and the tiles, the new-plan button and the delete entry go off until the
// state is Unchanged again. Without a selected plan the whole editing area is off.
void TFrameNutPMbrCRUD::SetPanels() {
    const bool any = FVMNutPMbr->NutPMbr() != nullptr;
    gplPlan->setEnabled(any);
    const bool unchanged = FStateObj == TStateObj::Unchanged;
    lbNutPMbr->setEnabled(unchanged);
    btnNewNutPMbr->setEnabled(unchanged);
    lbiDeletePlan->setEnabled(unchanged && any);
}

// The state is stored first because SetPanels reads FStateObj, and the parent is told last, when
// the frame already agrees with the new state. A null parent observer is allowed.
void TFrameNutPMbrCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    SetPanels();
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

// Takes the nutritionist picked in the search. Objects that are not a TEntityView are ignored, and
// from the view just the id and the name are passed on.
void TFrameNutPMbrCRUD::SearchObject(TSearchedObject& aObject) {
    const auto* view = dynamic_cast<const TEntityView*>(aObject.Object);
    if (!view) return;
    FVMNutPMbr->SetNutrio(view->Id(), view->Name());
    ffrmSmallSearchNutrio->EndSearch();
    SetPanels();
}

// Places the layers by hand, since they belong to no layout. For a search parent of 1000 by 700,
// the side layers get w = min(420, 500) = 420, x = 1000 - 420 - 8 = 572 and a height of 684. At a
// width of 600 they get 300 and x = 292.
void TFrameNutPMbrCRUD::PlaceOverlays() {
    const int w = qMin(420, FParentForSearch->width() / 2);
    for (QWidget* layer : {static_cast<QWidget*>(lytMealSearch), static_cast<QWidget*>(lytDaysSearch), gplNutAI,
                           static_cast<QWidget*>(frmNutPrompt)})
        layer->setGeometry(FParentForSearch->width() - w - 8, 8, w, qMax(240, FParentForSearch->height() - 16));
    // The plan search takes the full area with a margin of 8: 984 by 684 in that same example.
    lytPStdSearch->setGeometry(8, 8, qMax(300, FParentForSearch->width() - 16), qMax(240, FParentForSearch->height() - 16));
    // From here on positions are relative to the frame, which is the parent of the date layer and
    // the four popups.
    lytStartDate->adjustSize();
    lytStartDate->move(qMax(0, width() - lytStartDate->width() - 16), 48);
    // Lines up the popup's right edge with the button's and puts it just beneath. A popup 160 wide
    // under a button ending at x = 100 would start at -60, so it is held at 0.
    auto below = [this](QWidget* aPopup, QWidget* aButton) {
        aPopup->adjustSize();
        const QPoint at = aButton->mapTo(this, QPoint(aButton->width(), aButton->height()));
        aPopup->move(qMax(0, at.x() - aPopup->width()), at.y());
    };
    below(pppNewPlan, btnNewNutPMbr);
    // The new-plan button can sit at the far left, so this popup lines up with its left edge
    // instead. The call above is still needed for the adjustSize in it.
    pppNewPlan->move(btnNewNutPMbr->mapTo(this, QPoint(0, btnNewNutPMbr->height())));
    below(pppNutPMbrOptions, btnNutPMbrOptions);
    below(pppNutOptions, btnNutOptions);
    below(pppPrint, btnOptPrint);
}

void TFrameNutPMbrCRUD::resizeEvent(QResizeEvent* aEvent) {
    // The base class handles the resize first; the layers then follow the new size, as no layout
    // moves them.
    TfrFrame::resizeEvent(aEvent);
    PlaceOverlays();
}

// Shows one of the six listed layers and hides the other five. aOverlay has to be one of them:
// another widget would be raised but not made visible.
void TFrameNutPMbrCRUD::ShowOverlay(QWidget* aOverlay) {
    pppNutOptions->hide();
    pppNewPlan->hide();
    for (QWidget* o : {static_cast<QWidget*>(lytMealSearch), static_cast<QWidget*>(lytDaysSearch), lytPStdSearch, gplNutAI,
                       static_cast<QWidget*>(frmNutPrompt), lytStartDate})
        o->setVisible(o == aOverlay);
    PlaceOverlays();
    aOverlay->raise();
}

void TFrameNutPMbrCRUD::NewPlanClicked() {
    // An empty text means allowed; otherwise the text is the reason shown to the user. The other
    // refusal checks follow the same convention.
    const QString refusal = TViewModelNutPMbrCRUD::NewPlanRefusal(FVMNutPMbr->Member());
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    PopupRule::Follow(pppNewPlan, btnNewNutPMbr);
    // Toggles, so a second click on the button closes the popup again.
    pppNewPlan->setVisible(!pppNewPlan->isVisible());
    PlaceOverlays();
    pppNewPlan->raise();
}

void TFrameNutPMbrCRUD::OpenPStdSearch() {
    pppNewPlan->hide();
    btnOptPrint->setEnabled(false);
    btnOptEmail->setEnabled(false);
    // The search frame is created on first use and kept, so later openings find it as the user
    // left it.
    if (!ffrmNutPStdSearch) {
        QPointer<TFrameNutPStdSearch> picker;
        ffrmNutPStdSearch = new TFrameNutPStdSearch(lytPStdSearch, [this](TDBObject* aPlan) {
            // The choice is reduced to its id before anything else happens, and the copy is made
            // from that id, so the picker's object is not needed afterwards.
            const qint64 id = DBObjectId(aPlan);
            lytPStdSearch->hide();
            QPointer<TFrameNutPMbrCRUD> self(this);
            FVMNutPMbr->CopyFromNutPStd(id, [self](bool aOk, const QString& aError) {
                if (!self) return;
                // A failure without a text is passed over silently. Finished follows in either
                // case.
                if (!aOk && !aError.isEmpty()) self->ShowBaseErrorMessage(aError);
                emit self->Finished();
            });
        });
        lytPStdSearch->layout()->addWidget(ffrmNutPStdSearch);
    }
    ShowOverlay(lytPStdSearch);
}

// Passes through its checks in order: the AI setting, the member's consent, then, after loading,
// the API key. The first one that fails shows its message and ends the attempt, so the form opens
// when all have passed.
void TFrameNutPMbrCRUD::OpenAIForm() {
    pppNewPlan->hide();
    QString refusal = TViewModelNutPMbrCRUD::AIRefusal(TSysVarSettingsVantor::GetInstance().EnableAI());
    if (refusal.isEmpty()) refusal = TViewModelNutPMbrCRUD::ConsentRefusal(FVMNutPMbr->Member());
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    QPointer<TFrameNutPMbrCRUD> self(this);
    FVMNutPMbr->LoadAINut([self](bool aOk, const QString& aError) {
        if (!self) return;
        if (!aOk) {
            self->ShowBaseErrorMessage(aError);
            return;
        }
        // Tested inside the callback, once LoadAINut has answered without an error.
        if (!self->FVMNutPMbr->HasOpenAIApiKey()) {
            self->ShowBaseErrorMessage(TViewModelNutPMbrCRUD::NoApiKey + QLatin1Char('.'));
            return;
        }
        self->FVMNutPMbr->GetLastAssessmentData([self](bool aFound, double aWeight, double aHeight) {
            if (!self) return;
            // Weight and height are taken over independently and when above zero: an assessment
            // with 70 and 0 sets the weight to 70 and leaves the height as it was. The form opens
            // even if no assessment is found.
            if (aFound && aWeight > 0) self->nmbWeight->setValue(aWeight);
            if (aFound && aHeight > 0) self->nmbHeight->setValue(aHeight);
            self->ShowOverlay(self->gplNutAI);
            emit self->Finished();
        });
    });
}

// Collects the form into one request, has it checked, and sends it. Texts are trimmed first, so a
// field holding just spaces counts as empty.
void TFrameNutPMbrCRUD::GenerateClicked() {
    TViewModelNutPMbrCRUD::TAIRequest r;
    r.Objective = edtObjectiveNut->text().trimmed();
    r.MealType = edtMealTypeNut->text().trimmed();
    // isVisibleTo asks whether the field would show once gplNutAI does, so the answer does not
    // depend on the form being on screen. With Outro chosen the typed text is sent, otherwise the
    // entry's caption.
    r.PhysicalActivity = (edtOtherLevel->isVisibleTo(gplNutAI) ? edtOtherLevel->text() : cbActivity->currentText()).trimmed();
    r.OptionsNumber = nmbOptionsPerMeal->value();
    r.MealNumber = nmbMealsPerDay->value();
    r.Restriction = edtRestrictionsNut->text().trimmed();
    r.Preference = edtPreferencesNut->text().trimmed();
    r.Intolerance = edtIntolerance->text().trimmed();
    r.CookTime = QString::number(nmbPrepTime->value());
    r.Weight = nmbWeight->value();
    r.Height = nmbHeight->value();
    const QString refusal = TViewModelNutPMbrCRUD::AIInputsRefusal(r);
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // Locked after the checks have passed, so a refused request leaves the form usable. The lock
    // prevents edits and a second request while this one runs.
    gplNutAI->setEnabled(false);
    btnGenerate->setEnabled(false);
    QPointer<TFrameNutPMbrCRUD> self(this);
    FVMNutPMbr->GenerateNutritionPlan(r, [self](const QString& aResult) {
        if (!self) return;
        self->gplNutAI->setEnabled(true);
        self->btnGenerate->setEnabled(true);
        // The result is a single text: GeneratedOk means success, and anything else is the message
        // to show. On failure the form stays open with its contents, ready for another attempt.
        if (aResult == TViewModelNutPMbrCRUD::GeneratedOk) {
            self->gplNutAI->hide();
            self->RebuildDays(true);
            // The generated days count as an unsaved edit, so the tiles stay locked for now.
            self->Update(TStateObj::Modified);
        } else {
            self->ShowBaseErrorMessage(aResult);
        }
        emit self->Finished();
    });
}

// The view model answers on two paths: the first callback says whether the day was added, the
// second carries an error text. False on the first is reported as a duplicate day.
void TFrameNutPMbrCRUD::AddDayClicked(int aDayWkId) {
    QPointer<TFrameNutPMbrCRUD> self(this);
    FVMNutPMbr->AddNutPDay(
        aDayWkId,
        [self, aDayWkId](bool aAdded) {
            if (!self) return;
            if (!aAdded) {
                self->ShowBaseInfoMessage(DayDuplicate);
                return;
            }
            // The day's tab is opened and the content rebuilt before the day is selected, so that
            // SelectDay finds both in place. RebuildDays(true) would close the other tabs first.
            self->frmDays->ShowDayTab(aDayWkId);
            self->frmDays->Rebuild(self->FVMNutPMbr->NutPMbr());
            self->frmDays->SelectDay(aDayWkId);
            self->ShowBaseSaveOkWithText(QStringLiteral("Dia adicionado"));
            self->Update(TStateObj::Modified);
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

void TFrameNutPMbrCRUD::AddMealClicked(int aIndex) {
    const QList<const TNutMTyp*> types = FVMNutPMbr->NutMTypList();
    // The index comes from a picker filled at load time, so it is checked against the list as it
    // is now.
    if (aIndex < 0 || aIndex >= types.size()) return;
    // Read before the rebuild and given back to SelectDay afterwards, so the user stays on the day
    // the meal was added to.
    const int day = frmDays->CurrentDayWkId();
    if (!FVMNutPMbr->AddNutMTyp(day, types.at(aIndex))) {
        ShowBaseInfoMessage(MealDuplicate);
        return;
    }
    frmDays->Rebuild(FVMNutPMbr->NutPMbr());
    frmDays->SelectDay(day);
    ShowBaseSaveOkWithText(QStringLiteral("Refeição adicionada"));
    Update(TStateObj::Modified);
}

// The day number is captured by value, so the answer removes the day that was asked about even if
// another tab has been selected since.
void TFrameNutPMbrCRUD::AskRemoveDay(int aDayWkId) {
    QPointer<TFrameNutPMbrCRUD> self(this);
    FQuestion = ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover dia?"), QStringLiteral("Quer mesmo remover o dia?"),
        QStringLiteral("Sim, remover dia"), QStringLiteral("Não, manter o dia"),
        [self, aDayWkId] {
            if (!self) return;
            // The day leaves the plan first and its tab afterwards. This counts as an unsaved
            // edit, whereas deleting a plan ends in the Unchanged state.
            self->FVMNutPMbr->RemoveNutPDay(aDayWkId);
            self->frmDays->HideRemovedDay(aDayWkId);
            self->Update(TStateObj::Modified);
        },
        {}, 160);
}

void TFrameNutPMbrCRUD::AskDeletePlan() {
    pppNutPMbrOptions->hide();
    if (!FVMNutPMbr->NutPMbr()) return;
    QPointer<TFrameNutPMbrCRUD> self(this);
    FQuestion = ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover plano?"),
        QStringLiteral("Quer mesmo remover o plano?\r\nAtenção: esta operação é irreversível."), QStringLiteral("Sim, remover plano"),
        QStringLiteral("Não, manter plano"),
        [self] {
            if (!self) return;
            self->FVMNutPMbr->Delete(
                [self](bool aOk, const QString& aMessage) {
                    if (!self) return;
                    // Other lists are told to drop the plan just on success; after a failure it
                    // still exists for them.
                    if (!aOk) self->ShowBaseErrorMessage(aMessage);
                    else BroadcastRefreshGenericSearch(TSearchType::NutPMbr, 0, QStringLiteral("TNutPMbr"), TSearchUpdateType::Remove);
                    // Set for both outcomes. The delete entry is enabled in the Unchanged state
                    // alone, so there are no pending edits for this to cover up.
                    self->Update(TStateObj::Unchanged);
                    emit self->Finished();
                },
                [self](const QString& aText) {
                    if (self) self->ShowBaseInfoMessage(aText);
                });
        },
        {}, 160);
}

// Returns true when nothing is missing. Otherwise it also shows the message and moves the focus to
// the first missing field, so a caller needs nothing more than to stop.
bool TFrameNutPMbrCRUD::CheckBeforeSave() {
    const QString missing = FVMNutPMbr->MissingRequired();
    if (missing.isEmpty()) return true;
    ShowBaseInfoMessage(missing);
    using TMissing = TViewModelNutPMbrCRUD::TMissing;
    switch (FVMNutPMbr->FirstMissing()) {
    case TMissing::Nutritionist: ffrmSmallSearchNutrio->btnObjctId->setFocus(); break;
    case TMissing::Title: edTitle->setFocus(); break;
    case TMissing::None: break;
    }
    return false;
}

void TFrameNutPMbrCRUD::SaveNutPMbr(bool aSendNotify) {
    if (!CheckBeforeSave()) return;
    QPointer<TFrameNutPMbrCRUD> self(this);
    // Remembered before the save starts, so the refusal handling refers to this plan whatever is
    // selected when the answer arrives. It is 0 without a plan.
    const qint64 id = FVMNutPMbr->NutPMbr() ? FVMNutPMbr->NutPMbr()->Id() : 0;
    // A plan changed elsewhere meanwhile: the member's plans read again, that one shown as stored.
    auto refused = [self, id](const QString& aText, const std::function<void(const QString&)>& aShow) {
        return RefusedSave::Answer(id, aText, aShow, [self, id] {
                   self->FVMNutPMbr->CancelChanges(
                       [self] {
                           if (self) emit self->Finished();
                       },
                       id,
                       [self](const QString& aError) {
                           if (self) self->ShowBaseErrorMessage(aError);
                       });
               }) == RefusedSave::TAfter::Reopen;
    };
    FVMNutPMbr->SaveUpdate(
        aSendNotify,
        [self, refused](bool aOk, const QString& aMessage) {
            if (!self) return;
            if (!aOk) {
                if (refused(aMessage, [self](const QString& aShown) { self->ShowBaseErrorMessage(aShown); })) return;
            } else {
                // The plan is stored now, so printing and mailing have something to work on.
                self->btnOptPrint->setEnabled(true);
                self->btnOptEmail->setEnabled(true);
                // Both the plan lists and the lists of members per nutritionist are told, as a
                // save can change what either shows.
                BroadcastRefreshGenericSearch(TSearchType::NutPMbr, 0, QStringLiteral("TNutPMbr"), TSearchUpdateType::Add);
                BroadcastRefreshGenericSearch(TSearchType::NutrioMemberWallet, 0, QStringLiteral("TNutrioMemberWalletView"),
                                              TSearchUpdateType::Add);
            }
            emit self->Finished();
        },
        [self, refused](const QString& aText) {
            if (!self) return;
            if (refused(aText, [self](const QString& aShown) { self->ShowBaseInfoMessage(aShown); })) return;
            emit self->Finished();
        });
}

// Passes no plan id, unlike the reread after a refused save, which names the plan to show again.
void TFrameNutPMbrCRUD::CancelChanges() {
    QPointer<TFrameNutPMbrCRUD> self(this);
    FVMNutPMbr->CancelChanges([self] {
        if (self) emit self->Finished();
    });
}

void TFrameNutPMbrCRUD::AskEmail() {
    const TMember* member = FVMNutPMbr->Member();
    // A missing member, a null address and one made of spaces all end up as an empty text and get
    // the same message.
    const QString email = member ? member->Email().ValueOrDefault().trimmed() : QString();
    if (email.isEmpty()) {
        ShowBaseInfoMessage(QStringLiteral("O cliente não tem eMail associado."));
        return;
    }
    QPointer<TFrameNutPMbrCRUD> self(this);
    // The address is part of the question, so the user sees where the plan will go before
    // agreeing.
    FQuestion = ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"),
                             QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?").arg(email),
                             QStringLiteral("Sim, enviar eMail"), QStringLiteral("Não, voltar ao formulário"),
                             [self] {
                                 if (self) self->Print(true);
                             },
                             {}, 180);
}

// Serves both printing and mailing. It closes the print popup first, and stops quietly when no
// plan is selected or the plan has id 0.
void TFrameNutPMbrCRUD::Print(bool aSendEmail) {
    pppPrint->hide();
    const TNutPMbr* plan = FVMNutPMbr->NutPMbr();
    if (!plan || plan->Id() == 0) return;
    QPointer<TFrameNutPMbrCRUD> self(this);
    // A5 is asked for when rbA5 is checked, A4 otherwise. The outcome is not looked at here:
    // Finished is emitted whatever it says.
    FVMNutPMbr->PrintNutPMbr(plan->Id(), rbA5->isChecked(), aSendEmail, this, FReportPreview,
                             [self](const TMemberDocumentOutcome&) {
                                 if (self) emit self->Finished();
                             });
}
