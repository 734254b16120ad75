// The frames of a member's record, offscreen: the identification block with
// its switches, club, photo and duplicate warnings, the personal data with
// the birthday, gender and lookups, the address and the tax-number blocks.

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"

#include "Frame.Address.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.Entity.h"
#include "Frame.Member.h"
#include "Frame.MyDialog.h"
#include "EntityDecor.h"
#include "Members.Widgets.h"
#include "ViewModel.Entity.h"
#include "ViewModel.Member.CRUD.h"

#include "DB.Client.Engine.h"
#include "DB.Client.Member.h"
#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QBuffer>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

using MembersTest::TObserverSpy;
using MembersTest::InfoText;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

// The buffer writes straight into the byte array, which is declared first and so outlives it. The
// result is a complete encoded PNG, which a picture widget can decode like a real photo.
QByteArray PngBytes(int aSide) {
    QImage image(aSide, aSide, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each test runs with multiple clubs switched on, since the entity frame shows its club lookup by
// that setting. The setting and the connection factory are process-wide, so both are put back when
// a test ends and nothing leaks into the next one.
class MemberFrames : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        // Read before it is overwritten: TearDown restores this value, even for a test that
        // switches the setting off half way.
        FMultipleClub = settings.MultipleClub();
        settings.SetMultipleClub(true);
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        SetDBConnectionFactory(nullptr);
        TSysVarSettingsVantor::GetInstance().SetMultipleClub(FMultipleClub);
        TStandInFixture::TearDown();
    }
    // Installs a factory that counts each connection asked for, so a test can tell whether a check
    // went to the data service at all. The counter is shared with the factory, which may outlive
    // the test's own copy, and atomic because background tasks can raise it while the test reads
    // it.
    std::shared_ptr<std::atomic<int>> CountConnections() {
        auto count = std::make_shared<std::atomic<int>>(0);
        SetDBConnectionFactory([count](int aTimeoutMs) {
            ++*count;
            return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
        });
        return count;
    }
    // The entity frame as the member editor sets it up.
    std::unique_ptr<TFrameEntity> MemberEntityFrame(iObserver* aObserver) {
        // The prospect's block in the first test passes the opposite of all five flags. The frame
        // is sized and shown here because keyboard focus, which some tests need, only works in a
        // shown window.
        auto frame = std::make_unique<TFrameEntity>();
        frame->InitFrame(aObserver, true, true, false, false, true);
        frame->ShowCC();
        frame->resize(700, 900);
        frame->show();
        return frame;
    }
    bool FMultipleClub = false;
};

// ---------------------------------------------------------------- identification block

TEST_F(MemberFrames, MemberEditorOptionsShowWhatItNeeds) {
    TObserverSpy spy;
    auto frame = MemberEntityFrame(&spy);
    // isVisibleTo tells whether the widget would show if the frame did. The same question
    // therefore works for the prospect's frame below, which is never shown.
    EXPECT_FALSE(frame->lblTitle()->isVisibleTo(frame.get()));
    ASSERT_NE(frame->frmPhoto(), nullptr);
    ASSERT_NE(frame->frmEntDocTaxPayNumber(), nullptr);
    EXPECT_TRUE(frame->edFileLink()->isVisibleTo(frame.get()));
    // The link's button opens something only with a link to open.
    EXPECT_FALSE(frame->btnFileLink()->isEnabled());
    frame->edFileLink()->setText(QStringLiteral("https://exemplo.pt/ficha"));
    EXPECT_TRUE(frame->btnFileLink()->isEnabled());
    // A link of blanks alone counts as no link, so the button goes off again.
    frame->edFileLink()->setText(QStringLiteral("  "));
    EXPECT_FALSE(frame->btnFileLink()->isEnabled());
    EXPECT_TRUE(frame->frmSmallSearchClub()->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->btnCC()->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->btnCC()->isEnabled());

    // A prospect's block, without multiple clubs: no short name, link, photo, tax or club.
    TSysVarSettingsVantor::GetInstance().SetMultipleClub(false);
    // The club setting is already off when this block is initialised. TearDown turns it back to
    // what it was.
    TFrameEntity prospect;
    prospect.InitFrame(&spy, false, false, true, true, false);
    EXPECT_TRUE(prospect.lblTitle()->isVisibleTo(&prospect));
    EXPECT_FALSE(prospect.edName2()->isVisibleTo(&prospect));
    EXPECT_FALSE(prospect.edFileLink()->isVisibleTo(&prospect));
    EXPECT_FALSE(prospect.frmSmallSearchClub()->isVisibleTo(&prospect));
    // With these flags the photo and tax blocks are not merely hidden: the accessors return null,
    // so callers have to test them before use.
    EXPECT_EQ(prospect.frmPhoto(), nullptr);
    EXPECT_EQ(prospect.frmEntDocTaxPayNumber(), nullptr);
    EXPECT_FALSE(prospect.btnCC()->isVisibleTo(&prospect));
}

