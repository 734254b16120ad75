// The discount editors, built by the screen factory as the main window
// builds them: the two kinds' fields, a new discount's defaults, the
// percentage kept with two decimals, the refusal of one out of bounds, the
// active flag and the broadcasts after a save.

#include "PlansTestSupport.h"
#include "../ScreenSpies.h"

#include "DB.Client.Discoun.h"
#include "Frame.DiscounCRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.SingleDiscounCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.DiscounCRUD.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

using PlansTest::WaitForTasks;
using PlansTest::WaitUntil;

using TDiscounListSpy = ScreenTest::TListSpy;

using TDiscounDestroy = ScreenTest::TCloser;

TEST(DiscounRules, PercentKeptWithTwoDecimalsTiesToEven) {
    struct TCase {
        double In, Out;
    };
    for (const TCase& c : {TCase{12.125, 12.12}, TCase{12.375, 12.38}, TCase{12.5, 12.5}, TCase{0.125, 0.12}, TCase{99.875, 99.88}})
        EXPECT_DOUBLE_EQ(TViewModelDiscounCRUD::RoundPercent(c.In), c.Out) << c.In;
}

TEST(DiscounRules, NewDiscountsStartActiveOfTheirKind) {
    TViewModelDiscounCRUD vm;
    vm.NewDiscoun();
    ASSERT_TRUE(vm.Discoun());
    EXPECT_EQ(vm.Discoun()->Id(), 0);
    EXPECT_EQ(vm.Discoun()->Enabled(), 1);
    EXPECT_EQ(vm.Discoun()->SingleDiscount(), 0);
    vm.NewSingleDiscoun();
    EXPECT_EQ(vm.Discoun()->Enabled(), 1);
    EXPECT_EQ(vm.Discoun()->SingleDiscount(), 1);
}

class DiscounEditors : public PlansTest::TPlansStandIn {
protected:
    void TearDown() override {
        FFrames.clear();
        FSpy.reset();
        PlansTest::TPlansStandIn::TearDown();
    }
    TFrameDiscounCRUD* Open(const char* aScreen, TDBObject* aRecord) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
        EXPECT_TRUE(entry) << aScreen;
        if (!entry) return nullptr;
        TScreenHost host;
        host.DestroyFrame = &FDestroy;
        TScreenArgs args;
        args.SetRecord(aRecord);
        auto* f = dynamic_cast<TFrameDiscounCRUD*>(entry->Make(host, args));
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        FFrames.emplace_back(f);
        f->resize(1024, 700);
        f->show();
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    void Listen() {
        FSpy = std::make_unique<TDiscounListSpy>();
        FSpy->show();
    }
    static qint64 DiscountNamed(const char* aName) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Discoun\" WHERE \"Description\" = ?"), {QString::fromUtf8(aName)}).toLongLong();
    }
    std::vector<std::unique_ptr<TFrameDiscounCRUD>> FFrames;
    std::unique_ptr<TDiscounListSpy> FSpy;
    TDiscounDestroy FDestroy;
};

TEST_F(DiscounEditors, EachKindShowsItsOwnFields) {
    TDiscoun recurring;
    TDiscoun single;
    single.SetSingleDiscount(1);
    TFrameDiscounCRUD* r = Open("TFrameDiscounCRUD", &recurring);
    TFrameDiscounCRUD* s = Open("TFrameSingleDiscounCRUD", &single);
    ASSERT_TRUE(r && s);
    EXPECT_EQ(r->ClassName(), QStringLiteral("TDiscoun"));
    EXPECT_EQ(s->ClassName(), QStringLiteral("TSingleDiscoun"));
    EXPECT_TRUE(dynamic_cast<TFrameSingleDiscounCRUD*>(s));
    EXPECT_FALSE(r->edPromotionalCode->isVisible());
    EXPECT_FALSE(r->edPromotionalCode->isEnabled());
    EXPECT_TRUE(r->nmbMinActiveMembers->isVisible());
    EXPECT_TRUE(s->edPromotionalCode->isVisible());
    EXPECT_FALSE(s->nmbMinActiveMembers->isVisible());
    for (TFrameDiscounCRUD* f : {r, s}) {
        EXPECT_TRUE(f->chkEnabled->isChecked());
        EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
        EXPECT_TRUE(f->HasUserChanges());
        EXPECT_EQ(f->edDescription->maxLength(), 20);
        EXPECT_DOUBLE_EQ(f->nmbDiscountPerc->maximum(), 100.0);
    }
    EXPECT_EQ(s->edPromotionalCode->maxLength(), 10);
}

