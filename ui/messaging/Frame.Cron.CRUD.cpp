/*
 * Shows one automation with the grid of its actions and lets the user add or remove them, in two
 * versions that share a base frame. The base builds the title, the grid and an empty floating
 * panel; each version fills the panel with its own choices. A click goes to the view model, which
 * loads or saves and answers through the CronChanged, Loaded and Saved signals. SetBusy(true)
 * comes before a load or save, and the Loaded and Saved handlers end it. What the user picks in
 * the search lists comes back through SearchObject.
 */
#include "Frame.Cron.CRUD.h"
#include "Ui.PopupRule.h"

#include "DB.Schema.h"
#include "Frame.Cron.Search.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TeSMS.h"
#include "Grid.View.h"
#include "Messaging.PlaceholderMenu.h"
#include "SmallSearch.Load.h"
#include "Screen.Open.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Cron.CRUD.h"
#include "ViewModel.TeSMS.h"
#include "Ui.NumberBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// With neither bold nor a size the label's font is left alone. A size of 0 keeps the size the
// label already has, so a bold caption without a size differs from plain text in weight only.
QLabel* CronCrudLabel(QWidget* aParent, const char* aName, const QString& aText, bool aBold = false, int aPixels = 0) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    l->setWordWrap(true);
    if (aBold || aPixels > 0) {
        QFont f = l->font();
        f.setBold(aBold);
        if (aPixels > 0) f.setPixelSize(aPixels);
        l->setFont(f);
    }
    return l;
}

// Width and height are minimums, so a longer caption can still widen the button. A caller that
// wants an exact size calls setFixedSize afterwards, which replaces the minimum: the two small SMS
// buttons end up 36 by 30, below the 32 set here.
QPushButton* CronCrudButton(QWidget* aParent, const char* aName, const QString& aText, int aWidth = 0) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    if (aWidth > 0) b->setMinimumWidth(aWidth);
    b->setMinimumHeight(32);
    return b;
}

