#pragma once
// The dashboard centre: one tab per dashboard, each tab's frame made the
// first time a user who holds its permission selects it (through the maker
// its area installed, Dashboard.TabMakers.h), and "Diversos", the buttons
// that open the list dashboards.

#include "Enum.Helper.Client.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"

#include <QList>
#include <QString>

class QButtonGroup;
class QPushButton;
class QStackedWidget;

// One tab of the centre, in the order of the tab bar.
struct TDashboardCenterTab {
    const char* Item;       // "tbiSalesV2"
    const char* Caption;    // "  Vendas"
    TTabsDashboardCenter Tab;
    quint16 Permission;
    const char* Frame;      // the frame class made ("" for "Diversos")
    const char* Component;  // its component name
    const char* Page;       // the page it is placed in
};

// The buttons of "Diversos", in their order.
struct TDashboardOtherButton {
    const char* Name;
    const char* Caption;
    int Tag;  // a TDashboardCenterOtherType value
    int Column;
    int Row;
};

class TFrameDashboardCenter : public TfrFrame {
    Q_OBJECT
public:
    static const QList<TDashboardCenterTab>& Tabs();
    static const QList<TDashboardOtherButton>& OtherButtons();
    // The tabs whose frame no area installed, as `Vantor --unbuilt` lists them.
    static QList<TUnbuiltPlace> UnbuiltTabs();

    TFrameDashboardCenter(QWidget* aOwner, const TScreenHost& aHost, const TFrameFilterParams& aFrameFilterParams);
    ~TFrameDashboardCenter() override;

    // Selects the tab the record's TabIndex names (2 to 12); any other value selects nothing.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    // For tdPTSessions: the PT tab, when made, reloads from the server.
    void ReloadFrame(TTabsDashboardCenter aTab);
    // What a click on a tab does.
    void SelectTab(int aIndex);
    int CurrentTab() const { return FCurrent; }
    // The frame made for a tab (nullptr: none yet, or a placeholder).
    QWidget* TabFrame(TTabsDashboardCenter aTab) const;
    bool TabDealtWith(TTabsDashboardCenter aTab) const;
    QPushButton* TabButton(int aIndex) const { return FTabButtons.value(aIndex); }
    QPushButton* OtherButton(int aTag) const;

    QWidget* rcOther = nullptr;
    // The layer over the whole centre, tab bar included (the sales tab's panel).
    QWidget* rcFundoCover = nullptr;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void TabChange(int aIndex);
    void BuildOther(QWidget* aPage);
    // Each tab's padding as the width allows (less with the side menu open),
    // so that every caption shows whole without the bar scrolling.
    void FitTabs();

    TScreenHost FHost;
    QButtonGroup* FTabGroup = nullptr;
    QList<QPushButton*> FTabButtons;
    QStackedWidget* FPages = nullptr;
    QList<QWidget*> FPageList;
    QList<QWidget*> FFrames;   // by tab index: the frame made, or nullptr
    QList<bool> FDealtWith;    // by tab index
    QList<QPushButton*> FOtherButtons;
    int FCurrent = -1;
};
