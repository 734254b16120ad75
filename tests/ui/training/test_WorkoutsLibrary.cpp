// The exercise library against the stand-in server: the search's filters
// (text without case or accents, type, group, club exclusions, muscle tags)
// with pages that add up to the count, the cells of the grid, the counters
// and the header tick, the picker configuration, the permission refusals and
// the delete of an exercise (refused while a template uses it).

#include "WorkoutsTestSupport.h"

#include "DB.Client.Wkt.h"
#include "DB.Schema.Views.h"
#include "Frame.PageNavigation.h"
#include "Frame.Wkt.Search.h"
#include "Grid.View.h"
#include "Sys.VarPhoto.Control.h"
#include "ViewModel.Wkt.Search.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

using namespace WorkoutsTest;
namespace WST = WktSearchText;

class WorkoutsLibrary : public TWorkoutsStandIn {
protected:
    // A row's check box, as a click on it sets it.
    static void Tick(TFrameWktSearch* f, int aRow) {
        // The column is looked up by field because the browse and picker configurations show
        // different columns. In the picker the lookup gives -1, so Tick works on a browsing frame
        // only.
        auto* model = f->ViewModel()->adsWkt();
        const QModelIndex cell = model->index(aRow, model->ColumnOfField(TWktSearchModel::fIsSelected));
        // A failed ASSERT inside a helper leaves the helper, not the calling test, so the caller
        // carries on and fails later on its own counter or popup check.
        ASSERT_TRUE(model->setData(cell, Qt::Checked, Qt::CheckStateRole));
    }
};

// Every page of a search: the ids in page order, and the count.
struct TWorkoutsWalk {
    QList<qint64> Ids;
    QStringList Names;
    // Total as the last fetched page reported it. Ids and Names grow together, so the same index
    // in both is the same row.
    int Count = 0;
};

// Takes the arguments by value, because the loop overwrites the page fields. With 60 rows and 7
// per page, pages 0 to 7 hold 56 rows, page 8 holds 4 and the empty page 9 ends the walk. The
// bound of 100 pages stops a search that never returns an empty page.
TWorkoutsWalk WorkoutsWalkPages(TWktSearchArgs aArgs, int aPageSize = 7) {
    TWorkoutsWalk w;
    aArgs.NumberOfRecords = aPageSize;
    for (aArgs.PageIndex = 0; aArgs.PageIndex < 100; ++aArgs.PageIndex) {
        const TWktSearchPage page = TViewModelWktSearch::Search(aArgs);
        // Read before the empty check, so that a search without a match still reports the total of
        // its first page.
        w.Count = page.Total;
        if (!page.Rows || page.Rows->IsEmpty()) break;
        for (const TWktView* r : *page.Rows) {
            w.Ids << r->Id();
            w.Names << r->Description();
        }
    }
    return w;
}

