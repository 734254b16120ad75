/*
 * Builds the payment panel and its two overlays, and keeps boxes, record and check marks in step.
 * RefreshFrame hands a record to the view model, ApplyFieldStates opens or closes the bank fields,
 * and ShowEntityValues fills the boxes. Typing goes the other way: a key handler cleans the text,
 * writes it to the record, then waits for the bank list before it judges the BIC. The outcome is
 * kept in the "Tag" property of the boxes and in FLastBicMessage, which SetConfirmMark combines.
 * Whether edIBAN is enabled stands for "the bank fields are open" throughout, so the enabled state
 * has to be set before values are shown or checked.
 */
#include "Frame.EntDoc.h"

#include "CustomBIDecor.h"
#include "DB.Client.PayMech.h"
#include "DB.Schema.h"
#include "EntDocDecor.h"
#include "IBAN.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.EntDocV2.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// BicMessageText compares whole strings, so these two must match the messages of the BIC check
// letter for letter. With one word different, the raw message would be shown instead of the hint
// that names the link.
const QString kBicEmptyOfLibrary = QStringLiteral("O BIC está vazio.");
const QString kBicEmptyOfSpec = QStringLiteral("BIC - Não pode ser vazio.");

// One opener shared by all frames, made on first use. It is returned by reference so that
// SetOpenUrl can replace it in place.
std::function<void(const QUrl&)>& EntDocOpenUrl() {
    static std::function<void(const QUrl&)> open = [](const QUrl& aUrl) { QDesktopServices::openUrl(aUrl); };
    return open;
}

// The href in aHtml is only a marker: QLabel does not open links by itself unless told to, it
// emits linkActivated, and the caller connects that to a handler. Without the mouse flag the
// signal would not come.
QLabel* EntDocLink(const QString& aName, const QString& aHtml, QWidget* aParent) {
    auto* l = new QLabel(aHtml, aParent);
    l->setObjectName(aName);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QLineEdit* EntDocEdit(const QString& aName, int aMax, QWidget* aParent, bool aUpper) {
    QLineEdit* e = MembersLayout::Edit(aName, aMax, aParent);
    // setText moves the cursor to the end, so its place is put back: typing "x" in the middle of
    // "PT50" leaves the cursor after the new "X". setText does not emit textEdited, so this does
    // not call itself. It is connected before the handlers Build adds, and Qt calls slots in the
    // order of connection, so those already read capitals.
    if (aUpper) QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& aText) {
            if (aText != aText.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(aText.toUpper());
                e->setCursorPosition(pos);
            }
        });
    return e;
}

}  // namespace

TFrameEntDoc::TFrameEntDoc(QWidget* aParent, TDirectDebitBillChange aDirectDebitBillIdChange, iObserver* aObserver,
                           QWidget* aOverlayHost, bool aConfigForSuplier)
    : TFrameEntDoc(aParent, TKind::Company, std::move(aDirectDebitBillIdChange), aObserver, aOverlayHost) {
    // The delegated constructor has run Build by now, so the controls to hide exist. The link goes
    // together with the BIC and mandate boxes because it is what opens their overlay.
    FConfigForSuplier = aConfigForSuplier;
    if (aConfigForSuplier) {
        btnShowDetail->hide();
        lblOpenDDDetail->hide();
        edBICSWIFT->hide();
        edMandateIdentification->hide();
    }
}

TFrameEntDoc::TFrameEntDoc(QWidget* aParent, TKind aKind, TDirectDebitBillChange aCallback, iObserver* aObserver,
                           QWidget* aOverlayHost)
    : TfrFrame(aParent), FKind(aKind), FDirectDebitBillIdChange(std::move(aCallback)) {
    setObjectName(aKind == TKind::Company ? QStringLiteral("TFrameEntDoc") : QStringLiteral("TFrameEntDocV2"));
    MembersLayout::PaintFrame(this);
    FVMEntDocV2 = new TViewModelEntDocV2(this);
    FVMEntDocV2->SetObserver(aObserver);
    WatchTasks(&FVMEntDocV2->Tasks());
    Build(aOverlayHost ? aOverlayHost : this);
}

TFrameEntDoc::~TFrameEntDoc() {
    // The overlays may live in the host: they go with the frame.
    delete gplDDDetail;
    delete gplGroupDetail;
}

