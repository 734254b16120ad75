/*
 * Builds the shared parts of the dashboard tabs and keeps their state on the GUI side. A tile
 * turns its button or menu into the one signal Chosen, and a chart lays a cover over itself when
 * there is nothing to plot. Portraits go round in a loop: Known gives a job the names already
 * kept, Fetch brings the others without touching the object, and Add merges them on the GUI
 * thread. Rows then find their picture through NameOf and Image.
 */
#include "Dashboard.Kit.h"

#include "Frame.h"
#include "Module.Loader.h"
#include "Photo.Round.h"
#include "Record.Follow.h"
#include "Sys.VarPhoto.Control.h"
#include "Ui.PopupRule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- record changes

TRecordFollower* DashboardKit::FollowRecords(TfrFrame& aTab, QList<TRecordChangeKind> aKinds, std::function<void()> aReload,
                                             TTaskRunner* aTasks, std::function<bool()> aReady) {
    auto* follower = new TRecordFollower(&aTab, std::move(aKinds), std::move(aReload), aTasks);
    // The check keeps a plain pointer to the tab, so the follower must not be asked once the tab
    // is gone.
    follower->SetBusy([tab = &aTab] { return tab->IsLoadingData(); });
    if (aReady) follower->SetReady(std::move(aReady));
    return follower;
}

// ---------------------------------------------------------------- tile

