// The gallery's text check: what it reports as not shown whole, sideways
// scroll bars, numbers in the other format, the allow-list, and the fit
// check failing on a grid whose column was narrowed.

#include "FrameworkTestUtil.h"

#include "Frame.h"
#include "Gallery.h"
#include "Gallery.Texts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The balance column is fixed at 90, enough for its caption and short numbers, so the name column
// is the one that decides whether something is cut or the list scrolls.
QList<TGridField> MemberFields(int aNameWidth) {
    return {{QStringLiteral("Name"), QStringLiteral("Nome"), aNameWidth},
            {QStringLiteral("Balance"), QStringLiteral("Saldo"), 90, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number}};
}

// A screen with one list of members, its name column as wide as asked.
class TMemberListFrame : public TfrFrame {
public:
    // A list whose columns keep their widths (an import's) may scroll sideways.
    explicit TMemberListFrame(int aNameWidth, bool aFitRoom = true) : FModel(MemberFields(aNameWidth)) {
        // The object names are part of the test: the check reports a widget as name and class, as
        // in "grdMembers (TDataGrid)", and both the expectations and the allow-list match that
        // text.
        setObjectName(QStringLiteral("frmMembers"));
        auto* layout = new QVBoxLayout(this);
        FGrid = new TDataGrid(this);
        FGrid->setObjectName(QStringLiteral("grdMembers"));
        layout->addWidget(FGrid);
        // One long and one short name, so that a single column width can cut the first cell and
        // leave the second whole.
        FModel.SetRows({{QStringLiteral("Maria Fernanda Albuquerque"), 239.4}, {QStringLiteral("Rui Sá"), 12.5}});
        FGrid->SetGridModel(&FModel);
        // True lets the grid refit its columns to its cells and room, so the asked width is just a
        // start; false holds the asked width, and a name can then be cut or the list grow wider
        // than the screen.
        FGrid->SetColumnsFitRoom(aFitRoom);
    }
    TGridTableModel FModel;
    TDataGrid* FGrid;
};

// Turns each finding into one line of the form widget: problem "text", so a test can look for a
// part of it and print the rest when it fails.
QStringList Problems(const QList<TShownText>& aFound) {
    QStringList out;
    for (const TShownText& t : aFound) out << t.Widget + QStringLiteral(": ") + t.Problem + QStringLiteral(" \"") + t.Text + QLatin1Char('"');
    return out;
}

// TGallery keeps its settings in static state shared by the whole test program. Each test
// therefore starts by turning the text checks on and ends by putting the settings back, and FTop
// gives the checks a shown window to walk through.
class GalleryTexts : public ::testing::Test {
protected:
    void SetUp() override {
        TGallery::SetTextChecks(true);
        FTop = std::make_unique<QWidget>();
        FTop->resize(400, 300);
        FTop->show();
    }
    // Google Test runs this even after a failed ASSERT has left the test early, so a narrowed
    // workspace or an allow-list cannot leak into the next test. A test that changes another
    // static setting needs its reset here.
    void TearDown() override {
        TGallery::SetWorkspace({TGallery::ShotSize, TGallery::ShotSize});
        TGallery::SetTextAllowList({});
        TGallery::SetTextChecks(false);
    }
    // One pass is often not enough: a delivered layout event can resize a widget, which posts
    // further events. Several passes let the sizes come to rest before anything is measured.
    static void Settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    std::unique_ptr<QWidget> FTop;
};

}  // namespace