// An empty function brings the desktop browser back. The change reaches all frames, not just one.
void TFrameEntDoc::SetOpenUrl(std::function<void(const QUrl&)> aOpen) {
    EntDocOpenUrl() = aOpen ? std::move(aOpen) : [](const QUrl& aUrl) { QDesktopServices::openUrl(aUrl); };
}

void TFrameEntDoc::Build(QWidget* aOverlayHost) {
    using MembersLayout::Label;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 8, 16, 8);
    root->setSpacing(4);
    const bool member = FKind == TKind::Member;
    lblTitle = MembersLayout::Title(member ? QStringLiteral("Pagamento") : QStringLiteral("Dados de pagamento"), this);
    root->addWidget(lblTitle);
    if (member) {
        // Only an empty container with a layout is made here, placed above the mechanism. For a
        // company FPayerRow stays null, so test it before use.
        FPayerRow = new QWidget(this);
        FPayerRow->setObjectName(QStringLiteral("lytPayer"));
        new QVBoxLayout(FPayerRow);
        FPayerRow->layout()->setContentsMargins(0, 0, 0, 0);
        root->addWidget(FPayerRow);
    }

    FPayMechRow = new QWidget(this);
    auto* mech = new QGridLayout(FPayMechRow);
    mech->setContentsMargins(0, 0, 0, 0);
    mech->addWidget(Label(member ? QStringLiteral("Meio de Pagamento") : QStringLiteral("Modo de pagamento"), FPayMechRow), 0, 0);
    ffrmSmallSearchPayMech = new TLookupButton(QStringLiteral("ffrmSmallSearchPayMech"), this, FPayMechRow);
    ffrmSmallSearchPayMech->SetLoad(LookupLoad<TDBClientPayMech>([](TDBClientPayMech& c) { return c.GetEnabled(); },
                                                                [](const TPayMech& m) { return m.Description(); }));
    // The id is read at the click, not when the button is built, because the record arrives later
    // through RefreshFrame. Without a record the search starts from 0.
    connect(ffrmSmallSearchPayMech->btnObjctId(), &QPushButton::clicked, this, [this] {
        ffrmSmallSearchPayMech->StartSearch(FVMEntDocV2->EntDocDecor() ? FVMEntDocV2->EntDocDecor()->PayMechId() : 0);
    });
    ffrmSmallSearchPayMech->setMaximumWidth(420);
    mech->addWidget(ffrmSmallSearchPayMech, 1, 0);
    btnShowDetail = new QPushButton(QStringLiteral("Clientes agregados"), FPayMechRow);
    btnShowDetail->setObjectName(QStringLiteral("btnShowDetail"));
    btnShowDetail->setVisible(!member);
    connect(btnShowDetail, &QPushButton::clicked, this, &TFrameEntDoc::btnShowDetailClick);
    mech->addWidget(btnShowDetail, 1, 1);
    mech->setColumnStretch(0, 1);
    root->addWidget(FPayMechRow);

    FBankRows = new QWidget(this);
    auto* bank = new QGridLayout(FBankRows);
    bank->setContentsMargins(0, 0, 0, 0);
    bank->addWidget(Label(QStringLiteral("IBAN"), FBankRows), 0, 0);
    edIBAN = EntDocEdit(QStringLiteral("edIBAN"), 34, FBankRows, true);
    // Closed until ApplyFieldStates opens it. While it is closed RefreshFrame skips the bank
    // checks, PaymentProblem returns an empty text and HasValidPaymentInfo returns true.
    edIBAN->setEnabled(false);
    connect(edIBAN, &QLineEdit::textEdited, this, [this] { edIBANKeyUp(); });
    bank->addWidget(edIBAN, 1, 0);
    lblCheck = new QLabel(FBankRows);
    lblCheck->setObjectName(QStringLiteral("lblCheck"));
    lblCheck->setWordWrap(true);
    lblCheck->setTextFormat(Qt::RichText);
    // A member sees the check text under the IBAN (row 2, column 0), a company beside it (row 1,
    // column 1).
    bank->addWidget(lblCheck, member ? 2 : 1, member ? 0 : 1);
    lblOpenDDDetail = EntDocLink(QStringLiteral("lblOpenDDDetail"),
                                 QStringLiteral("<A href=\"VerDetalhe\">%1</A>").arg(DetailLink().toHtmlEscaped()),
                                 FBankRows);
    connect(lblOpenDDDetail, &QLabel::linkActivated, this, [this] { lblOpenDDDetailClick(); });
    bank->addWidget(lblOpenDDDetail, 3, 0);
    bank->setColumnStretch(0, 1);
    bank->setColumnStretch(1, 1);
    root->addWidget(FBankRows);
    root->addStretch(1);

    // The direct-debit details, over the whole host.
    gplDDDetail = new TOverlayPopup(aOverlayHost, QSize(520, 330), true);
    gplDDDetail->setObjectName(QStringLiteral("gplDDDetail"));
    auto* dd = new QVBoxLayout(gplDDDetail->Body());
    dd->setContentsMargins(20, 12, 20, 12);
    dd->addWidget(MembersLayout::Title(QStringLiteral("Detalhes de Débito Direto"), gplDDDetail->Body()));
    dd->addWidget(Label(QStringLiteral("Nº de autorização débito direto"), gplDDDetail->Body()));
    auto* mandateRow = new QHBoxLayout;
    edMandateIdentification = EntDocEdit(QStringLiteral("edMandateIdentification"), 20, gplDDDetail->Body(), false);
    // The mandate id goes to the record as typed, with no cleaning and no check, unlike the IBAN
    // and the BIC.
    connect(edMandateIdentification, &QLineEdit::textEdited, this, [this](const QString& aText) {
        if (FVMEntDocV2->EntDocDecor()) FVMEntDocV2->EntDocDecor()->SetMandateIdentification(aText);
    });
    lblNewBicADD = EntDocLink(QStringLiteral("lblNewBicADD"), QStringLiteral("<A href=\"NovaADD\">Gerar nova autorização</A>"),
                              gplDDDetail->Body());
    connect(lblNewBicADD, &QLabel::linkActivated, this, [this] { lblNewBicADDClick(); });
    mandateRow->addWidget(edMandateIdentification, 1);
    mandateRow->addWidget(lblNewBicADD);
    dd->addLayout(mandateRow);
    dd->addWidget(Label(QStringLiteral("BIC/SWIFT"), gplDDDetail->Body()));
    auto* bicRow = new QHBoxLayout;
    edBICSWIFT = EntDocEdit(QStringLiteral("edBICSWIFT"), 15, gplDDDetail->Body(), true);
    connect(edBICSWIFT, &QLineEdit::textEdited, this, [this] { edBICSWIFTKeyUp(); });
    lblIBANValidation = EntDocLink(QStringLiteral("lblIBANValidation"), QStringLiteral("<A href=\"Verificador\">Verificador de IBAN/BIC</A>"),
                                   gplDDDetail->Body());
    connect(lblIBANValidation, &QLabel::linkActivated, this, [this] { lblIBANValidationClick(); });
    bicRow->addWidget(edBICSWIFT, 1);
    bicRow->addWidget(lblIBANValidation);
    dd->addLayout(bicRow);
    dd->addStretch(1);
    btnConfirmDDDetail = new QPushButton(QStringLiteral("Confirmar"), gplDDDetail->Body());
    btnConfirmDDDetail->setObjectName(QStringLiteral("btnConfirmDDDetail"));
    // Tag 1 means that closing the details also sends the BIC registration request; 0 means the
    // button only closes. SetConfirmMark decides it after a check.
    btnConfirmDDDetail->setProperty("Tag", 0);
    btnConfirmDDDetail->setMinimumHeight(36);
    connect(btnConfirmDDDetail, &QPushButton::clicked, this, &TFrameEntDoc::btnConfirmDDDetailClick);
    dd->addWidget(btnConfirmDDDetail, 0, Qt::AlignRight);
    gplDDDetail->Close();

    // The customers billed to one holder.
    gplGroupDetail = new TOverlayPopup(aOverlayHost, QSize(420, 360), true);
    gplGroupDetail->setObjectName(QStringLiteral("gplGroupDetail"));
    auto* group = new QVBoxLayout(gplGroupDetail->Body());
    group->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    head->addWidget(MembersLayout::Title(QStringLiteral("CLIENTES AGREGADOS"), gplGroupDetail->Body()), 1);
    auto* close = new QPushButton(QStringLiteral("Fechar"), gplGroupDetail->Body());
    close->setObjectName(QStringLiteral("btnCloseGroupDetail"));
    connect(close, &QPushButton::clicked, gplGroupDetail, &TOverlayPopup::Close);
    head->addWidget(close);
    group->addLayout(head);
    lbCustomGroup = new QListView(gplGroupDetail->Body());
    lbCustomGroup->setObjectName(QStringLiteral("lbCustomGroup"));
    lbCustomGroup->setModel(FVMEntDocV2->pbsCustomBiGroup());
    group->addWidget(lbCustomGroup, 1);
    gplGroupDetail->Close();
    // Both boxes start as not valid, so the confirm tag cannot become 1 before a check has run.
    SetMark(edIBAN, false);
    SetMark(edBICSWIFT, false);
}

