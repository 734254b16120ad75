// The class catalogue's rules without a server: the intensity list, the
// colour a modality is drawn with and the text it is stored as, the
// schedule type's question, the class group's and the season's required
// texts, and the absence values with their texts.

#include "ClassCatalogueTestSupport.h"

#include "ClassXDecor.h"
#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"
#include "ViewModel.BlockClassSetting.h"
#include "ViewModel.ClassDtCRUD.h"
#include "ViewModel.ClassTpCRUD.h"
#include "ViewModel.ClassXCRUD.h"
#include "ViewModel.SeasonCRUD.h"

namespace {

// Keeps the notices in the order they arrive, so a test can count them as well as check their
// kind.
class TCatalogueStateLog : public iObserver {
public:
    QList<TStateObj> States;
    void Update(TStateObj aState) override { States << aState; }
};

TEST(ClassCatalogueRules, IntensityListReadsInItsOrder) {
    const auto list = TViewModelClassXCRUD::IntensityList();
    // The list runs from weakest to strongest, but the ids do not: the two in-between levels have
    // ids 3 and 4. A position in the list therefore cannot stand for an id: position 1 holds id 3.
    const std::pair<int, const char*> expected[] = {{0, "Baixa"}, {3, "Baixa/Média"}, {1, "Média"}, {4, "Média/Alta"}, {2, "Alta"}};
    // Fatal on purpose, as the loop below indexes five entries.
    ASSERT_EQ(list.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list[i].Id, expected[i].first) << i;
        EXPECT_EQ(list[i].Description, QString::fromUtf8(expected[i].second)) << i;
    }
}

// A modality without a colour is drawn with its initials' colour; a stored
// name or code is read back; what is written always fits the column.
TEST(ClassCatalogueRules, ModalityColourReadAndWritten) {
    TClassX c;
    c.SetDescription(QStringLiteral("Barra Total"));
    TCatalogueStateLog log;
    TClassXDecor decor(&c, &log);
    // "BT" is the first letter of each word of "Barra Total", the text the fallback colour is
    // computed from.
    const QColor avatar = QColor::fromRgba(TSysVarSettingsVantor::GetColor(QStringLiteral("BT")));
    EXPECT_EQ(decor.DisplayColor(), avatar);
    EXPECT_EQ(TClassXDecor::AvatarColor(QStringLiteral("Barra Total")), avatar);
    // Showing the fallback colour is a pure read: nothing is reported as modified by asking for
    // it.
    EXPECT_TRUE(log.States.isEmpty());

    struct TStored {
        const char* Text;
        QRgb Rgb;
    };
    // The text is set on the object itself, not through the decorator, as if it had been read from
    // the server. Names and #AARRGGBB codes both have to resolve to the exact colour.
    for (const TStored& s : {TStored{"Dodgerblue", 0xFF1E90FF}, TStored{"#FF8E44AD", 0xFF8E44AD}, TStored{"Lightgray", 0xFFD3D3D3}}) {
        c.SetDisplayColor(QString::fromLatin1(s.Text));
        EXPECT_EQ(decor.DisplayColor().rgba(), s.Rgb) << s.Text;
    }
    // A text that is neither a name nor a code falls back to the initials' colour, the same as no
    // colour at all.
    c.SetDisplayColor(QStringLiteral("notacolour"));
    EXPECT_EQ(decor.DisplayColor(), avatar);

    struct TWritten {
        QRgb Rgb;
        const char* Text;
    };
    // Red is written by its name. FAFAD2 also has a name, Lightgoldenrodyellow, but that takes 20
    // characters, so the 9-character code is written instead; 6495ED has a name too and still goes
    // as a code. 123456 has no name to use.
    for (const TWritten& w : {TWritten{0xFFFF0000, "Red"}, TWritten{0xFFFAFAD2, "#FFFAFAD2"}, TWritten{0xFF6495ED, "#FF6495ED"},
                              TWritten{0xFF123456, "#FF123456"}}) {
        decor.SetDisplayColor(QColor::fromRgba(w.Rgb));
        ASSERT_TRUE(c.DisplayColor().HasValue());
        EXPECT_EQ(c.DisplayColor().Value(), QString::fromLatin1(w.Text)) << w.Text;
    }
    // One notice for each of the four writes through the decorator; the texts set directly on the
    // object above add none.
    EXPECT_EQ(log.States.size(), 4);
    EXPECT_TRUE(std::all_of(log.States.begin(), log.States.end(), [](TStateObj s) { return s == TStateObj::Modified; }));
}