// "Não tem" is stored as ordinary text in the member's own field, and no separate flag is kept
// there. The switch's "tag" property mirrors it: 0 when the field holds that text, 1 when it does
// not. A refresh derives the tag from the text, and a click writes the text.
TEST_F(MemberFrames, HasNoneSwitchesStoreNaoTemAndDisableTheEdit) {
    TObserverSpy spy;
    auto frame = MemberEntityFrame(&spy);
    TMember m;
    m.SetId(12);
    m.SetName(QStringLiteral("Rui"));
    m.SetCellPhone(QStringLiteral("Não tem"));
    m.SetEmail(QStringLiteral("rui@exemplo.pt"));
    frame->RefreshFrame(&m, false, 0);
    EXPECT_FALSE(frame->edCellPhone()->isEnabled());
    EXPECT_EQ(frame->edCellPhone()->text(), QStringLiteral("Não tem"));
    EXPECT_EQ(frame->btnHasCellPhone()->property("tag").toInt(), 0);
    EXPECT_TRUE(frame->edEmail()->isEnabled());
    EXPECT_EQ(frame->btnHasEmail()->property("tag").toInt(), 1);

    // Switching back on leaves an empty text in the member, not a null: HasValue stays true.
    frame->btnHasCellPhone()->click();
    EXPECT_TRUE(frame->edCellPhone()->isEnabled());
    EXPECT_EQ(frame->edCellPhone()->text(), QString());
    ASSERT_TRUE(m.CellPhone().HasValue());
    EXPECT_EQ(m.CellPhone().Value(), QString());

    // In the other direction the address typed before is overwritten in the member, not kept
    // beside it.
    frame->btnHasEmail()->click();
    EXPECT_FALSE(frame->edEmail()->isEnabled());
    EXPECT_EQ(m.Email().Value(), QStringLiteral("Não tem"));
    EXPECT_GE(spy.Modified(), 2);
}

TEST_F(MemberFrames, EveryKeystrokeTellsTheEditor) {
    TObserverSpy spy;
    auto frame = MemberEntityFrame(&spy);
    TMember m;
    m.SetId(12);
    frame->RefreshFrame(&m, false, 0);
    // Taken after the refresh, so that notifications from loading are not counted as typing.
    const int atStart = spy.Modified();
    frame->edName()->setFocus();
    int before = atStart;
    // The mark moves up after each key, so every single key has to raise the count. Comparing only
    // the total after "Ana" would let a frame pass that reports once on leaving the field.
    for (const char* key : {"A", "n", "a"}) {
        QTest::keyClicks(frame->edName(), QString::fromLatin1(key));
        EXPECT_GT(spy.Modified(), before) << key;
        before = spy.Modified();
    }
    EXPECT_EQ(m.Name(), QStringLiteral("Ana"));
    // The address and tax blocks report to the same observer as the frame around them, so one key
    // in each gives at least two more notifications. The test never gives the member an address;
    // the refresh supplies the one that is read below.
    QTest::keyClicks(frame->frmAddressIdBi()->edCity(), QStringLiteral("X"));
    QTest::keyClicks(frame->frmEntDocTaxPayNumber()->edTaxPayerNumber(), QStringLiteral("5"));
    EXPECT_GE(spy.Modified(), before + 2);
    EXPECT_EQ(m.AddressIdBi()->City().Value(), QStringLiteral("X"));
    EXPECT_EQ(m.TaxPayerNumber().Value(), QStringLiteral("5"));
}