// ---------------------------------------------------------------- load and states

void TFrameEntDoc::RefreshFrame(TEntDoc* aEntDoc, bool aValidateBICSWIFT) {
    FIsLoaded = false;
    // Taking a new number also cancels checks still waiting for the previous record: their
    // callbacks find another number and leave.
    const int serial = ++FCheckSerial;
    // The kept values belong to the previous record. They must go before ApplyFieldStates runs, or
    // RestoreBankFields could write one customer's IBAN into the next one's empty field.
    FTempIBAN.clear();
    FTempMandateIdentification.clear();
    FTempBICSWIFT.clear();
    FLastBicMessage.clear();
    lblCheck->clear();
    FVMEntDocV2->SetEntDoc(aEntDoc);
    ApplyFieldStates();
    // The cast gives null for a null record and for a company, so the callback runs for members
    // only.
    if (FDirectDebitBillIdChange && dynamic_cast<TMember*>(aEntDoc)) FDirectDebitBillIdChange(FVMEntDocV2->DirectDebitBillId());
    // With closed fields there is nothing to check, so the frame counts as loaded at once. Without
    // a record it stays not loaded.
    if (!aEntDoc || !edIBAN->isEnabled()) {
        btnConfirmDDDetail->setProperty("Tag", 0);
        FIsLoaded = aEntDoc != nullptr;
        return;
    }
    FVMEntDocV2->LoadBankList(
        [this, serial, aValidateBICSWIFT] {
            // Example: this load took number 5 and a key press then took 6. When the bank list
            // arrives for 5 the numbers differ, and the marks are left to check 6.
            if (serial != FCheckSerial) return;
            QString message;
            // When no BIC check is asked for, the call is skipped: the BIC is marked valid and the
            // message stays empty.
            const bool bicValid = !aValidateBICSWIFT || FVMEntDocV2->IsValidBICSWIFT(edIBAN->text(), edBICSWIFT->text(), message);
            FLastBicMessage = message;
            QString ibanMessage;
            SetMark(edIBAN, TViewModelEntDoc::IsValidIBAN(edIBAN->text(), ibanMessage));
            SetMark(edBICSWIFT, bicValid);
            // Reads both tags and FLastBicMessage, so it has to come after the three are set.
            SetConfirmMark();
            FIsLoaded = true;
        },
        [this](const QString& aError) { MembersLayout::MessageHost(this)->ShowBaseErrorMessage(aError); });
}

