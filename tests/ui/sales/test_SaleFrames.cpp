// The sale's frames offscreen, clicked as a user clicks: a line (texts,
// edit through the host all or nothing, removal), the document header
// (its refusal once started, the picker's popup, the ids it hands over) and
// the product picker (strips, buttons, searches; adds in click order).

#include "../framework/FrameworkTestUtil.h"
#include "DB.Schema.h"
#include "DataClientStandIn.h"
#include "Document.Base.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.Documen.h"
#include "Frame.DocumenItem.h"
#include "Frame.MyDialog.h"
#include "Frame.ProductSearch.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"
#include "ViewModel.ProductSearch.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::WaitUntil;

QString SaleFramesInfo(const TfrFrame& aFrame) {
    return aFrame.IsPopupOpen(TfrFrame::TBasePopup::Info) ? aFrame.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
}

template <typename T>
T* SaleFramesChild(QWidget* aFrame, const char* aName) {
    T* w = aFrame->findChild<T*>(QString::fromLatin1(aName));
    EXPECT_NE(w, nullptr) << aName;
    return w;
}

// The screen's side of a line: records, and refuses when told to.
struct TLineHost : iRemoveSelectedItem, iEditSelectedItem {
    QList<TDBObject*> Removed;
    QList<double> EditedQuantities;
    QString Refuse;
    void RemoveSelectedItem(TDBObject* aObject) override { Removed << aObject; }
    void EditSelectedItem(TDBObject* aObject) override {
        auto* values = static_cast<TInvItem*>(aObject);
        if (!Refuse.isEmpty()) throw EDocumentError(Refuse);
        EditedQuantities << values->Quantity();
    }
};

class SaleLineFrame : public ::testing::Test {
protected:
    SaleLineFrame() {
        Line = A.Make<TInvItem>();
        Line->SetDescription(QStringLiteral("Bebida isotónica"));
        Line->SetQuantity(2);
        Line->SetUnitPrice(12.5);
        Line->SetNetTotal(25);
        Line->SetProductId(A.Make<TOthProd>());
        Frame.resize(429, 116);
        Frame.show();
        Frame.RefreshFrame(Line, 0);
    }
    TObjectArena A;
    TInvItem* Line;
    TLineHost Host;
    TFrameDocumenItem Frame{nullptr, &Host, &Host, nullptr};
};

TEST_F(SaleLineFrame, ShowsTheLine) {
    EXPECT_EQ(SaleFramesChild<QLabel>(&Frame, "lblDescription")->text(), QStringLiteral("Bebida isotónica"));
    EXPECT_EQ(SaleFramesChild<QLabel>(&Frame, "lblQuantityUnitPrice")->text(), QStringLiteral("12,50 x 2,00"));
    EXPECT_EQ(SaleFramesChild<QLabel>(&Frame, "lblAmountTotal")->text(), QStringLiteral("25,00"));
    EXPECT_TRUE(SaleFramesChild<QToolButton>(&Frame, "btnEdit")->isEnabled());
    Line->SetPenProdId(A.Make<TPenProd>());
    Frame.RefreshFrame(Line, 0);
    EXPECT_FALSE(SaleFramesChild<QToolButton>(&Frame, "btnEdit")->isEnabled());
}

TEST_F(SaleLineFrame, AnEditGoesThroughTheHostAllOrNothing) {
    SaleFramesChild<QToolButton>(&Frame, "btnEdit")->click();
    ASSERT_TRUE(Frame.IsEditing());
    auto* quantity = SaleFramesChild<QDoubleSpinBox>(&Frame, "nmbEditQuantity");
    EXPECT_DOUBLE_EQ(quantity->value(), 2);
    quantity->setValue(3);
    Host.Refuse = QStringLiteral("O valor é superior ao pendente");
    SaleFramesChild<QToolButton>(&Frame, "btnConfirm")->click();
    EXPECT_EQ(SaleFramesInfo(Frame), QStringLiteral("O valor é superior ao pendente"));
    EXPECT_TRUE(Frame.IsEditing()) << "the editor stays open";
    EXPECT_DOUBLE_EQ(Line->Quantity(), 2) << "the line keeps its values";
    Host.Refuse.clear();
    SaleFramesChild<QToolButton>(&Frame, "btnConfirm")->click();
    EXPECT_EQ(Host.EditedQuantities, QList<double>{3});
    EXPECT_FALSE(Frame.IsEditing());
}

