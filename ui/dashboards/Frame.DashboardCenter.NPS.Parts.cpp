/*
 * Builds the panels of the NPS tab: a half-circle gauge, a bar per satisfaction level, and two
 * list panels on a common base. The panels do not load data themselves; results are pushed in
 * through RefreshFrame or RefeshFrame, and the filter record that comes with them is stored. A
 * later click in the level or list panels derives a new record from that copy through NPSRules and
 * passes it to a callback given at construction, so the opened list matches the figures shown.
 * Faces and badges go into the static picture store of TDataGrid.
 */
#include "Frame.DashboardCenter.NPS.Parts.h"

#include "Dashboard.NPS.Rules.h"
#include "Frame.DashboardList.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kNpsPartTitleStyle = QStringLiteral("font-weight: bold; font-size: 15px; color: #232B31;");
const QString kNpsPartSubtitleStyle = QStringLiteral("color: #7F7F7F;");

// The needle: a tapered arrow pointing left from the centre at rotation 0.
const QByteArray kNpsNeedleSvg = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 20\">"
    "<path d=\"M4 10 L100 3 L100 17 Z\" fill=\"#232B31\"/>"
    "<circle cx=\"100\" cy=\"10\" r=\"9\" fill=\"#232B31\"/><circle cx=\"100\" cy=\"10\" r=\"4\" fill=\"#FFFFFF\"/></svg>");

// The level faces, drawn in the level's colour.
QImage NpsPartFace(const QColor& aColor, int aMood) {
    // The transparent fill is required, because a new QImage starts with uninitialised pixels.
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(aColor, 3));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setBrush(aColor);
    p.drawEllipse(QRectF(15, 16, 4, 4));
    p.drawEllipse(QRectF(29, 16, 4, 4));
    // The brush set for the eyes would otherwise still be active and fill the mouth curve as a
    // solid shape.
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    // The sign of aMood picks the mouth. The curve bends towards its control point and y grows
    // downwards: a positive mood has its ends at 28 and the control point at 38, a smile; a
    // negative one has them at 34 and 25, a frown; zero gives a straight line.
    if (aMood > 0) {
        mouth.moveTo(14, 28);
        mouth.quadTo(24, 38, 34, 28);
    } else if (aMood < 0) {
        mouth.moveTo(14, 34);
        mouth.quadTo(24, 25, 34, 34);
    } else {
        mouth.moveTo(15, 31);
        mouth.lineTo(33, 31);
    }
    p.drawPath(mouth);
    return image;
}

QToolButton* NpsPartMoreButton(QWidget* aParent, const char* aName, const QString& aGlyph) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setText(aGlyph);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("QToolButton { font-size: 18px; color: #7F7F7F; border: none; }"));
    return b;
}

}  // namespace

// ---------------------------------------------------------------- the gauge

TFrameDashboardCenterNPSGauge::TFrameDashboardCenterNPSGauge(QWidget* aParent) : QWidget(aParent) {
    setObjectName(QStringLiteral("chrGraphGoal"));
    setMinimumSize(240, 130);
}

// Stores the angle and only requests a repaint, which Qt does later from the event loop; several
// calls in a row can end in a single paint.
void TFrameDashboardCenterNPSGauge::SetNeedleAngle(float aAngle) {
    FAngle = aAngle;
    update();
}

void TFrameDashboardCenterNPSGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The largest diameter that fits both ways. Only the upper half is drawn, so the height counts
    // double after 10 pixels of margin. At the minimum size of 240 by 130 this gives min(240, 2 *
    // 120) = 240, a circle centred at (120, 125) with a ring 38.4 wide.
    const qreal side = qMin<qreal>(width(), 2.0 * (height() - 10));
    const QRectF box((width() - side) / 2.0, 5, side, side);
    const qreal ring = side * 0.16;
    // The white background, then the arcs from the left end over the top.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // drawPie counts in sixteenths of a degree, hence 180 * 16 for the upper half, whereas the
    // QPainterPath calls below take plain degrees.
    p.drawPie(box, 0, 180 * 16);
    qreal start = 180;
    // Each band runs clockwise along the outer circle (a negative sweep), back along the inner
    // one, and is then closed. start moves on by the width of the arc: one of 60 degrees covers
    // 180 to 120, and the next begins at 120. The bands reach the right end exactly when their
    // degrees add up to 180.
    for (const NPSRules::TArc& a : NPSRules::ScaleArcs()) {
        QPainterPath band;
        const QRectF inner = box.adjusted(ring, ring, -ring, -ring);
        band.arcMoveTo(box, start);
        band.arcTo(box, start, -a.Degrees);
        band.arcTo(inner, start - a.Degrees, a.Degrees);
        band.closeSubpath();
        p.fillPath(band, QColor(a.Color));
        start -= a.Degrees;
    }
    // The needle, centred on the circle, turned clockwise from the left end.
    QSvgRenderer needle(kNpsNeedleSvg);
    const QPointF centre = box.center();
    // Half the circle less half the ring, so the tip ends near the middle of the coloured band:
    // 120 - 19.2 = 100.8 at the minimum size.
    const qreal length = side / 2.0 - ring / 2.0;
    p.save();
    p.translate(centre);
    // Has to follow translate, or the needle would swing around the corner of the widget. Positive
    // angles turn clockwise on screen: 0 points left, 90 straight up and 180 right.
    p.rotate(FAngle);
    // The rectangle is centred on the translated origin, which puts the hub, at (100, 10) in the
    // 200 by 20 view box, exactly on the pivot.
    needle.render(&p, QRectF(-length, -length * 0.05, 2 * length, length * 0.1));
    p.restore();
}

// ---------------------------------------------------------------- the gauge panel

TFrameDashboardCenterNPSGraphGoal::TFrameDashboardCenterNPSGraphGoal(QWidget* aOwner, TNPSOpen aShowFrameNPSDetail)
    : TfrFrame(aOwner), FShowFrameNPSDetail(std::move(aShowFrameNPSDetail)) {
    setObjectName(QStringLiteral("frmDashboardCenterNPSGraphGoal"));
    // A QWidget subclass paints its style-sheet background only with this attribute set. The
    // selector in the sheet uses the object name, so renaming the panel in one place alone loses
    // the white background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmDashboardCenterNPSGraphGoal { background: white; border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(DashboardList::TabLabel(this, "lblTitle", QStringLiteral("Net Promotor Score (NPS)"), kNpsPartTitleStyle));
    FInfo = NpsPartMoreButton(this, "btnInfo", QStringLiteral("i"));
    FInfo->setFixedSize(20, 20);
    // Replaces the whole sheet set by NpsPartMoreButton. The radius of 10 is half the fixed size
    // of 20, which makes the button a circle.
    FInfo->setStyleSheet(QStringLiteral("QToolButton { font-size: 12px; font-weight: bold; color: #D3D4D9; border: 2px solid #D3D4D9; "
                                        "border-radius: 10px; }"));
    FInfo->setToolTip(QStringLiteral("O que é o NPS?"));
    head->addWidget(FInfo);
    head->addStretch();
    layout->addLayout(head);
    layout->addWidget(DashboardList::TabLabel(this, "lblSubTitle", QStringLiteral("Nível geral de lealdade e satisfação"), kNpsPartSubtitleStyle));
    FGauge = new TFrameDashboardCenterNPSGauge(this);
    layout->addWidget(FGauge, 1);
    auto* ends = new QHBoxLayout;
    ends->addWidget(DashboardList::TabLabel(this, "lblMin", QStringLiteral("-100")));
    ends->addStretch();
    FResult = DashboardList::TabLabel(this, "lblResult", QString(), QStringLiteral("font-size: 22px; color: #232B31;"));
    FResult->setTextFormat(Qt::RichText);
    ends->addWidget(FResult);
    ends->addStretch();
    ends->addWidget(DashboardList::TabLabel(this, "lblMax", QStringLiteral("100")));
    layout->addLayout(ends);
    FGoal = DashboardList::TabLabel(this, "lblGoal", QString());
    FGoal->setTextFormat(Qt::RichText);
    FGoal->setWordWrap(true);
    FGoal->setAlignment(Qt::AlignCenter);
    FGoal->setMinimumHeight(44);
    layout->addWidget(FGoal);
    // These two texts stand until the first RefreshFrame brings a score and a goal.
    FResult->setText(QStringLiteral("<b>0</b>/100"));
    FGoal->setText(QStringLiteral("..."));
    // The href is dropped, so every link in the goal text raises the same signal; what follows is
    // up to the receiver.
    connect(FGoal, &QLabel::linkActivated, this, [this](const QString&) { emit GoalLinkClicked(); });
    // The address is looked up at the click and not at construction. One that IsSafeLink refuses
    // leads to no action and no message.
    connect(FInfo, &QToolButton::clicked, this, [] {
        const QString address = InfoAddress();
        if (IsSafeLink(address)) QDesktopServices::openUrl(QUrl(address));
    });
}

