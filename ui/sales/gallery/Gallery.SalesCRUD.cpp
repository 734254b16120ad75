// The sales screen in the gallery, in the states a sale goes through: no
// sales document set on this computer (the club's one proposed), a walk-in sale, a customer's sale, a
// billing group, lines, the series picker, a customer search that finds
// nobody, the payment panel (mechanisms, withholding, payment terms, billing
// data, staff, the finishing options), the notice after a save and the
// question after a failed print. Each shot plays its steps on
// the real screen against the stand-in, one step after the screen settled.

#include "DB.Client.Custom.h"
#include "DB.Client.DocSct.h"
#include "DB.Schema.h"
#include "Frame.AccMov.h"
#include "Frame.AccMovItem.h"
#include "Frame.Documen.h"
#include "Frame.HeaderEntity.h"
#include "Frame.SalesCRUD.h"
#include "Gallery.h"
#include "Print.Queue.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.ProductSearch.h"
#include "Frame.ProductSearch.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace {

struct TSalesCRUDGalleryHost : iDestroyFrame {
    void DestroyFrame(QWidget*) override {}
};

qint32 SalesCRUDGallerySeries() {
    TDBClientDocSct client;
    const auto all = client.GetAll(-1);
    if (all)
        for (TDocSct* s : *all)
            if (s->ClubId() && s->ClubId()->Id() == TSysVarSettingsVantor::GetInstance().ClubId() && s->Enabled() == 1)
                return qint32(s->Id());
    return 0;
}

// A page that holds the sales screen and plays steps on it.
class TSalesCRUDGalleryPage : public TfrFrame {
public:
    using TStep = std::function<void(TFrameSalesCRUD&)>;

    TSalesCRUDGalleryPage(bool aInert, const TFrameSalesCRUD::TOpening& aOpening, std::vector<TStep> aSteps)
        : FSteps(std::move(aSteps)) {
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetClubId(1);
        s.SetClubName(QStringLiteral("Clube Centro"));
        s.SetCompanyId(1);
        s.SetDocumenSector(aInert ? -9999997 : SalesCRUDGallerySeries());
        s.SetDocumenSetting(aInert ? -9999997 : -1);
        resize(TGallery::ShotSize);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        auto callbacks = std::make_shared<TSalesCallbacks>();
        Screen = new TFrameSalesCRUD(this, &FHost, callbacks, aOpening);
        l->addWidget(Screen);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { Advance(); });
        timer->start(50);
    }
    bool Done() const { return FNext >= FSteps.size() && Settled() && FQuiet > 3; }
    TFrameSalesCRUD* Screen;

private:
    bool Settled() const { return !Screen->IsLoadingData() && TTaskRunner::Outstanding() == 0; }
    void Advance() {
        if (!Settled()) {
            FQuiet = 0;
            return;
        }
        // A few quiet ticks: the screen's own single-shot steps run first.
        if (++FQuiet < 4 || FNext >= FSteps.size()) return;
        FQuiet = 0;
        FSteps[FNext++](*Screen);
    }
    TSalesCRUDGalleryHost FHost;
    std::vector<TStep> FSteps;
    std::size_t FNext = 0;
    int FQuiet = 0;
};

void SalesCRUDPick(TFrameSalesCRUD& s, const char* aCode) {
    s.frmProduct()->ViewModel()->PickProductByCode(QString::fromLatin1(aCode), TSysVarSettingsVantor::GetInstance().ClubId());
}

void SalesCRUDClick(QWidget* aParent, const char* aName) {
    if (auto* b = aParent->findChild<QAbstractButton*>(QString::fromLatin1(aName))) b->click();
}

// The first mechanism the panel offers: a button's, else the first of "Outro"
// (the demo keeps ordinary mechanism keys).
void SalesCRUDAddMechanism(TFrameSalesCRUD& s) {
    auto* money = s.frmAccMov()->findChild<QAbstractButton*>(QStringLiteral("btnMoney"));
    if (money && money->isEnabled()) {
        money->click();
        return;
    }
    const QList<qint64> others = s.frmAccMov()->OtherPayMechIds();
    if (!others.isEmpty()) s.frmAccMov()->AddAccMov(others.first());
}

void SalesCRUDTypeFirstLine(TFrameSalesCRUD& s, const QString& aAmount) {
    const auto lines = s.frmAccMov()->Lines();
    if (lines.isEmpty()) return;
    lines.first()->AmountBox()->setValue(aAmount.toDouble());
}

TFrameSalesCRUD::TOpening SalesCRUDFresh() { return {}; }

// A receipt printer that is switched off.
class TSalesCRUDOffPrinter : public iRawPrinter {
public:
    explicit TSalesCRUDOffPrinter(QString aName) : FName(std::move(aName)) {}
    QString Name() const override { return FName; }
    bool StartDoc(const QString&) override { return false; }
    qint64 Write(const QByteArray&) override { return -1; }
    bool EndDoc() override { return false; }
    QString ErrorString() const override { return QStringLiteral("A impressora não responde."); }

private:
    QString FName;
};

// A customer of the demo by its code, opened as from its record.
TFrameSalesCRUD::TOpening SalesCRUDForCustomer(const char* aCode) {
    TFrameSalesCRUD::TOpening o;
    TDBClientCustom client;
    if (const TCustom* c = client.GetByCustomerCode(QString::fromLatin1(aCode), false)) o.CustomerId = c->Id();
    return o;
}