// The connection count shows when a check is made: 0 after loading, 0 after leaving an e-mail of
// "Não tem", 1 after leaving the phone, 2 after loading a member made from a prospect.
TEST_F(MemberFrames, DuplicatePhoneIsCheckedOnLeavingAndForAMemberFromAProspect) {
    TObserverSpy spy;
    auto frame = MemberEntityFrame(&spy);
    const auto connections = CountConnections();
    TMember fresh;
    fresh.SetCellPhone(QStringLiteral("911000000"));
    frame->RefreshFrame(&fresh, true, 0);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(connections->load(), 0) << "loading asks nothing";
    EXPECT_FALSE(frame->IsPopupOpen(TfrFrame::TBasePopup::Info));

    // Leaving the e-mail while it is "Não tem" asks nothing either.
    frame->edEmail()->setText(QStringLiteral("Não tem"));
    // Called directly, this runs the check of the field without needing any focus change.
    frame->edEmailValidate();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(connections->load(), 0);

    // Leaving the cell phone by the keyboard checks it.
    frame->activateWindow();
    // Qt gives keyboard focus only within the active window. Without this wait the field might
    // never hold focus, and Tab would not make it lose any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->edCellPhone()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(frame->edCellPhone()->hasFocus());
    QTest::keyClick(frame->edCellPhone(), Qt::Key_Tab);
    ASSERT_FALSE(frame->edCellPhone()->hasFocus());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(connections->load(), 1);
    EXPECT_TRUE(InfoText(*frame).startsWith(QStringLiteral("O telemóvel 911000000 já está registado em: "))) << InfoText(*frame).toStdString();
    // Closes the warning about the phone, so the text read below can only come from the check of
    // the e-mail.
    frame->AutoHideDialog();

    // A new member made from a prospect is checked once, at the end of the load.
    TProspec link;
    // The link to a prospect is what sets this member apart from the one loaded first, which was
    // new as well but was not checked on loading.
    link.SetId(987);
    TMember fromProspect;
    fromProspect.SetProspecId(&link);
    fromProspect.SetEmail(QStringLiteral("SOCIO2@exemplo.pt"));
    frame->RefreshFrame(&fromProspect, true, 0);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(connections->load(), 2);
    // The message repeats the e-mail just as the member holds it, capitals included.
    EXPECT_TRUE(InfoText(*frame).startsWith(QStringLiteral("O email SOCIO2@exemplo.pt já está registado em: "))) << InfoText(*frame).toStdString();
}

TEST_F(MemberFrames, OwnPhoneIsNoDuplicate) {
    TDBClientMember client;
    TMember* first = client.GetByCustomerCode(QStringLiteral("S00001"), true);
    ASSERT_NE(first, nullptr);
    TObserverSpy spy;
    auto frame = MemberEntityFrame(&spy);
    frame->RefreshFrame(first, false, 0);
    frame->edCellPhoneValidate();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(frame->IsPopupOpen(TfrFrame::TBasePopup::Info)) << InfoText(*frame).toStdString();
}

TEST_F(MemberFrames, ClubChosenInTheLookupIsWrittenAndShown) {
    TObserverSpy spy;
    auto frame = MemberEntityFrame(&spy);
    TMember m;
    frame->RefreshFrame(&m, false, 0);
    // Three dots are the caption of a lookup that holds nothing.
    EXPECT_EQ(frame->frmSmallSearchClub()->btnObjctId()->text(), QStringLiteral("..."));
    frame->frmSmallSearchClub()->btnObjctId()->click();
    // The rows are fetched by a background task, so the list may be read only after this.
    ASSERT_TRUE(WaitForTasks());
    TLookupButton* lookup = frame->frmSmallSearchClub();
    ASSERT_TRUE(lookup->IsSearching());
    ASSERT_GE(lookup->List()->count(), 2);
    // The name is copied before the pick, since Pick ends the search and the list belongs to it.
    const QString name = lookup->List()->item(1)->text();
    lookup->Pick(1);
    EXPECT_FALSE(lookup->IsSearching());
    ASSERT_NE(m.ClubId(), nullptr);
    EXPECT_EQ(m.ClubId()->Name(), name);
    EXPECT_EQ(lookup->btnObjctId()->text(), name);
    EXPECT_GE(spy.Modified(), 1);
}

