/*
 * Binds a form of billing fields to the document the view model wraps, so the edits and the
 * country button show and change that object's properties directly. RefreshFrame hands over the
 * document; when the view model signals DocumenDecorChanged, Rebind points the bind source at the
 * new object. The country is the exception: it is picked from a list and arrives through
 * SearchObject. Notifications from the view model pass through Update to the outer observer.
 */
#include "Frame.InvoiceEntityInfo.h"

#include "DB.Schema.h"
#include "DocumenDecor.h"
#include "Frame.AccAccount.Parts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.BindSource.h"
#include "Ui.Style.h"
#include "ViewModel.InvoiceEntityInfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrameInvoiceEntityInfo::TFrameInvoiceEntityInfo(QWidget* aParent, iObserver* aObserver)
    : TfrFrame(aParent), FiObserver(aObserver) {
    setObjectName(QStringLiteral("frmInvoiceEntityInfo"));
    FVMInvoiceEntityInfo = new TViewModelInvoiceEntityInfo(this);
    // The view model reports to the frame, and Update passes it on, so FiObserver may be null
    // without the view model having to know.
    FVMInvoiceEntityInfo->FiObserver = this;
    FBind = new TBindSource(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(QStringLiteral("A fatura será emitida com os seguintes dados:"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    head->addWidget(title, 1);
    FLoadOwnData = new QPushButton(QStringLiteral("Utilizar os dados do próprio"), this);
    FLoadOwnData->setObjectName(QStringLiteral("btnLoadOwnData"));
    FLoadOwnData->setProperty("role", QStringLiteral("primary"));
    head->addWidget(FLoadOwnData);
    root->addLayout(head);

    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gplBackground"));
    root->addLayout(grid);
    root->addStretch(1);
    int r = 0;
    // Makes a caption that spans both columns and a bound edit under it. The edit is returned
    // unplaced, because the tax number shares its row with the country button while the others
    // take the full width.
    auto field = [&](const QString& aCaption, const char* aName, int aMax, const char* aProperty) {
        grid->addWidget(AccAccountParts::Caption(aCaption, this), r++, 0, 1, 2);
        auto* e = AccAccountParts::Edit(QString::fromLatin1(aName), aMax, this);
        // Lifts any maximum width the shared helper may have set, so that the edit can fill its
        // grid cells.
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        FBind->Bind(e, aProperty);
        return e;
    };
    grid->addWidget(field(QStringLiteral("Nome"), "edEntityName", 60, "EntityNameBi"), r++, 0, 1, 2);
    QLineEdit* tax = field(QStringLiteral("Número de identificação fiscal"), "edTaxRegistrationNr", 20, "TaxRegistrationNrBi");
    FTaxRegistrationNr = tax;
    // The row counter is not advanced here, so the country button goes into column 1 of the same
    // row.
    grid->addWidget(tax, r, 0);
    AccAccountParts::TPicker country = AccAccountParts::MakePicker(this, this, QStringLiteral("ffrmSmallSearchCountry2"),
                                                                   QStringLiteral("TCountry"), QStringLiteral("Name"), 200, false);
    ffrmSmallSearchCountry2 = country.Button;
    grid->addWidget(country.Button, r++, 1);
    // A button has no text editing to bind to, so its caption is tied to CountryNameE through a
    // custom binding.
    FBind->BindCustom(country.Button->btnObjctId, "CountryNameE", AccAccountParts::ButtonText(country.Button->btnObjctId));
    AccAccountParts::OpenOnClick(this, country, [this] { return qint64(FVMInvoiceEntityInfo->GetCountryEId()); });
    grid->addWidget(field(QStringLiteral("Morada"), "edAddressDetail", 200, "AddressDetailBi"), r++, 0, 1, 2);
    grid->addWidget(field(QStringLiteral("Localidade"), "edCity", 50, "CityBi"), r++, 0, 1, 2);
    grid->addWidget(field(QStringLiteral("Código postal"), "edPostalCode", 20, "PostalCodeBi"), r++, 0, 1, 2);
    QLineEdit* health = field(QStringLiteral("Subsistema de Saúde"), "edHealthSystem", 30, "HealthSystemBi");
    health->setPlaceholderText(QStringLiteral("Ex: ADSE 9999999999"));
    grid->addWidget(health, r++, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    connect(FLoadOwnData, &QPushButton::clicked, this, [this] { FVMInvoiceEntityInfo->LoadOwnData(); });
    connect(FVMInvoiceEntityInfo, &TViewModelInvoiceEntityInfo::DocumenDecorChanged, this, &TFrameInvoiceEntityInfo::Rebind);
    // Stays hidden until RefreshFrame finds a document with a customer whose data could be loaded.
    FLoadOwnData->hide();
}

// The bind source, the edits and the view model are child objects, destroyed only after this body.
// Detaching first keeps the binding from reaching for an object or a widget that is already gone.
TFrameInvoiceEntityInfo::~TFrameInvoiceEntityInfo() {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
}

// The binding is switched off while the object is exchanged, so it is never active across two
// objects. Without a document it stays off.
void TFrameInvoiceEntityInfo::Rebind() {
    FBind->SetActive(false);
    FBind->SetDataObject(FVMInvoiceEntityInfo->DocumenDecor());
    FBind->SetActive(FVMInvoiceEntityInfo->DocumenDecor() != nullptr);
}

void TFrameInvoiceEntityInfo::FocusTaxRegistrationNr() {
    // The number checked was written back without its blanks.
    Rebind();
    // Focus and selection come after the rebind, which may rewrite the text. With everything
    // selected, typing replaces the whole number.
    FTaxRegistrationNr->setFocus(Qt::OtherFocusReason);
    FTaxRegistrationNr->selectAll();
}

void TFrameInvoiceEntityInfo::RefreshFrame(TDocumen* aDocument) {
    FVMInvoiceEntityInfo->SetDocumen(aDocument);
    // An entity id of zero counts as no customer, just as a null document does.
    const bool own = aDocument && aDocument->EntityId();
    FLoadOwnData->setVisible(own);
    FLoadOwnData->setEnabled(own);
}

void TFrameInvoiceEntityInfo::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

void TFrameInvoiceEntityInfo::SearchObject(TSearchedObject& aObject) {
    const auto* country = dynamic_cast<const TCountry*>(aObject.Object);
    // Anything but a country is ignored, and the list then stays open.
    if (!country) return;
    FVMInvoiceEntityInfo->SetCountryE(country);
    if (ffrmSmallSearchCountry2->IsSearching()) ffrmSmallSearchCountry2->EndSearch();
}