TEST_F(GalleryTexts, TheFitCheckFailsOnANarrowedColumnAndAnAllowedPlacePasses) {
    // The shot captures this by reference and makes its screen anew on each Fit, so changing the
    // variable changes what the same shot shows.
    bool fit = true;
    const TGalleryShot shot{QStringLiteral("test-members-loaded"),
                            [&fit](TGalleryContext&) -> QWidget* { return new TMemberListFrame(80, fit); }};
    TGalleryContext context;
    // The first size is the room with the side menu closed, the second the room left when it is
    // open. Fit tries the screen in both.
    TGallery::SetWorkspace({QSize(900, 500), QSize(700, 500)});
    QString error;
    EXPECT_TRUE(TGallery::Fit(shot, context, error)) << "a narrow column fitted to its cells: " << error.toStdString();

    // Held at its narrow width (not fitted to its cells), the column cuts the long name.
    fit = false;
    // Emptied before each run, so that the searches below cannot be satisfied by what an earlier
    // run reported.
    error.clear();
    ASSERT_FALSE(TGallery::Fit(shot, context, error));
    // The report's fields are split by tabs: the kind of finding, the place, then what is wrong.
    // The cell is given as row and column, so 0,0 is the first member's name.
    EXPECT_TRUE(error.contains(QStringLiteral("TEXT\tgrdMembers (TDataGrid) cell 0,0\tneeds"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("\"Maria Fernanda Albuquerque\""))) << error.toStdString();
    // The short name fits the narrowed column; the caption too.
    EXPECT_FALSE(error.contains(QStringLiteral("Rui Sá"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("section"))) << error.toStdString();
    // Without --texts the fit run checks fit and numbers only.
    TGallery::SetTextChecks(false);
    error.clear();
    EXPECT_TRUE(TGallery::Fit(shot, context, error)) << error.toStdString();
    TGallery::SetTextChecks(true);

    // A place the allow-list names passes; another shot with it does not.
    TGallery::SetTextAllowList(TGalleryAllowList::Parse(
        QStringLiteral("test-members-*\tgrdMembers (TDataGrid) cell *\tMaria *\tthe screen shows the first names only\n")));
    error.clear();
    EXPECT_TRUE(TGallery::Fit(shot, context, error)) << error.toStdString();
    // It shares the Make function, and with it the captured variable that is still false, so the
    // same cut appears under a name that "test-members-*" does not match.
    const TGalleryShot other{QStringLiteral("test-staff-loaded"), shot.Make};
    error.clear();
    EXPECT_FALSE(TGallery::Fit(other, context, error));
}

TEST_F(GalleryTexts, AListWiderThanTheWorkspaceWithTheSideMenuOpenScrollsSideways) {
    const TGalleryShot shot{QStringLiteral("test-members-wide"), [](TGalleryContext&) -> QWidget* { return new TMemberListFrame(580, false); }};
    TGalleryContext context;
    // The columns take 580 + 90 = 670 pixels and are not refitted. That goes into 900 but not into
    // 600, so the list scrolls only with the menu open; the 800 used further down holds it again.
    TGallery::SetWorkspace({QSize(900, 500), QSize(600, 500)});
    QString error;
    ASSERT_FALSE(TGallery::Fit(shot, context, error));
    EXPECT_TRUE(error.contains(QStringLiteral("SIDEWAYS (side menu open)\tgrdMembers (TDataGrid)\tscrolls sideways"))) << error.toStdString();
    // With the menu closed a tab follows the word directly, while the other form has "(side menu
    // open)" in between. Searching with the tab therefore tells the two apart.
    EXPECT_FALSE(error.contains(QStringLiteral("SIDEWAYS\t"))) << error.toStdString();
    // With room for it in both, nothing scrolls.
    TGallery::SetWorkspace({QSize(900, 500), QSize(800, 500)});
    error.clear();
    EXPECT_TRUE(TGallery::Fit(shot, context, error)) << error.toStdString();
}

// A list whose last column takes the room the first leaves: narrower with
// the side menu open, it cuts that column's caption.
class TStretchedListFrame : public TfrFrame {
public:
    // The first column is held at 520 and the second gets what is left, so a narrower room takes
    // its pixels from the second column's caption.
    TStretchedListFrame() {
        setObjectName(QStringLiteral("frmAmounts"));
        auto* layout = new QVBoxLayout(this);
        auto* list = new QTableWidget(1, 2, this);
        list->setObjectName(QStringLiteral("grdAmounts"));
        list->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Valor (EUR)")});
        list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        // Lets the stretched column become very narrow. A larger minimum from the style could keep
        // the section wide and push the list into scrolling instead of cutting the caption.
        list->horizontalHeader()->setMinimumSectionSize(20);
        list->setColumnWidth(0, 520);
        layout->addWidget(list);
    }
};

TEST_F(GalleryTexts, ACaptionCutOnlyWithTheSideMenuOpenFailsTheFitCheck) {
    const TGalleryShot shot{QStringLiteral("test-amounts"), [](TGalleryContext&) -> QWidget* { return new TStretchedListFrame; }};
    TGalleryContext context;
    // Of 580 at most 60 pixels remain beside the fixed 520, before margins and row header, too few
    // for "Valor (EUR)". With 900 there are up to 380, and with the 800 used below up to 280.
    TGallery::SetWorkspace({QSize(900, 500), QSize(580, 500)});
    QString error;
    ASSERT_FALSE(TGallery::Fit(shot, context, error));
    // The header has no object name of its own, so it is reported by its named parent, a question
    // mark and its class. Section 1 is the second column, counted from zero.
    EXPECT_TRUE(error.contains(QStringLiteral("TEXT (side menu open)\tgrdAmounts/? (QHeaderView) section 1"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("\"Valor (EUR)\""))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("TEXT\t"))) << "whole with the menu closed: " << error.toStdString();
    // Room for it in both: nothing cut.
    TGallery::SetWorkspace({QSize(900, 500), QSize(800, 500)});
    error.clear();
    EXPECT_TRUE(TGallery::Fit(shot, context, error)) << error.toStdString();
}

// A screen with a row of buttons as wide as asked, and a menu of its own
// that opens at the right edge when asked (placed by the screen at the
// opening, under a button there), or a dialog of the width asked.
class TRowFrame : public TfrFrame {
public:
    explicit TRowFrame(int aRowWidth) {
        setObjectName(QStringLiteral("frmRow"));
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 4; ++i) {
            auto* b = new QPushButton(QStringLiteral("Botão %1").arg(i + 1), this);
            // The four minimum widths add up to the width asked, and the layout's spacing and
            // margins come on top. With 800 the screen needs somewhat more than 800, so it fails
            // at 700 and has to fit into 850.
            b->setMinimumWidth(aRowWidth / 4);
            row->addWidget(b);
        }
        layout->addLayout(row);
        Body = new QWidget(this);
        // The stretch factor hands the height left below the buttons to Body, where OpenStuckPanel
        // puts its panel.
        layout->addWidget(Body, 1);
        // A child of the frame that is in no layout, so it stays where OpenMenu puts it. It is
        // also registered with PopupRule, which the stuck panel is not; the two are expected to
        // fare differently when the side menu opens.
        Menu = new QFrame(this);
        Menu->setObjectName(QStringLiteral("pppMenu"));
        Menu->resize(200, 120);
        Menu->hide();
        PopupRule::Follow(Menu);
    }
    void OpenMenu() {
        // The position is worked out from the frame's width at this moment: the right edge ends up
        // 8 pixels inside, at 892 in a frame 900 wide and at 692 in one 700 wide. A menu opened at
        // 900 and left there would reach past 700.
        Menu->move(width() - Menu->width() - 8, 40);
        Menu->show();
    }
    // A panel in the body, which its layout places, at the body's right edge.
    void OpenStuckPanel() {
        // Unlike the menu, this panel belongs to Body, gets its place once and has nothing to move
        // it when Body narrows. It ends 10 pixels before the edge Body had when it was opened.
        auto* panel = new QFrame(Body);
        panel->setObjectName(QStringLiteral("pnlStuck"));
        panel->setGeometry(Body->width() - 260, 10, 250, 100);
        panel->show();
    }
    TOverlayPopup* OpenDialog(int aWidth) {
        // The popup is a child of the frame, which deletes it; callers may drop the returned
        // pointer.
        auto* dialog = new TOverlayPopup(this, QSize(aWidth, 200), true);
        dialog->setObjectName(QStringLiteral("pppDialog"));
        dialog->Open();
        return dialog;
    }
    QWidget* Body;
    QFrame* Menu;
};

TEST_F(GalleryTexts, TheFitCheckHoldsTheSideMenusRoomToo) {
    TGalleryContext context;
    QString error;
    // Too wide beside the open side menu only: it fails there, with or without the text checks.
    for (const bool texts : {true, false}) {
        SCOPED_TRACE(texts ? "with texts" : "fit only");
        TGallery::SetTextChecks(texts);
        const TGalleryShot wide{QStringLiteral("test-row-wide"), [](TGalleryContext&) -> QWidget* { return new TRowFrame(800); }};
        TGallery::SetWorkspace({QSize(900, 500), QSize(700, 500)});
        error.clear();
        ASSERT_FALSE(TGallery::Fit(wide, context, error));
        // "Opened over it" stands for a screen made with the menu closed and then narrowed, as
        // opposed to "(side menu open)" for one made in the narrower room. The next line's colon
        // straight after the size names the wide room.
        EXPECT_TRUE(error.contains(QStringLiteral("does not fit 700 x 500 (side menu opened over it): "))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("does not fit 900 x 500:"))) << error.toStdString();
        TGallery::SetWorkspace({QSize(900, 500), QSize(850, 500)});
        error.clear();
        EXPECT_TRUE(TGallery::Fit(wide, context, error)) << error.toStdString();
    }
    TGallery::SetTextChecks(true);
    TGallery::SetWorkspace({QSize(900, 500), QSize(700, 500)});

    // A menu the screen places when it opens: opened in the narrower room it
    // is inside it, so the state passes there.
    const TGalleryShot menu{QStringLiteral("test-row-menu"), [](TGalleryContext&) -> QWidget* { return new TRowFrame(400); }, {},
                            [](QWidget* w) { static_cast<TRowFrame*>(w)->OpenMenu(); }};
    error.clear();
    EXPECT_TRUE(TGallery::Fit(menu, context, error)) << error.toStdString();

    // A panel a part of the screen placed by hand when it opened, and never
    // again: the side menu opened over it leaves it past the edge, though
    // opened in the narrower room it would fit.
    const TGalleryShot stuck{QStringLiteral("test-row-stuck"), [](TGalleryContext&) -> QWidget* { return new TRowFrame(400); }, {},
                             [](QWidget* w) { static_cast<TRowFrame*>(w)->OpenStuckPanel(); }};
    error.clear();
    // At 900 the panel ends close to the right edge, so after narrowing to 700 it lies partly
    // outside. It is reported by its object name.
    EXPECT_FALSE(TGallery::Fit(stuck, context, error));
    EXPECT_TRUE(error.contains(QStringLiteral("does not fit 700 x 500 (side menu opened over it): reaching past the edge: pnlStuck")))
        << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("(side menu open):"))) << "no popup closed: the state is not made again";

    // A dialog wider than the room shows in part: not whole, in both rooms or in the narrower one.
    const struct {
        int Width;
        // Null doubles as the expected result: a dialog of 500 fits both rooms. One of 800 fits
        // 900 but not 700, and one of 1000 already fails in the wide room.
        const char* Fails;  // the room it fails in (none: it fits both)
    } dialogs[] = {{500, nullptr}, {800, "700 x 500 (side menu open)"}, {1000, "900 x 500"}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.Width);
        // Copied into a local and captured by value, so the shot's function keeps its own width.
        const int width = d.Width;
        const TGalleryShot shot{QStringLiteral("test-row-dialog"), [](TGalleryContext&) -> QWidget* { return new TRowFrame(400); }, {},
                                [width](QWidget* w) { static_cast<TRowFrame*>(w)->OpenDialog(width); }};
        error.clear();
        const bool fits = TGallery::Fit(shot, context, error);
        EXPECT_EQ(fits, d.Fails == nullptr) << error.toStdString();
        if (d.Fails) {
            EXPECT_TRUE(error.contains(QStringLiteral("does not fit %1: ").arg(QLatin1String(d.Fails)))) << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("dialogs not whole: pppDialog (TOverlayPopup) shows"))) << error.toStdString();
        }
    }
}

