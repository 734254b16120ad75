#include "Frame.MBPayDetail.h"

#include "DB.Schema.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.MBPayDetail.h"

#include <QGridLayout>
#include <QVBoxLayout>

TFrameMBPayDetail::TFrameMBPayDetail(QWidget* aParent) : TfrFrame(aParent), FVM(new TViewModelMBPayDetail(this)) {
    using namespace ListsUi;
    setObjectName(QStringLiteral("TFrameMBPayDetail"));
    WatchTasks(&FVM->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 12, 16, 12);
    auto named = [this](const char* aName, bool aBold, int aSize = 0) {
        QLabel* l = Label(this, QString(), aBold, aSize);
        l->setObjectName(QString::fromLatin1(aName));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    FTitle = named("lblTitle", true, 18);
    FEntity = named("lblEntity", false, 15);
    root->addWidget(FTitle);
    root->addWidget(FEntity);
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdItems"));
    FGrid->SetGridModel(FVM->Items());
    FGrid->SetStretchField(QStringLiteral("ProductId.Description"));
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    FGrid->setEnabled(false);
    root->addWidget(FGrid, 1);
    auto* facts = new QGridLayout;
    FStatus = named("lblStatus", true);
    FInvoice = named("lblInvoice", false);
    FClub = named("lblClub", false);
    FAmount = named("lblAmount", true, 18);
    FRequest = named("lblRequest", false);
    FExpired = named("lblExpired", false);
    FError = named("lblError", false);
    TAppStyle::SetTextColor(FError, QColor(0xC7, 0x00, 0x39));
    FError->setWordWrap(true);
    facts->addWidget(Label(this, QStringLiteral("Estado"), false), 0, 0);
    facts->addWidget(FStatus, 1, 0);
    facts->addWidget(Label(this, QStringLiteral("Fatura"), false), 0, 1);
    facts->addWidget(FInvoice, 1, 1);
    facts->addWidget(Label(this, QStringLiteral("Clube"), false), 0, 2);
    facts->addWidget(FClub, 1, 2);
    facts->addWidget(Label(this, QStringLiteral("TOTAL ") + QStringLiteral("(%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()), true),
                     0, 3, Qt::AlignRight);
    facts->addWidget(FAmount, 1, 3, Qt::AlignRight);
    root->addLayout(facts);
    root->addWidget(FRequest);
    root->addWidget(FExpired);
    root->addWidget(FError);
    connect(FVM, &TViewModelMBPayDetail::MBPayChanged, this, &TFrameMBPayDetail::Show);
    Show();
}

TFrameMBPayDetail::~TFrameMBPayDetail() = default;

void TFrameMBPayDetail::RefreshFrame(qint32 aMBPayId) {
    if (aMBPayId == 0) return;
    FGrid->setEnabled(false);
    FVM->Get(aMBPayId, [this](bool aOk, const QString& aError) {
        FGrid->setEnabled(FGrid->HasDataRows());
        if (!aOk) ShowBaseErrorMessage(aError);
    });
}

void TFrameMBPayDetail::Show() {
    const TMBPay* p = FVM->MBPay();
    const bool any = p && p->Id() != 0;
    FTitle->setText(any ? TViewModelMBPayDetail::Title(*p) : QString());
    FEntity->setText(any ? TViewModelMBPayDetail::InfoEntity(*p) : QString());
    FStatus->setText(any ? TViewModelMBPayDetail::MBPayStatus(*p) : QString());
    FInvoice->setText(any ? TViewModelMBPayDetail::InvoiceNo(*p) : QString());
    FClub->setText(any && p->ClubId() ? p->ClubId()->Name() : QString());
    FAmount->setText(any ? TFormatSettings::FormatFloat(QStringLiteral("0.00"), p->Amount()) : QString());
    FRequest->setText(any ? TViewModelMBPayDetail::RequestTimestampDesc(*p) : QString());
    FExpired->setText(any ? TViewModelMBPayDetail::ExpiredDateDesc(*p) : QString());
    FError->setText(any ? p->ErrorMessage().ValueOrDefault() : QString());
}
