// The rules of the document series and type editors without a server: the
// wrappers' texts and writes, the SAF-T type lookup per class, the required
// fields and the signed-type check, the editors' differences, the list of a
// series' types.

#include "DB.Schema.h"
#include "DocSctDecor.h"
#include "DocSettDecor.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DocSct.h"
#include "ViewModel.DocSett.CRUD.h"
#include "ViewModel.DocSett.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Counts what the editor hears.
class TDocTypesObserverSpy : public iObserver {
public:
    // States pile up in the order they arrive, so a test can compare the whole list and catch a
    // missing or doubled notification. Nothing empties the list by itself; a test that wants to
    // count from a later point clears it first.
    QList<TStateObj> States;
    void Update(TStateObj aStateObj) override { States << aStateObj; }
};

const QString kRequiredHead = QStringLiteral("Campos de preenchimento obrigatório: \r\n");

}  // namespace

// The text depends on class and value together, because the same number can be valid in one class
// and unknown in another: 14 reads "GD - Guia ou nota de devolução" under class 2 and nothing
// under class 1. An unknown pair gives an empty text, not an error.
TEST(DocTypesRules, SalesTypeTextByClassAndValue) {
    struct Case {
        int TypeSource;
        // Tells a null field from a stored number. With nullopt the setter is not called, so the
        // row tests the state a new record starts in; -9999997 is a real stored value and needs
        // its own row.
        std::optional<int> SalesType;
        const char16_t* Text;
    };
    const Case cases[] = {
        {1, 0, u"FT - Fatura"},
        {1, 4, u"NC - Nota de crédito"},
        {2, 14, u"GD - Guia ou nota de devolução"},
        {3, 21, u"OR - Orçamentos"},
        {3, 28, u"RA - Resseguro aceite"},
        {0, 0, u""},                  // class 0 has no SAF-T type
        {1, 14, u""},                 // a value of another class
        {2, 9, u""},
        {1, -9999997, u""},           // nothing chosen
        {1, std::nullopt, u""},       // null
        {4, 0, u""},                  // no such class
    };
    for (const Case& c : cases) {
        TInvSeCu t;
        t.SetTypeSourceId(c.TypeSource);
        if (c.SalesType) t.SetSalesTypeId(TNullable<qint32>(*c.SalesType));
        TInvSettDecor d(&t, nullptr);
        // The -1 merely labels a null row in the failure message; it is not written to the record.
        EXPECT_EQ(d.SalesTypeDesc(), QString::fromUtf16(c.Text)) << c.TypeSource << " " << c.SalesType.value_or(-1);
    }
}

TEST(DocTypesRules, SalesTypeNullReadsAsNothingChosenAndIsWrittenAsGiven) {
    TInvSeCu t;
    TDocTypesObserverSpy spy;
    TInvSettDecor d(&t, &spy);
    // Reading a null field yields the "nothing chosen" number and leaves the record alone. The
    // write below is what first puts a value there.
    EXPECT_EQ(d.SalesTypeId(), -9999997);
    d.SetSalesTypeId(-9999997);
    // Stored as a value: the save turns it into null.
    ASSERT_TRUE(t.SalesTypeId().HasValue());
    EXPECT_EQ(t.SalesTypeId().Value(), -9999997);
    EXPECT_EQ(d.SalesTypeDesc(), QString());
    // Exactly one notification: the write reports Modified once, and the reads before and after it
    // report nothing.
    EXPECT_EQ(spy.States, QList<TStateObj>{TStateObj::Modified});

    struct Case {
        int TypeSource;
        std::optional<int> SalesType;
        bool Null;
    };
    // Two things lead to null: class 0, which drops even a stored value such as 3, and the
    // "nothing chosen" number within a real class. Values 2 and 10 under classes 1 and 2 must come
    // through unchanged.
    const Case cases[] = {{0, 3, true}, {0, std::nullopt, true}, {1, -9999997, true}, {1, 2, false}, {2, 10, false}};
    for (const Case& c : cases) {
        TInvSeCu r;
        r.SetTypeSourceId(c.TypeSource);
        if (c.SalesType) r.SetSalesTypeId(TNullable<qint32>(*c.SalesType));
        // Works on the record in place and needs no editor instance, so the rule can be tested on
        // a bare record.
        TViewModelDocRecordCRUD::NormaliseSalesType(&r);
        EXPECT_EQ(r.SalesTypeId().IsNull(), c.Null) << c.TypeSource;
        if (!c.Null) {
            EXPECT_EQ(r.SalesTypeId().Value(), *c.SalesType);
        }
    }
}

