// The catalogue's record editors as the program opens them, against the
// stand-in: what a new record shows, saves that store what the screen
// shows and tell the open lists, the refusals (permissions, required texts,
// the server's season rule) and the all-plans links of a modality.

#include "ClassCatalogueTestSupport.h"

#include "ClassXDecor.h"
#include "Frame.ClassDtCRUD.h"
#include "Frame.ClassTpCRUD.h"
#include "Frame.ClassXCRUD.h"
#include "Frame.Color.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.SeasonCRUD.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.ClassXCRUD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace CatalogueTest;

// Drives the catalogue's editors through their own widgets and checks the outcome in popups, in
// SQL reads of the stored rows and in the notices a spy list collects. Each test hands Open an
// entity that carries only an id: 0 gives a new record, an id read from the database gives an
// existing one. Edits then go through TypeInto or the widgets, Save clicks and waits for the
// background tasks, and Key, Text or Scalar read back what was stored. Deny takes a permission
// away for the tests of refused writes. The all-plans option sits in a singleton shared by the
// tests, so the fixture puts it back after each one.
class ClassCatalogueEditors : public TCatalogueStandIn {
protected:
    // The option is read after the base set-up and before the test body, which may change it.
    void SetUp() override {
        TCatalogueStandIn::SetUp();
        FAllPlans = TSysVarSettingsVantor::GetInstance().ShowProdClaOptOnClassX();
    }
    // Runs even when an ASSERT ends the test body early, so tests can set the option without
    // restoring it themselves.
    void TearDown() override {
        TSysVarSettingsVantor::GetInstance().SetShowProdClaOptOnClassX(FAllPlans);
        TCatalogueStandIn::TearDown();
    }
    // The write finishes in background tasks, so a database read or popup check made without the
    // wait could come too early. A timeout is reported with EXPECT and the test goes on. The
    // schedule type editor puts a question between click and write, so its test clicks the button
    // itself.
    static void Save(TFrameRecordEditor* aEditor) {
        aEditor->frmMenuOptions->btnSave->click();
        EXPECT_TRUE(WaitForTasks());
    }
    // Sets nothing but the id, so any other value an editor shows for an existing record did not
    // come from this object. Open receives the raw pointer, which is why each test keeps the owner
    // in a local until it ends.
    template <typename TEntity>
    static std::unique_ptr<TEntity> Given(qint64 aId) {
        auto e = std::make_unique<TEntity>();
        e->SetId(aId);
        return e;
    }
    // Option value found before the test; the false here is replaced in SetUp.
    bool FAllPlans = false;
};

// ---------------------------------------------------------------- modalities

TEST_F(ClassCatalogueEditors, NewModalityOpensEmptyAndActive) {
    auto given = Given<TClassX>(0);
    auto* e = Open<TFrameClassXCRUD>("TFrameClassXCRUD", given.get());
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->chkEnabled->isChecked());
    EXPECT_EQ(e->cmbIntensityId->currentText(), QStringLiteral("Baixa"));
    EXPECT_TRUE(e->edDescription->text().isEmpty());
    EXPECT_TRUE(e->ffrmSmallSearchClassTp->btnObjctId->text().isEmpty());
    // The header stays disabled while the record has no id; the next test finds it enabled after
    // the first save.
    EXPECT_FALSE(e->frmHeader->isEnabled());
    // Focus is polled for up to two seconds instead of being expected right after opening.
    // QWidget::focusWidget reports the child that was last given focus, so the window need not be
    // the active one.
    EXPECT_TRUE(WaitUntil([e] { return e->focusWidget() == e->edDescription; }, 2000));
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
    EXPECT_EQ(e->edDescription->maxLength(), 30);
    EXPECT_EQ(e->edIntroduction->maxLength(), 100);
    EXPECT_FALSE(e->lblAssocPerProd->isEnabled());  // unsaved changes
}