bool TFrameEntDoc::ValidateFrame(QString& aErrorInfo) { return FVMEntDocV2->ValidateRequiredColunms(aErrorInfo); }

bool TFrameEntDoc::HasValidPaymentInfo() {
    if (!edIBAN->isEnabled()) return true;
    if (!edBICSWIFT->isEnabled()) return false;
    // The marks may come from a check that has not finished: the texts decide.
    QString ignored;
    const bool iban = TViewModelEntDoc::IsValidIBAN(edIBAN->text(), ignored);
    const bool bic = FVMEntDocV2->IsValidBICSWIFT(edIBAN->text(), edBICSWIFT->text(), ignored);
    // The marks are set from this fresh result as well, so the colours agree with the answer the
    // caller gets.
    SetMark(edIBAN, iban);
    SetMark(edBICSWIFT, bic);
    return iban && bic;
}

QString TFrameEntDoc::PaymentProblem(bool aFocus) {
    // An empty text means there is no problem to report.
    if (!edIBAN->isEnabled()) return QString();
    using TField = TViewModelEntDoc::TPaymentField;
    TViewModelEntDoc::TPaymentProblem problem = FVMEntDocV2->PaymentProblem(edIBAN->text(), edBICSWIFT->text());
    // A BIC that cannot be typed is none.
    if (problem.Field == TField::None && !edBICSWIFT->isEnabled())
        problem = {TField::BIC, TViewModelEntDoc::PaymentProblemText(TField::BIC, QStringLiteral("O BIC está vazio."))};
    if (aFocus && problem.Field == TField::IBAN) edIBAN->setFocus();
    if (aFocus && problem.Field == TField::BIC) {
        // The BIC box sits inside the details overlay, which has to be open before the focus in it
        // can be seen.
        lblOpenDDDetailClick();
        edBICSWIFT->setFocus();
    }
    return problem.Text;
}