TEST_F(GalleryTexts, EachKindOfTextIsReportedWhenCutAndNotWhenWhole) {
    // Make builds the same kind of widget with and without room, so each check is shown both to
    // report a cut and to keep quiet when the text is whole. Problem needs to be just a part of
    // the report's wording.
    struct TCase {
        const char* Name;
        // Makes the widget in aParent, with room for its text or not.
        std::function<QWidget*(QWidget* aParent, bool aRoom)> Make;
        const char* Problem;  // what the check says without room
        // What the user does once it shows (without room).
        std::function<void(QWidget* aWidget)> AfterShow = {};
    };
    const QString iban = QStringLiteral("PT50 0002 0123 1234 5678 9015 4");
    // A plain list whose caption "Sessões Confirmadas" wraps: its column as
    // wide as the longest word's need, its header high enough for two lines
    // (both as the header itself measures them), less where asked.
    auto wrappedCaption = [](QWidget* aParent, int aLessWide, int aLessHigh) {
        auto* list = new QTableWidget(1, 2, aParent);
        QHeaderView* header = list->horizontalHeader();
        // The wrap flag is passed along with the alignment because QHeaderView has no separate
        // setting for it; without it the caption would stay on one line.
        header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        // Three captions are set in turn. The single long word gives the width needed, the one
        // with a line break gives the height of two lines, and the last, with a plain space, is
        // the one tested. Measuring through the header keeps the case independent of font and
        // style.
        list->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Confirmadas")});
        const int word = header->sectionSizeHint(1);
        list->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Sessões\nConfirmadas")});
        const int twoLines = header->sizeHint().height();
        list->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Sessões Confirmadas")});
        header->setFixedHeight(twoLines - aLessHigh);
        list->setColumnWidth(0, 100);
        // With nothing taken off, the column is just wide enough for "Confirmadas", so the caption
        // has to wrap at its space. Taking off 12 pixels cuts the word itself, which no wrapping
        // can cure.
        list->setColumnWidth(1, word - aLessWide);
        list->setGeometry(0, 0, 380, 120);
        return list;
    };
    const TCase cases[] = {
        {"label", [](QWidget* p, bool room) {
             auto* l = new QLabel(QStringLiteral("Retorno do(s) Ficheiro(s)"), p);
             l->setGeometry(0, 0, room ? 300 : 60, 24);
             return l;
         }, "needs"},
        {"wrapped label", [](QWidget* p, bool room) {
             auto* l = new QLabel(QStringLiteral("Retorno do(s) Ficheiro(s) enviados ao banco"), p);
             // The width is the same both times and forces several lines; the height decides, with
             // 120 enough for them and 18 good for about one.
             l->setWordWrap(true);
             l->setGeometry(0, 0, 90, room ? 120 : 18);
             return l;
         }, "high"},
        {"label elided by its screen", [](QWidget* p, bool room) {
             // The label is wide enough in both cases. What gives it away is the ellipsis already
             // in its text, so this cut cannot be found by measuring.
             auto* l = new QLabel(room ? QStringLiteral("Agregar") : QStringLiteral("Agrega…"), p);
             l->setGeometry(0, 0, 200, 24);
             return l;
         }, "elided"},
        {"label past its parent's edge", [](QWidget* p, bool room) {
             auto* l = new QLabel(QStringLiteral("Série Clube C"), p);
             // The label has enough width for its own text, but at 360 + 150 = 510 it runs past
             // the 400 wide holder, so the cut comes from the parent and not from the label.
             l->setGeometry(room ? 10 : 360, 0, 150, 24);
             return l;
         }, "cut by what holds it"},
        {"push button", [](QWidget* p, bool room) {
             auto* b = new QPushButton(QStringLiteral("Ver Fluxo de Caixa"), p);
             b->setGeometry(0, 0, room ? 220 : 60, 30);
             return b;
         }, "needs"},
        {"check box", [](QWidget* p, bool room) {
             auto* b = new QCheckBox(QStringLiteral("Mostrar suspensos"), p);
             b->setGeometry(0, 0, room ? 220 : 40, 24);
             return b;
         }, "needs"},
        {"combo box", [](QWidget* p, bool room) {
             auto* c = new QComboBox(p);
             // The first item becomes the current one, so the long text is the one shown and
             // measured.
             c->addItems({QStringLiteral("Todos os colaboradores"), QStringLiteral("Ana")});
             c->setGeometry(0, 0, room ? 300 : 60, 28);
             return c;
         }, "needs"},
        {"line edit", [iban](QWidget* p, bool room) {
             auto* e = new QLineEdit(iban, p);
             e->setGeometry(0, 0, room ? 340 : 100, 28);
             return e;
         }, "needs"},
        {"tabs", [](QWidget* p, bool room) {
             auto* t = new QTabWidget(p);
             // With scroll buttons, tabs that do not fit are moved out of sight, so at 150 wide
             // the later captions are not shown whole.
             t->tabBar()->setUsesScrollButtons(true);
             for (const char* caption : {"Detalhe de vendas", "Clientes por Estado", "Detalhe de Acessos"})
                 t->addTab(new QWidget(t), QString::fromUtf8(caption));
             t->setGeometry(0, 0, room ? 560 : 150, 120);
             return t;
         }, "tab"},
        {"grid caption of a column the user narrowed", [](QWidget* p, bool room) {
             // Built alike in both cases, so the room flag changes nothing here. The cut comes
             // from the case's AfterShow step, which drags the column from 140 to 40 once the grid
             // is up, as a user would, and runs only in the case without room.
             auto* grid = new TDataGrid(p);
             // The grid is the model's parent, so the model outlives this function and goes away
             // with the grid.
             auto* model = new TGridTableModel({{QStringLiteral("Credits"), QStringLiteral("Nº de Créditos"), 140}}, grid);
             model->SetRows({{QStringLiteral("100")}});
             grid->SetGridModel(model);
             grid->setGeometry(0, 0, 300, 200);
             return grid;
         }, "section 0", [](QWidget* w) { static_cast<TDataGrid*>(w)->Header()->resizeSection(0, 40); }},
        {"caption past the edge of a list that does not scroll sideways", [](QWidget* p, bool room) {
             auto* list = new QTableWidget(1, 2, p);
             list->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Valor (EUR)")});
             // The columns take 150 + 120 = 270 pixels. With the scroll bar off, a list 220 wide
             // leaves the end of the second caption out of reach, while one of 320 shows it.
             list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             list->setColumnWidth(0, 150);
             list->setColumnWidth(1, 120);
             list->setGeometry(0, 0, room ? 320 : 220, 120);
             return list;
         }, "past the list's edge"},
        {"caption of a plain list in the style sheet's bold type", [](QWidget* p, bool room) {
             auto* list = new QTableWidget(1, 2, p);
             list->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 6px; font-weight: bold; }"));
             list->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Valor (EUR)")});
             // As wide as the caption in the header's own type: too narrow for the bold one.
             const int plain = QFontMetrics(list->horizontalHeader()->font()).horizontalAdvance(QStringLiteral("Valor (EUR)")) + 8;
             list->setColumnWidth(0, 100);
             list->setColumnWidth(1, room ? list->horizontalHeader()->sectionSizeHint(1) : plain);
             list->setGeometry(0, 0, 380, 120);
             return list;
         }, "needs"},
        {"wrapped caption of a plain list too narrow for a word", [wrappedCaption](QWidget* p, bool room) {
             return wrappedCaption(p, room ? 0 : 12, 0);
         }, "\"Confirmadas\" needs"},
        {"wrapped caption of a plain list too low for its lines", [wrappedCaption](QWidget* p, bool room) {
             return wrappedCaption(p, 0, room ? 0 : 12);
         }, "high in 2 lines"},
    };
    for (const TCase& c : cases) {
        for (const bool room : {false, true}) {
            // Each probe gets its own holder, deleted at the end of the pass, because the search
            // covers everything below FTop and would otherwise find earlier probes as well.
            auto* holder = new QWidget(FTop.get());
            holder->setGeometry(0, 0, 400, 300);
            QWidget* w = c.Make(holder, room);
            // Set here for all kinds alike, so the report must begin with "probe" whether the
            // widget itself or a nameless part of it, such as its header, is named.
            w->setObjectName(QStringLiteral("probe"));
            holder->show();
            Settle();
            if (!room && c.AfterShow) {
                c.AfterShow(w);
                Settle();
            }
            const QStringList found = Problems(TGalleryTexts::CutTexts(FTop.get()));
            if (room) {
                EXPECT_TRUE(found.isEmpty()) << c.Name << ": " << found.join(QLatin1Char('\n')).toStdString();
            } else {
                // The front of the list is read below, which an empty list does not allow, so the
                // test has to stop here if nothing was found.
                ASSERT_FALSE(found.isEmpty()) << c.Name;
                EXPECT_TRUE(found.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.Problem))) << c.Name << ": "
                                                                                                    << found.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(found.front().startsWith(QStringLiteral("probe"))) << c.Name << ": " << found.front().toStdString();
            }
            delete holder;
        }
    }
}