// Saved without ever opening the picker: the avatar colour it showed is
// stored as colour text; the list hears Add, then Update; then the
// modality goes into every plan that controls bookings and out again.
TEST_F(ClassCatalogueEditors, ModalitySavedWithItsAvatarColourThenInAndOutOfAllPlans) {
    TSysVarSettingsVantor::GetInstance().SetShowProdClaOptOnClassX(true);
    // Listening starts before the first save, so that the Add notice is counted too.
    TCatalogueListSpy& list = Listen();
    auto given = Given<TClassX>(0);
    auto* e = Open<TFrameClassXCRUD>("TFrameClassXCRUD", given.get());
    ASSERT_TRUE(e);
    TypeInto(e->edDescription, QStringLiteral("Hidro Ginástica"));
    TypeInto(e->edIntroduction, QStringLiteral("Aula na piscina"));
    e->cmbIntensityId->setCurrentIndex(3);
    // QComboBox emits activated only when the user picks an entry, not on setCurrentIndex, so the
    // signal is sent by hand to imitate a real choice.
    emit e->cmbIntensityId->activated(3);
    // The colour follows from the description typed so far, and the stored text is compared below
    // with the colour of this same name, before the later rename.
    EXPECT_EQ(e->ShownColor(), TClassXDecor::AvatarColor(QStringLiteral("Hidro Ginástica")));
    Save(e);
    const qint64 id = e->RecordId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Text(QStringLiteral("SELECT \"DisplayColor\" FROM \"ClassX\" WHERE \"Id\" = ?"), {id}),
              TColorText::ColorToText(TClassXDecor::AvatarColor(QStringLiteral("Hidro Ginástica")).rgba(), 10));
    // The combo position is not the stored key: position 3 is saved as 4.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"IntensityId\" FROM \"ClassX\" WHERE \"Id\" = ?"), {id}), 4);  // "Média/Alta"
    EXPECT_FALSE(e->HasUserChanges());
    EXPECT_TRUE(e->frmHeader->isEnabled());
    EXPECT_TRUE(e->lblAssocPerProd->isEnabled());
    // Typing again makes the saved record dirty, and the link goes back to disabled until the next
    // save.
    TypeInto(e->edDescription, QStringLiteral("Hidroginástica"));
    EXPECT_FALSE(e->lblAssocPerProd->isEnabled());
    Save(e);
    // Stops the test here if the count is wrong, because the next lines index both entries.
    ASSERT_EQ(list.Notices.size(), 2);
    EXPECT_EQ(list.Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_EQ(list.Notices[1].Update, TSearchUpdateType::Update);
    for (const auto& n : list.Notices) {
        EXPECT_EQ(n.Id, int(id));
        EXPECT_EQ(n.Table, QStringLiteral("TClassX"));
        EXPECT_EQ(n.Type, TSearchType::Schedul);
    }

    const QString linked = QStringLiteral("SELECT count(*) FROM \"ProdCla\" WHERE \"ClassXId\" = ?");
    // Only plans with a ClassTicketNr are expected to be linked. At least one must exist,
    // otherwise the expected count would be 0 and the loop would pass without a single link being
    // made.
    const qint64 bookingPlans = Key(QStringLiteral("SELECT count(*) FROM \"PerProd\" WHERE \"ClassTicketNr\" IS NOT NULL"));
    ASSERT_GT(bookingPlans, 0);
    // The second round adds a modality that is already in the plans. It must report success again
    // and leave the count alone: with 5 such plans, both rounds end at 5 rows, not 10.
    for (int round = 0; round < 2; ++round) {
        e->lblAssocPerProd->click();
        EXPECT_TRUE(e->IsAssocLayerShown());
        e->btnAddToPerProd->click();
        EXPECT_FALSE(e->IsAssocLayerShown());
        EXPECT_TRUE(WaitForTasks());
        EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("Modalidade associada com sucesso."));
        EXPECT_EQ(Key(linked, {id}), bookingPlans) << round;
        // Dismissed so that the next round's check reads a new message and not the one left from
        // this round.
        e->AutoHideDialog();
    }
    // The second removal finds no links left, yet it must still report success and leave 0 rows.
    for (int round = 0; round < 2; ++round) {
        e->lblAssocPerProd->click();
        e->btnRemoveFromPerProd->click();
        EXPECT_TRUE(WaitForTasks());
        EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("Modalidade desassociada com sucesso."));
        EXPECT_EQ(Key(linked, {id}), 0) << round;
        e->AutoHideDialog();
    }
}

