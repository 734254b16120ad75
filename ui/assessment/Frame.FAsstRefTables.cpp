/*
 * Shows the level tables of the assessments as fixed rows of dot, range and title, and refills
 * them when a gender or age filter changes. The constructor builds the tabs and registers each
 * table as a section with its own load function, connects the filters and then calls Init for the
 * first fill. Each fill runs through Fill, which loads a fresh level list and maps it onto the
 * rows that exist. FIsLoading keeps the filter signals quiet while Init sets several filters at
 * once.
 */
#include "Frame.FAsstRefTables.h"

#include "Ui.LevelChip.h"
#include "Ui.Style.h"
#include "ViewModel.FAsst.CRUDV2.h"
#include "Ui.NumberBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Returns the inner page, not the scroll area, because AddSection and the test filter add their
// widgets to the page's layout. That layout is horizontal, so sections stand side by side in the
// order they are added.
QWidget* RefTablesTab(QTabWidget* aTabs, const char* aName, const QString& aCaption) {
    auto* scroll = new QScrollArea(aTabs);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    page->setObjectName(QString::fromLatin1(aName));
    auto* lay = new QHBoxLayout(page);
    lay->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(page);
    aTabs->addTab(scroll, aCaption);
    return page;
}

// The order of the items matters: GenderOf and Init take index 1 as female and index 0 as male.
QComboBox* RefTablesGender(QWidget* aParent, const char* aName) {
    auto* c = new QComboBox(aParent);
    c->setObjectName(QString::fromLatin1(aName));
    c->addItems({QStringLiteral("Masculino"), QStringLiteral("Feminino")});
    return c;
}

QSpinBox* RefTablesAge(QWidget* aParent, const char* aName) {
    auto* s = new TIntegerBox(aParent);
    s->setObjectName(QString::fromLatin1(aName));
    // The same limits as the clamp in Init; change both together. A plain spin box would stop at
    // 99.
    s->setRange(5, 120);
    s->setValue(21);
    return s;
}

}  // namespace