TEST_F(GalleryTexts, ContentScrolledOutOfSightDownIsNoCutButSidewaysIsReported) {
    auto* area = new QScrollArea(FTop.get());
    area->setObjectName(QStringLiteral("scrBody"));
    area->setGeometry(0, 0, 300, 200);
    auto* body = new QWidget;
    auto* below = new QLabel(QStringLiteral("Observações"), body);
    // The label lies at 500 in an area 200 high, so it is out of sight but can be scrolled to, and
    // that does not count as cut.
    below->move(0, 500);
    body->resize(280, 600);
    // The area takes ownership of the body. Its widget is not resizable by default, so the body
    // keeps the sizes this test gives it.
    area->setWidget(body);
    area->show();
    Settle();
    EXPECT_TRUE(TGalleryTexts::CutTexts(FTop.get()).isEmpty()) << Problems(TGalleryTexts::CutTexts(FTop.get())).join('\n').toStdString();
    EXPECT_TRUE(TGalleryTexts::SidewaysScrollBars(FTop.get()).isEmpty());
    // Now 700 wide in an area of 300, which brings up the sideways bar. The report names the
    // scroll area, not the content that is too wide.
    body->resize(700, 600);
    Settle();
    const QList<TShownText> sideways = TGalleryTexts::SidewaysScrollBars(FTop.get());
    ASSERT_EQ(sideways.size(), 1);
    EXPECT_EQ(sideways.front().Widget, QStringLiteral("scrBody (QScrollArea)"));
}