void TFrameEntDoc::SetBankFieldsEnabled(bool aEnabled) {
    // The casts give the list one element type; with QLineEdit and QLabel pointers mixed the loop
    // would not compile. In Qt isEnabled is also false while a parent is disabled, so disabling
    // the whole frame makes the IBAN field read as closed.
    for (QWidget* w : {static_cast<QWidget*>(edIBAN), static_cast<QWidget*>(edBICSWIFT), static_cast<QWidget*>(edMandateIdentification),
                       static_cast<QWidget*>(lblOpenDDDetail), static_cast<QWidget*>(lblCheck), static_cast<QWidget*>(lblNewBicADD)})
        w->setEnabled(aEnabled);
}

void TFrameEntDoc::SaveBankFields() {
    TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    // An empty IBAN keeps the earlier copy. If the record has lost its values by a second closing,
    // the set saved at the first one is still there to bring back.
    if (!w || w->IBAN().isEmpty()) return;
    FTempIBAN = w->IBAN();
    FTempMandateIdentification = w->MandateIdentification();
    FTempBICSWIFT = w->BICSWIFT();
}

void TFrameEntDoc::RestoreBankFields() {
    TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    if (!w) return;
    // Each value comes back only where the record has none, so a value the record already holds is
    // not overwritten. The three are tested apart: a record with an IBAN but no BIC gets just the
    // BIC.
    if (w->IBAN().isEmpty() && !FTempIBAN.isEmpty()) w->SetIBAN(FTempIBAN);
    if (w->MandateIdentification().isEmpty() && !FTempMandateIdentification.isEmpty()) w->SetMandateIdentification(FTempMandateIdentification);
    if (w->BICSWIFT().isEmpty() && !FTempBICSWIFT.isEmpty()) w->SetBICSWIFT(FTempBICSWIFT);
}

void TFrameEntDoc::ShowEntityValues() {
    TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    // setText does not emit textEdited, so emptying a closed box does not reach the key handlers
    // and through them the record.
    const bool open = w && edIBAN->isEnabled();
    // Closed fields show nothing; the record keeps its values.
    edIBAN->setText(open ? w->IBAN() : QString());
    edBICSWIFT->setText(open ? w->BICSWIFT() : QString());
    edMandateIdentification->setText(open ? w->MandateIdentification() : QString());
    ffrmSmallSearchPayMech->btnObjctId()->setText(w ? w->PayMechDescription() : QString());
}

void TFrameEntDoc::ApplyFieldStates() {
    TEntDoc* e = FVMEntDocV2->EntDoc();
    if (!e) {
        ShowEntityValues();
        return;
    }
    // A supplier keeps the form's states.
    if (!dynamic_cast<TMember*>(e) && !dynamic_cast<TEnterpr*>(e)) {
        ShowEntityValues();
        return;
    }
    // Both answers come from the view model, so the record and its mechanism must be set there
    // first. RefreshFrame and SearchObject do so before they call this.
    ffrmSmallSearchPayMech->setEnabled(FVMEntDocV2->PayMechEnabled());
    if (FVMEntDocV2->BankFieldsEnabled()) {
        SetBankFieldsEnabled(true);
        // Restoring changes the record, not the boxes; ShowEntityValues below then shows the
        // result. Swapped, the boxes would stay empty although the record is filled again.
        RestoreBankFields();
    } else {
        SaveBankFields();
        SetBankFieldsEnabled(false);
    }
    ShowEntityValues();
}

// ---------------------------------------------------------------- marks and texts

void TFrameEntDoc::SetMark(QLineEdit* aEdit, bool aValid) {
    // The tag is the result that SetConfirmMark reads back; the colour is only for the user. If
    // the configured colour cannot be used, a fixed dark grey or red takes its place.
    aEdit->setProperty("Tag", aValid ? 1 : 0);
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const QColor c = TAppStyle::ColorOf(aValid ? s.FormFontColor() : s.FormFontErrorColor());
    TAppStyle::SetTextColor(aEdit, c.isValid() ? c : (aValid ? QColor(0x33, 0x33, 0x33) : QColor(0xC7, 0x00, 0x39)));
}