// Opens a picker whose list holds the values of an enum; the pickers of records use
// RecordPicker::OpenOnClick instead. The lambda copies the two pointers because aPicker refers to
// a local of the caller that is gone when the click comes. aContext ends the connection when the
// frame dies.
void CronCrudEnumClick(const RecordPicker::TPicker& aPicker, QObject* aContext) {
    QObject::connect(aPicker.Button->btnObjctId, &QAbstractButton::clicked, aContext, [button = aPicker.Button, list = aPicker.List] {
        button->StartSearch();
        list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
}

// The automation lists reload.
void CronCrudBroadcast() { BroadcastRefreshGenericSearch(TSearchType::Cron, 0, QStringLiteral("TCron"), TSearchUpdateType::Update); }

}  // namespace

// ---------------------------------------------------------------- shared part

TFrameCronCRUDBase::TFrameCronCRUDBase(QWidget* aOwner, TViewModelCronCRUDBase* aVM, int aPanelWidth, int aPanelHeight,
                                       const QString& aPanelTitle, const QString& aStretchField)
    : TfrFrame(aOwner), FVMBase(aVM) {
    CronPictures::Install();
    // The frame becomes the Qt parent, so the view model dies with it. The derived constructors
    // depend on this too: they get their typed pointer with findChild, which only looks among the
    // frame's children.
    FVMBase->setParent(this);
    WatchTasks(&FVMBase->Tasks());
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    auto* top = new QHBoxLayout();
    lblTitle = CronCrudLabel(this, "lblTitle", QString(), true, 18);
    top->addWidget(lblTitle, 1);
    btnAdd = CronCrudButton(this, "btnAdd", CronAct::AddCaption, 160);
    top->addWidget(btnAdd);
    v->addLayout(top);
    v->addWidget(CronCrudLabel(this, "lblDetail", QStringLiteral("Detalhe:"), true));
    lblDescription = CronCrudLabel(this, "lblDescription", QString());
    lblDescription->setTextFormat(Qt::RichText);
    v->addWidget(lblDescription);
    grdCronActList = new TDataGrid(this);
    grdCronActList->setObjectName(QStringLiteral("grdCronActList"));
    grdCronActList->SetGridModel(FVMBase->Rows());
    grdCronActList->SetStretchField(aStretchField);
    ConfigGrid(grdCronActList);
    // Closed until an automation with actions is shown; ShowCron and SetBusy work it out again
    // from ActionCount, so an empty list stays disabled.
    grdCronActList->setEnabled(false);
    grdCronActList->SetRowStyle([](int, int aField, TGridCellStyle& aStyle) {
        aStyle.PixelSize = 12;
        // The bold goes by field number: a change in the field order of the rows model moves it to
        // another column.
        aStyle.Bold = aField == 4;
    });
    v->addWidget(grdCronActList, 1);

    // The action panel over the screen.
    gplCronActEdit = new QFrame(this);
    gplCronActEdit->setObjectName(QStringLiteral("gplCronActEdit"));
    // The panel is a child of the frame but sits in no layout, so it floats above the grid. That
    // is why it has a fixed size and why PlacePanel has to position it by hand.
    gplCronActEdit->setFixedSize(aPanelWidth, aPanelHeight);
    gplCronActEdit->setAutoFillBackground(true);
    const QString side = TAppStyle::Css(TAppStyle::SettingColor("MenuSideColor", QColor(0x26, 0x6B, 0xA6)));
    // The rule names the panel by its object name, which keeps the border off the widgets inside
    // it. Renaming the object without changing the rule loses the border and the white background;
    // the header below works the same way.
    gplCronActEdit->setStyleSheet(QStringLiteral("#gplCronActEdit { background: white; border: 1px solid %1; border-radius: 6px; }").arg(side));
    auto* rows = new QVBoxLayout(gplCronActEdit);
    rows->setContentsMargins(0, 0, 0, 12);
    auto* header = new QWidget(gplCronActEdit);
    header->setObjectName(QStringLiteral("rcCronActHeader"));
    header->setFixedHeight(44);
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("#rcCronActHeader { background: %1; border-top-left-radius: 6px; border-top-right-radius: 6px; }").arg(side));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(16, 0, 8, 0);
    lblHeaderCronAct = CronCrudLabel(header, "lblHeaderCronAct", aPanelTitle, true, 16);
    TAppStyle::SetTextColor(lblHeaderCronAct, TAppStyle::SettingColor("MenuFontColor", Qt::white));
    btnCronActCancel = new QToolButton(header);
    btnCronActCancel->setObjectName(QStringLiteral("btnCronActCancel"));
    btnCronActCancel->setText(QStringLiteral("✕"));
    btnCronActCancel->setAutoRaise(true);
    h->addWidget(lblHeaderCronAct, 1);
    h->addWidget(btnCronActCancel);
    rows->addWidget(header);
    // Left without a layout here: each version puts its own into it through PanelBody().
    FPanelBody = new QWidget(gplCronActEdit);
    FPanelBody->setObjectName(QStringLiteral("lytCronActBody"));
    rows->addWidget(FPanelBody, 1);
    gplCronActEdit->hide();

    connect(btnCronActCancel, &QToolButton::clicked, this, &TFrameCronCRUDBase::HidePanel);
    PopupRule::FollowCloseButton(gplCronActEdit, btnCronActCancel);
    connect(FVMBase, &TViewModelCronCRUDBase::CronChanged, this, &TFrameCronCRUDBase::ShowCron);
    // Runs for a failed load as well: the busy state ends and CronShown is emitted either way, so
    // whoever waits for the screen is not left waiting after an error.
    connect(FVMBase, &TViewModelCronCRUDBase::Loaded, this, [this](bool aOk, const QString& aError) {
        SetBusy(false);
        if (!aOk) ShowBaseErrorMessage(aError, CronAct::ErrorTitle);
        emit CronShown();
    });
    // The three outcomes differ in what the user is told: a save that worked reloads the
    // automation lists, a refusal shows an information message and a failure an error message. The
    // rest is common to all three: the busy state ends, the frame no longer counts as having user
    // changes and SaveFinished is emitted.
    connect(FVMBase, &TViewModelCronCRUDBase::Saved, this, [this](TViewModelCronCRUDBase::TSaveOutcome aOutcome, const QString& aText) {
        SetBusy(false);
        switch (aOutcome) {
        case TViewModelCronCRUDBase::TSaveOutcome::Saved: CronCrudBroadcast(); break;
        case TViewModelCronCRUDBase::TSaveOutcome::Refused: ShowBaseInfoMessage(aText, CronAct::InfoTitle); break;
        case TViewModelCronCRUDBase::TSaveOutcome::Failed: ShowBaseErrorMessage(aText, CronAct::ErrorTitle); break;
        }
        SetHasUserChanges(false);
        emit SaveFinished();
    });
    connect(grdCronActList, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString& aHref) {
        qint64 id = 0;
        // Ids stay 64-bit; an anchor that is not a number does nothing.
        if (!CronAct::AnchorId(aHref, &id) || FVMBase->ActionCount() == 0) return;
        // The id read from the anchor only proves that the link is a valid one; the action itself
        // is found by its row. Selecting the row first shows the user which action the panel or
        // the question that follows is about.
        grdCronActList->SelectSourceRow(aSourceRow);
        AnchorClicked(aField, aSourceRow);
    });
}

// Until the view model holds an automation, the id asked for stands in. After Load(7) the screen
// answers 7 at once, and still does if the load brings nothing, so the frame can be matched to its
// record while it waits.
qint64 TFrameCronCRUDBase::CronId() const {
    const qint64 shown = FVMBase ? FVMBase->CronId() : 0;
    return shown != 0 ? shown : FAskedId;
}

// The id is noted before the call because CronId falls back on it while the answer is on its way.
// SetBusy(true) is undone by the Loaded handler.
void TFrameCronCRUDBase::Load(qint64 aCronId) {
    FAskedId = aCronId;
    SetBusy(true);
    FVMBase->Get(aCronId);
}

// Also copes with no automation at all: title and description are then shown from empty texts and
// the grid stays closed.
void TFrameCronCRUDBase::ShowCron() {
    const TCron* c = FVMBase->Cron();
    lblTitle->setText(c ? c->Title() : QString());
    lblDescription->setText(CronAct::DescriptionFormated(c ? c->Description() : QString()));
    grdCronActList->setEnabled(FVMBase->ActionCount() > 0);
}

// Holds back a new action and clicks in the grid while a load or save runs, so that the list is
// not changed under it. Ending the busy state does not simply open the grid: with zero actions it
// remains disabled. Each call with true starts the wait cursor and needs a later call with false
// to stop it.
void TFrameCronCRUDBase::SetBusy(bool aBusy) {
    btnAdd->setEnabled(!aBusy);
    grdCronActList->setEnabled(!aBusy && FVMBase->ActionCount() > 0);
    if (aBusy)
        StartCursor();
    else
        StopCursor();
}

// The base knows the delete link only and ignores other fields. The wizard overrides this to catch
// its edit link first and hands the rest back here.
void TFrameCronCRUDBase::AnchorClicked(const QString& aField, int aIndex) {
    if (aField == TCronActRowsModel::DeleteField) AskRemove(aIndex);
}