TEST(DocTypesRules, OtherWrapperTexts) {
    // The linked payment type: none reads empty; a write links a new one.
    TInvSeCu t;
    TInvSettDecor inv(&t, nullptr);
    EXPECT_EQ(inv.PaySettDesc(), QString());
    EXPECT_EQ(inv.PaySettId(), 0);
    inv.SetPaySettDesc(QStringLiteral("Recibo"));
    ASSERT_NE(t.PaySettId(), nullptr);
    EXPECT_EQ(inv.PaySettDesc(), QStringLiteral("Recibo"));
    // Clearing removes the link itself, not just the name behind it, so the record goes back to a
    // null pointer.
    inv.ClearPaySett();
    EXPECT_EQ(t.PaySettId(), nullptr);

    // Each record is declared before the wrapper that gets its address. Locals are destroyed in
    // reverse order, so the record outlives its wrapper; keep the pairs in this order.
    TInvSeSu su;
    TInvSeSuDecor supplier(&su, nullptr);
    TPaySeCu pay;
    TPaySettDecor payment(&pay, nullptr);
    TDocSct s;
    TDocSctDecor series(&s, nullptr);
    TDocSett type;
    TDocSettDecor common(&type, nullptr);
    struct Case {
        int Value;
        const char16_t* UnitPrice;
        const char16_t* PaymentType;
        const char16_t* AccountMovement;
        const char16_t* SourceBilling;
        const char16_t* CurrentAccount;
    };
    // One number is run through five lookups that read it differently. Note the two movement
    // columns: -1 is "Débito" for a payment type but "Crédito" for the current account, and 1 is
    // the other way round. Numbers outside a lookup's range give an empty text.
    const Case cases[] = {
        {-1, u"", u"", u"Débito", u"", u"Crédito"},
        {0, u"Último custo", u"RG - Outros recibos", u"Não movimenta", u"Documento produzido na aplicação", u"Não movimenta"},
        {1, u"Custo médio", u"RC - Recibo em regime de IVA de Caixa", u"Crédito",
         u"Documento integrado e produzido noutra aplicação", u"Débito"},
        {2, u"", u"", u"", u"Documento proveniente de emissão manual", u""},
        {3, u"", u"", u"", u"Documento proveniente de recuperação", u""},
        {4, u"", u"", u"", u"", u""},
    };
    // The same wrappers serve all rows, so each pass overwrites the last one. Row 4 thus also
    // shows that no text from row 3 is left behind.
    for (const Case& c : cases) {
        supplier.SetUnitPriceId(c.Value);
        payment.SetPaymentTypeId(c.Value);
        payment.SetAccountMovementId(c.Value);
        series.SetSourceBillingId(c.Value);
        common.SetCurrentAccountId(c.Value);
        EXPECT_EQ(supplier.UnitPriceDesc(), QString::fromUtf16(c.UnitPrice)) << c.Value;
        EXPECT_EQ(payment.PaymentTypeDesc(), QString::fromUtf16(c.PaymentType)) << c.Value;
        EXPECT_EQ(payment.AccountMovementDesc(), QString::fromUtf16(c.AccountMovement)) << c.Value;
        EXPECT_EQ(series.SourceBillingDesc(), QString::fromUtf16(c.SourceBilling)) << c.Value;
        EXPECT_EQ(common.CurrentAccountDesc(), QString::fromUtf16(c.CurrentAccount)) << c.Value;
    }
    // The activity code: empty is null, a value is kept.
    series.SetEACCode(QString());
    EXPECT_TRUE(s.EACCode().IsNull());
    series.SetEACCode(QStringLiteral("93130"));
    EXPECT_EQ(series.EACCode(), QStringLiteral("93130"));
    // A club or warehouse written without a link gets one.
    series.SetClubName(QStringLiteral("Lisboa"));
    ASSERT_NE(s.ClubId(), nullptr);
    // The link made by writing a name has key 0: the name alone does not look up an existing club.
    EXPECT_EQ(series.ClubId(), 0);
    // The reverse case: writing just the key creates the link, and its description stays empty.
    series.SetWHouseId(7);
    EXPECT_EQ(series.WHouseDesc(), QString());
    EXPECT_EQ(series.WHouseId(), 7);
}