TEST_F(SaleLineFrame, CancelKeepsTheProductsDetailAndRemoveHandsTheLineOver) {
    Line->SetDescription2(QStringLiteral("Escrito"));
    static_cast<TOthProd*>(Line->ProductId())->SetDescription2(QStringLiteral("Do produto"));
    SaleFramesChild<QToolButton>(&Frame, "btnEdit")->click();
    SaleFramesChild<QToolButton>(&Frame, "btnCancel")->click();
    EXPECT_FALSE(Frame.IsEditing());
    EXPECT_EQ(Line->Description2(), TNullable<QString>(QStringLiteral("Do produto")));
    SaleFramesChild<QToolButton>(&Frame, "btnRemove")->click();
    EXPECT_EQ(Host.Removed, QList<TDBObject*>{Line});
    EXPECT_FALSE(Frame.isVisible());
}

// ---------------------------------------------------------------- header and picker (stand-in)

struct THeaderOwner : iSetDocumentSetting, iDocumentPrint {
    QList<QPair<qint32, qint32>> Calls;
    void SetDocumentSetting(qint32 aDocSctorId, qint32 aDocSettingId) override { Calls << qMakePair(aDocSctorId, aDocSettingId); }
};

struct TAddRecorder : iAddObject {
    QStringList Codes;
    void AddObject(TDBObject* aValue) override {
        if (auto* p = dynamic_cast<TProduct*>(aValue)) Codes << p->ProductCode();
    }
};

class SaleFramesStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        TViewModelChooseDocSettAndDocSct::ClearCache();
    }
    void TearDown() override {
        TViewModelChooseDocSettAndDocSct::ClearCache();
        TStandInFixture::TearDown();
    }
    static qint64 Key(const QString& aSql) {
        qint64 key = 0;
        RunOnServer([&](TVantorService& s) {
            QSqlQuery& q = s.Store().Run(aSql);
            if (q.next()) key = q.value(0).toLongLong();
            q.finish();
        });
        return key;
    }
};

TEST_F(SaleFramesStandIn, TheHeaderChangesTypeAndSeriesOnlyBeforeTheSaleStarts) {
    auto& s = TSysVarSettingsVantor::GetInstance();
    const qint64 series = Key(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"ClubId\" = %1").arg(s.ClubId()));
    s.SetDocumenSector(int(series));
    s.SetDocumenSetting(-1);
    THeaderOwner owner;
    QWidget window;
    window.resize(900, 700);
    auto* header = new TFrameDocumen(&window, nullptr, nullptr, &owner, &owner);
    header->setGeometry(0, 0, 660, 92);
    window.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
    EXPECT_EQ(header->Picker()->GetDocSctId(), int(series)) << "this computer's sales series";
    EXPECT_EQ(header->Picker()->GetDocSettId(), -1);
    EXPECT_EQ(SaleFramesChild<QLabel>(header, "lblDescription")->text(), QStringLiteral("..."));

    // Before any document: the popup opens; confirm hands series, then type.
    SaleFramesChild<QToolButton>(header, "btnSetting")->click();
    EXPECT_TRUE(header->IsPickerOpen());
    header->Picker()->btnSelect()->click();
    EXPECT_EQ(owner.Calls, (QList<QPair<qint32, qint32>>{{qint32(series), -1}}));
    EXPECT_FALSE(header->IsPickerOpen());

    // A sale with a customer (or a line) cannot change.
    TObjectArena a;
    auto* sale = a.Make<TInvoice>();
    auto* type = a.Make<TInvSeCu>();
    type->SetName(QStringLiteral("Fatura-recibo"));
    auto* sct = a.Make<TDocSct>();
    sct->SetDescription(QStringLiteral("Série Centro"));
    sale->SetDocSettId(type);
    sale->SetDocSctId(sct);
    sale->SetEntityId(a.Make<TMember>());
    header->RefreshFrame(sale);
    EXPECT_EQ(SaleFramesChild<QLabel>(header, "lblDescription")->text(), QStringLiteral("Fatura-recibo / Série Centro"));
    SaleFramesChild<QToolButton>(header, "btnSetting")->click();
    EXPECT_FALSE(header->IsPickerOpen());
    EXPECT_EQ(SaleFramesInfo(*header), QStringLiteral("Documento iniciado. Não pode alterar a Série ou o Tipo de Documento"));
    EXPECT_EQ(owner.Calls.size(), 1);
}