TEST_F(ClassCatalogueEditors, AllPlansLinkHiddenWithoutTheOption) {
    TSysVarSettingsVantor::GetInstance().SetShowProdClaOptOnClassX(false);
    // An existing modality is opened without edits, so the disabled link cannot be put down to
    // unsaved changes.
    auto given = Given<TClassX>(Key(QStringLiteral("SELECT min(\"Id\") FROM \"ClassX\"")));
    auto* e = Open<TFrameClassXCRUD>("TFrameClassXCRUD", given.get());
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->lblAssocPerProd->isVisible());
    EXPECT_FALSE(e->lblAssocPerProd->isEnabled());
}

TEST_F(ClassCatalogueEditors, ExistingModalityShowsItsStoredColourAndChoosingAColourIsAChange) {
    const qint64 yoga = Key(QStringLiteral("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = 'Kickboxing'"));
    ASSERT_GT(yoga, 0);
    auto given = Given<TClassX>(yoga);
    auto* e = Open<TFrameClassXCRUD>("TFrameClassXCRUD", given.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->edDescription->text(), QStringLiteral("Kickboxing"));
    // QColor::rgba packs alpha, red, green and blue in that order, so this is an opaque colour
    // with red 142, green 68 and blue 173.
    EXPECT_EQ(e->ShownColor().rgba(), 0xFF8E44ADu);
    EXPECT_FALSE(e->frmMenuOptions->btnSave->isEnabled());
    EXPECT_FALSE(e->ffrmSmallSearchClassTp->btnObjctId->text().isEmpty());
    e->btnEditColor->click();
    ASSERT_TRUE(e->IsColorPickerOpen());
    EXPECT_EQ(e->frmColor->ColorValue().rgba(), 0xFF8E44ADu);
    // Confirming counts as a change even when the colour is equal: the save button, disabled on
    // opening, is enabled afterwards.
    e->frmColor->Confirm();  // the same colour again
    EXPECT_FALSE(e->IsColorPickerOpen());
    EXPECT_TRUE(e->HasUserChanges());
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
    e->btnEditColor->click();
    // Red 255, green 165, blue 0 matches a named colour, so the column is expected to hold the
    // name "Orange" and not a number.
    e->frmColor->SetColorValue(QColor(0xFF, 0xA5, 0x00));
    e->frmColor->Confirm();
    Save(e);
    EXPECT_EQ(Text(QStringLiteral("SELECT \"DisplayColor\" FROM \"ClassX\" WHERE \"Id\" = ?"), {yoga}), QStringLiteral("Orange"));
}

// Permission 652 without 653: the modality opens, every write is refused.
TEST_F(ClassCatalogueEditors, ModalityWithoutEditPermissionSendsNothing) {
    TSysVarSettingsVantor::GetInstance().SetShowProdClaOptOnClassX(true);
    const qint64 yoga = Key(QStringLiteral("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = 'Kickboxing'"));
    auto given = Given<TClassX>(yoga);
    Deny(QStringLiteral("#653;"));
    auto* e = Open<TFrameClassXCRUD>("TFrameClassXCRUD", given.get());
    ASSERT_TRUE(e);
    // Shows that the row was loaded despite the denial, so the unchanged description read later
    // can be put down to the refused save.
    ASSERT_EQ(e->edDescription->text(), QStringLiteral("Kickboxing"));
    TypeInto(e->edDescription, QStringLiteral("Kickboxing Pro"));
    Save(e);
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), TFrameRecordEditor::NoPermission);
    EXPECT_EQ(Text(QStringLiteral("SELECT \"Description\" FROM \"ClassX\" WHERE \"Id\" = ?"), {yoga}), QStringLiteral("Kickboxing"));
    e->AutoHideDialog();
    // Clicked directly, without opening the layer through the link first, so the refusal is tested
    // on the button's own action.
    e->btnAddToPerProd->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), TFrameRecordEditor::NoPermission);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"ProdCla\" WHERE \"ClassXId\" = ?"), {yoga}), 0);
}