TEST_F(WorkoutsLibrary, FiltersNarrowTheCatalogueAndThePagesAddUpToTheCount) {
    const int all = int(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"Wkt\"")));
    // Guards the walk below: with fewer rows the paging would hardly be exercised, and the fixed
    // counts in the table suppose the full seed.
    ASSERT_GE(all, 60);
    struct TCase {
        const char* Name;
        TWktSearchArgs Args;
        int Expected;  // -1: only that pages and count agree
        QStringList MustHave;
        QStringList MustNotHave;
    };
    // Fills the filter fields only; sorting keeps its defaults and WorkoutsWalkPages sets the
    // paging. The order is text, type, muscle group, tags, tag operator, club.
    auto args = [](const QString& aText, int aType, int aGroup, const QString& aTags, int aOp, int aClub) {
        TWktSearchArgs a;
        a.Description = aText;
        a.WktTypeId = aType;
        a.MuscGrpId = aGroup;
        a.TagNames = aTags;
        a.TagOperator = aOp;
        a.ClubId = aClub;
        return a;
    };
    // "All" needs a value of its own, since 0 is a real muscle group: the group 0 case must still
    // leave out "Supino plano".
    const int A = TWktSearchArgs::AllId;
    const int club2 = int(SecondClubId());
    // Tags are joined with a closing ";" and compared without case. Operator 0 asks for every tag,
    // so chest plus arms gives 2 rows without "Crossover"; operator 1 takes a row with either tag
    // and lets it in. "rem" finds 3 exercises over all clubs but 2 for the second club, where
    // "Remo ergómetro" is excluded.
    const TCase cases[] = {
        {"everything", args({}, A, A, {}, 1, A), all, {}, {}},
        {"text, no case", args(QStringLiteral("SUPINO"), A, A, {}, 1, A), 2, {"Supino plano", "Supino inclinado"}, {}},
        {"text, no accents", args(QStringLiteral("eliptica"), A, A, {}, 1, A), 1, {"Elíptica"}, {}},
        {"type", args({}, 3, A, {}, 1, A), 6, {"Gato-camelo"}, {"Supino plano"}},
        {"type and group", args({}, 2, 4, {}, 1, A), 4, {"Prancha"}, {"Burpees"}},
        {"group 0 is a group, not all", args({}, A, 0, {}, 1, A), -1, {"Elíptica"}, {"Supino plano"}},
        {"every chosen tag", args({}, A, A, QStringLiteral("#PEITO;#BRACOS;"), 0, A), 2, {"Supino plano", "Flexões"}, {"Crossover"}},
        {"any chosen tag", args({}, A, A, QStringLiteral("#peito;#bracos;"), 1, A), -1, {"Crossover", "Curl de bíceps"}, {"Agachamento"}},
        {"excluded from the club", args(QStringLiteral("rem"), A, A, {}, 1, club2), 2, {"Remada sentada"}, {"Remo ergómetro"}},
        {"the same in every club", args(QStringLiteral("rem"), A, A, {}, 1, A), 3, {"Remo ergómetro"}, {}},
        {"nothing", args(QStringLiteral("zzz"), A, A, {}, 1, A), 0, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TWorkoutsWalk w = WorkoutsWalkPages(c.Args);
        EXPECT_EQ(w.Ids.size(), w.Count) << "the pages hold as many rows as the count";
        // The sum alone could hide an unstable page order: one row shown twice and another one
        // lost still add up to the count.
        EXPECT_EQ(QSet<qint64>(w.Ids.cbegin(), w.Ids.cend()).size(), w.Ids.size()) << "no row on two pages";
        if (c.Expected >= 0) {
            EXPECT_EQ(w.Count, c.Expected);
        }
        for (const QString& n : c.MustHave) EXPECT_TRUE(w.Names.contains(n)) << n.toStdString();
        for (const QString& n : c.MustNotHave) EXPECT_FALSE(w.Names.contains(n)) << n.toStdString();
    }
}

TEST_F(WorkoutsLibrary, SortsByNameOrByIdEitherWay) {
    TWktSearchArgs a;
    a.Description = QStringLiteral("supino");
    // SortBy 1 sorts by name and 0 by id. SortDirection 0 is ascending and 1 descending; the name
    // case leaves the direction at its default.
    a.SortBy = 1;
    EXPECT_EQ(WorkoutsWalkPages(a).Names, QStringList({"Supino inclinado", "Supino plano"}));
    a.SortBy = 0;
    a.SortDirection = 0;
    const QList<qint64> up = WorkoutsWalkPages(a).Ids;
    a.SortDirection = 1;
    const QList<qint64> down = WorkoutsWalkPages(a).Ids;
    // Must stop the test here, because the next lines index both elements.
    ASSERT_EQ(up.size(), 2);
    EXPECT_LT(up[0], up[1]);
    EXPECT_EQ(down, QList<qint64>({up[1], up[0]}));
}