// Asks first; the list is untouched unless the user says yes. Then the action leaves the view
// model's list by its index, and the automation is saved and read again. The result arrives in the
// Saved handler, which also ends the busy state set here.
void TFrameCronCRUDBase::AskRemove(int aIndex) {
    FQuestion = ShowQuestion(TMyDialogType::mdtYesNoDelete, CronAct::RemoveTitle, CronAct::RemoveText, CronAct::RemoveYes, CronAct::RemoveNo,
                             [this, aIndex] {
                                 FVMBase->RemoveCronAct(aIndex);
                                 SetBusy(true);
                                 FVMBase->SaveUpdateAndReload();
                             },
                             {}, 160);
    FQuestion->setObjectName(QStringLiteral("ffrmRemoveCronActMyDialog"));
}

// Placed before it is shown, so it does not appear in one spot and jump to another, and raised
// because the grid is a sibling that could otherwise cover it.
void TFrameCronCRUDBase::ShowPanel() {
    PlacePanel();
    gplCronActEdit->show();
    gplCronActEdit->raise();
}

void TFrameCronCRUDBase::HidePanel() { gplCronActEdit->hide(); }

void TFrameCronCRUDBase::AutoHideDialog() { TfrFrame::AutoHideDialog(); }

// Centres the panel and never lets it start outside the top left corner. In a frame 900 wide a
// panel of 500 starts at (900 - 500) / 2 = 200; in one 400 wide the sum gives -50 and 0 is used,
// so the header stays in reach.
void TFrameCronCRUDBase::PlacePanel() {
    gplCronActEdit->move(qMax(0, (width() - gplCronActEdit->width()) / 2), qMax(0, (height() - gplCronActEdit->height()) / 2));
}

// No layout moves the panel, so each change of the frame's size has to centre it again, even while
// it is hidden.
void TFrameCronCRUDBase::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlacePanel();
}

// ---------------------------------------------------------------- first version

TFrameCronCRUD::TFrameCronCRUD(QWidget* aOwner, qint64 aCronID)
    : TFrameCronCRUDBase(aOwner, new TViewModelCronCRUD(), 500, 300, TViewModelCronCRUD::PanelTitle, QStringLiteral("TemplateDescription")),
      FVM(nullptr) {
    // The view model was created in the call to the base constructor, which took it as a child;
    // only now can it be found by its type. Before this line FVM is null.
    FVM = findChild<TViewModelCronCRUD*>();
    auto* g = new QGridLayout(PanelBody());
    g->setContentsMargins(16, 12, 16, 0);
    g->addWidget(CronCrudLabel(PanelBody(), "lblStep1", QStringLiteral("① Tipo de Ação"), true), 0, 0);
    const RecordPicker::TPicker kind = RecordPicker::MakePicker(PanelBody(), this, QStringLiteral("ffrmSmallSearchCronAction"),
                                                                QStringLiteral("TCronAction"), QStringLiteral("Description"), 160, false);
    ffrmSmallSearchCronAction = kind.Button;
    ffrmSmallSearchCronActionOS = kind.List;
    g->addWidget(ffrmSmallSearchCronAction, 1, 0);
    g->addWidget(CronCrudLabel(PanelBody(), "lblStep2", QStringLiteral("② Com este Modelo/Conteúdo"), true), 2, 0);
    // Page 0 is the disabled button that asks for a kind first; pages 1 to 3 are the template
    // pickers, in the order of the array below. ShowChoices relies on this order.
    lytTemplat = new QStackedWidget(PanelBody());
    lytTemplat->setObjectName(QStringLiteral("lytTemplat"));
    btnNoTemplat = CronCrudButton(lytTemplat, "btnNoTemplat", QStringLiteral("Escolha primeiro o tipo de ação"));
    btnNoTemplat->setEnabled(false);
    lytTemplat->addWidget(btnNoTemplat);
    const char* classes[3] = {"TTeSms", "TTeNotif", "TTeTaskX"};
    // The picker at index i lands on page i + 1, after the hint button. Its object name is built
    // from the class name without the first three letters: "TTeNotif" gives
    // "ffrmSmallSearchTemplatNotif". The third class shows its Description, the other two their
    // Title.
    for (int i = 0; i < 3; ++i) {
        const RecordPicker::TPicker t =
            RecordPicker::MakePicker(lytTemplat, this, QStringLiteral("ffrmSmallSearchTemplat%1").arg(QString::fromLatin1(classes[i]).mid(3)),
                                     QString::fromLatin1(classes[i]), i == 2 ? QStringLiteral("Description") : QStringLiteral("Title"), 200, false);
        ffrmSmallSearchTemplat[i] = t.Button;
        ffrmSmallSearchTemplatOS[i] = t.List;
        lytTemplat->addWidget(t.Button);
        RecordPicker::OpenOnClick(this, t);
    }
    g->addWidget(lytTemplat, 3, 0);
    btnCronActConfirm = CronCrudButton(PanelBody(), "btnCronActConfirm", QStringLiteral("Confirmar"), 140);
    g->addWidget(btnCronActConfirm, 4, 0, Qt::AlignRight);
    g->setRowStretch(5, 1);
    CronCrudEnumClick(kind, this);

    // The new action is started in the view model before the choices are drawn, since ShowChoices
    // reads everything from there.
    connect(btnAdd, &QPushButton::clicked, this, [this] {
        FVM->NewCronAct();
        ShowChoices();
        ShowPanel();
    });
    connect(btnCronActConfirm, &QPushButton::clicked, this, [this] {
        // An empty text means the action was accepted. On a refusal the panel stays open with the
        // choices made, and nothing is sent.
        const QString refusal = FVM->ConfirmAddNewCronAct();
        if (!refusal.isEmpty()) {
            ShowBaseInfoMessage(refusal, CronAct::InfoTitle);
            return;
        }
        HidePanel();
        SetBusy(true);
        FVM->SaveUpdateAndReload();
    });
    // Comes last: the widgets and connections that the answer needs are all in place by then.
    Load(aCronID);
}

