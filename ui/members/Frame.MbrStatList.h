#pragma once
// The status history ("Histórico de Estados"): one timeline entry per status
// row of the member, in the order given: the date, the status, the reason
// and who made the change when. The activity tab reads the rows and passes
// them in.

#include "Frame.h"

#include <QList>

class QScrollArea;
class QVBoxLayout;
class TFrameTimeLine;
class TMbrStat;
template <typename T>
class TDBList;

class TFrameMbrStatList : public TfrFrame {
    Q_OBJECT
public:
    static constexpr quint32 CancelledColor = 0xFF1D1C1D;
    static constexpr quint32 ActiveColor = 0xFF00BAAD;
    static constexpr quint32 OtherColor = 0xFFFFC300;
    static constexpr int EntryHeight = 86;

    explicit TFrameMbrStatList(QWidget* aParent = nullptr);
    void InitFrame();
    // Rebuilds the timeline; a null list leaves it empty.
    void RefreshFrame(const TDBList<TMbrStat>* aMbrStatList);

    // The markup of one entry (texts from the server escaped).
    static QString EntryHtml(const TMbrStat& aRow);
    static quint32 DotColor(int aMemberStatusId);
    QList<TFrameTimeLine*> Entries() const;

private:
    QScrollArea* FScroll = nullptr;
    QWidget* FContent = nullptr;
    QVBoxLayout* FEntries = nullptr;
};