void TFrameEntDoc::SetCheckText(const QString& aText, bool aSuccess) {
    if (aText.isEmpty()) {
        lblCheck->clear();
        return;
    }
    const QString colour = aSuccess ? QStringLiteral("#00BAAD") : QStringLiteral("#C70039");
    const QString icon = aSuccess ? QStringLiteral("&#10004;") : QStringLiteral("&#10006;");
    // The label shows rich text, so the message is escaped to keep characters such as "<" from
    // being read as markup. The three values go in with one arg call, so a "%1" inside the message
    // is not replaced in turn.
    lblCheck->setText(QStringLiteral("<span style=\"color: %1;\">%2 %3</span>").arg(colour, icon, aText.toHtmlEscaped()));
    // The plain outcome and text are kept as properties, so they can be read without taking the
    // markup apart.
    lblCheck->setProperty("Success", aSuccess);
    lblCheck->setProperty("Message", aText);
}

void TFrameEntDoc::SetConfirmMark() {
    // A BIC can pass its check and still bring the BicNotRegistered message: well formed, but not
    // in the bank table. Only that case, with a valid IBAN in an open field, is worth reporting.
    // Call this after the marks and FLastBicMessage are up to date.
    const bool due = edIBAN->isEnabled() && edIBAN->property("Tag").toInt() == 1 && edBICSWIFT->property("Tag").toInt() == 1 &&
                     FLastBicMessage == TViewModelEntDoc::BicNotRegistered;
    btnConfirmDDDetail->setProperty("Tag", due ? 1 : 0);
}

QString TFrameEntDoc::BicMissing(const QString& aDetailLink) {
    // With the company link this reads: BIC não detetado. Clique em "Ver detalhes" e insira o BIC
    // correto.
    return QStringLiteral("BIC não detetado. Clique em \"%1\" e insira o BIC correto.").arg(aDetailLink);
}

QString TFrameEntDoc::BicMessageText(const QString& aMessage, const QString& aShown, const QString& aDetailLink) {
    // Three cases: an unregistered BIC keeps what is on screen, either wording of an empty BIC
    // becomes the hint with the link, and other messages pass through as they are. An empty
    // message thus stays empty, which the key handlers read as success.
    if (aMessage == TViewModelEntDoc::BicNotRegistered) return aShown;
    if (aMessage == kBicEmptyOfSpec || aMessage == kBicEmptyOfLibrary) return BicMissing(aDetailLink);
    return aMessage;
}

QString TFrameEntDoc::DetailLink() const { return FKind == TKind::Member ? DetailLinkMember : DetailLinkCompany; }

void TFrameEntDoc::CheckBothFields() {
    if (!edIBAN->isEnabled()) {
        btnConfirmDDDetail->setProperty("Tag", 0);
        return;
    }
    // Renews the marks after a new mechanism without touching the boxes or the check text, because
    // the user has typed nothing.
    const int serial = ++FCheckSerial;
    FVMEntDocV2->LoadBankList([this, serial] {
        if (serial != FCheckSerial) return;
        QString message;
        const bool bic = FVMEntDocV2->IsValidBICSWIFT(edIBAN->text(), edBICSWIFT->text(), message);
        FLastBicMessage = message;
        QString ignored;
        SetMark(edIBAN, TViewModelEntDoc::IsValidIBAN(edIBAN->text(), ignored));
        SetMark(edBICSWIFT, bic);
        SetConfirmMark();
    });
}

// ---------------------------------------------------------------- typing