// Two things are told apart here: the observer hears of every photo action, while PhotoUpdated
// becomes true only when there is a change to save.
TEST_F(MemberFrames, PhotoReplacedOrRemovedIsSavedWithTheMember) {
    TObserverSpy spy;
    auto frame = MemberEntityFrame(&spy);
    TMember m;
    frame->RefreshFrame(&m, false, 0);
    EXPECT_FALSE(frame->frmPhoto()->HasPicture());
    EXPECT_FALSE(frame->PhotoUpdated());
    // Removing a photo that is not there changes nothing but is still told.
    const int before = spy.Modified();
    frame->UpdatePhoto(QByteArray());
    EXPECT_FALSE(frame->PhotoUpdated());
    EXPECT_EQ(spy.Modified(), before + 1);
    // The picture widget passes its change on to the frame, which gives the member a photo object
    // with id 0, a row not stored yet.
    frame->frmPhoto()->SetPicture(PngBytes(64));
    EXPECT_TRUE(frame->PhotoUpdated());
    ASSERT_NE(m.PhotoId(), nullptr);
    EXPECT_EQ(m.PhotoId()->Id(), 0);
    EXPECT_FALSE(m.PhotoId()->Photo().isEmpty());
    // Removing detaches the photo object from the member, leaving a null pointer and not a photo
    // with empty bytes.
    frame->frmPhoto()->RemovePicture();
    EXPECT_EQ(m.PhotoId(), nullptr);

    // A supplier's photo is its entity photo.
    TSupplie supplier;
    TPhoto photo;
    photo.SetPhoto(PngBytes(32));
    supplier.SetEntityPhotoId(&photo);
    frame->RefreshFrame(&supplier, false, 0);
    EXPECT_TRUE(frame->frmPhoto()->HasPicture());
    // A photo that arrives with the record is not a change, so the refresh leaves the mark false
    // even though a picture is shown.
    EXPECT_FALSE(frame->PhotoUpdated());
}

// GetClubId gives two different answers for "no club": NoId while no entity is bound, and 0 once a
// member without a club is. Binding also gives a member that lacks a billing address a new one
// with id 0, so the address block has something to write into.
TEST_F(MemberFrames, EntityViewModelGivesABillingAddressAndKnowsNoClubBeforeBinding) {
    TViewModelEntity vm;
    EXPECT_EQ(vm.GetClubId(), TViewModelEntity::NoId);
    TMember m;
    vm.SetEntity(&m);
    ASSERT_NE(m.AddressIdBi(), nullptr);
    EXPECT_EQ(m.AddressIdBi()->Id(), 0);
    EXPECT_EQ(vm.GetClubId(), 0);
    // A QPointer turns null when its object is destroyed. It is tested right after the second
    // SetEntity, so the old wrapper has to be gone by then.
    QPointer<QObject> first(vm.EntityDecor());
    TMember other;
    vm.SetEntity(&other);
    EXPECT_TRUE(first.isNull()) << "the wrapper of a replaced entity is released";
}

// ---------------------------------------------------------------- personal data

TEST_F(MemberFrames, NewMemberShowsNoBirthdayAndOpeningThePickerChangesNothing) {
    TViewModelMemberCRUD crud;
    crud.NewMember();
    TObserverSpy spy;
    TFrameMember frame;
    frame.InitFrame(&spy);
    frame.resize(900, 400);
    frame.show();
    frame.RefreshFrame(crud.Member());
    // A date edit cannot be empty. An unset date is held as the minimum date, for which Qt
    // displays the special value text; a single blank serves, as an empty special text would
    // switch that feature off.
    EXPECT_EQ(frame.deBirthday()->date(), frame.deBirthday()->minimumDate());
    EXPECT_EQ(frame.deBirthday()->text(), QStringLiteral(" "));
    EXPECT_EQ(frame.lblAge()->text(), QStringLiteral("0 anos"));
    EXPECT_EQ(frame.dteIdentityCardExpires()->text(), QStringLiteral(" "));
    // No button may be checked, because 0 is a real gender here: a null one must not read as male.
    for (QRadioButton* r : {frame.rdbFemale(), frame.rdbMale(), frame.rdbOther()}) EXPECT_FALSE(r->isChecked());
    // Opening turns the calendar to the current month, not to that of the minimum date, and does
    // so without setting a date. Otherwise just looking would write a birthday and tell the
    // editor.
    frame.deBirthdayOpenPicker();
    EXPECT_TRUE(crud.Member()->Birthday().IsNull());
    EXPECT_EQ(spy.Modified(), 0);
    EXPECT_EQ(frame.deBirthday()->calendarWidget()->monthShown(), QDate::currentDate().month());

    // Choosing a date writes it and shows the age.
    frame.deBirthday()->setDate(QDate::currentDate().addYears(-30));
    ASSERT_TRUE(crud.Member()->Birthday().HasValue());
    EXPECT_EQ(crud.Member()->Birthday().Value().Date(), QDate::currentDate().addYears(-30));
    EXPECT_EQ(frame.lblAge()->text(), QStringLiteral("30 anos"));
    EXPECT_GE(spy.Modified(), 1);
}

