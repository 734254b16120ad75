/*
 * Draws the building blocks of the plans and assessments tab: a tile with one count and a
 * two-entry menu, and a donut with a clickable legend. Both are passive: the owner pushes counts
 * and the filter record in through the refresh methods, and the record is kept so that a later
 * click can hand it to an opener callback. Texts, colours, slices and the records for each click
 * come from the EvaluationPlan helpers, so these classes hold just layout and wiring. A callback
 * that is empty makes its click do nothing.
 */
#include "Frame.DashboardCenter.EvaluationPlan.Parts.h"

#include "Dashboard.Kit.h"
#include "Frame.DonutChart.h"
#include "Sys.FormatSettings.h"
#include "Sys.WidgetLogic.h"
#include "Ui.Style.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// Paints the round colour mark of a legend row. The circle keeps one pixel free on each side so
// that its smoothed edge isn't cut: a side of 14 gives a circle 12 wide.
QPixmap EvaluationPlanDot(const QString& aColor, int aSide) {
    QPixmap p(aSide, aSide);
    // A new pixmap holds undefined pixels, so it has to be cleared before the circle is drawn, or
    // the corners would show garbage.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const std::optional<QRgb> rgb = TColorText::TextToColor(aColor);
    // A colour text that can't be read gives a grey dot instead of an invisible one.
    painter.setBrush(rgb ? QColor::fromRgba(*rgb) : QColor(Qt::gray));
    painter.drawEllipse(QRectF(1, 1, aSide - 2, aSide - 2));
    return p;
}

QLabel* EvaluationPlanLabel(QWidget* aParent, const char* aName, const QString& aText, const QString& aStyle) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(QString::fromLatin1(aName));
    l->setStyleSheet(aStyle);
    return l;
}

}  // namespace

// Picks the search list that belongs to a tile's kind. A value outside the four gives an empty
// callback, which lbiDetailClick tests for before it calls.
TEvaluationPlanOpeners::TList TEvaluationPlanOpeners::ListOf(TFramesResumeHeaderEvaluationPlan aKind) const {
    switch (aKind) {
    case TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan: return WktPMbrSearch;
    case TFramesResumeHeaderEvaluationPlan::frhepPhysicalAssessment: return FasstSearch;
    case TFramesResumeHeaderEvaluationPlan::frhepNutritionalAssessment: return NutAsstSearch;
    case TFramesResumeHeaderEvaluationPlan::frhepEatingPlans: return NutPMbrSearch;
    }
    return {};
}

// ---------------------------------------------------------------- the tile

TFrameDashboardCenterEvaluationPlanHeaderResume::TFrameDashboardCenterEvaluationPlanHeaderResume(
    QWidget* aOwner, std::function<void(const TFrameFilterParams&, TFramesResumeHeaderEvaluationPlan)> aShowFrameEvaluationPlanHeaderResumeResume,
    TEvaluationPlanOpeners::TList aShowFrameEvaluationPlanDetails, const TFrameFilterParams& aFrameFilterParams,
    TFramesResumeHeaderEvaluationPlan aFramesResumeHeaderEvaluationPlan)
    : TfrFrame(aOwner), FFramesResumeHeaderEvaluationPlan(aFramesResumeHeaderEvaluationPlan), FFrameFilterParamsGlobal(aFrameFilterParams),
      FShowFrameEvaluationPlanDetails(std::move(aShowFrameEvaluationPlanDetails)),
      FShowFrameEvaluationPlanHeaderResumeResume(std::move(aShowFrameEvaluationPlanHeaderResumeResume)) {
    auto* layout = new QVBoxLayout(this);
    // Without margins the tile fills the frame, so the owner's layout alone decides the gaps
    // between tiles.
    layout->setContentsMargins(0, 0, 0, 0);
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
    // The count reads 0 until the first RefeshFrame. The caption depends on the kind alone and is
    // set just once, here.
    FTile = new TDashboardTile(this, QStringLiteral("0"), EvaluationPlan::TileCaption(aFramesResumeHeaderEvaluationPlan),
                               TDashboardTile::TLook{QColor(0x23, 0x2B, 0x31), QColor(0xF4, 0xF5, 0xF7), QString()}, true);
    FTile->lblTitle()->setObjectName(QStringLiteral("lblValue1"));
    FTile->lblTitle()->setStyleSheet(QStringLiteral("color: #232B31; font-weight: bold; font-size: 22px;"));
    FTile->lblSubtitle()->setObjectName(QStringLiteral("lblDescription1"));
    FTile->btnMore()->setObjectName(QStringLiteral("btnDetail"));
    FTile->setMinimumHeight(70);
    // The menu reads "Resumo" and "Detalhes" in the side menu's colour.
    for (QAction* a : FTile->pppMoreDetail()->actions()) {
        // The tile builds its own menu, so its entries can be found only by object name. The names
        // are changed in the same pass, so this loop works once per tile; the resume entry keeps
        // the tile's text, while the detail entry gets a new one.
        if (a->objectName() == QLatin1String("lbiResumed")) a->setObjectName(QStringLiteral("lbiResume"));
        if (a->objectName() == QLatin1String("lbiDetailed")) {
            a->setObjectName(QStringLiteral("lbiDetail"));
            a->setText(QStringLiteral("Detalhes"));
        }
    }
    FTile->pppMoreDetail()->setStyleSheet(QStringLiteral("QMenu { color: %1; }").arg(menuSide.name()));
    // The tile reports either menu entry through one signal, with true for the details. Naming
    // this frame as the receiver ends the connection when the frame is destroyed.
    connect(FTile, &TDashboardTile::Chosen, this, [this](bool aDetailed) {
        if (aDetailed) lbiDetailClick();
        else lbiResumeClick();
    });
    layout->addWidget(FTile);
}