// A setting that is empty after trimming counts as not set, so the button keeps a target even when
// the configured value is blank.
QString TFrameDashboardCenterNPSGraphGoal::InfoAddress() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString fallback = QStringLiteral("https://ajuda.vantor.pt/o-que-e-o-nps");
    const QString address = settings.GetValue(settings.ModuleSection(), QStringLiteral("NPSInfoURL"), fallback).trimmed();
    return address.isEmpty() ? fallback : address;
}

// The needle, the goal text and the figure all derive from the same aNPS, so they have to be
// updated together here to stay in agreement.
void TFrameDashboardCenterNPSGraphGoal::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const TNPS& aNPS) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FGauge->SetNeedleAngle(float(NPSRules::NeedleAngle(aNPS.NPS())));
    FGoal->setText(NPSRules::GoalText(aNPS.NPS(), aNPS.NPSGoal()));
    FResult->setText(QStringLiteral("<b>%1</b>/100").arg(NPSRules::ResultText(aNPS.NPS())));
}

// ---------------------------------------------------------------- the levels

TFrameDashboardCenterNPSBar::TFrameDashboardCenterNPSBar(QWidget* aParent, const QColor& aColor) : QWidget(aParent), FColor(aColor) {
    setFixedHeight(14);
    setMinimumWidth(120);
}

void TFrameDashboardCenterNPSBar::SetPercent(double aPercent) {
    // Values outside the range are cut, 130 to 100 and -5 to 0, so the filled part cannot run past
    // the track.
    FPercent = std::clamp(aPercent, 0.0, 100.0);
    update();
}

void TFrameDashboardCenterNPSBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(0, 0, width(), height());
    p.setBrush(QColor(0xEF, 0xEF, 0xEF));
    p.drawRoundedRect(track, height() / 2.0, height() / 2.0);
    if (FPercent <= 0) return;
    p.setBrush(FColor);
    // The fill is never narrower than it is high, which keeps its rounded ends in shape. On a bar
    // 200 wide and 14 high, 3 percent would be 6 pixels and is drawn as 14, while 50 percent gives
    // 100. Zero has returned above and leaves an empty track.
    p.drawRoundedRect(QRectF(0, 0, qMax<qreal>(height(), width() * FPercent / 100.0), height()), height() / 2.0, height() / 2.0);
}

