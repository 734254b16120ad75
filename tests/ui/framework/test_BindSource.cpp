// The bind source between an observer wrapper of a real entity and its
// widgets: edits reach the wrapper and the entity, entity changes reach the
// widgets, a refresh never feeds back into the widget being typed in, and a
// nullable text is shown and stored as the empty field.

#include "DB.Schema.h"
#include "Decor.h"
#include "FrameworkTestUtil.h"
#include "Sys.BindSource.h"
#include "Sys.Converters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A wrapper as the editors write them: text properties for the widgets,
// nullable columns through the converters, every write marks Modified.
class TBankDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    // The nullable column as it is: the bind source converts it.
    Q_PROPERTY(TNullable<QString> BankCode READ BankCode WRITE SetBankCode)
    // The nullable column converted by the wrapper itself.
    Q_PROPERTY(QString BIC READ BIC WRITE SetBIC)
    // Upper-cased on the way in: the stored value differs from the typed one.
    Q_PROPERTY(QString CountryCode READ CountryCode WRITE SetCountryCode)
    Q_PROPERTY(QString Summary READ Summary)

public:
    // The wrapper borrows both pointers and deletes neither. The destructor hands the observer
    // back to RemoveObserver, so entity and observer have to outlive the wrapper.
    TBankDecor(TBank* aEntity, iObserver* aObserver) : FEntity(aEntity), FObserver(aObserver) {
        RegisterObserver(FObserver);
    }
    ~TBankDecor() override { RemoveObserver(FObserver); }

    QString Description() const { return FEntity->Description(); }
    void SetDescription(const QString& aValue) {
        // The entity takes the value before the state is set, because SetStateObj is what sends
        // the notice: widgets that reread on it must find the new value already stored.
        FEntity->SetDescription(aValue);
        SetStateObj(TStateObj::Modified);
    }
    // Hands out the nullable itself, so between this property and a line edit the bind source has
    // to convert in both directions.
    TNullable<QString> BankCode() const { return FEntity->BankCode(); }
    void SetBankCode(const TNullable<QString>& aValue) {
        FEntity->SetBankCode(aValue);
        SetStateObj(TStateObj::Modified);
    }
    QString BIC() const { return NullableToString(FEntity->BIC()); }
    void SetBIC(const QString& aValue) {
        // An empty text becomes null here, so the bind source sees a plain QString property and
        // needs no converter for it.
        FEntity->SetBIC(StringToNullable(aValue));
        SetStateObj(TStateObj::Modified);
    }
    QString CountryCode() const { return FEntity->CountryCode(); }
    void SetCountryCode(const QString& aValue) {
        // Typing "es" stores "ES", which lets the tests tell a widget that was refreshed from one
        // that still holds the typed text.
        FEntity->SetCountryCode(aValue.toUpper());
        SetStateObj(TStateObj::Modified);
    }
    // Has no setter and is built from two other properties, so its label stays right only if a
    // write to either of them refreshes it too.
    QString Summary() const { return FEntity->Description() + QStringLiteral(" / ") + FEntity->CountryCode(); }

private:
    TBank* FEntity;
    iObserver* FObserver;
};

// Keeps each notice in order of arrival, so a test can count them as well as look at the last
// state.
class TStates : public iObserver {
public:
    void Update(TStateObj aStateObj) override { Seen << aStateObj; }
    QList<TStateObj> Seen;
};

// Wires one wrapper to six widgets. Each test gets a fresh set, so edits and recorded notices do
// not carry over.
class BindSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These writes go straight to the entity, past the wrapper, so the wrapper stays Unchanged
        // and no notice is recorded. BankCode and BIC are left unset to start as null.
        Bank.SetDescription(QStringLiteral("Banco Alfa"));
        Bank.SetCountryCode(QStringLiteral("PT"));
        Source.SetDataObject(&Decor);
        Source.Bind(&DescriptionEdit, "Description");
        Source.Bind(&BankCodeEdit, "BankCode");
        Source.Bind(&BicEdit, "BIC");
        Source.Bind(&CountryEdit, "CountryCode");
        // A second field on the same property, to show that an edit in one field reaches the
        // other.
        Source.Bind(&CountryEcho, "CountryCode");
        Source.Bind(&SummaryLabel, "Summary");
    }

    // The order matters: members are destroyed in reverse, so the wrapper goes before the entity
    // and the observer it points to.
    TBank Bank;
    TStates States;
    TBankDecor Decor{&Bank, &States};
    TBindSource Source;
    QLineEdit DescriptionEdit, BankCodeEdit, BicEdit, CountryEdit, CountryEcho;
    QLabel SummaryLabel;
};

}  // namespace

