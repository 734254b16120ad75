#include "Frame.EntDocTaxPayNumber.h"
#include "Ui.Widgets.h"

#include "DB.Client.Country.h"
#include "DB.Schema.h"
#include "EntDocDecor.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Sys.BindSource.h"
#include "ViewModel.EntDoc.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace MembersLayout;

TFrameEntDocTaxPayNumber::TFrameEntDocTaxPayNumber(QWidget* aParent) : TfrFrame(aParent) {}

TFrameEntDocTaxPayNumber::TFrameEntDocTaxPayNumber(QWidget* aOwner, iObserver* aObserver) : TfrFrame(aOwner) {
    InitFrame(aObserver);
}

TFrameEntDocTaxPayNumber::~TFrameEntDocTaxPayNumber() = default;

void TFrameEntDocTaxPayNumber::InitFrame(iObserver* aObserver) {
    if (FVMEntDoc) return;
    PaintFrame(this);
    FVMEntDoc = new TViewModelEntDoc(this);
    FVMEntDoc->SetObserver(aObserver);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->addWidget(Label(QStringLiteral("Número de identificação fiscal"), this), 0, 0);
    QLabel* country = Label(QStringLiteral("País"), this);
    country->setProperty("required", true);
    grid->addWidget(country, 0, 1, 1, 2);
    FTaxPayerNumber = Edit(QStringLiteral("edTaxPayerNumber"), 20, this);
    grid->addWidget(FTaxPayerNumber, 1, 0);
    FCountry = new TLookupButton(QStringLiteral("frmSmallSearchCountry2"), this, this);
    grid->addWidget(FCountry, 1, 1, 1, 2);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 100);
    grid->setColumnMinimumWidth(2, 144);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowMinimumHeight(0, LabelHeight);
    grid->setRowMinimumHeight(1, EditHeight);
    FCountry->SetLoad(LookupLoad<TDBClientCountry>([](TDBClientCountry& c) { return c.GetAll(false); },
                                                   [](const TCountry& c) { return c.CountryCode() + QStringLiteral(" - ") + c.Name(); }));
    connect(FCountry->btnObjctId(), &QPushButton::clicked, this, [this] { FCountry->StartSearch(FVMEntDoc->GetCountryId()); });

    TBindSource* bind = FVMEntDoc->pbsEntDoc();
    bind->Bind(FTaxPayerNumber, "TaxPayerNumber");
    bind->BindCustom(FCountry->btnObjctId(), "CountryName",
                     {QMetaType::fromType<QString>(), [b = FCountry->btnObjctId()](const QVariant& v) { b->setText(v.toString()); }, {}});
    connect(FTaxPayerNumber, &QLineEdit::textEdited, this, [this] { Update(TStateObj::Modified); });
    FTaxPayerNumber->installEventFilter(this);
    WatchTasks(&FVMEntDoc->Tasks());
}

bool TFrameEntDocTaxPayNumber::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FTaxPayerNumber && LeftByUser(aEvent)) edTaxPayerNumberValidate();
    return TfrFrame::eventFilter(aWatched, aEvent);
}

void TFrameEntDocTaxPayNumber::RefreshFrame(TEntDoc* aEntDoc, bool aValidateData) {
    FIsLoading = !aValidateData;
    FVMEntDoc->SetEntDoc(aEntDoc);
    FIsLoading = false;
}

bool TFrameEntDocTaxPayNumber::ValidateFrame(QString& aErrorInfo) { return FVMEntDoc->ValidateRequiredColunms(aErrorInfo); }

void TFrameEntDocTaxPayNumber::Update(TStateObj aStateObj) {
    if (iObserver* o = FVMEntDoc->Observer()) o->Update(aStateObj);
}

void TFrameEntDocTaxPayNumber::SearchObject(TSearchedObject& aObject) {
    if (const auto* country = dynamic_cast<const TCountry*>(aObject.Object)) {
        FVMEntDoc->SetCountry(country);
        FCountry->EndSearch();
    }
}

void TFrameEntDocTaxPayNumber::CancelSearchObject() { FCountry->EndSearch(); }

void TFrameEntDocTaxPayNumber::edTaxPayerNumberValidate() {
    const QString number = FTaxPayerNumber->text().trimmed();
    if (FIsLoading || number.isEmpty() || !FVMEntDoc->EntDocDecor() || FVMEntDoc->EntDocDecor()->Id() != 0) return;
    QPointer<TfrFrame> host(MessageHost(this));
    FVMEntDoc->GetEntityByTaxPayerNumber(number, [host](const QString& aText) {
        if (host && !aText.trimmed().isEmpty()) host->ShowBaseInfoMessage(aText, QStringLiteral("Informação"));
    });
}

QString TFrameEntDocTaxPayNumber::Refusal() const { return FVMEntDoc->TaxPayerNumberRefusal(); }

bool TFrameEntDocTaxPayNumber::CheckTaxPayerNumber() {
    const QString refusal = Refusal();
    if (refusal.isEmpty()) return true;
    if (TfrFrame* host = MessageHost(this)) host->ShowBaseInfoMessage(refusal, QStringLiteral("Informação"));
    FocusRefusedField(FTaxPayerNumber);
    return false;
}