TFrameDashboardCenterNPSScoreLevel::TFrameDashboardCenterNPSScoreLevel(QWidget* aOwner, TNPSOpen aShowFrameNPSDetail)
    : TfrFrame(aOwner), FShowFrameNPSDetail(std::move(aShowFrameNPSDetail)) {
    setObjectName(QStringLiteral("frmDashboardCenterNPSScoreLevel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmDashboardCenterNPSScoreLevel { background: white; border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->addWidget(DashboardList::TabLabel(this, "lblTitle", QStringLiteral("Avaliação por níveis de satisfação"), kNpsPartTitleStyle));
    titles->addWidget(DashboardList::TabLabel(this, "lblSubTitle", QStringLiteral("Divisão das respostas pelos níveis de satisfação"), kNpsPartSubtitleStyle));
    head->addLayout(titles, 1);
    FDetails = NpsPartMoreButton(this, "btnDetails", QStringLiteral("☰"));
    FDetails->setToolTip(QStringLiteral("Ver detalhe"));
    head->addWidget(FDetails, 0, Qt::AlignTop);
    layout->addLayout(head);
    // The order matters: FBars, FCount and FPercentLabel are filled in it, and RefreshFrame pairs
    // them by index with the rows of LevelRows. Name also completes the object names, as in
    // rcBarPromoters.
    const struct {
        QString Color;
        int Mood;
        const char* Name;
    } rows[] = {{NPSRules::ColorGood, 1, "Promoters"}, {NPSRules::ColorFair, 0, "Passives"}, {NPSRules::ColorBad, -1, "Detractors"}};
    for (const auto& r : rows) {
        auto* row = new QHBoxLayout;
        auto* face = new QLabel(this);
        face->setObjectName(QStringLiteral("img") + QString::fromLatin1(r.Name));
        face->setPixmap(QPixmap::fromImage(NpsPartFace(QColor(r.Color), r.Mood)));
        row->addWidget(face);
        auto* middle = new QVBoxLayout;
        auto* bar = new TFrameDashboardCenterNPSBar(this, QColor(r.Color));
        bar->setObjectName(QStringLiteral("rcBar") + QString::fromLatin1(r.Name));
        middle->addWidget(bar);
        auto* count = DashboardList::TabLabel(this, "", QString(), QStringLiteral("color: #266BA6;"));
        count->setObjectName(QStringLiteral("lblCount") + QString::fromLatin1(r.Name));
        count->setTextFormat(Qt::RichText);
        // Lets the mouse activate the link without making the text selectable; the href then
        // arrives in CountLinkClick.
        count->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(count, &QLabel::linkActivated, this, &TFrameDashboardCenterNPSScoreLevel::CountLinkClick);
        middle->addWidget(count);
        row->addLayout(middle, 1);
        auto* percent = DashboardList::TabLabel(this, "", QString(), QStringLiteral("color: #232B31; font-weight: bold;"));
        percent->setObjectName(QStringLiteral("lblPercent") + QString::fromLatin1(r.Name));
        percent->setMinimumWidth(70);
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(percent);
        layout->addLayout(row);
        layout->addSpacing(12);
        FBars << bar;
        FCount << count;
        FPercentLabel << percent;
    }
    layout->addStretch();
    connect(FDetails, &QToolButton::clicked, this, &TFrameDashboardCenterNPSScoreLevel::DetailsClick);
    // Gives the rows their first contents from a null result. It has to follow the loop that
    // creates the labels, and LevelRows has to accept null for it.
    RefreshFrame(TFrameFilterParams(), nullptr);
}

void TFrameDashboardCenterNPSScoreLevel::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const TNPS* aNPS) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    const QList<NPSRules::TLevelRow> rows = NPSRules::LevelRows(aNPS);
    // The shorter list ends the loop: surplus rows are ignored, and a level without a row keeps
    // its previous text.
    for (int i = 0; i < rows.size() && i < FBars.size(); ++i) {
        FBars[i]->SetPercent(rows[i].Percent);
        // mid(3) cuts the first three characters, the start of the anchor tag up to its space, and
        // a start with a style takes their place. CountLink therefore has to begin with exactly
        // those characters, or the label shows broken text.
        FCount[i]->setText(QStringLiteral("<a style=\"color: #266BA6; text-decoration: none;\" ") + rows[i].CountLink.mid(3));
        FPercentLabel[i]->setText(rows[i].PercentText);
    }
}

void TFrameDashboardCenterNPSScoreLevel::CountLinkClick(const QString& aHref) {
    bool ok = false;
    const int level = aHref.trimmed().toInt(&ok);
    // The href is the level number as text: 2 opens the answers of level 2, while 0, 4, an empty
    // or a non-numeric href is ignored.
    if (!ok || level < 1 || level > 3 || !FShowFrameNPSDetail) return;
    FShowFrameNPSDetail(NPSRules::LevelRecord(FFrameFilterParamsGlobalUnit, level));
}

void TFrameDashboardCenterNPSScoreLevel::DetailsClick() {
    // Uses the same record builder as a single level, with kAll in place of the level number.
    if (FShowFrameNPSDetail) FShowFrameNPSDetail(NPSRules::LevelRecord(FFrameFilterParamsGlobalUnit, NPSRules::kAll));
}

// ---------------------------------------------------------------- list panels