TFrameFAsstRefTables::TFrameFAsstRefTables(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TGender aGender, qint32 aAge)
    : TfrFrame(aOwner), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("frmFAsstRefTables"));
    auto* outer = new QVBoxLayout(this);
    tcFAsst = new QTabWidget(this);
    tcFAsst->setObjectName(QStringLiteral("tcFAsst"));
    outer->addWidget(tcFAsst);
    // One place for each of the nine AddSection calls below.
    FSections.reserve(9);

    QWidget* composition = RefTablesTab(tcFAsst, "tiComposition", QStringLiteral("Composição corporal"));
    AddSection(composition, QStringLiteral("BMI"), QStringLiteral("Índice de massa corporal"), 9, false,
               [](TLevelList& l) { TAssessment::LoadBMIRefTable(l); });
    // The function reads cmbGender and nmbAge, which are created only a few lines further down.
    // That works because AddSection just stores it, and the first load happens in Init at the end
    // of the constructor.
    QWidget* bfr = AddSection(composition, QStringLiteral("BFR"), QStringLiteral("Composição corporal"), 5, true,
                              [this](TLevelList& l) { TAssessment::LoadBFRRefTable(l, GenderOf(cmbGender), AgeOf(nmbAge)); });
    {
        auto* filter = new QHBoxLayout;
        cmbGender = RefTablesGender(bfr, "cmbGender");
        nmbAge = RefTablesAge(bfr, "nmbAge");
        filter->addWidget(cmbGender);
        filter->addWidget(new QLabel(QStringLiteral("Idade"), bfr));
        filter->addWidget(nmbAge);
        // Index 1 puts the filter between the section's header, at 0, and its rows.
        static_cast<QVBoxLayout*>(bfr->layout())->insertLayout(1, filter);
    }

    QWidget* cardio = RefTablesTab(tcFAsst, "tiCardio", QStringLiteral("Dados Analíticos"));
    AddSection(cardio, QStringLiteral("BloodPreSys"), QStringLiteral("Pressão arterial: sistólica (mmHg)"), 6, false,
               [](TLevelList& l) { TAssessment::LoadBloodPreSysRefTable(l); });
    AddSection(cardio, QStringLiteral("BloodPreDia"), QStringLiteral("Pressão arterial: diastólica (mmHg)"), 6, false,
               [](TLevelList& l) { TAssessment::LoadBloodPreDiaRefTable(l); });

    QWidget* perimeter = RefTablesTab(tcFAsst, "tiPerimeter", QStringLiteral("Perímetros"));
    AddSection(perimeter, QStringLiteral("WHR"), QStringLiteral("Índice cintura/anca (cm)"), 6, false,
               [](TLevelList& l) { TAssessment::LoadWHRRefTable(l); });

    QWidget* test = RefTablesTab(tcFAsst, "tiTest", QStringLiteral("Testes"));
    {
        // Added before the test sections, so the filter stands to their left.
        auto* column = new QWidget(test);
        auto* cl = new QVBoxLayout(column);
        cl->setAlignment(Qt::AlignTop);
        auto* caption = new QLabel(QStringLiteral("Filtro"), column);
        cl->addWidget(caption);
        cmbGenderTest = RefTablesGender(column, "cmbGenderTest");
        nmbAgeTest = RefTablesAge(column, "nmbAgeTest");
        cl->addWidget(cmbGenderTest);
        cl->addWidget(new QLabel(QStringLiteral("Idade"), column));
        cl->addWidget(nmbAgeTest);
        test->layout()->addWidget(column);
    }
    AddSection(test, QStringLiteral("VO2"), QStringLiteral("VO2"), 6, true,
               [this](TLevelList& l) { TAssessment::LoadVO2RefTable(l, GenderOf(cmbGenderTest), AgeOf(nmbAgeTest)); });
    // This table is loaded by gender alone, so it is not marked as age dependent: when it has few
    // levels the spare rows are blanked, not filled with a repeated level.
    AddSection(test, QStringLiteral("Flex"), QStringLiteral("Flexibilidade (cm)"), 8, false,
               [this](TLevelList& l) { TAssessment::LoadFlexRefTable(l, GenderOf(cmbGenderTest)); });
    AddSection(test, QStringLiteral("EndAbdominal"), QStringLiteral("Resistência abdominal (rep./min.)"), 6, true,
               [this](TLevelList& l) { TAssessment::LoadEndAbdominalRefTable(l, GenderOf(cmbGenderTest), AgeOf(nmbAgeTest)); });
    AddSection(test, QStringLiteral("EndPushUp"), QStringLiteral("Resistência  braços (rep./min.)"), 6, true,
               [this](TLevelList& l) { TAssessment::LoadEndPushUpRefTable(l, GenderOf(cmbGenderTest), AgeOf(nmbAgeTest)); });

    // Runs after all sections are built, since findChildren sees only labels that already exist. A
    // label added later would not get this colour.
    const QColor font = TAppStyle::SettingColor("FormFontColor");
    if (font.isValid())
        for (QLabel* l : tcFAsst->findChildren<QLabel*>()) TAppStyle::SetTextColor(l, font);

    // Init changes both filters of each pair. Without the FIsLoading test, going from male, 21 to
    // female, 30 would fill the body-fat section twice and the tests twice before Init's own fill.
    connect(cmbGender, &QComboBox::currentIndexChanged, this, [this] {
        if (!FIsLoading) FillComposition();
    });
    connect(nmbAge, &QSpinBox::valueChanged, this, [this] {
        if (!FIsLoading) FillComposition();
    });
    connect(cmbGenderTest, &QComboBox::currentIndexChanged, this, [this] {
        if (!FIsLoading) FillTests();
    });
    connect(nmbAgeTest, &QSpinBox::valueChanged, this, [this] {
        if (!FIsLoading) FillTests();
    });
    connect(tcFAsst, &QTabWidget::currentChanged, this, [this] { PaintTabs(); });
    Init(aGender, aAge, 0);
}

// Creates the widgets of one section with a fixed number of rows; later fills only change their
// contents. Object names join the section name and the row, so row 0 of "BMI" has "rcBMI0",
// "lblBMI0" and "lblBMIDesc0". The box is returned so that the caller can put a filter into it.
QWidget* TFrameFAsstRefTables::AddSection(QWidget* aTab, const QString& aName, const QString& aHeader, int aRows,
                                          bool aAgeDependent, std::function<void(TLevelList&)> aLoad) {
    auto* box = new QWidget(aTab);
    box->setObjectName(QStringLiteral("gpl") + aName);
    auto* lay = new QVBoxLayout(box);
    lay->setAlignment(Qt::AlignTop);
    auto* header = new QLabel(aHeader, box);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    lay->addWidget(header);
    auto* rows = new QGridLayout;
    lay->addLayout(rows);
    TSection s;
    s.Name = aName;
    s.AgeDependent = aAgeDependent;
    s.Load = std::move(aLoad);
    for (int i = 0; i < aRows; ++i) {
        auto* dot = new TLevelDot(box);
        dot->setObjectName(QStringLiteral("rc%1%2").arg(aName).arg(i));
        auto* range = new QLabel(box);
        range->setObjectName(QStringLiteral("lbl%1%2").arg(aName).arg(i));
        auto* title = new QLabel(box);
        title->setObjectName(QStringLiteral("lbl%1Desc%2").arg(aName).arg(i));
        rows->addWidget(dot, i, 0);
        rows->addWidget(range, i, 1);
        rows->addWidget(title, i, 2);
        // The four lists must grow together: Fill and Row check an index against Dots only and
        // then use it in all of them.
        s.Dots.push_back(dot);
        s.Ranges.push_back(range);
        s.Titles.push_back(title);
        s.Colors.emplace_back();
    }
    aTab->layout()->addWidget(box);
    FSections.push_back(std::move(s));
    return box;
}