TEST(DocTypesRules, EntryStatusFollowsItsFlag) {
    TDocScSt e;
    TDocScStDecor d(&e, nullptr);
    EXPECT_EQ(d.DocSettTypeCodeName(), QString());
    EXPECT_EQ(d.DocSettId(), 0);
    // The flag is a number, not a boolean. Any non-zero value tried here counts as active, so 2
    // reads "Ativo" like 1, and the order 1, 0, 2 also switches off and on again.
    for (int enabled : {1, 0, 2}) {
        d.SetEnabled(enabled);
        EXPECT_EQ(d.IsEnabled(), enabled != 0);
        EXPECT_EQ(d.Status(), enabled != 0 ? QStringLiteral("Ativo") : QStringLiteral("Inativo")) << enabled;
    }
    d.SetDocSettName(QStringLiteral("Fatura"));
    d.SetDocSettTypeCode(QStringLiteral("FT"));
    // Code first, then one space, then name, whatever the order in which they were set.
    EXPECT_EQ(d.DocSettTypeCodeName(), QStringLiteral("FT Fatura"));
}

TEST(DocTypesRules, SalesTypeLookupFollowsTheClass) {
    struct Case {
        int TypeSource;
        bool Enabled;
        const char* List;
    };
    const Case cases[] = {{0, false, ""},
                          {1, true, "TSalesTypeSales"},
                          {2, true, "TSalesTypeMovementsOfGoods"},
                          {3, true, "TSalesTypeWorkingDocuments"}};
    TViewModelInvSett vm(nullptr);
    EXPECT_FALSE(vm.SalesTypeEnabled()) << "nothing bound";
    for (const Case& c : cases) {
        // This record lives for one pass while the view model lives on, so the new record must be
        // bound before anything is read.
        TInvSeCu t;
        t.SetTypeSourceId(c.TypeSource);
        vm.SetInvSett(&t);
        EXPECT_EQ(vm.SalesTypeEnabled(), c.Enabled) << c.TypeSource;
        EXPECT_EQ(vm.SalesTypeListName(), QString::fromLatin1(c.List)) << c.TypeSource;
    }
    // A picked class resets the SAF-T type.
    TInvSeCu t;
    t.SetTypeSourceId(1);
    t.SetSalesTypeId(TNullable<qint32>(0));
    vm.SetInvSett(&t);
    // The old value 0 belongs to class 1 and has no meaning in class 2. Keeping it would leave a
    // number without a text, so the choice goes back to -9999997 until a value of the new class,
    // here 14, is picked.
    vm.SetTypeSource(TEnumForBinding(2, QStringLiteral("Transporte"), QString(), QStringLiteral("TTypeSource")));
    EXPECT_EQ(vm.InvSettDecor()->SalesTypeId(), -9999997);
    EXPECT_EQ(vm.InvSettDecor()->SalesTypeDesc(), QString());
    vm.SetSalesType(TEnumForBinding(14, QString(), QString(), QStringLiteral("TSalesTypeMovementsOfGoods")));
    EXPECT_EQ(vm.InvSettDecor()->SalesTypeDesc(), QStringLiteral("GD - Guia ou nota de devolução"));
    // The payment types a sales and a purchase type offer.
    EXPECT_EQ(vm.PaySettClassName(), QStringLiteral("TPaySeCu"));
    TInvSeSu su;
    // The offered payment types follow the kind of the bound record, so binding a purchase type is
    // enough to change the list.
    vm.SetInvSett(&su);
    EXPECT_EQ(vm.PaySettClassName(), QStringLiteral("TPaySeSu"));
    // The lookup's "none" takes the link away instead of linking key 0.
    TPaySeSu none;
    none.SetId(-9999997);
    vm.SetPaySett(&none);
    EXPECT_EQ(su.PaySettId(), nullptr);
    TPaySeSu pay;
    pay.SetId(5);
    pay.SetName(QStringLiteral("Pagamento"));
    vm.SetPaySett(&pay);
    ASSERT_NE(su.PaySettId(), nullptr);
    // The link is compared by key, not by address, so the test does not depend on whether the
    // picked record itself or a copy is linked.
    EXPECT_EQ(su.PaySettId()->Id(), 5);
}