// Redraws both steps from the view model, which holds the only record of what was chosen. Called
// after a new action is started and after each pick, because changing the kind also changes which
// template picker is on top.
void TFrameCronCRUD::ShowChoices() {
    const TEnumForBinding& kind = FVM->CronActionChoice();
    ffrmSmallSearchCronAction->btnObjctId->setText(kind.Id() == 0 ? QString() : kind.Description());
    const QString cls = FVM->TemplatClassName();
    // The class of template that goes with the kind decides the page: "TTeNotif" gives page 2,
    // whose picker is number 1 in the array, hence page - 1 below. A class not in the list, or
    // none, gives page 0, where there is no picker to caption.
    const int page = cls == QLatin1String("TTeSms") ? 1 : cls == QLatin1String("TTeNotif") ? 2 : cls == QLatin1String("TTeTaskX") ? 3 : 0;
    lytTemplat->setCurrentIndex(page);
    if (page > 0) {
        const TEnumForBinding& t = FVM->TemplatChoice();
        ffrmSmallSearchTemplat[page - 1]->btnObjctId->setText(t.Id() == int(TLookupId::None) ? QString() : t.Description());
    }
}

// Receives the picks of all this screen's lists. An enum value is recognised by the name of its
// enum, a template by its class; anything else is left alone and redraws nothing.
void TFrameCronCRUD::SearchObject(TSearchedObject& aObject) {
    if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TCronAction")) {
        FVM->SetCronAction(aObject.Entry);
        ffrmSmallSearchCronAction->EndSearch();
    } else if (const auto* t = dynamic_cast<const TTemplat*>(aObject.Object)) {
        FVM->SetTemplat(t);
        // The pick does not say which of the three buttons opened the list, so the search is ended
        // on each of them.
        for (auto* b : ffrmSmallSearchTemplat) b->EndSearch();
    } else {
        return;
    }
    ShowChoices();
}

// ---------------------------------------------------------------- wizard

// The templates' SMS editor's popup text: one text for both.
const QString& TFrameCronCRUDV2::CostPopupHtml() { return TFrameTeSmsV2::CostPopupHtml(); }

// The order matters: the pages and the popup are built first because the connections use their
// buttons and labels, and the load starts only when every signal has its handler.
TFrameCronCRUDV2::TFrameCronCRUDV2(QWidget* aOwner, qint64 aCronID, TFrameShortcutCredits aFrameShortcutCredits)
    : TFrameCronCRUDBase(aOwner, new TViewModelCronCRUDV2(), 650, 470, TViewModelCronCRUDV2::AddPanelTitle,
                         QStringLiteral("TemplatTypeStaffDesc")),
      FVM(nullptr),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    FVM = findChild<TViewModelCronCRUDV2*>();
    BuildPages();
    BuildCostPopup();
    connect(btnAdd, &QPushButton::clicked, this, &TFrameCronCRUDV2::AddClick);
    connect(btnNext, &QPushButton::clicked, this, &TFrameCronCRUDV2::NextClick);
    connect(btnBack, &QPushButton::clicked, this, &TFrameCronCRUDV2::BackClick);
    connect(btnSave, &QPushButton::clicked, this, &TFrameCronCRUDV2::SaveClick);
    connect(rcCreditValueSMS, &QPushButton::clicked, this, [this] {
        // The host may pass no callback; the click then does nothing.
        if (FFrameShortcutCredits) FFrameShortcutCredits(1);
    });
    connect(FVM, &TViewModelCronCRUDV2::CreditsReady, this, [this](const QString& aText) { rcCreditValueSMS->setText(aText); });
    // NextClick disables the credit button before it asks for the credits; this is the signal that
    // opens it again. It is separate from CreditsReady, which only brings the text.
    connect(FVM, &TViewModelCronCRUDV2::CreditsFinished, this, [this] { rcCreditValueSMS->setEnabled(true); });
    auto showCost = [this](const TSmsCostLabels& aLabels) {
        lblCharsValue->setText(aLabels.Characters);
        lblSegmentsValue->setText(aLabels.Segments);
        lblTotalValue->setText(aLabels.Total);
        lblCostValue->setText(aLabels.Cost);
    };
    // Pending texts replace the figures of the last check before the new one starts, so old costs
    // are not read as those of the current message. The popup is not opened here but when
    // CostReady comes, which also stops the cursor started here.
    connect(btnCostInfo, &QPushButton::clicked, this, [this, showCost] {
        showCost(TViewModelTeSMS::PendingCostLabels());
        StartCursor();
        FVM->CheckCost(mmSmsMessage->toPlainText());
    });
    connect(FVM, &TViewModelCronCRUDV2::CostReady, this, [this, showCost](const TSmsCostInfo& aInfo) {
        StopCursor();
        showCost(TViewModelTeSMS::CostLabels(aInfo));
        // The popup opens with a failed count too, so that "Serviço indisponível" is seen.
        pppSMSCostInfo->Open();
    });
    Load(aCronID);
}