TEST_F(BindSourceTest, NullTextsShowAsEmptyFields) {
    EXPECT_EQ(DescriptionEdit.text(), QStringLiteral("Banco Alfa"));
    EXPECT_EQ(BankCodeEdit.text(), QString()) << "a null shows as the empty field, never as \"null\"";
    EXPECT_EQ(BicEdit.text(), QString());
    EXPECT_EQ(SummaryLabel.text(), QStringLiteral("Banco Alfa / PT"));

    // A stored empty text is a value, not null, yet it has to look the same in the field. The
    // write bypasses the wrapper, so EntityChanged is needed to pass it on.
    Bank.SetBankCode(QString(""));
    Decor.EntityChanged();
    EXPECT_EQ(BankCodeEdit.text(), QString());
    EXPECT_TRUE(States.Seen.isEmpty()) << "showing values tells nobody";
}

TEST_F(BindSourceTest, TypingReachesTheWrapperAndTheEntity) {
    QTest::keyClicks(&BankCodeEdit, QStringLiteral("0035"));
    QTest::keyClicks(&BicEdit, QStringLiteral("CGDIPTPL"));
    // Stops the test on a null, since the next line reads Value() directly.
    ASSERT_TRUE(Bank.BankCode().HasValue());
    EXPECT_EQ(Bank.BankCode().Value(), QStringLiteral("0035"));
    EXPECT_EQ(Bank.BIC().ValueOrDefault(), QStringLiteral("CGDIPTPL"));
    EXPECT_EQ(Decor.StateObj(), TStateObj::Modified);
    // Four keys of the bank code and eight of the BIC make twelve. A state that is already
    // Modified is still announced again, as each write has to refresh the dependent widgets.
    EXPECT_EQ(States.Seen.size(), 12) << "one Modified per key typed";
    EXPECT_TRUE(std::all_of(States.Seen.begin(), States.Seen.end(), [](TStateObj s) { return s == TStateObj::Modified; }));
}

TEST_F(BindSourceTest, ClearingANullableFieldStoresNull) {
    struct TCase {
        const char* Name;
        QLineEdit* Edit;
        // A function rather than a stored value, so each check reads the column as it is after the
        // latest key.
        std::function<const TNullable<QString>&()> Column;
    };
    const TCase cases[] = {
        {"converted by the bind source", &BankCodeEdit, [this]() -> const TNullable<QString>& { return Bank.BankCode(); }},
        {"converted by the wrapper", &BicEdit, [this]() -> const TNullable<QString>& { return Bank.BIC(); }},
    };
    // Both routes go through "AB", "A" and empty. The middle step shows that a shortened text is
    // still stored as a value, and that null comes only with the last character removed.
    for (const TCase& c : cases) {
        QTest::keyClicks(c.Edit, QStringLiteral("AB"));
        ASSERT_TRUE(c.Column().HasValue()) << c.Name;
        QTest::keyClick(c.Edit, Qt::Key_Backspace);
        EXPECT_EQ(c.Column().ValueOrDefault(), QStringLiteral("A")) << c.Name;
        QTest::keyClick(c.Edit, Qt::Key_Backspace);
        EXPECT_TRUE(c.Column().IsNull()) << c.Name << ": an emptied field must store null";
        EXPECT_EQ(c.Edit->text(), QString()) << c.Name;
    }
}

TEST_F(BindSourceTest, AnEditRefreshesTheOtherWidgetsButNotItself) {
    // Field and entity are both emptied first; otherwise the keys would follow the "PT" from SetUp
    // and give "PTES".
    CountryEdit.setText(QString());
    Bank.SetCountryCode(QString());
    Decor.EntityChanged();
    // The first key stores "E" while the field keeps "e"; the second makes the field "es" and the
    // entity "ES". Were the field refreshed between keys, it would read "Es" at the end.
    QTest::keyClicks(&CountryEdit, QStringLiteral("es"));
    EXPECT_EQ(Bank.CountryCode(), QStringLiteral("ES"));
    EXPECT_EQ(CountryEdit.text(), QStringLiteral("es")) << "the edited field keeps what was typed";
    EXPECT_EQ(CountryEdit.cursorPosition(), 2);
    EXPECT_EQ(CountryEcho.text(), QStringLiteral("ES")) << "another field of the same value follows";
    EXPECT_EQ(SummaryLabel.text(), QStringLiteral("Banco Alfa / ES")) << "a value that depends on it follows";
    // Leaving the field and coming back shows the stored value.
    Source.Refresh();
    // An explicit refresh spares no field, so the one just edited now gives up its typed text too.
    EXPECT_EQ(CountryEdit.text(), QStringLiteral("ES"));
}

TEST_F(BindSourceTest, OneWriteAndOneNoticePerEditNoLoop) {
    // The spies start after SetUp has bound the widgets, so only the single key below is counted.
    // A refresh that wrote back would raise these counts above one.
    QSignalSpy written(&Source, &TBindSource::ValueWritten);
    QSignalSpy changed(&Decor, &TDecor::ValuesChanged);
    QTest::keyClicks(&DescriptionEdit, QStringLiteral("!"));
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(States.Seen.size(), 1);
    EXPECT_EQ(Bank.Description(), QStringLiteral("Banco Alfa!"));
}