TEST(DocTypesRules, RequiredFieldsAndTheSignedTypeCheck) {
    TInvSeCu t;
    TViewModelDocSett common(nullptr);
    common.SetDocSett(&t);
    QString text;
    EXPECT_FALSE(common.ValidateRequiredColunms(text));
    // Each missing field adds its own line, with a break after the last one too, in a fixed order
    // that the test compares as a whole.
    EXPECT_EQ(text, kRequiredHead + QStringLiteral("Código\r\nNome\r\nDesignação\r\n"));
    t.SetTypeCode(QStringLiteral("X1"));
    t.SetDescription(QStringLiteral("Teste"));
    EXPECT_FALSE(common.ValidateRequiredColunms(text));
    // Code and description are filled and the name is not, so one line remains: the text is built
    // afresh on each call and does not grow.
    EXPECT_EQ(text, kRequiredHead + QStringLiteral("Nome\r\n"));
    t.SetName(QStringLiteral("Teste"));
    EXPECT_TRUE(common.ValidateRequiredColunms(text));

    struct Case {
        int Signed;
        int TypeSource;
        std::optional<int> SalesType;
        bool Passes;
    };
    // An unsigned type passes without class or value. A signed one needs both, and they must
    // match: value 0 passes under class 1, where it is "FT - Fatura", but fails under class 2.
    const Case cases[] = {
        {0, 0, std::nullopt, true}, {1, 0, std::nullopt, false}, {1, 1, std::nullopt, false},
        {1, 1, -9999997, false},    {1, 2, 0, false},            {1, 1, 0, true},
        {1, 3, 22, true},
    };
    TViewModelInvSett inv(nullptr);
    for (const Case& c : cases) {
        t.SetSignedHash(c.Signed);
        t.SetTypeSourceId(c.TypeSource);
        // All rows share one record, so null has to be written explicitly; skipping the setter
        // would leave the previous row's value in place.
        t.SetSalesTypeId(c.SalesType ? TNullable<qint32>(*c.SalesType) : TNullable<qint32>());
        inv.SetInvSett(&t);
        EXPECT_EQ(inv.ValidateRequiredColunms(text), c.Passes) << c.Signed << c.TypeSource;
        if (!c.Passes) {
            // Both fields are named even when one of them is filled, as in the row with class 1
            // and no value. Unlike the common check's list, the text has no break at the end.
            EXPECT_EQ(text, QStringLiteral("Campos de preenchimento obrigatório: \r\nClassificação do documento\r\nTipo de documento"));
        }
    }

    // A new series of the settings' company, without club and warehouse.
    TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    // The settings are one shared instance for the whole process, so the company is kept here and
    // put back at the end. The checks in between use EXPECT, which carries on after a failure; an
    // ASSERT would return early and leave the changed company to later tests.
    const int company = settings.CompanyId();
    settings.SetCompanyId(1);
    TViewModelDocSctCRUD crud;
    crud.NewDocSct();
    EXPECT_FALSE(crud.ValidateRequiredColunms(text));
    EXPECT_EQ(text, kRequiredHead + QStringLiteral("Designação\r\nCódigo\r\nClube\r\nWHouseId\r\n"));
    // Without a company the company is missing too.
    settings.SetCompanyId(0);
    // A fresh series is made after the company changes, so it starts from company 0. The missing
    // company then appears between "Clube" and "WHouseId", not at the end.
    crud.NewDocSct();
    EXPECT_FALSE(crud.ValidateRequiredColunms(text));
    EXPECT_EQ(text, kRequiredHead + QStringLiteral("Designação\r\nCódigo\r\nClube\r\nCompanyId\r\nWHouseId\r\n"));
    settings.SetCompanyId(company);
}