TEST_F(MemberFrames, AgeOfBirthdaysTodayAndInTheFuture) {
    struct TCase {
        const char* Name;
        QDate Birthday;
        const char* Age;
    };
    // Read once, so that all three cases are built from the same day.
    const QDate today = QDate::currentDate();
    // With today as 20-03-2025 the last case is born on 21-03-2005: twenty years are complete only
    // tomorrow, so the age is 19. A birthday in the future gives 0, never a negative age.
    for (const TCase& c : {TCase{"born today", today, "0 anos"}, TCase{"in the future", today.addDays(40), "0 anos"},
                           TCase{"tomorrow twenty years ago", today.addYears(-20).addDays(1), "19 anos"}}) {
        TMember m;
        m.SetId(5);
        m.SetBirthday(TDateTime::FromDate(c.Birthday));
        TFrameMember frame;
        // The frame also works without an observer to tell.
        frame.InitFrame(nullptr);
        frame.RefreshFrame(&m);
        EXPECT_EQ(frame.deBirthday()->date(), c.Birthday) << c.Name;
        EXPECT_EQ(frame.lblAge()->text(), QString::fromLatin1(c.Age)) << c.Name;
    }
}

// Radio buttons exclude one another within a group, so each frame needs a group of its own. If
// they shared one, a click in the second frame would uncheck the first. The ids written are 0 for
// male, 1 for female and 2 for other.
TEST_F(MemberFrames, GenderButtonsOfTwoFramesAreApart) {
    TMember a, b;
    TFrameMember first, second;
    first.InitFrame(nullptr);
    second.InitFrame(nullptr);
    first.RefreshFrame(&a);
    second.RefreshFrame(&b);
    first.rdbOther()->click();
    second.rdbFemale()->click();
    EXPECT_EQ(a.GenderId(), qint64(2));
    EXPECT_EQ(b.GenderId(), qint64(1));
    EXPECT_TRUE(first.rdbOther()->isChecked());
    EXPECT_TRUE(second.rdbFemale()->isChecked());
    first.rdbMale()->click();
    EXPECT_EQ(a.GenderId(), qint64(0));
    EXPECT_TRUE(second.rdbFemale()->isChecked());
}

// Row 0 of this list is an empty choice and the real professions start at row 1, which is why at
// least two rows are needed. Picking row 0 sets the member's profession to null and brings the
// three dots back.
TEST_F(MemberFrames, EmptyRowOfTheProfessionLookupClearsIt) {
    TMember m;
    TObserverSpy spy;
    TFrameMember frame;
    frame.InitFrame(&spy);
    frame.resize(900, 400);
    frame.show();
    frame.RefreshFrame(&m);
    TLookupButton* jobs = frame.frmSmallSearchJob();
    EXPECT_EQ(jobs->btnObjctId()->text(), QStringLiteral("..."));
    jobs->btnObjctId()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GE(jobs->List()->count(), 2);
    jobs->Pick(1);
    ASSERT_NE(m.JobId(), nullptr);
    // Copied as text, since the member lets go of the profession further down.
    const QString chosen = m.JobId()->Description();
    EXPECT_EQ(jobs->btnObjctId()->text(), chosen);
    EXPECT_FALSE(chosen.isEmpty());
    jobs->btnObjctId()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(jobs->List()->currentRow(), 1) << "the profession held is chosen when the list opens";
    jobs->Pick(0);  // the empty row
    EXPECT_EQ(m.JobId(), nullptr);
    EXPECT_EQ(jobs->btnObjctId()->text(), QStringLiteral("..."));
    EXPECT_GE(spy.Modified(), 2);
}

// ---------------------------------------------------------------- address and tax number