TEST_F(WorkoutsLibrary, RowsCarryTheirFirstPhoto) {
    TWktSearchArgs a;
    a.Description = QStringLiteral("passadeira");  // seeded with two photos
    const TWktSearchPage withPhoto = TViewModelWktSearch::Search(a);
    ASSERT_EQ(withPhoto.Rows->Count(), 1);
    const TWktView* row = withPhoto.Rows->At(0);
    // The row has to carry the lowest photo id. An exercise with two photos is needed, as with one
    // photo any choice would pass.
    const qint64 first = CountOf(QStringLiteral("SELECT min(\"PhotoId\") FROM \"WktPhot\" WHERE \"WktId\" = ?"), {row->Id()});
    EXPECT_EQ(row->PhotoId(), first);
    EXPECT_FALSE(row->PhotoRecVersion().IsZero());
    // QString::arg replaces each occurrence of %1, so the one file name lands in both the link
    // target and the image source.
    EXPECT_EQ(WST::PhotoName(*row), QStringLiteral("<a href=\"%1\"><IMG src=\"%1\"></a>").arg(WST::PhotoFileName(*row)));

    a.Description = QStringLiteral("bicicleta estática");  // no photo
    const TWktSearchPage without = TViewModelWktSearch::Search(a);
    ASSERT_EQ(without.Rows->Count(), 1);
    // A missing photo is reported as id 0, and PhotoName turns that into empty text instead of a
    // link around a broken image.
    EXPECT_EQ(without.Rows->At(0)->PhotoId(), 0);
    EXPECT_EQ(WST::PhotoName(*without.Rows->At(0)), QString()) << "no anchor: nothing to click";
}

TEST_F(WorkoutsLibrary, CellTextsAndCounters) {
    TWktView row;
    row.SetId(15);
    EXPECT_EQ(WST::Id(15), QStringLiteral("EXE15"));
    // The link target is the bare id while the visible text carries the prefix. The colour is read
    // from the settings, so the test holds whatever colour is set there.
    EXPECT_EQ(WST::IdLink(15), QStringLiteral("<a href=\"15\"><font color=\"%1\">EXE15</font></a>")
                                 .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor()));
    EXPECT_EQ(WST::AddWkt(15), QStringLiteral("<a href=\"15\"><IMG src=\"addwkt\"></a>"));
    struct TCase {
        int Count;
        bool Selection;
        QString Text;
        bool Enabled;
    };
    // While browsing, the button shows the count and is enabled from one ticked row on. In
    // selection mode the text has no count and the button is enabled for exactly one: 1 passes, 0
    // and 2 don't.
    const TCase cases[] = {
        {0, false, QStringLiteral("(0) Selecionados"), false}, {3, false, QStringLiteral("(3) Selecionados"), true},
        {0, true, QStringLiteral("Selecionar"), false},       {1, true, QStringLiteral("Selecionar"), true},
        {2, true, QStringLiteral("Selecionar"), false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(WST::CounterText(c.Count, c.Selection), c.Text);
        EXPECT_EQ(WST::CounterEnabled(c.Count, c.Selection), c.Enabled) << c.Count << c.Selection;
    }
}