TFrameDashboardCenterNPSListPanel::TFrameDashboardCenterNPSListPanel(QWidget* aOwner, const QString& aTitle, const QString& aSubtitle,
                                                                     TGridModel* aModel, const QString& aStretch)
    : TfrFrame(aOwner) {
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    // The title sits in a row widget of its own, so a derived panel can add controls beside it, as
    // the staff panel does with its kind picker.
    FTitleRow = new QWidget(this);
    auto* titleRow = new QHBoxLayout(FTitleRow);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(DashboardList::TabLabel(FTitleRow, "lblTitle", aTitle, kNpsPartTitleStyle));
    titles->addWidget(FTitleRow);
    titles->addWidget(DashboardList::TabLabel(this, "lblSubTitle", aSubtitle, kNpsPartSubtitleStyle));
    head->addLayout(titles, 1);
    FMore = NpsPartMoreButton(this, "btnMore", QStringLiteral("⋯"));
    FMore->setToolTip(QStringLiteral("Ver mais"));
    head->addWidget(FMore, 0, Qt::AlignTop);
    layout->addLayout(head);
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    // aModel can be null: both derived panels pass null, because their view model is created only
    // after this constructor has run, and they set the real model in their own body.
    FGrid->SetGridModel(aModel);
    FGrid->SetRowHeight(68);
    FGrid->setHeaderHidden(true);
    FGrid->SetStretchField(aStretch);
    layout->addWidget(FGrid, 1);
    FInfo = new QWidget(this);
    FInfo->setObjectName(QStringLiteral("rcInfoData"));
    auto* info = new QVBoxLayout(FInfo);
    // Near the top: the panel is taller than the first screen shows.
    info->addSpacing(48);
    FInfoGlyph = DashboardList::TabLabel(FInfo, "imgInfoData", QString(), QStringLiteral("font-size: 28px; color: #D3D4D9;"));
    FInfoGlyph->setAlignment(Qt::AlignCenter);
    info->addWidget(FInfoGlyph);
    FInfoText = DashboardList::TabLabel(FInfo, "lblInfoData", QString(), QStringLiteral("color: #D3D4D9; font-size: 14px;"));
    FInfoText->setAlignment(Qt::AlignCenter);
    FInfoText->setWordWrap(true);
    info->addWidget(FInfoText);
    info->addStretch();
    layout->addWidget(FInfo, 1);
    FInfo->hide();
    const TDashboardPhotos badges;
    // SetPicture is static, so the placeholders are registered for TDataGrid as a whole and not
    // for this grid; a further panel merely sets the same keys again.
    TDataGrid::SetPicture(TDashboardPhotos::NoPhoto, badges.Image(TDashboardPhotos::NoPhoto));
    TDataGrid::SetPicture(TDashboardPhotos::NoStaff, badges.Image(TDashboardPhotos::NoStaff));
}

void TFrameDashboardCenterNPSListPanel::SetInfoData(bool aShowInfoData, const QString& aMessage, int aImageIndex) {
    // -1 stands for no info shown, whatever image index the caller passed.
    FInfoImage = aShowInfoData ? aImageIndex : -1;
    // An index that is neither the error nor the no-data image leaves the glyph empty.
    FInfoGlyph->setText(aImageIndex == NPSRules::kImageError ? QStringLiteral("⚠") : aImageIndex == NPSRules::kImageNoData ? QStringLiteral("∅") : QString());
    FInfoText->setText(aMessage);
    // Exactly one of grid and info box is shown, as both lines read the same flag. The constructor
    // starts with the grid by hiding FInfo.
    FInfo->setVisible(aShowInfoData);
    FGrid->setVisible(!aShowInfoData);
}

// Asks isHidden and not isVisible, because a child of a tab that is not on screen is invisible
// too, although its message has been switched on.
bool TFrameDashboardCenterNPSListPanel::IsInfoShown() const { return !FInfo->isHidden(); }
QString TFrameDashboardCenterNPSListPanel::InfoText() const { return FInfoText->text(); }