TEST(GalleryNumbers, NumbersWithTheOtherSeparatorAreFoundAndVersionsAndNamesAreNot) {
    struct TCase {
        const char* Text;
        QChar Decimal;
        QStringList Found;
    };
    // The number is returned without sign or percent mark, so "-3.5%" gives "3.5". More than one
    // separator, or letters, a hyphenated name or an underscore attached, mean it is no amount.
    // With a point as the decimal sign, "2,280" is found as well, although it could be a grouped
    // thousand.
    const TCase cases[] = {
        {"Total: 239.40 EUR", u',', {QStringLiteral("239.40")}},
        {"0.85 x 23.00", u',', {QStringLiteral("0.85"), QStringLiteral("23.00")}},
        {"-3.5%", u',', {QStringLiteral("3.5")}},
        {"(12.5)", u',', {QStringLiteral("12.5")}},
        {"239,40 EUR", u',', {}},
        {"Versão 4.1.161", u',', {}},
        {"http://127.0.0.1:8211/", u',', {}},
        {"gpt-4.1-mini", u',', {}},
        {"v2.0", u',', {}},
        {"SAF-T 1.04_01", u',', {}},
        {"12-03-2026 10:30", u',', {}},
        {"contrato2.pdf", u',', {}},
        {"2,28 e 2,280", u'.', {QStringLiteral("2,28"), QStringLiteral("2,280")}},
        {"2.28", u'.', {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TGalleryTexts::ForeignNumbers(QString::fromUtf8(c.Text), c.Decimal), c.Found) << c.Text;
}

TEST_F(GalleryTexts, ShownNumbersAreReadFromLabelsBoxesAndEveryFetchedCell) {
    auto* label = new QLabel(QStringLiteral("A cobrar: 239,40 EUR"), FTop.get());
    label->setObjectName(QStringLiteral("lblTotal"));
    label->setGeometry(0, 0, 300, 20);
    auto* edit = new QLineEdit(QStringLiteral("0.85"), FTop.get());
    edit->setObjectName(QStringLiteral("edPrice"));
    edit->setGeometry(0, 30, 100, 24);
    auto* grid = new TDataGrid(FTop.get());
    grid->setObjectName(QStringLiteral("grdLines"));
    TGridTableModel model({{QStringLiteral("Text"), QStringLiteral("Linha"), 200}});
    QList<QVariantList> rows;
    // Sixty plain rows take the indexes 0 to 59, so the row added after them is 60, the one
    // expected in "cell 60,0". A grid 200 high cannot show it, so its text must come from the
    // model and not from what is painted.
    for (int i = 0; i < 60; ++i) rows << QVariantList{QStringLiteral("Linha %1").arg(i)};
    rows << QVariantList{QStringLiteral("Desconto 2.280")};  // far below what the grid shows
    model.SetRows(rows);
    grid->SetGridModel(&model);
    grid->setGeometry(0, 60, 300, 200);
    // Children added to a window already on screen stay hidden until shown themselves. The casts
    // give the three pointers one type, which the braced list needs.
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(edit), static_cast<QWidget*>(grid)}) w->show();
    QCoreApplication::processEvents();
    QStringList found;
    for (const TShownText& t : TGalleryTexts::ForeignNumbers(FTop.get(), u',')) found << t.Widget + QLatin1Char('=') + t.Text;
    // The label is missing because "239,40" uses the expected comma. For a cell the whole text is
    // reported, not just the number in it.
    EXPECT_EQ(found, (QStringList{QStringLiteral("edPrice (QLineEdit)=0.85"), QStringLiteral("grdLines (TDataGrid) cell 60,0=Desconto 2.280")}));
}