TEST_F(SaleFramesStandIn, ThePickerShowsTheCatalogueAndAddsInClickOrder) {
    TAddRecorder receiver;
    TFrameProductSearch picker;
    picker.resize(600, 600);
    picker.show();
    picker.SetProductLaunch(&receiver);
    picker.RefreshFrame();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
    ASSERT_TRUE(picker.IsLoaded());
    ASSERT_EQ(picker.ProdGTButtons().size(), 2);
    EXPECT_EQ(picker.ProdGTButtons()[0]->text(), QStringLiteral("Bar"));
    auto opacity = [](QToolButton* b) { return static_cast<QGraphicsOpacityEffect*>(b->graphicsEffect())->opacity(); };
    EXPECT_DOUBLE_EQ(opacity(picker.ProdGTButtons()[0]), 1.0);
    EXPECT_DOUBLE_EQ(opacity(picker.ProdGTButtons()[1]), 0.4);

    // Another type: its groups, the first one's products.
    picker.ProdGTButtons()[1]->click();
    QCoreApplication::processEvents();
    QStringList groups;
    for (QToolButton* b : picker.ProdGrpButtons()) groups << b->text();
    EXPECT_EQ(groups, (QStringList{"Acessórios", "Vestuário"}));
    auto productTexts = [&] {
        QStringList t;
        for (QToolButton* b : picker.ProductButtons()) t << b->text();
        return t;
    };
    EXPECT_EQ(productTexts(), QStringList{QStringLiteral("Toalha de treino")}) << "the padlock is the other club's";
    picker.ProdGrpButtons()[1]->click();
    EXPECT_DOUBLE_EQ(opacity(picker.ProdGrpButtons()[1]), 1.0);
    EXPECT_DOUBLE_EQ(opacity(picker.ProdGrpButtons()[0]), 0.4);
    ASSERT_EQ(productTexts(), QStringList{QStringLiteral("T-shirt Vantor")});

    // A button adds its product and the two sold with it; the code overlay then.
    QToolButton* kit = picker.ProductButtons()[0];
    kit->click();
    SaleFramesChild<QToolButton>(&picker, "btnBarcode")->click();
    EXPECT_TRUE(picker.IsCodeSearchOpen());
    auto* code = SaleFramesChild<QLineEdit>(&picker, "edCode");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(picker.IsCodeSearchOpen()) << "Enter in an empty field does nothing";
    QTest::keyClicks(code, QStringLiteral(" ISOT33 "));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_FALSE(picker.IsCodeSearchOpen());
    ASSERT_TRUE(WaitUntil([&] { return picker.ViewModel()->PendingPicks() == 0; }, 20000));
    EXPECT_EQ(receiver.Codes, (QStringList{"TSHIRT", "TOALHA", "AGUA50", "ISOT33"}));

    // The description overlay narrows its list as one types.
    SaleFramesChild<QToolButton>(&picker, "btnAdvancedSearch")->click();
    EXPECT_TRUE(picker.IsDescriptionSearchOpen());
    auto* list = SaleFramesChild<QListWidget>(&picker, "lbObjectSearch");
    auto visible = [&] {
        int n = 0;
        for (int i = 0; i < list->count(); ++i) n += list->item(i)->isHidden() ? 0 : 1;
        return n;
    };
    const int all = visible();
    EXPECT_GT(all, 3);
    QTest::keyClicks(SaleFramesChild<QLineEdit>(&picker, "edDescription"), QStringLiteral("agua"));
    EXPECT_EQ(visible(), 1);
    SaleFramesChild<QLineEdit>(&picker, "edDescription")->clear();
    EXPECT_EQ(visible(), all);
    picker.CloseAllSearchPopup();
    EXPECT_FALSE(picker.IsDescriptionSearchOpen());
}

TEST_F(SaleFramesStandIn, ACodeThatFindsNothingIsSaid) {
    TAddRecorder receiver;
    TFrameProductSearch picker;
    picker.resize(600, 600);
    picker.show();
    picker.SetProductLaunch(&receiver);
    SaleFramesChild<QToolButton>(&picker, "btnBarcode")->click();
    auto* code = SaleFramesChild<QLineEdit>(&picker, "edCode");
    QTest::keyClicks(code, QStringLiteral("NAOEXISTE"));
    QTest::keyClick(code, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return picker.ViewModel()->PendingPicks() == 0; }, 20000));
    EXPECT_TRUE(receiver.Codes.isEmpty());
    EXPECT_EQ(SaleFramesInfo(picker), TViewModelProductSearch::NoCodeText);
}

TEST(SaleProductPicker, AClubThatSellsNothingSaysSo) {
    TFrameProductSearch picker;
    picker.resize(600, 400);
    picker.show();
    auto* empty = SaleFramesChild<QLabel>(&picker, "lblEmpty");
    EXPECT_FALSE(empty->isVisible()) << "not before a load";
    TDBList<TOthProd> none;
    picker.ViewModel()->SetCatalogue(nullptr, &none);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_TRUE(picker.ProductButtons().isEmpty());
    EXPECT_TRUE(picker.ProdGTButtons().isEmpty());
}

}  // namespace