// ---------------------------------------------------------------- schedule types

TEST_F(ClassCatalogueEditors, ScheduleTypeAsksWhichWayTheAppGoes) {
    TCatalogueListSpy& list = Listen();
    auto given = Given<TClassTp>(0);
    auto* e = Open<TFrameClassTpCRUD>("TFrameClassTpCRUD", given.get());
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->chkEnable->isChecked());
    EXPECT_EQ(e->edDescription->maxLength(), 20);
    TypeInto(e->edDescription, QStringLiteral("Piscina Livre"));
    // Only opens the question; nothing is written until it is answered.
    e->frmMenuOptions->btnSave->click();
    TFrameMyDialog* q = e->SaveQuestion();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Title(), QStringLiteral("Atenção"));
    EXPECT_TRUE(q->MessageInfo().contains(QStringLiteral("<b>ficarão visíveis</b>")));
    EXPECT_TRUE(q->IsHtmlMessageShown());

    // The box is changed while the first question is still unanswered. The next click on save must
    // ask again with the text for the new state, so q is fetched again.
    e->chkEnable->click();  // hidden from the app
    EXPECT_FALSE(e->chkEnable->isChecked());
    e->frmMenuOptions->btnSave->click();
    q = e->SaveQuestion();
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->MessageInfo().contains(QStringLiteral("<b>não ficarão visíveis</b>")));
    // Answering no keeps the record new and the edits pending, and sends no notice to the lists.
    q->btn2->click();  // "Não"
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(e->RecordId(), 0);
    EXPECT_TRUE(e->HasUserChanges());
    EXPECT_TRUE(list.Notices.isEmpty());

    e->frmMenuOptions->btnSave->click();
    e->SaveQuestion()->btn1->click();  // "Sim"
    EXPECT_TRUE(WaitForTasks());
    const qint64 id = e->RecordId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Enable\" FROM \"ClassTp\" WHERE \"Id\" = ?"), {id}), 0);
    // Three clicks on save came before this one's answer of yes took effect, and exactly one
    // notice proves that the others stored nothing.
    ASSERT_EQ(list.Notices.size(), 1);
    EXPECT_EQ(list.Notices[0].Type, TSearchType::ClassTp);
    EXPECT_EQ(list.Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_EQ(list.Notices[0].Table, QStringLiteral("TClassTp"));
}

// ---------------------------------------------------------------- class groups

TEST_F(ClassCatalogueEditors, ClassGroupRefusedWithoutItsFieldsThenSaved) {
    TCatalogueListSpy& list = Listen();
    auto given = Given<TClassDt>(0);
    auto* e = Open<TFrameClassDtCRUD>("TFrameClassDtCRUD", given.get());
    ASSERT_TRUE(e);
    // Counted before the refused save, to show that it adds no row.
    const qint64 before = Key(QStringLiteral("SELECT count(*) FROM \"ClassDt\""));
    Save(e);
    // The message names each missing text on its own line, and the comparison is exact, line
    // breaks included.
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("Campos de preenchimento obrigatório: \nDesignação\nAbreviatura"));
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"ClassDt\"")), before);
    e->AutoHideDialog();
    TypeInto(e->edDescription, QStringLiteral("Turma Infantil"));
    TypeInto(e->edShortDesc, QStringLiteral("TI"));
    Save(e);
    const qint64 id = e->RecordId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Text(QStringLiteral("SELECT \"ShortDesc\" FROM \"ClassDt\" WHERE \"Id\" = ?"), {id}), QStringLiteral("TI"));
    // A single notice, so the refused attempt did not announce anything.
    ASSERT_EQ(list.Notices.size(), 1);
    EXPECT_EQ(list.Notices[0].Table, QStringLiteral("TClassDt"));
    EXPECT_EQ(list.Notices[0].Update, TSearchUpdateType::Add);
}