// Takes the counts of all four kinds, and TileCount picks the one for this tile, so the owner can
// make the same call on each tile. Eating plans come before nutritional assessments in the
// arguments, and since all four are plain ints, a swapped pair would go unnoticed.
void TFrameDashboardCenterEvaluationPlanHeaderResume::RefeshFrame(const TFrameFilterParams& aFrameFilterParams, int aTrainingPlan,
                                                                   int aPhysicalAssessment, int aEatingPlans, int aNutritionalAssessment) {
    // The record is replaced along with the count, so a click afterwards opens a list with the
    // filters behind the figure on show.
    FFrameFilterParamsGlobal = aFrameFilterParams;
    TEvaluationPlanFigures f;
    f.CountWorkout = aTrainingPlan;
    f.CountAssessment = aPhysicalAssessment;
    f.CountNutPlan = aEatingPlans;
    f.CountNutAssessment = aNutritionalAssessment;
    // Repainting is held back while the text changes, and the two calls must stay paired, or the
    // tile would stop repainting.
    setUpdatesEnabled(false);
    FTile->lblTitle()->setText(QString::number(EvaluationPlan::TileCount(FFramesResumeHeaderEvaluationPlan, f)));
    setUpdatesEnabled(true);
}

QString TFrameDashboardCenterEvaluationPlanHeaderResume::ValueText() const { return FTile->lblTitle()->text(); }
QString TFrameDashboardCenterEvaluationPlanHeaderResume::DescriptionText() const { return FTile->lblSubtitle()->text(); }

// The menu is closed before the callback runs, so it doesn't stay open over the screen that the
// callback brings up.
void TFrameDashboardCenterEvaluationPlanHeaderResume::lbiResumeClick() {
    FTile->pppMoreDetail()->close();
    if (FShowFrameEvaluationPlanHeaderResumeResume) FShowFrameEvaluationPlanHeaderResumeResume(FFrameFilterParamsGlobal, FFramesResumeHeaderEvaluationPlan);
}