// Builds the two steps of the wizard as stacks. In the outer one index 0 is the choice of the kind
// and 1 the content; in the inner one 0 is the SMS, 1 the notification and 2 the task. NextClick
// and ViewAction use these numbers directly, so the order of the addWidget calls must not change
// without them.
void TFrameCronCRUDV2::BuildPages() {
    auto* rows = new QVBoxLayout(PanelBody());
    rows->setContentsMargins(16, 8, 16, 0);
    tbcCronAct = new QStackedWidget(PanelBody());
    tbcCronAct->setObjectName(QStringLiteral("tbcCronAct"));
    rows->addWidget(tbcCronAct, 1);

    // Page 1: the kind.
    auto* page1 = new QWidget(tbcCronAct);
    page1->setObjectName(QStringLiteral("tbiCronAct1"));
    auto* p1 = new QVBoxLayout(page1);
    p1->addWidget(CronCrudLabel(page1, "lblCronActType", QStringLiteral("Tipo de Ação"), true, 15));
    p1->addWidget(CronCrudLabel(page1, "lblCronActTypeInfo", QStringLiteral("Escolha o tipo de ação que pretende associar")));
    const RecordPicker::TPicker kind = RecordPicker::MakePicker(page1, this, QStringLiteral("ffrmSmallSearchCronAction"), QStringLiteral("TCronAction"),
                                                                QStringLiteral("Description"), 160, false);
    ffrmSmallSearchCronAction = kind.Button;
    ffrmSmallSearchCronActionOS = kind.List;
    CronCrudEnumClick(kind, this);
    p1->addWidget(ffrmSmallSearchCronAction);
    p1->addStretch(1);
    tbcCronAct->addWidget(page1);

    // Page 2: the content of the kind.
    tbcCronActType = new QStackedWidget(tbcCronAct);
    tbcCronActType->setObjectName(QStringLiteral("tbiCronAct2"));
    tbcCronAct->addWidget(tbcCronActType);

    auto* sms = new QWidget(tbcCronActType);
    sms->setObjectName(QStringLiteral("tbiSMS"));
    auto* s = new QVBoxLayout(sms);
    auto* smsTitle = new QHBoxLayout();
    smsTitle->addWidget(CronCrudLabel(sms, "lblSMSTitle", QStringLiteral("Conteúdo da SMS"), true, 15), 1);
    rcCreditValueSMS = CronCrudButton(sms, "rcCreditValueSMS", QStringLiteral("Crédito:..."), 170);
    rcCreditValueSMS->setFlat(true);
    rcCreditValueSMS->setCursor(Qt::PointingHandCursor);
    smsTitle->addWidget(rcCreditValueSMS);
    s->addLayout(smsTitle);
    auto* smsCaption = new QHBoxLayout();
    smsCaption->addWidget(CronCrudLabel(sms, "lblSMSMessage", QStringLiteral("Mensagem ")), 1);
    btnCostInfo = CronCrudButton(sms, "btnCostInfo", QStringLiteral("€"));
    btnCostInfo->setFixedSize(36, 30);
    btnCostInfo->setToolTip(QStringLiteral("Custo do envio (aproximado)"));
    btnPlaceHoldersAdd = CronCrudButton(sms, "btnPlaceHoldersAdd", QStringLiteral("+"));
    btnPlaceHoldersAdd->setFixedSize(36, 30);
    btnPlaceHoldersAdd->setToolTip(TPlaceholderMenu::Title());
    smsCaption->addWidget(btnCostInfo);
    smsCaption->addWidget(btnPlaceHoldersAdd);
    s->addLayout(smsCaption);
    mmSmsMessage = new QPlainTextEdit(sms);
    mmSmsMessage->setObjectName(QStringLiteral("mmSmsMessage"));
    mmSmsMessage->setFixedHeight(120);
    s->addWidget(mmSmsMessage);
    lblInfoSMS = CronCrudLabel(sms, "lblInfoSMS", QString());
    lblSMSEditNote = CronCrudLabel(sms, "lblSMSEditNote", QString());
    TAppStyle::SetTextColor(lblSMSEditNote, QColor(0xC7, 0x00, 0x39));
    s->addWidget(lblInfoSMS);
    s->addWidget(lblSMSEditNote);
    s->addStretch(1);
    tbcCronActType->addWidget(sms);

    auto* notify = new QWidget(tbcCronActType);
    notify->setObjectName(QStringLiteral("tbiNotify"));
    auto* n = new QVBoxLayout(notify);
    n->addWidget(CronCrudLabel(notify, "lblNotifyTitle", QStringLiteral("Conteúdo da Notificação (via APP)"), true, 15));
    n->addWidget(CronCrudLabel(notify, "lblNotifyMessage", QStringLiteral("Mensagem ")));
    mmNotifyMessage = new QPlainTextEdit(notify);
    mmNotifyMessage->setObjectName(QStringLiteral("mmNotifyMessage"));
    mmNotifyMessage->setFixedHeight(90);
    n->addWidget(mmNotifyMessage);
    lblInfoNotify = CronCrudLabel(notify, "lblInfoNotify", QString());
    lblNotifyEditNote = CronCrudLabel(notify, "lblNotifyEditNote", QString());
    TAppStyle::SetTextColor(lblNotifyEditNote, QColor(0xC7, 0x00, 0x39));
    n->addWidget(lblInfoNotify);
    n->addWidget(lblNotifyEditNote);
    n->addStretch(1);
    tbcCronActType->addWidget(notify);

    auto* task = new QWidget(tbcCronActType);
    task->setObjectName(QStringLiteral("tbiTask"));
    auto* t = new QVBoxLayout(task);
    t->addWidget(CronCrudLabel(task, "lblTaskTitle", QStringLiteral("Conteúdo da Tarefa"), true, 15));
    t->addWidget(CronCrudLabel(task, "lblEventTp", QStringLiteral("Categoria")));
    const RecordPicker::TPicker category = RecordPicker::MakePicker(task, this, QStringLiteral("ffrmSmallSearchEventTp"), QStringLiteral("TEventTpForEdit"),
                                                                    QStringLiteral("Title"), 200, false);
    ffrmSmallSearchEventTp = category.Button;
    ffrmSmallSearchEventTpOS = category.List;
    RecordPicker::OpenOnClick(this, category);
    t->addWidget(ffrmSmallSearchEventTp);
    t->addWidget(CronCrudLabel(task, "lblTypeStaff", QStringLiteral("Destinatário")));
    const RecordPicker::TPicker staff = RecordPicker::MakePicker(task, this, QStringLiteral("ffrmSmallSearchTypeStaff"), QStringLiteral("TTypeStaff"),
                                                                 QStringLiteral("Description"), 160, false);
    ffrmSmallSearchTypeStaff = staff.Button;
    ffrmSmallSearchTypeStaffOS = staff.List;
    CronCrudEnumClick(staff, this);
    t->addWidget(ffrmSmallSearchTypeStaff);
    t->addWidget(CronCrudLabel(task, "lblDeadLineTime", QStringLiteral("Prazo para conclusão (dias)")));
    nmbDeadLineTime = new TIntegerBox(task);
    nmbDeadLineTime->setObjectName(QStringLiteral("nmbDeadLineTime"));
    // The box itself keeps the days between 0 and the view model's limit, so SaveClick can pass
    // its value on as it is.
    nmbDeadLineTime->setRange(0, TViewModelCronCRUDV2::MaxDays);
    nmbDeadLineTime->setMaximumWidth(160);
    nmbDeadLineTime->setMinimumHeight(32);
    t->addWidget(nmbDeadLineTime);
    lblInfoTask = CronCrudLabel(task, "lblInfoTask", QString());
    lblTaskEditNote = CronCrudLabel(task, "lblTaskEditNote", QString());
    TAppStyle::SetTextColor(lblTaskEditNote, QColor(0xC7, 0x00, 0x39));
    t->addWidget(lblInfoTask);
    t->addWidget(lblTaskEditNote);
    t->addStretch(1);
    tbcCronActType->addWidget(task);

    lytFooter = new QWidget(PanelBody());
    lytFooter->setObjectName(QStringLiteral("lytFooter"));
    auto* f = new QHBoxLayout(lytFooter);
    f->setContentsMargins(0, 0, 0, 0);
    btnBack = CronCrudButton(lytFooter, "btnBack", QStringLiteral("Anterior"), 120);
    btnNext = CronCrudButton(lytFooter, "btnNext", QStringLiteral("Seguinte"), 120);
    btnSave = CronCrudButton(lytFooter, "btnSave", QStringLiteral("Adicionar"), 120);
    f->addWidget(btnBack);
    f->addStretch(1);
    f->addWidget(btnNext);
    f->addWidget(btnSave);
    rows->addWidget(lytFooter);
    // The first step: only Next can be used. It needs the three buttons above to exist.
    SetFooter(true, false, false);

    FPlaceholders = new TPlaceholderMenu(this, TPlaceholderMenu::EntityItems());
    FPlaceholders->setObjectName(QStringLiteral("pppMoreOptions"));
    // The menu writes into the SMS box, so it can only be made once that box exists. What it
    // inserts changes the text and so passes through the same filter as typing.
    FPlaceholders->SetTarget(mmSmsMessage);
    connect(btnPlaceHoldersAdd, &QPushButton::clicked, this, [this] { FPlaceholders->OpenLeftOf(btnPlaceHoldersAdd); });
    connect(FPlaceholders, &TPlaceholderMenu::Inserted, this, [this] { btnSave->setEnabled(true); });
    // Typed and pasted text alike keeps to the SMS character set; the notification to 140 characters.
    connect(mmSmsMessage, &QPlainTextEdit::textChanged, this, [this] {
        QPlainTextEdit* box = mmSmsMessage;
        const QString text = box->toPlainText();
        // The filter runs before the cut, so the length limit counts what is left after filtering.
        // If nothing changed the handler leaves at once and the user's cursor and undo history are
        // not touched.
        QString kept = TViewModelCronCRUDV2::FilterSms(text).left(TViewModelCronCRUDV2::SmsLength);
        if (kept == text) return;
        QTextCursor c = box->textCursor();
        // Replacing the text would leave the cursor at the end, so its place is noted first and
        // put back after. It is held within the shorter text: position 12 in a text cut to 10
        // becomes 10.
        const int at = qMin(c.position(), int(kept.size()));
        // Without this the insertion would fire textChanged again and run the handler inside
        // itself. The edit block makes the replacement a single undo step.
        const QSignalBlocker quiet(box);
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.insertText(kept);
        c.endEditBlock();
        c.setPosition(at);
        box->setTextCursor(c);
    });
    connect(mmNotifyMessage, &QPlainTextEdit::textChanged, this, [this] {
        QPlainTextEdit* box = mmNotifyMessage;
        const QString text = box->toPlainText();
        if (text.size() <= TViewModelCronCRUDV2::NotifyLength) return;
        QTextCursor c = box->textCursor();
        const int excess = int(text.size()) - TViewModelCronCRUDV2::NotifyLength;
        QString kept = text;
        const int at = c.position();
        // The surplus is taken from just before the cursor, where the new text went in, and not
        // from the end of the message. With a limit of 140, pasting 5 characters into a full
        // message leaves 145 and the cursor at, say, 50: excess is 5, characters 45 to 49 go and
        // the cursor returns to 45. When fewer characters than the excess lie before the cursor,
        // the end is cut instead.
        if (at >= excess) kept.remove(at - excess, excess); else kept.truncate(TViewModelCronCRUDV2::NotifyLength);
        const QSignalBlocker quiet(box);
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.insertText(kept);
        c.endEditBlock();
        c.setPosition(qMin(qMax(0, at - excess), int(kept.size())));
        box->setTextCursor(c);
    });
}