TEST_F(WorkoutsLibrary, TheLibraryShowsAPageAndTheHeaderTicksItAll) {
    auto* f = Open<TFrameWktSearch>("TFrameWktSearch");
    ASSERT_NE(f, nullptr);
    // Checks the model's consistency on its signals and aborts at the first broken rule. It lives
    // until the end of the test, so the header tick and the page change below are covered too.
    QAbstractItemModelTester tester(f->ViewModel()->adsWkt(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int all = int(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"Wkt\"")));
    EXPECT_EQ(f->lblTitle->text(), WST::Title(all));
    // The model holds one page, not the whole result; the title above carries the full count.
    EXPECT_EQ(f->ViewModel()->adsWkt()->RowCount(), 20);
    EXPECT_TRUE(f->grdData->isEnabled());
    // Rounds up with integer division: 60 rows give 79 / 20 = 3 pages, 61 rows give 80 / 20 = 4.
    EXPECT_EQ(f->frmPageNavigation->PageTotal(), (all + 19) / 20);
    EXPECT_TRUE(f->btnNew->isVisible());
    // Browse: check box and link; no add icon.
    auto* model = f->ViewModel()->adsWkt();
    EXPECT_GE(model->ColumnOfField(TWktSearchModel::fIsSelected), 0);
    EXPECT_GE(model->ColumnOfField(TWktSearchModel::fIdLink), 0);
    // -1 means that the field has no column in this configuration; the picker test expects the
    // opposite set.
    EXPECT_EQ(model->ColumnOfField(TWktSearchModel::fAddWkt), -1);
    EXPECT_EQ(model->ColumnOfField(TWktSearchModel::fId), -1);

    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    // Ticks the 20 rows of the page shown, not the whole result, as the counter proves.
    f->grdData->Header()->ToggleAll(model->ColumnOfField(TWktSearchModel::fIsSelected));
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(20) Selecionados"));
    EXPECT_TRUE(f->btnSelected->isEnabled());

    // The next page starts unticked.
    f->frmPageNavigation->btnNext->click();
    // The click only starts the load; without the wait the counter could still belong to the old
    // page.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));

    // The id link hands the row to the host.
    const int row = 0;
    // Read after the page change, since the rows of the first page are no longer the ones shown.
    // The comparison below is by pointer: the host gets the model's own row object.
    const TWktView* shown = model->Row(row);
    f->GridLinkClicked(row, QStringLiteral("IdLink"));
    ASSERT_EQ(Shortcuts.size(), 1);
    EXPECT_EQ(Shortcuts.first(), shown);
}

// Rows are 48 high and a photo of any shape fills 44 x 44 without stretching.
TEST_F(WorkoutsLibrary, RowsAre48HighWith44SquarePhotos) {
    auto* f = Open<TFrameWktSearch>("TFrameWktSearch");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->grdData->HasDataRows());
    EXPECT_EQ(f->grdData->visualRect(f->grdData->IndexOfSourceRow(0)).height(), 48);
    EXPECT_EQ(f->grdData->iconSize(), QSize(44, 44));
    // Twice as wide as high, so filling the square means scaling to 88 x 44 and cutting the sides.
    // A centred cut drops 22 pixels on each side, which is 50 source columns and more than the 40
    // blue ones, so the left edge must be red. A stretched picture would show blue there.
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 100; ++y) wide.setPixel(x, y, qRgb(0, 0, 255));  // a blue band at the left: cut off
    const QImage row = WST::RowPhoto(wide);
    EXPECT_EQ(row.size(), QSize(44, 44));
    EXPECT_EQ(QColor(row.pixel(0, 22)), QColor(Qt::red));
    // Tall and narrower than 44, so it has to be enlarged as well as cut. The pixels are never
    // set; the size alone is checked.
    EXPECT_EQ(WST::RowPhoto(QImage(30, 90, QImage::Format_RGB32)).size(), QSize(44, 44));
    // A null image stays null and doesn't become an empty 44 x 44 square.
    EXPECT_TRUE(WST::RowPhoto(QImage()).isNull());
}

TEST_F(WorkoutsLibrary, NoMatchLeavesADisabledGridTitledZero) {
    auto* f = Open<TFrameWktSearch>("TFrameWktSearch");
    ASSERT_NE(f, nullptr);
    f->edtDescription->setText(QStringLiteral("não existe nenhum"));
    // Starts the search with the text just set; the title and the grid are read once its task has
    // ended.
    f->RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("0 Exercícios"));
    EXPECT_FALSE(f->grdData->isEnabled());
    // With no rows there must be no current row left over from the first load.
    EXPECT_EQ(f->grdData->CurrentSourceRow(), -1);
}