TEST_F(BindSourceTest, ChangesOfTheEntityReachTheWidgetsWithoutBeingWrittenBack) {
    Bank.SetDescription(QStringLiteral("Banco Beta"));
    Bank.SetBankCode(QStringLiteral("0010"));
    // The two entity writes above are shown together by this one call.
    Decor.EntityChanged();
    EXPECT_EQ(DescriptionEdit.text(), QStringLiteral("Banco Beta"));
    EXPECT_EQ(BankCodeEdit.text(), QStringLiteral("0010"));
    EXPECT_EQ(Decor.StateObj(), TStateObj::Unchanged) << "a refresh is not an edit";

    // A value the program puts into a widget is not the user's edit.
    DescriptionEdit.setText(QStringLiteral("Posto pelo programa"));
    EXPECT_EQ(Bank.Description(), QStringLiteral("Banco Beta"));

    // A wrapper write from code (the view model) shows at once too.
    Decor.SetCountryCode(QStringLiteral("fr"));
    // No widget is being edited here, so CountryEdit itself is refreshed and shows the upper-cased
    // value, unlike when the user types in it.
    EXPECT_EQ(CountryEdit.text(), QStringLiteral("FR"));
}

TEST_F(BindSourceTest, RebindingShowsAndEditsTheNewWrapper) {
    TBank other;
    other.SetDescription(QStringLiteral("Banco Gama"));
    other.SetBIC(QStringLiteral("GAMAPTPL"));
    TStates otherStates;
    TBankDecor otherDecor(&other, &otherStates);

    // The source is switched off while its wrapper is exchanged. Whatever the "X" leaves in the
    // field is replaced by the new wrapper's text once the source is active again.
    Source.SetActive(false);
    QTest::keyClicks(&DescriptionEdit, QStringLiteral("X"));
    EXPECT_EQ(Bank.Description(), QStringLiteral("Banco Alfa")) << "an inactive source writes nothing";
    Source.SetDataObject(&otherDecor);
    Source.SetActive(true);
    EXPECT_EQ(DescriptionEdit.text(), QStringLiteral("Banco Gama"));
    EXPECT_EQ(BicEdit.text(), QStringLiteral("GAMAPTPL"));

    QTest::keyClicks(&DescriptionEdit, QStringLiteral("!"));
    EXPECT_EQ(other.Description(), QStringLiteral("Banco Gama!"));
    EXPECT_EQ(Bank.Description(), QStringLiteral("Banco Alfa"));
    // The old wrapper's changes no longer reach the widgets.
    Decor.SetDescription(QStringLiteral("Banco Alfa 2"));
    EXPECT_EQ(DescriptionEdit.text(), QStringLiteral("Banco Gama!"));
}

// Widgets of other kinds, on a wrapper of plain values.
namespace {
// Holds its values itself, with no entity behind it. Reads go straight to the members, but each
// property names a setter, because a plain MEMBER write would skip the Modified state.
class TOptionsDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(bool Active MEMBER FActive WRITE SetActive)
    Q_PROPERTY(int Places MEMBER FPlaces WRITE SetPlaces)
    Q_PROPERTY(qint64 ClubId MEMBER FClubId WRITE SetClubId)
    Q_PROPERTY(TDateTime StartDate MEMBER FStartDate WRITE SetStartDate)
    Q_PROPERTY(QString Notes MEMBER FNotes WRITE SetNotes)
public:
    // The assignment binds tighter than the comma, so the value is stored before the notice goes
    // out. The setters below rely on the same order.
    void SetActive(bool v) { FActive = v, SetStateObj(TStateObj::Modified); }
    void SetPlaces(int v) { FPlaces = v, SetStateObj(TStateObj::Modified); }
    void SetClubId(qint64 v) { FClubId = v, SetStateObj(TStateObj::Modified); }
    void SetStartDate(const TDateTime& v) { FStartDate = v, SetStateObj(TStateObj::Modified); }
    void SetNotes(const QString& v) { FNotes = v, SetStateObj(TStateObj::Modified); }
    // The starting values differ from what the bare widgets show (unchecked, 0, first row), so the
    // first checks cannot pass without a working binding.
    bool FActive = true;
    int FPlaces = 12;
    qint64 FClubId = 2;
    TDateTime FStartDate = TDateTime::FromDate(2026, 3, 2);
    QString FNotes = QStringLiteral("Primeira linha");
};
}  // namespace