void TFrameDashboardCenterNPSListPanel::AddPhotos(const QHash<QString, QImage>& aPhotos) {
    for (auto it = aPhotos.cbegin(); it != aPhotos.cend(); ++it) TDataGrid::SetPicture(it.key(), it.value());
    // Cells already drawn without the new pictures need a repaint. Only the grid of this panel is
    // updated, although the pictures are stored for the whole class, and an empty hash skips the
    // work.
    if (!aPhotos.isEmpty()) FGrid->viewport()->update();
}

// Any count other than zero brings the grid back and clears an earlier message, so a successful
// load also removes an error shown before it.
void TFrameDashboardCenterNPSListPanel::ShowLoaded(int aRows) {
    if (aRows == 0) SetInfoData(true, NPSRules::NoData, NPSRules::kImageNoData);
    else SetInfoData(false, QString(), NPSRules::kImageNone);
    FGrid->setEnabled(aRows > 0);
}

// ---------------------------------------------------------------- staff

TFrameDashboardCenterNPSTopByStaff::TFrameDashboardCenterNPSTopByStaff(QWidget* aOwner, TNPSOpen aDashboardCenterNPSOpenResume,
                                                                       TNPSOpen aDashboardCenterNPSOpenDetail, std::function<void()> aCallRefreshOnMain)
    : TFrameDashboardCenterNPSListPanel(aOwner, QStringLiteral("Análise por"), QStringLiteral("Nível de satisfação pelo colaborador associado"),
                                        nullptr, QStringLiteral("SalemanNameCalc")),
      FVM(new TViewModelDashboardCenterNPSTopByStaff(this)), FDashboardCenterNPSOpenResume(std::move(aDashboardCenterNPSOpenResume)),
      FDashboardCenterNPSOpenDetail(std::move(aDashboardCenterNPSOpenDetail)), FCallRefreshOnMain(std::move(aCallRefreshOnMain)) {
    setObjectName(QStringLiteral("frmDashboardCenterNPSTopByStaff"));
    setStyleSheet(QStringLiteral("#frmDashboardCenterNPSTopByStaff { background: white; border-radius: 6px; }"));
    // Replaces the null model given to the base, and sets the stretch field again now that the
    // grid has its real model.
    Grid()->SetGridModel(FVM->Grid());
    Grid()->SetStretchField(QStringLiteral("SalemanNameCalc"));
    // The kind picker beside the title.
    FKind = new QToolButton(TitleRow());
    FKind->setObjectName(QStringLiteral("FfrmSmallSearchEntityType"));
    FKind->setPopupMode(QToolButton::InstantPopup);
    FKind->setStyleSheet(QStringLiteral("QToolButton { font-size: 15px; font-weight: bold; color: #266BA6; border: none; }"));
    FKind->setText(FVM->GetEntityTypeDescription() + QStringLiteral(" ▾"));
    auto* kinds = new QMenu(FKind);
    kinds->setObjectName(QStringLiteral("pppEntityType"));
    // The id is captured by value, because the loop variable k is out of scope by the time the
    // action fires.
    for (const NPSRules::TStaffKind& k : NPSRules::StaffKinds()) {
        QAction* a = kinds->addAction(k.Text, this, [this, id = k.Id] { ChooseEntityType(id); });
        a->setData(k.Id);
    }
    FKind->setMenu(kinds);
    // The base class creates this layout as a QHBoxLayout, which both casts rely on. The stretch
    // added after the button keeps it close to the title.
    static_cast<QHBoxLayout*>(TitleRow()->layout())->addWidget(FKind);
    static_cast<QHBoxLayout*>(TitleRow()->layout())->addStretch();
    FMenu = new QMenu(btnMore());
    FMenu->setObjectName(QStringLiteral("pppMore"));
    FMenu->setStyleSheet(QStringLiteral("QMenu { background: #EFEFEF; border: 1px solid #7F7F7F; }"));
    FMenu->addAction(QStringLiteral("Resumo"), this, &TFrameDashboardCenterNPSTopByStaff::lbiResumeClick);
    FMenu->addAction(QStringLiteral("Detalhado"), this, &TFrameDashboardCenterNPSTopByStaff::lbiDetailClick);
    // The point (0, height) is the lower left corner of the button, turned into the screen
    // coordinates popup expects, so the menu opens just below it.
    connect(btnMore(), &QToolButton::clicked, this, [this] { FMenu->popup(btnMore()->mapToGlobal(QPoint(0, btnMore()->height()))); });
}