void TFrameEntDoc::edIBANKeyUp() {
    TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    if (!w) return;
    const int serial = ++FCheckSerial;
    // Separators are dropped, so a pasted "pt50 0002" becomes "PT500002" in the box and in the
    // record.
    const QString clean = TSysMisc::RemoveCharsExceptDigitsAndLetters(edIBAN->text()).toUpper();
    if (clean != edIBAN->text()) edIBAN->setText(clean);
    if (w->IBAN() != clean) w->SetIBAN(clean);
    lblCheck->clear();
    QString message;
    // The IBAN check needs no bank list, so its mark and text appear at once. The BIC part waits
    // for the list in the callback below.
    const bool valid = TViewModelEntDoc::IsValidIBAN(clean, message);
    SetMark(edIBAN, valid);
    SetCheckText(valid ? IbanValid : message, valid);
    FVMEntDocV2->LoadBankList(
        [this, serial, valid, clean, message]() mutable {
            if (serial != FCheckSerial) return;
            bool bicValid = false;
            if (valid) {
                bicValid = FVMEntDocV2->RefreshBICSWIFT(clean, message);
                // If no valid BIC comes out for this IBAN, the old BIC and mandate belong to
                // another account and are cleared. The mandate is refreshed afterwards even so,
                // since the IBAN itself is valid; in the other order the clearing would wipe the
                // new id.
                if (!bicValid) {
                    FVMEntDocV2->ClearMandateIdentification();
                    FVMEntDocV2->ClearBICSWIFT();
                }
                FVMEntDocV2->RefreshMandateIdentification(clean);
            } else {
                FVMEntDocV2->ClearMandateIdentification();
                FVMEntDocV2->ClearBICSWIFT();
            }
            SetMark(edBICSWIFT, bicValid);
            // For a failed IBAN the message is about the IBAN, so it is not kept as the BIC's.
            FLastBicMessage = valid ? message : QString();
            TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
            if (w) {
                // The view model changed the record, so the boxes are filled from there again.
                edBICSWIFT->setText(w->BICSWIFT());
                edMandateIdentification->setText(w->MandateIdentification());
            }
            // For an unregistered BIC the text set before the wait, that the IBAN is valid, stays.
            // An empty message shows the same text; a failed IBAN shows its reason again.
            if (message != TViewModelEntDoc::BicNotRegistered) {
                const QString text = BicMessageText(message, QString(), DetailLink());
                SetCheckText(text.isEmpty() ? IbanValid : text, text.isEmpty());
            }
            SetConfirmMark();
        },
        [this](const QString& aError) { MembersLayout::MessageHost(this)->ShowBaseErrorMessage(aError); });
}

void TFrameEntDoc::edBICSWIFTKeyUp() {
    TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    if (!w) return;
    // A new number also stops an IBAN check still waiting, which would otherwise write its own BIC
    // over the one being typed.
    const int serial = ++FCheckSerial;
    lblCheck->clear();
    const QString clean = TSysMisc::RemoveCharsExceptDigitsAndLetters(edBICSWIFT->text()).toUpper();
    if (clean != edBICSWIFT->text()) edBICSWIFT->setText(clean);
    if (w->BICSWIFT() != clean) w->SetBICSWIFT(clean);
    FVMEntDocV2->LoadBankList(
        [this, serial, clean] {
            if (serial != FCheckSerial) return;
            QString message;
            // The BIC is judged against the IBAN in the box when the list arrives. Typing here
            // leaves the IBAN and the mandate as they are.
            const bool valid = FVMEntDocV2->IsValidBICSWIFT(edIBAN->text(), clean, message);
            SetMark(edBICSWIFT, valid);
            FLastBicMessage = message;
            // For an unregistered BIC the check text, cleared above, stays empty.
            if (message != TViewModelEntDoc::BicNotRegistered) {
                QString text = BicMessageText(message, QString(), DetailLink());
                // An IBAN that fails its own check says why, not that it is valid.
                QString ibanMessage;
                if (text.isEmpty() && !TViewModelEntDoc::IsValidIBAN(edIBAN->text(), ibanMessage)) text = ibanMessage;
                SetCheckText(text.isEmpty() ? IbanValid : text, text.isEmpty());
            }
            SetConfirmMark();
        },
        [this](const QString& aError) { MembersLayout::MessageHost(this)->ShowBaseErrorMessage(aError); });
}

void TFrameEntDoc::lblNewBicADDClick() {
    TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    if (!w) return;
    lblCheck->clear();
    const QString old = edMandateIdentification->text();
    QString made;
    FVMEntDocV2->NewMandateIdentification(edIBAN->text(), made);
    // The start date moves to today only if a different, non-blank id was made. If the old id
    // comes back, the mandate keeps its date.
    if (made != old && !made.trimmed().isEmpty()) w->SetStartDirectTranfer(TDateTime::Today());
    edMandateIdentification->setText(w->MandateIdentification());
    QString message;
    const QString iban = edIBAN->text();
    // With a valid IBAN the BIC is also looked up again, and the confirm tag is set in the
    // callback once its result is known; hence the return below.
    if (TViewModelEntDoc::IsValidIBAN(iban, message)) {
        const int serial = ++FCheckSerial;
        FVMEntDocV2->LoadBankList(
            [this, serial, iban] {
                if (serial != FCheckSerial) return;
                QString bicMessage;
                SetMark(edBICSWIFT, FVMEntDocV2->RefreshBICSWIFT(iban, bicMessage));
                FLastBicMessage = bicMessage;
                if (TEntDocDecor* x = FVMEntDocV2->EntDocDecor()) edBICSWIFT->setText(x->BICSWIFT());
                SetConfirmMark();
            },
            [this](const QString& aError) { MembersLayout::MessageHost(this)->ShowBaseErrorMessage(aError); });
        return;
    }
    if (message != TViewModelEntDoc::BicNotRegistered) SetCheckText(BicMessageText(message, QString(), DetailLink()), false);
    SetConfirmMark();
}