TEST(BindSourceWidgetsTest, EachKindShowsAndWritesItsValue) {
    TOptionsDecor decor;
    TBindSource source;
    source.SetDataObject(&decor);
    QCheckBox active;
    QSpinBox places;
    // A spin box clamps to its range, so it must admit both the stored 12 and the typed 30.
    places.setRange(0, 100);
    QComboBox club;
    // The rows are added before binding, so that the stored id can be found among them. The id is
    // matched to the item data, not the row: 2 selects the second row, whose index is 1.
    club.addItem(QStringLiteral("Clube Centro"), qint64(1));
    club.addItem(QStringLiteral("Clube Norte"), qint64(2));
    QDateEdit start;
    QPlainTextEdit notes;
    source.Bind(&active, "Active");
    source.Bind(&places, "Places");
    source.Bind(&club, "ClubId");
    source.Bind(&start, "StartDate");
    source.Bind(&notes, "Notes");

    EXPECT_TRUE(active.isChecked());
    EXPECT_EQ(places.value(), 12);
    EXPECT_EQ(club.currentText(), QStringLiteral("Clube Norte"));
    EXPECT_EQ(start.date(), QDate(2026, 3, 2));
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("Primeira linha"));
    EXPECT_EQ(decor.StateObj(), TStateObj::Unchanged);

    active.click();  // as a mouse or the space bar does
    EXPECT_FALSE(decor.FActive);
    places.setFocus();
    // With the old number selected the typed digits replace it; otherwise they would join the 12.
    places.selectAll();
    QTest::keyClicks(&places, QStringLiteral("30"));
    EXPECT_EQ(decor.FPlaces, 30);
    // Changing the index from code does not emit activated, which is why the row shown and the
    // stored id differ until the next step.
    club.setCurrentIndex(0);  // the program's choice: not written
    EXPECT_EQ(decor.FClubId, 2);
    emit club.activated(0);  // the user's choice
    EXPECT_EQ(decor.FClubId, 1);
    // Unlike the combo box and the line edits, a date set from code is expected to be written.
    start.setDate(QDate(2026, 4, 1));
    EXPECT_EQ(decor.FStartDate, TDateTime::FromDate(2026, 4, 1));
    // The cursor of a filled plain text edit stands at the start, so without this move the mark
    // would land before "Primeira".
    notes.moveCursor(QTextCursor::End);
    QTest::keyClicks(&notes, QStringLiteral("!"));
    EXPECT_EQ(decor.FNotes, QStringLiteral("Primeira linha!"));
}

TEST(ValueConvertersTest, NullableConvertersBothWaysAndRegisteredOnce) {
    struct TCase {
        TNullable<QString> Stored;
        QString Shown;
    };
    // Null and stored empty text both show as empty, the word "null" stays ordinary text, and
    // surrounding blanks are not trimmed.
    const TCase cases[] = {
        {std::nullopt, QString()},
        {QString(), QString()},
        {QStringLiteral("null"), QStringLiteral("null")},
        {QStringLiteral(" x "), QStringLiteral(" x ")},
    };
    for (const TCase& c : cases) EXPECT_EQ(NullableToString(c.Stored), c.Shown);
    // Both a null QString and an empty one become a null column, so a stored empty text that is
    // shown and written back turns into null.
    EXPECT_TRUE(StringToNullable(QString()).IsNull());
    EXPECT_TRUE(StringToNullable(QStringLiteral("")).IsNull());
    EXPECT_EQ(StringToNullable(QStringLiteral(" ")).ValueOrDefault(), QStringLiteral(" ")) << "blanks are a value";

    // Registering a second time must add nothing: the counts below stay at one for each direction.
    RegisterNullableConversions();
    RegisterNullableConversions();
    auto& reg = TValueConverters::GetInstance();
    const QMetaType nullable = QMetaType::fromType<TNullable<QString>>();
    const QMetaType text = QMetaType::fromType<QString>();
    EXPECT_EQ(reg.CountOf(nullable, text), 1);
    EXPECT_EQ(reg.CountOf(text, nullable), 1);
    // Guards the lookups that follow, which read through the returned pointer.
    ASSERT_NE(reg.Find(nullable, text), nullptr);
    EXPECT_EQ(reg.Find(nullable, text)->Id, QStringLiteral("NullableToString"));
    EXPECT_EQ(reg.Find(text, nullable)->Id, QStringLiteral("StringToNullable"));

    QVariant out;
    // The same conversions through QVariant, with the target chosen by its meta type at run time.
    // The result for a null is an empty text, and an empty text gives a null again.
    ASSERT_TRUE(reg.Convert(QVariant::fromValue(TNullable<QString>()), text, out));
    EXPECT_EQ(out.toString(), QString());
    ASSERT_TRUE(reg.Convert(QVariant(QString()), nullable, out));
    EXPECT_TRUE(out.value<TNullable<QString>>().IsNull());
}

#include "test_BindSource.moc"