// The binding changes first, because the button text is read back from it and the reload has to
// find the new kind. The panel does not reload itself: it asks through FCallRefreshOnMain, and new
// rows come in through RefeshFrame.
void TFrameDashboardCenterNPSTopByStaff::ChooseEntityType(int aEntityTypeId) {
    FVM->SetEntityTypeEnumBinding(aEntityTypeId);
    FKind->setText(FVM->GetEntityTypeDescription() + QStringLiteral(" ▾"));
    if (FCallRefreshOnMain) FCallRefreshOnMain();
}

void TFrameDashboardCenterNPSTopByStaff::RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterNPS::TStaffList aList) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    // Has to come before ShowLoaded, which decides between rows and message by the row count of
    // the filled grid.
    FVM->SetList(aList);
    ShowLoaded(FVM->Grid()->RowCount());
}

void TFrameDashboardCenterNPSTopByStaff::lbiResumeClick() {
    FMenu->close();
    // The entity type is read at the click, while the other filters are those of the last refresh.
    if (FDashboardCenterNPSOpenResume) FDashboardCenterNPSOpenResume(NPSRules::ResumeRecord(FFrameFilterParamsGlobalUnit, GetEntityType()));
}

void TFrameDashboardCenterNPSTopByStaff::lbiDetailClick() {
    FMenu->close();
    if (FDashboardCenterNPSOpenDetail) FDashboardCenterNPSOpenDetail(NPSRules::DetailedRecord(FFrameFilterParamsGlobalUnit, GetEntityType()));
}

// ---------------------------------------------------------------- latest answers

TFrameDashboardCenterNPSTopSurveyResp::TFrameDashboardCenterNPSTopSurveyResp(QWidget* aOwner, TNPSOpen aShowFrameNPSDetail)
    : TFrameDashboardCenterNPSListPanel(aOwner, QStringLiteral("Últimas avaliações"), QStringLiteral("Últimas avaliações para o período selecionado"),
                                        nullptr, QStringLiteral("InfoCalc")),
      FVM(new TViewModelDashboardCenterNPSTopSurveyResp(this)), FShowFrameNPSDetail(std::move(aShowFrameNPSDetail)) {
    setObjectName(QStringLiteral("frmDashboardCenterNPSTopSurveyResp"));
    setStyleSheet(QStringLiteral("#frmDashboardCenterNPSTopSurveyResp { background: white; border-radius: 6px; }"));
    Grid()->SetGridModel(FVM->Grid());
    Grid()->SetStretchField(QStringLiteral("InfoCalc"));
    // Pairs each level with a mood: 1 becomes a frown in ColorBad, 2 a straight mouth in ColorFair
    // and 3 a smile in ColorGood. The faces are stored under the LevelPicture key, so a cell has
    // to name that key to show one.
    const QList<std::pair<int, int>> faces{{1, -1}, {2, 0}, {3, 1}};
    for (const auto& [level, mood] : faces) {
        const QString color = level == 1 ? NPSRules::ColorBad : level == 2 ? NPSRules::ColorFair : NPSRules::ColorGood;
        TDataGrid::SetPicture(NPSRules::LevelPicture(level), NpsPartFace(QColor(color), mood));
    }
    connect(btnMore(), &QToolButton::clicked, this, &TFrameDashboardCenterNPSTopSurveyResp::btnMoreClick);
}

// Keeps the record for btnMoreClick, then fills the grid before counting its rows, so an empty
// answer list ends in the no-data message.
void TFrameDashboardCenterNPSTopSurveyResp::RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterNPS::TAnswerList aList) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FVM->SetList(aList);
    ShowLoaded(FVM->Grid()->RowCount());
}

void TFrameDashboardCenterNPSTopSurveyResp::btnMoreClick() {
    // LatestRecord starts from the filters of the last refresh, so the opened list covers what the
    // panel shows; without a callback the click does nothing.
    if (FShowFrameNPSDetail) FShowFrameNPSDetail(NPSRules::LatestRecord(FFrameFilterParamsGlobalUnit));
}