void SalesCRUDShot(const char* aName, bool aInert, std::function<TFrameSalesCRUD::TOpening()> aOpening,
                   std::vector<TSalesCRUDGalleryPage::TStep> aSteps) {
    TGallery::Register(TGalleryShot{
        QString::fromLatin1(aName),
        [aInert, aOpening, aSteps](TGalleryContext& c) -> QWidget* {
            if (!c.SignIn()) return nullptr;
            return new TSalesCRUDGalleryPage(aInert, aOpening(), aSteps);
        },
        [](QWidget* w) { return static_cast<TSalesCRUDGalleryPage*>(w)->Done(); }});
}

}  // namespace

// Registered by name with the gallery at start (the area's shots).
static const bool gSalesCRUDShots = [] {
    using S = TFrameSalesCRUD&;
    auto twoProducts = [](S s) {
        SalesCRUDPick(s, "AGUA50");
        SalesCRUDPick(s, "ISOT33");
    };
    SalesCRUDShot("sales-crud-proposed-document", true, SalesCRUDFresh, {});
    SalesCRUDShot("sales-crud-walkin", false, SalesCRUDFresh, {});
    SalesCRUDShot("sales-crud-customer", false, [] { return SalesCRUDForCustomer("V00005"); }, {});
    SalesCRUDShot("sales-crud-group", false, [] { return SalesCRUDForCustomer("V00002"); }, {});
    // The series and type picker open over the sale.
    SalesCRUDShot("sales-crud-docsetting", false, SalesCRUDFresh, {[](S s) { SalesCRUDClick(s.frmDocumen(), "btnSetting"); }});
    // A customer search that finds nobody: its message whole over the sale, not cut by the header.
    SalesCRUDShot("sales-crud-nocustomer", false, SalesCRUDFresh,
                  {[](S s) {
                      TFrameHeaderEntity* h = s.frmHeaderEntity();
                      h->btnSearchEntity2Click();
                      h->edtSearchClient->setText(QStringLiteral("Nenhum cliente com este nome"));
                      emit h->edtSearchClient->returnPressed();
                  }});
    // The card field open (its prompt whole) beside the customer's name: the till keeps to the side menu's room.
    SalesCRUDShot("sales-crud-cardfield", false, SalesCRUDFresh, {[](S s) { s.frmHeaderEntity()->btnCardRead2Click(); }});
    SalesCRUDShot("sales-crud-payterm", false, [] { return SalesCRUDForCustomer("V00005"); },
                  {[](S s) { SalesCRUDPick(s, "AGUA50"); }, [](S s) { s.OpenPaymentOn(int(TViewModelAccMov::TPanelTab::PayTerm)); },
                   [](S s) {
                       if (auto* later = s.frmAccMov()->findChild<QRadioButton*>(QStringLiteral("rdbPayTermDate"))) later->click();
                   }});
    SalesCRUDShot("sales-crud-lines", false, SalesCRUDFresh, {twoProducts, [](S s) { SalesCRUDPick(s, "TSHIRT"); }});
    SalesCRUDShot("sales-crud-payment", false, SalesCRUDFresh,
                  {twoProducts, [](S s) { s.btnSaveClick(); }, [](S s) { SalesCRUDAddMechanism(s); },
                   [](S s) { SalesCRUDTypeFirstLine(s, QStringLiteral("10")); }});
    SalesCRUDShot("sales-crud-withholding", false, SalesCRUDFresh,
                  {twoProducts, [](S s) { s.btnSaveClick(); }, [](S s) { SalesCRUDClick(s.frmAccMov(), "btnMainTaxHold"); },
                   [](S s) { SalesCRUDClick(s.frmAccMov(), "btnTaxHold"); }});
    SalesCRUDShot("sales-crud-billing", false, SalesCRUDFresh,
                  {twoProducts, [](S s) { s.OpenPaymentOn(int(TViewModelAccMov::TPanelTab::Client)); }});
    SalesCRUDShot("sales-crud-staff", false, SalesCRUDFresh,
                  {twoProducts, [](S s) { s.OpenPaymentOn(int(TViewModelAccMov::TPanelTab::OtherInfo)); }});
    SalesCRUDShot("sales-crud-finish", false, SalesCRUDFresh,
                  {twoProducts, [](S s) { s.btnSaveClick(); }, [](S s) { SalesCRUDAddMechanism(s); },
                   [](S s) { SalesCRUDTypeFirstLine(s, QStringLiteral("20")); },
                   [](S s) { SalesCRUDClick(s.frmAccMov(), "btnEndAction"); }});
    SalesCRUDShot("sales-crud-saved", false, SalesCRUDFresh,
                  {twoProducts, [](S s) { s.btnSaveClick(); }, [](S s) { SalesCRUDAddMechanism(s); },
                   [](S s) { SalesCRUDTypeFirstLine(s, QStringLiteral("20")); },
                   [](S s) { SalesCRUDClick(s.frmAccMov(), "btnEndAction"); },
                   [](S s) { SalesCRUDClick(s.frmAccMov(), "btnEndWithoutPrint"); }});
    SalesCRUDShot("sales-crud-printerror", false, SalesCRUDFresh,
                  {twoProducts,
                   [](S s) {
                       // A receipt printer that refuses every job.
                       TSysVarSettingsVantor::GetInstance().SetActivePOSPrinter(true);
                       TReceiptPrintQueue::Instance().SetOpener(
                           [](const QString& aName) -> std::unique_ptr<iRawPrinter> { return std::make_unique<TSalesCRUDOffPrinter>(aName); });
                       s.btnSaveClick();
                   },
                   [](S s) { SalesCRUDAddMechanism(s); }, [](S s) { SalesCRUDTypeFirstLine(s, QStringLiteral("20")); },
                   [](S s) { SalesCRUDClick(s.frmAccMov(), "btnEndAction"); },
                   [](S s) { SalesCRUDClick(s.frmAccMov(), "btnPrint"); }});
    return true;
}();