TEST(ClassCatalogueRules, PickerColourIsStoredInItsColumn) {
    TViewModelClassXCRUD vm;
    vm.NewClassX();
    // The picker hands over a name, which is turned into a colour and back into text: the
    // 20-letter name ends as a code, while "Orange" below survives as it is.
    vm.SetDisplayColorText(QStringLiteral("Lightgoldenrodyellow"));
    EXPECT_EQ(vm.ClassX()->DisplayColor().ValueOrDefault(), QStringLiteral("#FFFAFAD2"));
    vm.SetDisplayColorText(QStringLiteral("Orange"));
    EXPECT_EQ(vm.ClassX()->DisplayColor().ValueOrDefault(), QStringLiteral("Orange"));
}

TEST(ClassCatalogueRules, NewModalityAndItsScheduleType) {
    TViewModelClassXCRUD vm;
    // Before a modality exists the answer is a value of its own, kept apart from the 0 that means
    // a modality without a schedule type.
    EXPECT_EQ(vm.GetClassTpId(), TViewModelClassXCRUD::NoClassTpId);
    vm.NewClassX();
    TClassX* c = vm.ClassX();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Id(), 0);
    EXPECT_EQ(c->Enabled(), 1);
    EXPECT_EQ(c->IntensityId(), 0);
    EXPECT_TRUE(c->DisplayColor().IsNull());
    EXPECT_EQ(vm.GetClassTpId(), 0);  // no schedule type: the picker selects no row
    TClassTp tp;
    tp.SetId(7);
    tp.SetDescription(QStringLiteral("Regular"));
    // Both the id and the description must reach the modality's link, as the two checks below read
    // them back through different objects.
    vm.SetClassTp(&tp);
    EXPECT_EQ(vm.GetClassTpId(), 7);
    EXPECT_EQ(vm.ClassXDecor()->ClassTpDesc(), QStringLiteral("Regular"));
    ASSERT_TRUE(c->ClassTpId());
    // tp is declared after vm and so is destroyed before it; a modality that kept this pointer
    // would be left with a dead one.
    EXPECT_NE(c->ClassTpId(), &tp);  // a link of its own, not the picker's row
    // Null removes the link altogether, and the id goes back to 0, not to NoClassTpId, because the
    // modality is still there.
    vm.SetClassTp(nullptr);
    EXPECT_EQ(vm.GetClassTpId(), 0);
    EXPECT_FALSE(c->ClassTpId());
}

TEST(ClassCatalogueRules, ScheduleTypeQuestionFollowsTheFlag) {
    // The opening tag is part of the searched text on purpose: "ficarão visíveis" alone also
    // occurs in the negative question, so it would not tell the two apart.
    EXPECT_TRUE(TViewModelClassTpCRUD::SaveQuestion(1).contains(QStringLiteral("<b>ficarão visíveis</b>")));
    EXPECT_TRUE(TViewModelClassTpCRUD::SaveQuestion(0).contains(QStringLiteral("<b>não ficarão visíveis</b>")));
    EXPECT_EQ(TViewModelClassTpCRUD::SaveQuestion(1),
              QStringLiteral("As modalidades associadas a este tipo de horário, <b>ficarão visíveis</b> na app de cliente.<br>Deseja continuar?"));
    TViewModelClassTpCRUD vm;
    vm.NewClassTp();
    EXPECT_EQ(vm.ClassTp()->Enable(), 1);
    EXPECT_EQ(TViewModelClassTpCRUD::DescriptionLength, 20);
}

