#pragma once
// The club's contract templates as the club editor hosts them in its
// contracts tab: the files area installs the maker at start; the club editor
// only calls Make (a host without a maker shows a placeholder naming the
// frame, and `Vantor --unbuilt` lists it).

#include <QString>

#include <functional>

class QWidget;

class iClubContractsTab {
public:
    virtual ~iClubContractsTab() = default;
    // The panel's widget, parented by the host's tab page.
    virtual QWidget* TabWidget() = 0;
    // Another club edited in the same editor.
    virtual void RefreshFrame(qint32 aClubId) = 0;
};

namespace ClubContractsTab {
using TMaker = std::function<iClubContractsTab*(QWidget* aParent, qint32 aClubId)>;
void SetMaker(TMaker aMaker);
bool HasMaker();
// nullptr without a maker; the panel belongs to aParent and loads at once.
iClubContractsTab* Make(QWidget* aParent, qint32 aClubId);
inline const QString PlaceholderName = QStringLiteral("TFrameAttach");
}  // namespace ClubContractsTab