TEST(DocTypesRules, EditorsDifferAsTabulated) {
    using T = TDocEditorTraits;
    struct Case {
        const T* Traits;
        const char* Screen;
        const char* Title;
        TMenuState AtCreation;
        bool ClearsSteps;
        bool Edit;
        T::TLoadFailure Load;
        T::TSaveException Exception;
        QStringList Checks;
    };
    const QStringList typeChecks{QStringLiteral("Record"), QStringLiteral("DocSett"), QStringLiteral("PaySett")};
    // Points where one editor stands alone: the series editor shows an error popup on a save
    // exception, the TPaySeCu editor starts its option bar as New and shows an error popup on a
    // failed load, and the TInvSeSu editor does not clear the steps on refresh.
    const Case cases[] = {
        {&T::DocSct(), "TFrameDocSctCRUD", "Setor", TMenuState::Unchanged, true, false, T::TLoadFailure::InfoPopup,
         T::TSaveException::ErrorPopup, {QStringLiteral("Record"), QStringLiteral("DocSct")}},
        {&T::InvSeCu(), "TFrameInvSeCuCRUD", "Doc. de Venda", TMenuState::Unchanged, true, true, T::TLoadFailure::InfoPopup,
         T::TSaveException::InfoPopup,
         {QStringLiteral("Record"), QStringLiteral("DocSett"), QStringLiteral("InvSeCu"), QStringLiteral("InvSett")}},
        {&T::InvSeSu(), "TFrameInvSeSuCRUD", "Doc. de Compra", TMenuState::Unchanged, false, false,
         T::TLoadFailure::InfoPopup, T::TSaveException::InfoPopup,
         {QStringLiteral("Record"), QStringLiteral("DocSett"), QStringLiteral("InvSeSu"), QStringLiteral("InvSett")}},
        {&T::PaySeCu(), "TFramePaySeCuCRUD", "Doc. de Recebimento", TMenuState::New, true, true,
         T::TLoadFailure::ErrorPopup, T::TSaveException::InfoPopup, typeChecks},
        {&T::PaySeSu(), "TFramePaySeSuCRUD", "Doc. de Pagamento", TMenuState::Unchanged, true, true,
         T::TLoadFailure::InfoPopup, T::TSaveException::InfoPopup, typeChecks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Screen);
        EXPECT_EQ(c.Traits->Screen, QString::fromLatin1(c.Screen));
        EXPECT_EQ(c.Traits->Title, QString::fromUtf8(c.Title));
        EXPECT_EQ(c.Traits->OptionBarAtCreation, c.AtCreation);
        EXPECT_EQ(c.Traits->RefreshClearsSteps, c.ClearsSteps);
        EXPECT_EQ(c.Traits->EditSwitchesToModified, c.Edit);
        EXPECT_EQ(c.Traits->LoadFailure, c.Load);
        EXPECT_EQ(c.Traits->SaveException, c.Exception);
        // List equality includes the order, so swapping two checks fails here as well.
        EXPECT_EQ(c.Traits->Checks, c.Checks);
        // Every editor: a blank refusal shows the default text; closing
        // cancels the load and waits for a save.
        EXPECT_TRUE(c.Traits->BlankRefusalTrimmed);
        EXPECT_TRUE(c.Traits->CloseCancelsLoad);
        EXPECT_TRUE(c.Traits->CloseWaitsForSave);
    }
    EXPECT_EQ(T::DocSct().Tabs, (QStringList{QStringLiteral("Detalhe"), QStringLiteral("Documentos")}));
    // Null, spaces and a bare line break all count as blank. A refusal with real text is shown as
    // it came.
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\r\n")})
        EXPECT_EQ(TViewModelDocRecordCRUD::RefusalText(blank), QStringLiteral("Ocorreu um erro na gravação!"));
    EXPECT_EQ(TViewModelDocRecordCRUD::RefusalText(QStringLiteral("Recusado.")), QStringLiteral("Recusado."));
}