TGender TFrameFAsstRefTables::GenderOf(QComboBox* aCombo) const {
    // Any index other than 1, also -1 for no selection, counts as male.
    return aCombo->currentIndex() == 1 ? TGender::Female : TGender::Male;
}

qint16 TFrameFAsstRefTables::AgeOf(QSpinBox* aBox) const { return qint16(aBox->value()); }

// Loads the section's levels and writes them to its rows, one level per row. With 4 levels and 6
// rows, rows 4 and 5 are cleared; levels beyond the last row are not shown.
void TFrameFAsstRefTables::Fill(TSection& aSection) {
    TLevelList levels;
    aSection.Load(levels);
    if (OnFill) OnFill();
    // An age-dependent table with a single level has no scale to spread, so that level is
    // repeated: with 6 rows, at stays 0 for each and all six look the same. With no level at all,
    // 0 is already past the end and every row is cleared.
    const bool outOfScale = aSection.AgeDependent && levels.size() < 2;
    for (size_t i = 0; i < aSection.Dots.size(); ++i) {
        const size_t at = outOfScale ? 0 : i;
        if (at >= levels.size()) {
            aSection.Ranges[i]->clear();
            aSection.Titles[i]->clear();
            aSection.Dots[i]->SetFill(QColor());
            aSection.Colors[i].clear();
            continue;
        }
        const TLevel& l = *levels[at];
        aSection.Dots[i]->SetFill(TAppStyle::ColorOf(l.LevelColor()));
        aSection.Colors[i] = l.LevelColor();
        aSection.Ranges[i]->setText(FAsstCalc::Fixed2(l.MinRange()) + QStringLiteral(" a ") + FAsstCalc::Fixed2(l.MaxRange()));
        aSection.Titles[i]->setText(l.Title());
    }
}

// A name that matches no section fills nothing and gives no error, so the names here must be
// spelled as in the AddSection calls.
void TFrameFAsstRefTables::FillNamed(const QString& aName) {
    for (TSection& s : FSections)
        if (s.Name == aName) Fill(s);
}

void TFrameFAsstRefTables::FillComposition() { FillNamed(QStringLiteral("BFR")); }

// The sections that read the second filter pair. Flexibility is reloaded on an age change too,
// although its table uses only the gender.
void TFrameFAsstRefTables::FillTests() {
    for (const char* name : {"VO2", "Flex", "EndAbdominal", "EndPushUp"}) FillNamed(QString::fromLatin1(name));
}

void TFrameFAsstRefTables::Init(TGender aGender, qint32 aAge, int aTabIndex) {
    // Stops a nested call, such as one made from OnFill while Init is filling.
    if (FIsLoading) return;
    FIsLoading = true;
    try {
        const int index = aGender == TGender::Female ? 1 : 0;  // any other gender: "Masculino"
        cmbGender->setCurrentIndex(index);
        cmbGenderTest->setCurrentIndex(index);
        // Clamped to the range of the age boxes: 3 becomes 5 and 130 becomes 120.
        const int age = qBound(5, aAge, 120);
        nmbAge->setValue(age);
        nmbAgeTest->setValue(age);
        // These five and the four of FillTests cover all sections. They are filled even when no
        // filter value changed, because the filter signals do nothing at this point.
        for (const char* name : {"BMI", "BFR", "BloodPreSys", "BloodPreDia", "WHR"}) FillNamed(QString::fromLatin1(name));
        FillTests();
    } catch (...) {
        // Left set, the flag would make each later Init return at once and the filters stop
        // responding.
        FIsLoading = false;
        throw;
    }
    FIsLoading = false;
    // An index outside the tabs leaves the current tab selected. PaintTabs is called as well
    // because currentChanged is not emitted when the tab stays the same.
    if (aTabIndex >= 0 && aTabIndex < tcFAsst->count()) tcFAsst->setCurrentIndex(aTabIndex);
    PaintTabs();
}

void TFrameFAsstRefTables::PaintTabs() {
    tcFAsst->tabBar()->setCursor(Qt::PointingHandCursor);
    tcFAsst->tabBar()->setMinimumHeight(42);
}

void TFrameFAsstRefTables::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

TFrameFAsstRefTables::TRowText TFrameFAsstRefTables::Row(const QString& aSection, int aRow) const {
    for (const TSection& s : FSections)
        if (s.Name == aSection && aRow >= 0 && aRow < int(s.Dots.size()))
            return {s.Ranges[size_t(aRow)]->text(), s.Titles[size_t(aRow)]->text(), s.Colors[size_t(aRow)]};
    return {};
}

int TFrameFAsstRefTables::RowCount(const QString& aSection) const {
    // Counts the rows that were built, not the levels loaded: "BFR" gives 5 even if its table
    // fills fewer.
    for (const TSection& s : FSections)
        if (s.Name == aSection) return int(s.Dots.size());
    return 0;
}