TEST_F(DiscounEditors, NewRecurringDiscountSavedRoundedAndAnnouncedAsAdded) {
    Listen();
    TDiscoun fresh;
    TFrameDiscounCRUD* f = Open("TFrameDiscounCRUD", &fresh);
    ASSERT_TRUE(f);
    QTest::keyClicks(f->edDescription, QStringLiteral("Grupo Corrida"));
    f->nmbDiscountPerc->setValue(12.125);
    emit f->nmbDiscountPerc->valueChanged(12.125);
    f->nmbMinActiveMembers->setValue(4);
    emit f->nmbMinActiveMembers->valueChanged(4);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    const qint64 id = f->DiscounId();
    ASSERT_GT(id, 0);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"DiscountPerc\" FROM \"Discoun\" WHERE \"Id\" = ?"), {id}).toDouble(), 12.12);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"MinActiveMembers\" FROM \"Discoun\" WHERE \"Id\" = ?"), {id}).toInt(), 4);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"SingleDiscount\" FROM \"Discoun\" WHERE \"Id\" = ?"), {id}).toInt(), 0);
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
    EXPECT_FALSE(f->HasUserChanges());
    ASSERT_EQ(FSpy->Notices.size(), 1);
    EXPECT_EQ(FSpy->Notices[0].Id, int(id));
    EXPECT_EQ(FSpy->Notices[0].Table, QStringLiteral("TDiscoun"));
    EXPECT_EQ(FSpy->Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_EQ(FSpy->Notices[0].Type, TSearchType::Product);
}

TEST_F(DiscounEditors, StoredSingleDiscountLoadsUnchangedAndSavesAnUpdate) {
    Listen();
    TDiscoun record;
    record.SetId(DiscountNamed("Anual"));
    record.SetSingleDiscount(1);
    TFrameDiscounCRUD* f = Open("TFrameSingleDiscounCRUD", &record);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edDescription->text(), QStringLiteral("Anual"));
    EXPECT_EQ(f->edPromotionalCode->text(), QStringLiteral("PROMO"));
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
    // "Ativo" unticked stores 0.
    f->chkEnabled->click();
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Enabled\" FROM \"Discoun\" WHERE \"Id\" = ?"), {record.Id()}).toInt(), 0);
    ASSERT_EQ(FSpy->Notices.size(), 1);
    EXPECT_EQ(FSpy->Notices[0].Table, QStringLiteral("TSingleDiscoun"));
    EXPECT_EQ(FSpy->Notices[0].Update, TSearchUpdateType::Update);
    f->chkEnabled->click();
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Enabled\" FROM \"Discoun\" WHERE \"Id\" = ?"), {record.Id()}).toInt(), 1);
}

TEST_F(DiscounEditors, RefusalsShowTheServersWordInEachEditorsPopup) {
    TDiscoun fresh;
    TDiscoun freshSingle;
    freshSingle.SetSingleDiscount(1);
    TFrameDiscounCRUD* r = Open("TFrameDiscounCRUD", &fresh);
    TFrameDiscounCRUD* s = Open("TFrameSingleDiscounCRUD", &freshSingle);
    ASSERT_TRUE(r && s);
    // No description: the server says why; nothing is lost.
    r->nmbDiscountPerc->setValue(5);
    emit r->nmbDiscountPerc->valueChanged(5);
    r->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(r->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(r->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Indique a designação do desconto."));
    EXPECT_EQ(r->DiscounId(), 0);
    EXPECT_DOUBLE_EQ(r->nmbDiscountPerc->value(), 5);
    EXPECT_TRUE(r->HasUserChanges());
    // A promotional code already taken.
    QTest::keyClicks(s->edDescription, QStringLiteral("Repetido"));
    QTest::keyClicks(s->edPromotionalCode, QStringLiteral("PROMO"));
    s->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(s->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_FALSE(s->Dialog(TfrFrame::TBasePopup::Error)->MessageInfo().isEmpty());
    EXPECT_EQ(s->DiscounId(), 0);
}

TEST_F(DiscounEditors, CancellingClosesThroughTheOpener) {
    TDiscoun fresh;
    TFrameDiscounCRUD* f = Open("TFrameDiscounCRUD", &fresh);
    ASSERT_TRUE(f);
    f->CancelNewOption();
    EXPECT_EQ(FDestroy.Count, 1);
}

}  // namespace