TDashboardTile::TDashboardTile(QWidget* aParent, const QString& aTitle, const QString& aSubtitle, const TLook& aLook, bool aMenu)
    : QWidget(aParent), FTitle(new QLabel(aTitle, this)), FSubtitle(new QLabel(aSubtitle, this)), FMore(new QToolButton(this)) {
    // A QWidget subclass paints its style sheet background only with this attribute. The sheet
    // selects by object name, so the name and the selector must change together, and the labels
    // inside don't take the background.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("DashboardTile"));
    setStyleSheet(QStringLiteral("#DashboardTile { background: %1; border-radius: 8px; }").arg(aLook.Background.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 8);
    auto* glyph = new QLabel(aLook.Glyph, this);
    glyph->setObjectName(QStringLiteral("lblGlyph"));
    glyph->setStyleSheet(QStringLiteral("color: %1; font-size: 24px;").arg(aLook.Text.name()));
    // A hidden label takes no room in the layout, so a tile without a glyph starts with its texts.
    glyph->setVisible(!aLook.Glyph.isEmpty());
    row->addWidget(glyph);
    auto* texts = new QVBoxLayout;
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 15px;").arg(aLook.Text.name()));
    FSubtitle->setObjectName(QStringLiteral("lblSubtitle"));
    FSubtitle->setStyleSheet(QStringLiteral("color: %1;").arg(aLook.Text.name()));
    FSubtitle->setWordWrap(true);
    texts->addWidget(FTitle);
    texts->addWidget(FSubtitle);
    row->addLayout(texts, 1);
    FMore->setObjectName(QStringLiteral("btnMore"));
    FMore->setText(QStringLiteral("⋮"));
    FMore->setAutoRaise(true);
    FMore->setToolTip(QStringLiteral("Mais"));
    FMore->setStyleSheet(QStringLiteral("color: %1; font-size: 18px;").arg(aLook.Text.name()));
    row->addWidget(FMore, 0, Qt::AlignTop);
    if (aMenu) {
        FMenu = new QMenu(this);
        FMenu->setObjectName(QStringLiteral("pppMoreDetail"));
        FMenu->addAction(QStringLiteral("Resumo"), this, &TDashboardTile::ChooseResumed)->setObjectName(QStringLiteral("lbiResumed"));
        FMenu->addAction(QStringLiteral("Detalhado"), this, &TDashboardTile::ChooseDetailed)->setObjectName(QStringLiteral("lbiDetailed"));
        // popup returns at once, unlike exec; the menu opens at the button's lower left corner.
        connect(FMore, &QToolButton::clicked, this, [this] { FMenu->popup(FMore->mapToGlobal(QPoint(0, FMore->height()))); });
    } else {
        // FMenu stays null here, and a click reports the same as "Resumo".
        connect(FMore, &QToolButton::clicked, this, [this] { Q_EMIT Chosen(false); });
    }
}

void TDashboardTile::ChooseResumed() {
    // Matters when the method is called directly, with the menu still open; a tile without a menu
    // just emits.
    if (FMenu) FMenu->close();
    Q_EMIT Chosen(false);
}

void TDashboardTile::ChooseDetailed() {
    if (FMenu) FMenu->close();
    Q_EMIT Chosen(true);
}

// ---------------------------------------------------------------- bar chart

TDashboardBarChart::TDashboardBarChart(QWidget* aParent, const QString& aName) : QWidget(aParent) {
    setObjectName(aName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // On failure FChart stays null and FError holds the reason, which the label below shows.
    if (const TChartsModule* charts = TModuleLoader::Api<TChartsModule>(&FError)) {
        FChart = charts->CreateBar(this, QStringLiteral("Chart"));
        layout->addWidget(FChart->Widget());
    } else {
        auto* missing = new QLabel(FError, this);
        missing->setObjectName(QStringLiteral("lblModuleError"));
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }
    // The cover is left out of the layout so that it can lie over the chart; its size is therefore
    // set by hand in SetInfoData and resizeEvent.
    FCover = new QWidget(this);
    FCover->setObjectName(QStringLiteral("rcInfoData"));
    FCover->setAttribute(Qt::WA_StyledBackground);
    FCover->setStyleSheet(QStringLiteral("#rcInfoData { background: white; }"));
    auto* cover = new QVBoxLayout(FCover);
    cover->addStretch();
    FCoverGlyph = new QLabel(FCover);
    FCoverGlyph->setAlignment(Qt::AlignCenter);
    FCoverGlyph->setStyleSheet(QStringLiteral("color: #D3D4D9; font-size: 40px;"));
    FCoverText = new QLabel(FCover);
    FCoverText->setObjectName(QStringLiteral("lblInfoData"));
    FCoverText->setAlignment(Qt::AlignCenter);
    FCoverText->setWordWrap(true);
    FCoverText->setStyleSheet(QStringLiteral("color: #D3D4D9; font-size: 15px;"));
    cover->addWidget(FCoverGlyph);
    cover->addWidget(FCoverText);
    cover->addStretch();
    // In place of an empty chart: nothing to close.
    PopupRule::MarkNotice(FCover);
    FCover->hide();
}

void TDashboardBarChart::Fill(const TBarPlot& aPlot) {
    // Without the module the plot is dropped and the error label stays.
    if (FChart) FChart->Fill(aPlot);
}

void TDashboardBarChart::SetInfoData(bool aShow, const QString& aMessage, int aGlyph) {
    // InfoGlyph tells only of a cover on show: (true, text, 11) gives 11, and a later call with
    // false gives -1 whatever glyph is passed.
    FGlyph = aShow ? aGlyph : -1;
    FCoverText->setText(aMessage);
    // 11: no data, 12: an error; none while loading.
    FCoverGlyph->setText(aGlyph == 11 ? QStringLiteral("∅") : aGlyph == 12 ? QStringLiteral("⚠") : QString());
    FCover->setGeometry(rect());
    FCover->setVisible(aShow);
    if (aShow) FCover->raise();
    else FCover->lower();
}

// isVisible would be false whenever the tab itself is off screen; isHidden asks only about the
// cover's own state.
bool TDashboardBarChart::IsInfoShown() const { return !FCover->isHidden(); }
QString TDashboardBarChart::InfoText() const { return FCoverText->text(); }

void TDashboardBarChart::resizeEvent(QResizeEvent* aEvent) {
    QWidget::resizeEvent(aEvent);
    FCover->setGeometry(rect());
}

// ---------------------------------------------------------------- photos

namespace {

// Our own badges: a grey head and shoulders, or an empty circle.
QImage DashboardBadge(bool aPerson) {
    QImage out(TDashboardPhotos::Side, TDashboardPhotos::Side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE3, 0xE6, 0xEA));
    p.drawEllipse(out.rect());
    if (aPerson) {
        p.setBrush(QColor(0xA9, 0xB0, 0xB8));
        const int s = TDashboardPhotos::Side;
        p.drawEllipse(QRectF(s * 0.33, s * 0.18, s * 0.34, s * 0.34));
        // Angles are in sixteenths of a degree, so this is the upper half of the ellipse. With a
        // side of 68 the ellipse runs from about 38 to 79, past the picture, but the half drawn
        // ends at its middle, about 58.
        p.drawChord(QRectF(s * 0.18, s * 0.56, s * 0.64, s * 0.6), 0, 180 * 16);
    }
    return out;
}

}  // namespace

QString TDashboardPhotos::NameOf(const TWanted& aRow, bool aDemoMode) {
    // Tested before demo mode, so a row with no person keeps the empty circle there too.
    if (aRow.PhotoId == 0) return aRow.StaffId != 0 ? NoPhoto : NoStaff;
    if (aDemoMode) return NoPhoto;
    return TSysVarPhotoControl::GetPhotoFileName(aRow.PhotoId, aRow.PhotoRV);
}

QHash<QString, QImage> TDashboardPhotos::Fetch(const QList<TWanted>& aRows, const QSet<QString>& aKnown, bool aDemoMode) {
    QHash<QString, QImage> out;
    for (const TWanted& r : aRows) {
        const QString name = NameOf(r, aDemoMode);
        // Several rows may share one photo: the first that succeeds puts it in out and the rest
        // skip it. A failed photo is not remembered, so a later row or load tries it again.
        if (name == NoPhoto || name == NoStaff || aKnown.contains(name) || out.contains(name)) continue;
        const QImage photo = TSysVarPhotoControl::GetInstance().GetPhotoFast(r.PhotoId, r.PhotoRV, false);
        if (!photo.isNull()) out.insert(name, PhotoRound::Round(photo, Side));
    }
    return out;
}

TDashboardPhotos::TDashboardPhotos() {
    // The badges go in directly, not through Add, so FetchCount counts portraits only. Image
    // relies on NoPhoto being here for its fallback.
    FImages.insert(NoPhoto, DashboardBadge(true));
    FImages.insert(NoStaff, DashboardBadge(false));
}

void TDashboardPhotos::Add(const QHash<QString, QImage>& aFetched) {
    // Two jobs started from the same Known may bring the same portrait; the first is kept and
    // counted once.
    for (auto it = aFetched.begin(); it != aFetched.end(); ++it)
        if (!FImages.contains(it.key())) {
            FImages.insert(it.key(), it.value());
            ++FAdded;
        }
}

// Returns a set of its own, which a job can read while Add changes the images; the two badge names
// are in it.
QSet<QString> TDashboardPhotos::Known() const {
    QSet<QString> names;
    for (auto it = FImages.begin(); it != FImages.end(); ++it) names.insert(it.key());
    return names;
}

QImage TDashboardPhotos::Image(const QString& aName) const { return FImages.value(aName, FImages.value(NoPhoto)); }