// The open list of class groups, as the program opens it, reloads with the
// group the editor saved.
TEST_F(ClassCatalogueEditors, SavedClassGroupReachesTheOpenList) {
    const TScreenEntry* listEntry = TScreenFactory::Find(QStringLiteral("TFrameGenericSearchV2"));
    ASSERT_TRUE(listEntry);
    TScreenHost host;
    host.DestroyFrame = &FCloser;
    TScreenArgs args;
    args.Set(QStringLiteral("TableName"), QStringLiteral("TClassDt")).Set(QStringLiteral("SearchType"), QStringLiteral("Schedul"));
    auto* list = dynamic_cast<TFrameGenericSearchV2*>(listEntry->Make(host, args));
    ASSERT_TRUE(list);
    FFrames.emplace_back(list);
    list->resize(900, 600);
    list->show();
    // The first load has to be complete before the rows are counted; a partial count would make
    // the later comparison with one more row meaningless.
    ASSERT_TRUE(WaitForTasks());
    const int before = list->ViewModel()->DataListCount();
    ASSERT_GT(before, 0);

    auto given = Given<TClassDt>(0);
    auto* e = Open<TFrameClassDtCRUD>("TFrameClassDtCRUD", given.get());
    ASSERT_TRUE(e);
    TypeInto(e->edDescription, QStringLiteral("Turma de Sábado"));
    TypeInto(e->edShortDesc, QStringLiteral("TS"));
    Save(e);
    ASSERT_GT(e->RecordId(), 0);
    // The list reloads on its own after the save, so its count is polled for up to ten seconds.
    // With 4 rows before, it must reach exactly 5; on failure both counts are printed.
    EXPECT_TRUE(WaitUntil([&] { return list->ViewModel()->DataListCount() == before + 1; }, 10000))
        << list->ViewModel()->DataListCount() << " rows, " << before << " before";
}

TEST_F(ClassCatalogueEditors, ClassGroupWithoutAbbreviationAndWithoutPermission) {
    // Picks a stored group whose abbreviation is null. Such a row can be opened, but it cannot be
    // saved again until the text is filled in.
    const qint64 group = Key(QStringLiteral("SELECT min(\"Id\") FROM \"ClassDt\" WHERE \"ShortDesc\" IS NULL"));
    ASSERT_GT(group, 0);
    auto given = Given<TClassDt>(group);
    auto* e = Open<TFrameClassDtCRUD>("TFrameClassDtCRUD", given.get());
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->edShortDesc->text().isEmpty());
    TypeInto(e->edDescription, e->edDescription->text() + QStringLiteral(" 2"));
    Save(e);
    // Only the abbreviation is named, since the description is filled.
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("Campos de preenchimento obrigatório: \nAbreviatura"));
    e->AutoHideDialog();
    TypeInto(e->edShortDesc, QStringLiteral("T2"));
    // Denied only now, with both texts filled, so the save gets past the required-text check and
    // the permission is what stops it.
    Deny(QStringLiteral("#657;"));
    Save(e);
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), TFrameRecordEditor::NoPermission);
    // Checks for null itself, so an empty text written by mistake would be noticed.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"ShortDesc\" FROM \"ClassDt\" WHERE \"Id\" = ?"), {group}).isNull());
}

// ---------------------------------------------------------------- seasons