TEST(ClassCatalogueRules, ClassGroupRequiresBothTexts) {
    struct TCase {
        const char* Description;
        const char* ShortDesc;
        bool Ok;
        const char* Text;
    };
    // Spaces and tabs count as empty. The missing fields are listed one per line, the description
    // first, with no line break after the last one.
    const TCase cases[] = {
        {"", "", false, "Campos de preenchimento obrigatório: \nDesignação\nAbreviatura"},
        {"   ", "TA", false, "Campos de preenchimento obrigatório: \nDesignação"},
        {"Turma A", "", false, "Campos de preenchimento obrigatório: \nAbreviatura"},
        {"Turma A", " \t", false, "Campos de preenchimento obrigatório: \nAbreviatura"},
        {"  Turma A ", "TA", true, ""},
    };
    for (const TCase& c : cases) {
        QString text;
        EXPECT_EQ(TViewModelClassDtCRUD::ValidateRequired(QString::fromUtf8(c.Description), QString::fromUtf8(c.ShortDesc), text), c.Ok)
            << c.Description;
        // The text is compared for refusals alone; the accepted case makes no claim about what it
        // holds.
        if (!c.Ok) {
            EXPECT_EQ(text, QString::fromUtf8(c.Text)) << c.Description;
        }
    }
    // A group read with a null abbreviation is refused until one is typed.
    TViewModelClassDtCRUD vm;
    vm.NewClassDt();
    vm.ClassDt()->SetDescription(QStringLiteral("Turma A"));
    QString text;
    EXPECT_FALSE(vm.ValidateRequiredColunms(text));
    // The decorator turns the null abbreviation into an empty text for display, while the
    // validation still refuses it.
    EXPECT_EQ(vm.ClassDtDecor()->ShortDesc(), QString());
    vm.ClassDtDecor()->SetShortDesc(QStringLiteral("TA"));
    EXPECT_TRUE(vm.ValidateRequiredColunms(text));
    // An empty text typed stays a value, not null.
    vm.ClassDtDecor()->SetShortDesc(QString());
    EXPECT_TRUE(vm.ClassDt()->ShortDesc().HasValue());
}

TEST(ClassCatalogueRules, NewSeasonStartsAndEndsNowAndNeedsItsName) {
    // Freezes the clock at 5 January 2026, 10:00 (ten hours of 3,600,000 ms after midnight), so
    // that the season's start can be compared exactly.
    TDateTime::SetClock([] { return TDateTime::FromDate(2026, 1, 5).AddMs(10 * 3600000LL); });
    TViewModelSeasonCRUD vm;
    vm.NewSeason();
    // The real clock returns before the first check, so an assertion that ends the test early
    // cannot leave it frozen for the tests that follow.
    TDateTime::SetClock({});
    ASSERT_TRUE(vm.Season());
    EXPECT_EQ(vm.Season()->SeasonStart(), TDateTime::FromDate(2026, 1, 5).AddMs(10 * 3600000LL));
    EXPECT_EQ(vm.Season()->SeasonEnd(), vm.Season()->SeasonStart());
    QString text;
    EXPECT_FALSE(vm.ValidateRequiredColunms(text));
    // Here the list ends with a line break, unlike the class group's message.
    EXPECT_EQ(text, QStringLiteral("Campos de preenchimento obrigatório: \nDesignação\n"));
    vm.SeasonDecor()->SetDescription(QStringLiteral("Época 2026"));
    EXPECT_TRUE(vm.ValidateRequiredColunms(text));
}

TEST(ClassCatalogueRules, AbsenceValuesAndTheirTexts) {
    // Values outside 1 to 3, here 9 and -1, read like 0 instead of failing.
    const std::pair<int, const char*> texts[] = {{0, "Não definido"},
                                                 {1, "Aviso de bloqueio (via app)"},
                                                 {2, "Bloqueio temporário (7 dias)"},
                                                 {3, "Bloqueio permanente"},
                                                 {9, "Não definido"},
                                                 {-1, "Não definido"}};
    for (const auto& [value, text] : texts) EXPECT_EQ(TViewModelBlockClassSetting::TextOf(value), QString::fromUtf8(text)) << value;
    EXPECT_EQ(TViewModelBlockClassSetting::KeyOf(1), QStringLiteral("FirstTimeAbsent"));
    EXPECT_EQ(TViewModelBlockClassSetting::KeyOf(2), QStringLiteral("SecondTimeAbsent"));
    EXPECT_EQ(TViewModelBlockClassSetting::KeyOf(3), QStringLiteral("ThirdTimeAbsent"));
    EXPECT_EQ(TViewModelBlockClassSetting::MissingRowText(QStringLiteral("SecondTimeAbsent")),
              QStringLiteral("A opção SecondTimeAbsent não existe no servidor. A alteração não foi gravada."));

    TViewModelBlockClassSetting vm;
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(vm.Position(p).Description, QStringLiteral("Não definido"));
    // The value comes first and the position second: this puts value 2 at position 3. Swapped
    // arguments would still compile.
    vm.SetClassMemberAbsent(2, 3);
    EXPECT_EQ(vm.Position(3).Id, 2);
    EXPECT_EQ(vm.Position(3).Description, QStringLiteral("Bloqueio temporário (7 dias)"));
    // Positions run from 1 to 3. One outside that range is ignored, and the neighbouring position
    // keeps its value.
    vm.SetClassMemberAbsent(3, 4);  // no such position
    EXPECT_EQ(vm.Position(3).Id, 2);
}

}  // namespace