// Builds the cost popup once and leaves it closed; the CostReady handler opens it and fills the
// same four labels each time.
void TFrameCronCRUDV2::BuildCostPopup() {
    pppSMSCostInfo = new TOverlayPopup(this, QSize(460, 420), true);
    pppSMSCostInfo->setObjectName(QStringLiteral("pppSMSCostInfo"));
    auto* cost = new QVBoxLayout(pppSMSCostInfo->Body());
    cost->addWidget(CronCrudLabel(pppSMSCostInfo->Body(), "lblCostInfoTitle", QStringLiteral("Custo do envio (aproximado)"), true));
    auto* grid = new QGridLayout();
    // Each caption goes with the address of the member that will hold its value label, so the loop
    // can both create the label and store it. The names below run in the same order and are read
    // by the row number; a new line needs an entry in both arrays.
    const std::pair<const char*, QLabel**> pairs[] = {{"Total de caracteres:", &lblCharsValue},
                                                      {"SMS a enviar por cliente:", &lblSegmentsValue},
                                                      {"Total SMS:", &lblTotalValue},
                                                      {"Custo aproximado:", &lblCostValue}};
    const char* names[] = {"lblCharsValue", "lblSegmentsValue", "lblTotalValue", "lblCostValue"};
    int row = 0;
    for (const auto& [caption, value] : pairs) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), pppSMSCostInfo->Body()), row, 0);
        *value = new QLabel(pppSMSCostInfo->Body());
        (*value)->setObjectName(QString::fromLatin1(names[row]));
        grid->addWidget(*value, row++, 1);
    }
    cost->addLayout(grid);
    auto* help = CronCrudLabel(pppSMSCostInfo->Body(), "lblCostInfoHelp", CostPopupHtml());
    help->setTextFormat(Qt::RichText);
    cost->addWidget(help, 1);
    auto* close = CronCrudButton(pppSMSCostInfo->Body(), "btnCostInfoClose", QStringLiteral("Fechar"), 100);
    cost->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, pppSMSCostInfo, &TOverlayPopup::Close);
    pppSMSCostInfo->Close();
}