TEST(DocTypesRules, TypesOfASeries) {
    TDocSct series;
    TDocTypesObserverSpy spy;
    TViewModelDocScSt vm(&spy);
    // Watches the model from here on and checks that its signals and row counts agree on each
    // change below. In Fatal mode an inconsistency ends the whole test program, not just this
    // test.
    QAbstractItemModelTester tester(&vm, QAbstractItemModelTester::FailureReportingMode::Fatal);
    vm.SetDocScStList(&series);
    EXPECT_EQ(vm.rowCount(), 0);
    EXPECT_FALSE(vm.CanConfirm()) << "nothing picked";
    QString error;
    EXPECT_FALSE(vm.AddNewDocSett(error));

    // The first entry: active, of the picked type's class, its code at once.
    TInvSeCu sales;
    sales.SetId(-1);
    sales.SetTypeCode(QStringLiteral("FR"));
    sales.SetName(QStringLiteral("Fatura-recibo"));
    vm.SetDocSett(&sales);
    EXPECT_TRUE(vm.CanConfirm());
    ASSERT_TRUE(vm.AddNewDocSett(error)) << error.toStdString();
    ASSERT_EQ(vm.rowCount(), 1);
    ASSERT_EQ(series.DocScStList().Count(), 1);
    // This pointer is used again after a second entry is added, so the test relies on entries
    // keeping their address as the list grows.
    TDocScSt* first = *series.DocScStList().begin();
    // Key 0 is the entry's own; the picked type's key is -1.
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(first->Enabled(), 1);
    EXPECT_EQ(first->DocSctId(), &series);
    // The linked type must keep its concrete class. Had it been rebuilt as a plain TDocSett, this
    // cast would give null.
    EXPECT_NE(dynamic_cast<TInvSeCu*>(first->DocSettId()), nullptr);
    EXPECT_EQ(vm.index(0).data().toString(), QStringLiteral("FR Fatura-recibo"));
    EXPECT_EQ(vm.index(0).data(TViewModelDocScSt::StatusRole).toString(), QStringLiteral("Ativo"));
    EXPECT_EQ(spy.States.last(), TStateObj::Modified);

    // The same type again: refused, nothing added.
    vm.SetDocSett(&sales);
    // The type is picked anew just above, so the refusal comes from the duplicate and not from an
    // empty choice; the error text confirms it.
    EXPECT_FALSE(vm.AddNewDocSett(error));
    EXPECT_EQ(error, QStringLiteral("O documento já se encontra na lista"));
    EXPECT_EQ(vm.rowCount(), 1);

    // A type of none of the four kinds is added as the type it is.
    TDocSett plain;
    plain.SetId(77);
    plain.SetTypeCode(QStringLiteral("XX"));
    plain.SetName(QStringLiteral("Outro"));
    vm.SetDocSett(&plain);
    ASSERT_TRUE(vm.AddNewDocSett(error));
    ASSERT_EQ(vm.rowCount(), 2);
    TDocScSt* second = series.DocScStList().RawItems().last() ? static_cast<TDocScSt*>(series.DocScStList().RawItems().last()) : nullptr;
    ASSERT_NE(second, nullptr);
    // Compares the exact class. A dynamic_cast to TDocSett would not do, since it also succeeds
    // for derived types.
    EXPECT_EQ(&second->DocSettId()->ClassMeta(), &TDocSett::StaticMeta);
    EXPECT_EQ(second->DocSettId()->Id(), 77);

    // Switching: inactive, the element offers "Ativar"; and back.
    spy.States.clear();
    // The argument is a row, not the new state: the call flips whatever the entry holds, from 1 to
    // 0 here and back below. The toggle text names the action on offer, so it is the opposite of
    // the status.
    vm.ChangeDocScStEnabled(0);
    EXPECT_EQ(first->Enabled(), 0);
    EXPECT_EQ(vm.index(0).data(TViewModelDocScSt::StatusRole).toString(), QStringLiteral("Inativo"));
    EXPECT_EQ(vm.index(0).data(TViewModelDocScSt::ToggleTextRole).toString(), QStringLiteral("Ativar"));
    EXPECT_EQ(spy.States, QList<TStateObj>{TStateObj::Modified});
    vm.ChangeDocScStEnabled(0);
    EXPECT_EQ(vm.index(0).data(TViewModelDocScSt::ToggleTextRole).toString(), QStringLiteral("Desativar"));
    vm.ChangeDocScStEnabled(5);  // no such row: nothing
    EXPECT_EQ(vm.rowCount(), 2);
}