TEST_F(ClassCatalogueEditors, SeasonCreatedThenReopened) {
    TCatalogueListSpy& list = Listen();
    auto given = Given<TSeason>(0);
    auto* e = Open<TFrameSeasonCRUD>("TFrameSeasonCRUD", given.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->deSeasonStart->date(), QDate::currentDate());
    EXPECT_EQ(e->deSeasonEnd->date(), QDate::currentDate());
    // A new season counts as changed before anything is typed, with both dates preset to today.
    EXPECT_TRUE(e->HasUserChanges());
    EXPECT_EQ(e->SeasonId(), 0);
    Save(e);
    // Unlike the class group message, this one ends with a line break, and the comparison depends
    // on it.
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("Campos de preenchimento obrigatório: \nDesignação\n"));
    e->AutoHideDialog();
    TypeInto(e->edDescription, QStringLiteral("Época 2026/2027"));
    e->deSeasonStart->setDate(QDate(2026, 9, 1));
    e->deSeasonEnd->setDate(QDate(2027, 8, 31));
    Save(e);
    const qint64 id = e->SeasonId();
    ASSERT_GT(id, 0);
    ASSERT_EQ(list.Notices.size(), 1);
    EXPECT_EQ(list.Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_EQ(list.Notices[0].Table, QStringLiteral("TSeason"));
    // Checks the factory entry's own way of reading a frame's record id, which must agree with the
    // id the editor reports after saving.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameSeasonCRUD"));
    ASSERT_TRUE(entry && entry->RecordId);
    EXPECT_EQ(entry->RecordId(*e), id);

    // The second editor gets nothing but the id, so the text and dates it shows must come from the
    // stored row. Loading them must not count as a user change.
    auto again = Given<TSeason>(id);
    auto* r = Open<TFrameSeasonCRUD>("TFrameSeasonCRUD", again.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->edDescription->text(), QStringLiteral("Época 2026/2027"));
    EXPECT_EQ(r->deSeasonStart->date(), QDate(2026, 9, 1));
    EXPECT_EQ(r->deSeasonEnd->date(), QDate(2027, 8, 31));
    EXPECT_FALSE(r->HasUserChanges());
}

TEST_F(ClassCatalogueEditors, SeasonEndingBeforeItStartsIsRefusedByTheServer) {
    const qint64 season = Key(QStringLiteral("SELECT min(\"Id\") FROM \"Season\""));
    auto given = Given<TSeason>(season);
    auto* e = Open<TFrameSeasonCRUD>("TFrameSeasonCRUD", given.get());
    ASSERT_TRUE(e);
    // Kept as the reference for both refusals below, since neither may alter the stored end date.
    const QString storedEnd = Text(QStringLiteral("SELECT \"SeasonEnd\" FROM \"Season\" WHERE \"Id\" = ?"), {season});
    // One day before the start, for example 31 August for a season starting on 1 September. The
    // editor still offers to save it, and the refusal comes back as the server's message.
    e->deSeasonEnd->setDate(e->deSeasonStart->date().addDays(-1));
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
    Save(e);
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("A data de fim da época tem de ser posterior à data de início."));
    EXPECT_EQ(Text(QStringLiteral("SELECT \"SeasonEnd\" FROM \"Season\" WHERE \"Id\" = ?"), {season}), storedEnd);
    // The refused date stays in the editor as an unsaved edit.
    EXPECT_TRUE(e->HasUserChanges());
    e->AutoHideDialog();
    Deny(QStringLiteral("#659;"));
    // Ten days after the start satisfies the date rule, so only the missing permission can refuse
    // this save.
    e->deSeasonEnd->setDate(e->deSeasonStart->date().addDays(10));
    Save(e);
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), TFrameRecordEditor::NoPermission);
    EXPECT_EQ(Text(QStringLiteral("SELECT \"SeasonEnd\" FROM \"Season\" WHERE \"Id\" = ?"), {season}), storedEnd);
}

}  // namespace
