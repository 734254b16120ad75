#pragma once
// The customer's notes and access blocks as other areas' screens host them
// in a "Notas" tab (the point of sale, for a start). The access area
// installs the maker at start; a host without one shows a placeholder page
// naming the frame, and `Vantor --unbuilt` lists it.

#include <QString>

#include <functional>

class QWidget;
class iObserver;

class iNotesTab {
public:
    virtual ~iNotesTab() = default;
    // The frame's widget, parented by the host's tab page.
    virtual QWidget* NotesWidget() = 0;
    // The customer's notes; 0: none (the tab empties).
    virtual void RefreshFrame(qint64 aEntityId) = 0;
};

// How a host configures the frame.
struct TNotesTabHost {
    iObserver* Observer = nullptr;
    // Access blocks and comments, not comments only.
    bool AccessAndComments = true;
    // The UI permission that allows changes.
    quint16 EditPermission = 51;
    bool ShowHelp = false;
    // The number of notes as text ("" when there are none), for the tab's caption.
    std::function<void(const QString&)> SetTitle;
};

namespace NotesTab {
using TMaker = std::function<iNotesTab*(QWidget* aParent, const TNotesTabHost& aHost)>;
void SetMaker(TMaker aMaker);
bool HasMaker();
// nullptr without a maker; the frame belongs to aParent.
iNotesTab* Make(QWidget* aParent, const TNotesTabHost& aHost);
// What the placeholder page names while no frame is installed.
inline const QString PlaceholderName = QStringLiteral("TFrameNotAccCRUD");
}  // namespace NotesTab