// Counts from 1 while the stack counts from 0: the kind is page 1, the content page 2.
int TFrameCronCRUDV2::Page() const { return tbcCronAct->currentIndex() + 1; }

// Next and Save are greyed out when they do not apply, but Back disappears altogether.
void TFrameCronCRUDV2::SetFooter(bool aNext, bool aBack, bool aSave) {
    btnNext->setEnabled(aNext);
    btnBack->setVisible(aBack);
    btnSave->setEnabled(aSave);
}

// Writes the captions of the three pickers from the view model, so a pick, a new action and a
// viewed action all show through the same path. A kind of id 0 means none chosen and leaves the
// button blank.
void TFrameCronCRUDV2::ShowPickers() {
    const TEnumForBinding& kind = FVM->CronActionChoice();
    ffrmSmallSearchCronAction->btnObjctId->setText(kind.Id() == 0 ? QString() : kind.Description());
    ffrmSmallSearchTypeStaff->btnObjctId->setText(FVM->TypeStaffChoice().Description());
    ffrmSmallSearchEventTp->btnObjctId->setText(FVM->EventTpTitle());
}

// Starts a new action on a panel that ViewAction may have left read-only. So it undoes everything
// that a view sets: the hidden credit button, the notes, the information texts, the footer and the
// disabled pages. Whatever ViewAction learns to change must be put back here as well.
void TFrameCronCRUDV2::AddClick() {
    FVM->ClearData();
    rcCreditValueSMS->show();
    lblSMSEditNote->clear();
    lblNotifyEditNote->clear();
    lblTaskEditNote->clear();
    lblInfoTask->setText(QStringLiteral("A tarefa será criada com estas configurações"));
    lblInfoNotify->setText(QStringLiteral(
        "Escreva a mensagem que quer programar para o envio da notificação.\r\nTratando-se de uma notificação que estará associada a um "
        "automatismo, existe uma limitação ao número de caracteres que a mensagem poderá ter.\r\nA mensagem está limitada a 140 caracteres."));
    lblInfoSMS->setText(QStringLiteral("Escreva a mensagem que quer programar para o envio da SMS.\r\nSe necessário, adicione campos "
                                       "personalizados (como o nome do cliente) ou veja uma estimativa do custo."));
    lytFooter->show();
    lytFooter->setEnabled(true);
    lblHeaderCronAct->setText(TViewModelCronCRUDV2::AddPanelTitle);
    SetFooter(true, false, false);
    tbcCronAct->setCurrentIndex(0);
    tbcCronAct->setEnabled(true);
    nmbDeadLineTime->setValue(0);
    // After ClearData, so that the captions come from the emptied choices and not from the action
    // viewed or added before.
    ShowPickers();
    ShowPanel();
}