void TFrameDashboardCenterEvaluationPlanHeaderResume::lbiDetailClick() {
    FTile->pppMoreDetail()->close();
    // The record for the details replaces the tile's own and stays until the next RefeshFrame, so
    // it is also what a later click starts from.
    FFrameFilterParamsGlobal = EvaluationPlan::TileDetailRecord(FFrameFilterParamsGlobal);
    if (!FShowFrameEvaluationPlanDetails) return;
    // This runs inside a Qt signal, and Qt doesn't support exceptions passing through its event
    // handling. A failure to open the details is therefore caught here and shown as a message.
    try {
        FShowFrameEvaluationPlanDetails(nullptr, FFrameFilterParamsGlobal);
    } catch (const std::exception& e) {
        ShowBaseInfoMessage(QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- the donut

TFrameDashboardCenterEvaluationPlanGraph::TFrameDashboardCenterEvaluationPlanGraph(QWidget* aOwner,
                                                                                   TEvaluationPlanOpeners::TParams aShowFrameEvaluationPlanResume,
                                                                                   TEvaluationPlanOpeners::TParams aShowFrameTrainerMemberWallet,
                                                                                   TEvaluationPlanOpeners::TParams aShowFrameNutrioMemberWallet, int aKind)
    : TfrFrame(aOwner), FFrameEvaluationPlanDetails(aKind), FShowFrameEvaluationPlanResume(std::move(aShowFrameEvaluationPlanResume)),
      FShowFrameTrainerMemberWallet(std::move(aShowFrameTrainerMemberWallet)), FShowFrameNutrioMemberWallet(std::move(aShowFrameNutrioMemberWallet)) {
    // A plain QWidget subclass paints no style sheet background without this attribute. The class
    // name in the selector below keeps the white, rounded look from spreading to the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("TFrameDashboardCenterEvaluationPlanGraph { background: white; border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    FTitle1 = EvaluationPlanLabel(this, "lblTitle1", EvaluationPlan::GraphTitle1(aKind), QStringLiteral("font-weight: bold; font-size: 16px; color: #232B31;"));
    FTitle2 = EvaluationPlanLabel(this, "lblTitle2", EvaluationPlan::GraphTitle2(aKind), QStringLiteral("color: #8A9099;"));
    titles->addWidget(FTitle1);
    titles->addWidget(FTitle2);
    head->addLayout(titles, 1);
    FDetails = new QToolButton(this);
    FDetails->setObjectName(QStringLiteral("rcDetails"));
    FDetails->setText(QStringLiteral("⋯"));
    FDetails->setToolTip(QStringLiteral("Resumo por colaborador"));
    FDetails->setAutoRaise(true);
    FDetails->setFixedSize(32, 32);
    connect(FDetails, &QToolButton::clicked, this, &TFrameDashboardCenterEvaluationPlanGraph::rcDetailsClick);
    head->addWidget(FDetails, 0, Qt::AlignTop);
    layout->addLayout(head);

    auto* body = new QHBoxLayout;
    FDonut = new TFrameDonutChart(this);
    FDonut->setObjectName(QStringLiteral("dchData"));
    FDonut->setMinimumSize(180, 180);
    FDonut->InitChart(false);
    FDonut->SetTitle(QStringLiteral("Clientes"), QStringLiteral("0"));
    // The ring and the legend share the width 55 to 45, through this stretch factor and the one
    // given to the legend.
    body->addWidget(FDonut, 55);
    auto* legend = new QVBoxLayout;
    legend->addStretch(1);
    // The position of a line in this list is the key to everything else: row, title, subtitle,
    // count and click all use the same index. The order of the counts in RefreshFrame must
    // therefore match the order of these lines.
    const QList<EvaluationPlan::TDonutLine> lines = EvaluationPlan::Lines(aKind);
    for (int i = 0; i < lines.size(); ++i) {
        auto* row = new QPushButton(this);
        row->setObjectName(QStringLiteral("rcLegendRow%1SubTitle").arg(i + 1));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        // A push button takes its size from its own text and icon, not from a layout placed inside
        // it, so the height for two lines of text has to be set by hand.
        row->setMinimumHeight(52);
        row->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 4px; text-align: left; }"
                                          " QPushButton:hover { background: #F0F1F3; }"));
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(6, 2, 6, 2);
        auto* glyph = new QLabel(row);
        glyph->setObjectName(QStringLiteral("glyph"));
        glyph->setPixmap(EvaluationPlanDot(lines[i].Color, 14));
        // The labels lie on top of the button and would take the mouse for themselves. Being
        // transparent to it, they let a click or hover anywhere in the row reach the button.
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->addWidget(glyph);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* title = EvaluationPlanLabel(row, "lblLegendRowTitle", lines[i].Title, QStringLiteral("font-weight: bold; color: #232B31;"));
        // The helper takes a fixed name, so the numbered one is set afterwards. Names count from 1
        // and indexes from 0: the row at index 0 holds lblLegendRow1Title.
        title->setObjectName(QStringLiteral("lblLegendRow%1Title").arg(i + 1));
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* subtitle = EvaluationPlanLabel(row, "lblLegendRowSubTitle", EvaluationPlan::Subtitle(0, 0), QStringLiteral("color: #57565C;"));
        subtitle->setObjectName(QStringLiteral("lblLegendRow%1SubTitle").arg(i + 1));
        subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title);
        texts->addWidget(subtitle);
        r->addLayout(texts, 1);
        // The index is captured by value, so each row keeps its own; a reference would point to a
        // loop variable that is gone by the time of the click.
        connect(row, &QPushButton::clicked, this, [this, i] { rcLegendRowSubTitleClick(i); });
        legend->addWidget(row);
        // The three lists grow together, so an index valid in one is valid in the others.
        FRows << row;
        FTitles << title;
        FSubtitles << subtitle;
    }
    legend->addStretch(1);
    body->addLayout(legend, 45);
    layout->addLayout(body, 1);
}