TEST_F(MemberFrames, AddressBlockIsNamedAfterItsOwnerAndShowsNothingWithoutAnAddress) {
    QWidget owner;
    // The block takes its name from its owner, "frmSupplier" plus "Address", so the owner must be
    // named before the block is constructed.
    owner.setObjectName(QStringLiteral("frmSupplier"));
    TObserverSpy spy;
    TFrameAddress block(&owner, &spy);
    EXPECT_EQ(block.objectName(), QStringLiteral("frmSupplierAddress"));
    // A null address is allowed and leaves the fields blank.
    block.RefreshFrame(nullptr);
    for (QLineEdit* e : {block.edAddressDetail(), block.edPostalCode(), block.edCity()}) EXPECT_EQ(e->text(), QString());
    TAddress a;
    a.SetCity(QStringLiteral("Porto"));
    block.RefreshFrame(&a);
    EXPECT_EQ(block.edCity()->text(), QStringLiteral("Porto"));
    // Selecting all and pressing Delete empties the field as a user would. The address then holds
    // an empty text, not a null.
    block.edCity()->selectAll();
    QTest::keyClick(block.edCity(), Qt::Key_Delete);
    ASSERT_TRUE(a.City().HasValue());
    EXPECT_EQ(a.City().Value(), QString());
    EXPECT_GE(spy.Modified(), 1);
}

// Both members are refreshed with the same flag and given the same number, so only the id decides:
// with 33 no connection is asked for, without an id the number is looked up.
TEST_F(MemberFrames, TaxNumberOfANewCustomerIsCheckedOnlyForNewOnes) {
    // The block sits in an editor; its warning shows over the editor.
    TfrFrame editor;
    editor.resize(900, 600);
    TObserverSpy spy;
    // Created with the editor as parent, the block is deleted by Qt together with it.
    auto* block = new TFrameEntDocTaxPayNumber(&editor, &spy);
    block->resize(500, 90);
    editor.show();
    const auto connections = CountConnections();
    TMember existing;
    existing.SetId(33);
    block->RefreshFrame(&existing, true);
    block->edTaxPayerNumber()->setText(QStringLiteral("213456788"));
    block->edTaxPayerNumberValidate();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(connections->load(), 0);

    TMember fresh;
    block->RefreshFrame(&fresh, true);
    block->edTaxPayerNumber()->setText(QStringLiteral("213456788"));
    block->edTaxPayerNumberValidate();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(block->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_TRUE(InfoText(editor).startsWith(QStringLiteral("O NIF 213456788 já está atribuído a: "))) << InfoText(editor).toStdString();
    // The first warning must be closed here. Otherwise the last line could not tell a number that
    // nobody holds from a warning left open.
    editor.AutoHideDialog();
    block->edTaxPayerNumber()->setText(QStringLiteral("501122338"));
    block->edTaxPayerNumberValidate();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor.IsPopupOpen(TfrFrame::TBasePopup::Info));
}

TEST_F(MemberFrames, CountryChosenShowsCodeAndName) {
    TObserverSpy spy;
    TFrameEntDocTaxPayNumber block(nullptr, &spy);
    block.resize(500, 90);
    block.show();
    TMember m;
    block.RefreshFrame(&m, false);
    block.frmSmallSearchCountry2()->btnObjctId()->click();
    ASSERT_TRUE(WaitForTasks());
    QListWidget* list = block.frmSmallSearchCountry2()->List();
    // The row is found by its text, so the test does not depend on the order of the countries. The
    // text joins code and name, which the member then holds apart.
    const QList<QListWidgetItem*> pt = list->findItems(QStringLiteral("PT - Portugal"), Qt::MatchExactly);
    // Asserted, not just expected, because first() on an empty list is not allowed.
    ASSERT_EQ(pt.size(), 1);
    block.frmSmallSearchCountry2()->Pick(list->row(pt.first()));
    ASSERT_NE(m.CountryId(), nullptr);
    EXPECT_GT(m.CountryId()->Id(), 0);
    EXPECT_EQ(m.CountryId()->CountryCode(), QStringLiteral("PT"));
    EXPECT_EQ(m.CountryId()->Name(), QStringLiteral("Portugal"));
    EXPECT_EQ(block.frmSmallSearchCountry2()->btnObjctId()->text(), QStringLiteral("PT - Portugal"));
    const int before = spy.Modified();
    QTest::keyClicks(block.edTaxPayerNumber(), QStringLiteral("12"));
    EXPECT_GE(spy.Modified(), before + 2);
}

}  // namespace