// ---------------------------------------------------------------- panels and links

void TFrameEntDoc::lblOpenDDDetailClick() {
    gplDDDetail->Open();
    // The overlay shares its host with other widgets, so it is brought in front of them.
    gplDDDetail->raise();
}

void TFrameEntDoc::btnConfirmDDDetailClick() {
    // The details close whatever the tag says. Nothing has to be stored here, because the typed
    // BIC and mandate are already in the record.
    gplDDDetail->Close();
    if (btnConfirmDDDetail->property("Tag").toInt() != 1) return;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString gym = TSysVarRestConnection::GetInstance().UserNameGymId() + QStringLiteral("-") + settings.ClubName();
    // The answer can come after the frame is gone; the guarded pointer is then null and no message
    // is shown.
    QPointer<TFrameEntDoc> self(this);
    FVMEntDocV2->SendBicRegistrationRequest(gym, TSysConnection::GetInstance().Name(), edIBAN->text(), edBICSWIFT->text(),
                                            [self](const QString&, bool aSent) {
                                                // Sent: nothing to say. Not sent: the user asked for it.
                                                if (self && !aSent) MembersLayout::MessageHost(self)->ShowBaseErrorMessage(MailFailed);
                                            });
}

void TFrameEntDoc::lblIBANValidationClick() {
    // The copy comes first, so the IBAN is on the clipboard even when no address is set up and the
    // method returns below.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(edIBAN->text());
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString url = settings.GetValue(settings.ModuleSection(), QStringLiteral("IbanCheckerUrl"), QString()).trimmed();
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // Only web addresses are opened. A setting without a scheme, or with one such as "file", does
    // nothing.
    if (url.isEmpty() || !address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return;
    EntDocOpenUrl()(address);
}

void TFrameEntDoc::btnShowDetailClick() {
    TEntDoc* e = FVMEntDocV2->EntDoc();
    if (!e) return;
    qint32 holder = qint32(e->Id());
    // The record is its own holder unless it is a member with another customer in CustomIdBi.
    // Member 40 with customer 12 there asks for (40, 12); without one it asks for (40, 40).
    if (const auto* m = dynamic_cast<const TMember*>(e); m && m->CustomIdBi()) holder = qint32(m->CustomIdBi()->Id());
    QPointer<TFrameEntDoc> self(this);
    FVMEntDocV2->GetAllCustomerAggregates(qint32(e->Id()), holder, [self](bool aOk) {
        // The list may arrive after the frame was closed, so the pointer is tested before the
        // members are used.
        if (!self) return;
        if (!aOk) {
            MembersLayout::MessageHost(self)->ShowBaseErrorMessage(QStringLiteral("Não foi possível ler os clientes agregados."));
            return;
        }
        self->FVMEntDocV2->SetCustomerAggregates();
        self->gplGroupDetail->Open();
        self->gplGroupDetail->raise();
    });
}

// ---------------------------------------------------------------- picks and changes

void TFrameEntDoc::SearchObject(TSearchedObject& aObject) {
    const auto* mech = dynamic_cast<const TPayMech*>(aObject.Object);
    // An object of another type is ignored and leaves the search open.
    if (!mech) return;
    // The order matters: the field states depend on the new mechanism, and the check needs the
    // states and the texts that ApplyFieldStates leaves behind.
    FVMEntDocV2->SetPayMech(mech);
    ffrmSmallSearchPayMech->EndSearch();
    ApplyFieldStates();
    CheckBothFields();
}

// Only the search ends; the record keeps its mechanism.
void TFrameEntDoc::CancelSearchObject() { ffrmSmallSearchPayMech->EndSearch(); }

void TFrameEntDoc::Update(TStateObj aStateObj) {
    // State changes are passed on to the observer given at construction; without one they stop
    // here.
    if (iObserver* o = FVMEntDocV2->Observer()) o->Update(aStateObj);
}