TEST_F(WorkoutsLibrary, ThePickerAddsWithItsIconAndCannotCreate) {
    TScreenArgs args;
    // Handed over when the frame is opened, because it decides which columns and buttons exist.
    // Plain id and add icon take the place of the check box and the id link.
    args.Set(QStringLiteral("ForSelection"), true);
    auto* f = Open<TFrameWktSearch>("TFrameWktSearch", nullptr, args);
    ASSERT_NE(f, nullptr);
    auto* model = f->ViewModel()->adsWkt();
    EXPECT_EQ(model->ColumnOfField(TWktSearchModel::fIsSelected), -1);
    EXPECT_EQ(model->ColumnOfField(TWktSearchModel::fIdLink), -1);
    EXPECT_GE(model->ColumnOfField(TWktSearchModel::fId), 0);
    EXPECT_GE(model->ColumnOfField(TWktSearchModel::fAddWkt), 0);
    EXPECT_FALSE(f->btnNew->isVisible());
    EXPECT_FALSE(f->btnFilter->isVisible());
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("Selecionar"));
    EXPECT_TRUE(f->edtDescription->isVisible()) << "the filters stay open";

    // Row 2 rather than 0, so that a frame that always hands over the first row would fail.
    const TWktView* row = model->Row(2);
    f->grdData->ClickLink(2, QStringLiteral("AddWkt"));
    ASSERT_EQ(Shortcuts.size(), 1);
    EXPECT_EQ(Shortcuts.first(), row);
    EXPECT_TRUE(f->IsPopupOpen(TWktPopup::SaveOkWithText));
}

TEST_F(WorkoutsLibrary, WithoutPermission710NothingIsCreatedOrDeleted) {
    // Set before the frame is opened, so that the permission is missing from the start.
    Deny(QStringLiteral("#710;"));
    auto* f = Open<TFrameWktSearch>("TFrameWktSearch");
    ASSERT_NE(f, nullptr);
    f->btnNew->click();
    EXPECT_TRUE(Shortcuts.isEmpty());
    EXPECT_EQ(PopupText(*f, TWktPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    // Both refusals show the same text. Closing the first popup makes sure the second check reads
    // the popup that lbiRemove raised.
    f->AutoHideDialog();
    // One ticked row satisfies the rule on the number of rows, which leaves the permission as the
    // reason for the refusal.
    Tick(f, 0);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(1) Selecionados"));
    f->lbiRemove->click();
    EXPECT_EQ(PopupText(*f, TWktPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_FALSE(f->IsQuestionOpen());
}

TEST_F(WorkoutsLibrary, RemoveNeedsExactlyOneTickedRow) {
    auto* f = Open<TFrameWktSearch>("TFrameWktSearch");
    ASSERT_NE(f, nullptr);
    // 0 has to come before 2: nothing unticks the rows between the rounds, so in the other order
    // the 0 round would still have two ticks.
    for (int ticked : {0, 2}) {
        for (int i = 0; i < ticked; ++i) Tick(f, i);
        f->lbiRemove->click();
        EXPECT_EQ(PopupText(*f, TWktPopup::Info), QStringLiteral("Para remover deverá selecionar apenas um registo.")) << ticked;
        EXPECT_FALSE(f->IsQuestionOpen());
        f->AutoHideDialog();
    }
}

TEST_F(WorkoutsLibrary, DeletesTheTickedExerciseNotTheCurrentRow) {
    // A fresh exercise nobody uses, found by name.
    TObjectArena arena;
    auto* w = arena.Make<TWkt>();
    // The name is chosen to sort before the seeded ones, which puts the new exercise in row 0 of
    // the first page.
    w->SetDescription(QStringLiteral("Aaa apagar"));
    w->SetComments(QStringLiteral("x"));
    w->SetWktTypeId(1);
    TDBClientWkt client;
    ASSERT_TRUE(DCTest::Written(client.SaveUpdate(w).get()));
    const qint64 id = WktIdByName(QStringLiteral("Aaa apagar"));
    ASSERT_GT(id, 0);

    auto* f = Open<TFrameWktSearch>("TFrameWktSearch");
    ASSERT_NE(f, nullptr);
    auto* model = f->ViewModel()->adsWkt();
    // Stops the test before anything is removed if row 0 is a different exercise.
    ASSERT_EQ(model->Row(0)->Id(), id) << "sorted by name, it comes first";
    // The current row and the ticked row differ on purpose: a remove that took the current row
    // would delete the exercise in row 3.
    f->grdData->SelectSourceRow(3);
    // Keeps the name as text, because the lookup comes after the delete, when row 3 may be another
    // exercise.
    const QString current = model->Row(3)->Description();
    Tick(f, 0);
    f->lbiRemove->click();
    TFrameMyDialog* ask = Question(*f, QStringLiteral("Eliminar exercício?"));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->MessageInfo(), QStringLiteral("Quer mesmo eliminar o exercício?\r\nAtenção: esta operação é irreversível."));
    // btn1 confirms the question; the delete runs as a task after it. WktIdByName then gives 0 for
    // a name it doesn't find.
    ask->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(WktIdByName(QStringLiteral("Aaa apagar")), 0);
    EXPECT_NE(WktIdByName(current), 0) << "the current row stays";
    EXPECT_EQ(PopupText(*f, TWktPopup::Info), QStringLiteral("O exercício foi eliminado."));
}

TEST_F(WorkoutsLibrary, AnExerciseATemplateUsesIsNotDeleted) {
    // min() over an empty table gives NULL, which converts to 0, so the next line also catches a
    // seed without templates.
    const qint64 used = Scalar(QStringLiteral("SELECT min(\"WktId\") FROM \"WktPnDt\"")).toLongLong();
    ASSERT_GT(used, 0);
    TDBClientWkt client;
    // Carries nothing but the id, which is enough for the server to find the exercise and its
    // templates.
    TWkt bare;
    bare.SetId(used);
    const auto answer = client.Delete(&bare);
    ASSERT_TRUE(DCTest::Refused(answer.get()));
    EXPECT_EQ(answer->MessageX(), QStringLiteral("O exercício está associado a planos de treino e não pode ser eliminado."));
    // The message alone wouldn't prove that the row survived the refusal.
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"Wkt\" WHERE \"Id\" = ?"), {used}), 1);
}

}  // namespace