// The form for kinds without a no-interest count: the fifth row is hidden and four counts are
// drawn. The row is reached by a fixed index, so the kind must have at least five lines even when
// the last one isn't shown.
void TFrameDashboardCenterEvaluationPlanGraph::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aNoPlan, int aValid, int aToExpire,
                                                            int aExpired) {
    FRows[4]->setVisible(false);
    Draw(aFrameFilterParams, {aNoPlan, aValid, aToExpire, aExpired});
}

// With the extra count the fifth row is shown again, which matters when an earlier refresh of the
// same donut used the four-count form.
void TFrameDashboardCenterEvaluationPlanGraph::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aNoPlan, int aValid, int aToExpire,
                                                            int aExpired, int aNotInterest) {
    FRows[4]->setVisible(true);
    Draw(aFrameFilterParams, {aNoPlan, aValid, aToExpire, aExpired, aNotInterest});
}

// Shared end of both refresh forms. The record is stored for later clicks, the helper turns the
// counts into slices, total and subtitles, and the ring is rebuilt from nothing.
void TFrameDashboardCenterEvaluationPlanGraph::Draw(const TFrameFilterParams& aFrameFilterParams, const QList<int>& aCounts) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    const EvaluationPlan::TDonutDrawing d = EvaluationPlan::Draw(aCounts);
    const QList<EvaluationPlan::TDonutLine> lines = EvaluationPlan::Lines(FFrameEvaluationPlanDetails);
    // A total of 0 clears the ring as well: no slice of an earlier load stays.
    FDonut->InitChart(false);
    FDonut->ClearChart();
    for (const EvaluationPlan::TSlice& s : d.Slices) FDonut->AddPie(s.Start, s.End, lines[s.Line].Color, QString(), aCounts[s.Line]);
    FDonut->SetTitle(QStringLiteral("Clientes"), TFormatSettings::FormatFloat(QStringLiteral("############0"), d.Total));
    // Bounded by both lists, as there may be fewer subtitles than rows. A row without a new
    // subtitle keeps its old text.
    for (int i = 0; i < d.Subtitles.size() && i < FSubtitles.size(); ++i) FSubtitles[i]->setText(d.Subtitles[i]);
}

// The stored record is turned into one for this donut's kind at the click, so the opened list
// follows the filters of the last refresh.
void TFrameDashboardCenterEvaluationPlanGraph::rcDetailsClick() {
    if (FShowFrameEvaluationPlanResume) FShowFrameEvaluationPlanResume(EvaluationPlan::DetailsRecord(FFrameEvaluationPlanDetails, FFrameFilterParamsGlobalUnit));
}

// Opens the members behind one legend line. With five rows, 0 to 4 are accepted and anything else
// is ignored, so LineRecord never gets an index without a row.
void TFrameDashboardCenterEvaluationPlanGraph::rcLegendRowSubTitleClick(int aLine) {
    if (aLine < 0 || aLine >= FRows.size()) return;
    const TFrameFilterParams p = EvaluationPlan::LineRecord(FFrameEvaluationPlanDetails, aLine, FFrameFilterParamsGlobalUnit);
    // Both choices are members of the same type, so the reference binds to one of them without
    // copying the callback. The kind, not the clicked line, decides between trainers and
    // nutritionists.
    const TEvaluationPlanOpeners::TParams& open =
        EvaluationPlan::OpensTrainers(FFrameEvaluationPlanDetails) ? FShowFrameTrainerMemberWallet : FShowFrameNutrioMemberWallet;
    if (open) open(p);
}