void TFrameCronCRUDV2::NextClick() {
    const TCronAction kind = FVM->GetCronAction();
    const QString title = TViewModelCronCRUDV2::ModelTitle(kind);
    // No title means no usable kind was chosen, and the wizard stays on its first page. The check
    // has to come before the page is picked below, where whatever is not an SMS or a notification
    // falls through to the task page.
    if (title.isEmpty()) {
        ShowBaseInfoMessage(TViewModelCronCRUDV2::NoKind, CronAct::InfoTitle);
        return;
    }
    lblHeaderCronAct->setText(title);
    tbcCronActType->setCurrentIndex(kind == TCronAction::cacSms ? 0 : kind == TCronAction::cacNotify ? 1 : 2);
    // Empties the box because it may still hold the message of an action that was viewed or added
    // before; AddClick does not clear it. Only the box of the chosen kind is emptied.
    if (kind == TCronAction::cacSms) {
        rcCreditValueSMS->setText(QStringLiteral("Crédito:..."));
        mmSmsMessage->clear();
    }
    if (kind == TCronAction::cacNotify) mmNotifyMessage->clear();
    SetFooter(false, true, true);
    tbcCronAct->setCurrentIndex(1);
    if (kind == TCronAction::cacSms) {
        // Disabled before the request goes out, since the CreditsFinished handler is what enables
        // it again.
        rcCreditValueSMS->setEnabled(false);
        FVM->FillCredits(TSysVarSettingsVantor::GetInstance().ClubId());
    }
}

// Goes back to the kind without touching the choices in the view model, so the kind picked is
// still shown.
void TFrameCronCRUDV2::BackClick() {
    SetFooter(true, false, false);
    lblHeaderCronAct->setText(TViewModelCronCRUDV2::AddPanelTitle);
    tbcCronAct->setCurrentIndex(0);
}

void TFrameCronCRUDV2::SaveClick() {
    // Checked while the panel is open: on a refusal the user keeps the text and can correct it.
    // Both messages are handed over whatever the kind, here and in AddAndSave.
    const QString refusal = FVM->CheckContent(mmSmsMessage->toPlainText(), mmNotifyMessage->toPlainText());
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal, CronAct::InfoTitle);
        return;
    }
    HidePanel();
    SetBusy(true);
    FVM->AddAndSave(mmSmsMessage->toPlainText(), mmNotifyMessage->toPlainText(), nmbDeadLineTime->value());
}

void TFrameCronCRUDV2::AnchorClicked(const QString& aField, int aIndex) {
    if (aField == TCronActRowsModel::EditField) {
        ViewAction(aIndex);
        return;
    }
    TFrameCronCRUDBase::AnchorClicked(aField, aIndex);
}

// Shows an existing action in the same panel as the wizard, but for reading only: it goes straight
// to the content page, fills it from the view model and shuts off input. An index for which there
// is nothing to view opens no panel.
void TFrameCronCRUDV2::ViewAction(int aIndex) {
    TViewModelCronCRUDV2::TActionView view;
    if (!FVM->ViewOf(aIndex, &view)) return;
    const QString note = TViewModelCronCRUDV2::ReadOnlyNote;
    switch (TCronAction(view.Kind)) {
    case TCronAction::cacSms:
        tbcCronActType->setCurrentIndex(0);
        // This fires textChanged, so the message shown passes through the same filter and length
        // limit as a typed one.
        mmSmsMessage->setPlainText(view.Message);
        lblInfoSMS->setText(view.Info);
        lblSMSEditNote->setText(note);
        rcCreditValueSMS->hide();
        break;
    case TCronAction::cacNotify:
        tbcCronActType->setCurrentIndex(1);
        mmNotifyMessage->setPlainText(view.Message);
        lblInfoNotify->setText(view.Info);
        lblNotifyEditNote->setText(note);
        break;
    case TCronAction::cacTask: {
        tbcCronActType->setCurrentIndex(2);
        nmbDeadLineTime->setValue(view.Days);
        // Category and recipient are put in the view model because ShowPickers takes its captions
        // from there. The record is a local with just the id and title, and lives only to the end
        // of this case; the braces around the case are needed to declare it.
        TEventTp category;
        category.SetId(view.EventTpId);
        category.SetTitle(view.EventTpTitle);
        FVM->SetEventTp(&category);
        FVM->SetTypeStaff(view.TypeStaffId, view.TypeStaffDesc);
        lblInfoTask->setText(view.Info);
        lblTaskEditNote->setText(note);
        break;
    }
    default: break;
    }
    lblHeaderCronAct->setText(view.Title.isEmpty() ? TViewModelCronCRUDV2::AddPanelTitle : view.Title);
    lytFooter->hide();
    lytFooter->setEnabled(false);
    tbcCronAct->setCurrentIndex(1);
    // Disabling the stack disables every box and picker in it at once. The close button is in the
    // panel's header, outside the stack, so the user can still leave.
    tbcCronAct->setEnabled(false);
    ShowPickers();
    ShowPanel();
}

// Works like the first version's, with three kinds of pick: two enums told apart by their names
// and the task category by its class. Each ends the search on its own button, and the captions are
// then redrawn from the view model. Other objects are ignored.
void TFrameCronCRUDV2::SearchObject(TSearchedObject& aObject) {
    if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TCronAction")) {
        FVM->SetCronAction(aObject.Entry);
        ffrmSmallSearchCronAction->EndSearch();
    } else if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TTypeStaff")) {
        FVM->SetTypeStaff(aObject.Entry);
        ffrmSmallSearchTypeStaff->EndSearch();
        btnSave->setEnabled(true);
    } else if (const auto* category = dynamic_cast<const TEventTp*>(aObject.Object)) {
        FVM->SetEventTp(category);
        ffrmSmallSearchEventTp->EndSearch();
    } else {
        return;
    }
    ShowPickers();
}

void TFrameCronCRUDV2::AutoHideDialog() {
    TFrameCronCRUDBase::AutoHideDialog();
    // The placeholder menu belongs to this version alone, so the base cannot close it.
    FPlaceholders->close();
}
