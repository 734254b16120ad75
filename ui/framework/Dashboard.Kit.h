#pragma once
// The pieces every dashboard tab is built of: a navigation tile, a bar
// chart from the charts module with its information cover, the staff
// portraits of the rankings, and the following of the records a tab counts.
// Tabs of several areas use them.

#include "Module.Api.h"
#include "Record.Changes.h"
#include "Sys.DateTime.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class TRecordFollower;
class TTaskRunner;
class TfrFrame;

namespace DashboardKit {
// A tab's tiles, charts and rankings show what saves elsewhere change: the
// tab names the kinds it counts once, for all its parts, and the load that
// fills them all (Record.Follow.h). A tab on screen loads again at once, or
// when its loads end (aTasks, the tab's IsLoadingData); one not on screen
// when it is chosen; aReady says no while the user holds its filters open.
TRecordFollower* FollowRecords(TfrFrame& aTab, QList<TRecordChangeKind> aKinds, std::function<void()> aReload, TTaskRunner* aTasks,
                               std::function<bool()> aReady = {});
}  // namespace DashboardKit

// A tile: a bold title, a subtitle, a glyph and a "more" button, in the
// colours of its kind; the button either calls back or opens a menu of
// "Resumo" and "Detalhado".
class TDashboardTile : public QWidget {
    Q_OBJECT
public:
    struct TLook {
        QColor Text, Background;
        QString Glyph;  // a character of the glyph font, or empty
    };
    TDashboardTile(QWidget* aParent, const QString& aTitle, const QString& aSubtitle, const TLook& aLook, bool aMenu);
    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblSubtitle() const { return FSubtitle; }
    QToolButton* btnMore() const { return FMore; }
    QMenu* pppMoreDetail() const { return FMenu; }
    // The menu's items as a user picks them (tests too).
    void ChooseResumed();
    void ChooseDetailed();

Q_SIGNALS:
    // The button without menu, or a menu item (aDetailed for "Detalhado").
    void Chosen(bool aDetailed);

private:
    QLabel* FTitle;
    QLabel* FSubtitle;
    QToolButton* FMore;
    QMenu* FMenu = nullptr;
};

// A chart of bars, through the charts module: a missing module shows its
// message in the chart's place. Over it, the information cover: a glyph and
// a text in place of the chart (no data, an error, or empty while loading).
class TDashboardBarChart : public QWidget {
    Q_OBJECT
public:
    explicit TDashboardBarChart(QWidget* aParent, const QString& aName);
    // Null when the module could not be loaded.
    iBarChart* Chart() const { return FChart; }
    QString ModuleError() const { return FError; }
    void Fill(const TBarPlot& aPlot);
    void SetInfoData(bool aShow, const QString& aMessage, int aGlyph);
    bool IsInfoShown() const;
    QString InfoText() const;
    int InfoGlyph() const { return FGlyph; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    iBarChart* FChart = nullptr;
    QString FError;
    QWidget* FCover;
    QLabel* FCoverGlyph;
    QLabel* FCoverText;
    int FGlyph = -1;
};

// Staff portraits by photo file name (id and row version): fetched in a
// load's job, once each, cut round; "NoPhoto" for a person without one (or
// every row in demo mode), "NoStaff" for no person.
class TDashboardPhotos {
public:
    static inline const QString NoPhoto = QStringLiteral("NoPhoto");
    static inline const QString NoStaff = QStringLiteral("NoStaff");
    static constexpr int Side = 68;

    struct TWanted {
        qint64 StaffId = 0, PhotoId = 0;
        TDateTime PhotoRV;
    };
    // The picture's name a row shows.
    static QString NameOf(const TWanted& aRow, bool aDemoMode);
    // Worker: the portraits of the rows whose names aKnown lacks (a photo
    // that does not come is left out: its row shows "NoPhoto").
    static QHash<QString, QImage> Fetch(const QList<TWanted>& aRows, const QSet<QString>& aKnown, bool aDemoMode);

    TDashboardPhotos();
    // GUI thread: what a job fetched joins the kept ones.
    void Add(const QHash<QString, QImage>& aFetched);
    QSet<QString> Known() const;
    // The picture of that name; "NoPhoto" for one not kept.
    QImage Image(const QString& aName) const;
    int FetchCount() const { return FAdded; }

private:
    QHash<QString, QImage> FImages;
    int FAdded = 0;
};