TEST(GalleryAllowList, LinesNeedFourFieldsAndAReasonAndMatchByPattern) {
    QStringList errors;
    // Comment and empty lines are skipped without an error but still counted, which is why the two
    // bad lines are numbered 5 and 6. The last one has four fields, but its reason is a single
    // space and counts as none.
    const TGalleryAllowList list = TGalleryAllowList::Parse(QStringLiteral("# comment\n"
                                                                           "\n"
                                                                           "sales-*\tlblName (QLabel)\t*\tthe card shows one line\n"
                                                                           "members-*\tgrd* cell ?,1\tAna/Rui*\tcodes padded\n"
                                                                           "only\tthree\tfields\n"
                                                                           "a\tb\tc\t \n"),
                                                            &errors);
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(errors, (QStringList{QStringLiteral("line 5: needs shot, widget, text and a reason, split by tabs"),
                                   QStringLiteral("line 6: needs shot, widget, text and a reason, split by tabs")}));
    struct TCase {
        const char* Shot;
        const char* Widget;
        const char* Text;
        bool Allowed;
    };
    // A pattern must cover the whole value: "lblName (QLabel)" does not match "lblName2 (QLabel)",
    // and "Rui" lacks the start of "Ana/Rui*". A question mark stands for exactly one character,
    // so "cell ?,1" takes row 3 and refuses row 13. Shot, widget and text must match in the same
    // line.
    const TCase cases[] = {
        {"sales-till-loaded", "lblName (QLabel)", "Série Clube C", true},
        {"sales-till-loaded", "lblName2 (QLabel)", "Série Clube C", false},
        {"members-list", "grdData (TDataGrid) cell 3,1", "Ana/Rui Silva", true},
        {"members-list", "grdData (TDataGrid) cell 13,1", "Ana/Rui Silva", false},
        {"members-list", "grdData (TDataGrid) cell 3,1", "Rui", false},
        {"plans-list", "lblName (QLabel)", "Série Clube C", false},
    };
    // The finding's third value, here "cut", is the problem found. An allow-list line has no field
    // for it, so it has no say in the match.
    for (const TCase& c : cases)
        EXPECT_EQ(list.Allows(QString::fromUtf8(c.Shot), {QString::fromUtf8(c.Widget), QString::fromUtf8(c.Text), QStringLiteral("cut")}),
                  c.Allowed)
            << c.Shot << " " << c.Widget << " " << c.Text;
}