namespace {

TEST_F(WorkoutsLibrary, AClubsCatalogueLeavesOutItsExclusionsAndABadPageIsRefused) {
    TDBClientWkt client;
    auto names = [](const TDBList<TWkt>* aList) {
        QStringList out;
        // A null list gives no names, so a failed call shows up in the checks below instead of
        // crashing the test.
        if (aList)
            for (const TWkt* w : *aList) out << w->Description();
        return out;
    };
    const auto club2 = client.GetAllByClub(qint32(SecondClubId()), false);
    const auto club1 = client.GetAllByClub(qint32(FirstClubId()), false);
    EXPECT_FALSE(names(club2.get()).contains(QStringLiteral("Remo ergómetro")));
    EXPECT_TRUE(names(club1.get()).contains(QStringLiteral("Remo ergómetro")));
    // Relies on the seed: the two catalogues differ in size by the one exercise the second club
    // excludes.
    EXPECT_EQ(names(club1.get()).size(), names(club2.get()).size() + 1);

    // Each pair breaks one limit and keeps the other value valid: an empty page, a negative index,
    // and a page size that is too large. Search must throw instead of adjusting the value.
    for (const auto& [size, index] : {std::pair{0, 0}, std::pair{20, -1}, std::pair{1001, 0}}) {
        TWktSearchArgs a;
        a.NumberOfRecords = size;
        a.PageIndex = index;
        EXPECT_ANY_THROW(TViewModelWktSearch::Search(a)) << size << " " << index;
    }
}

}  // namespace
