#pragma once
// The notes and access blocks of one person, as every screen that shows a
// member or a prospect hosts them in its "Notas" tab (the member editor, the
// prospect editor, the point of sale, the training page and the nutrition
// record). The access area installs the maker at start; a host without one
// shows a placeholder page naming the frame, and `Vantor --unbuilt` lists it.

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;
class iObserver;

// Who the notes belong to: the person's id (0: nobody, the tab empties) and
// the club the person belongs to (0: none), which decides whether the user
// may write or complete notes.
struct TNotesEntity {
    qint64 Id = 0;
    qint64 ClubId = 0;
};

// The entity and club of a person record (anything with Id() and a club link ClubId()).
template <typename TPerson>
TNotesEntity NotesEntityOf(const TPerson* aPerson) {
    if (!aPerson) return {};
    return TNotesEntity{qint64(aPerson->Id()), aPerson->ClubId() ? qint64(aPerson->ClubId()->Id()) : 0};
}

class iNotesTab {
public:
    virtual ~iNotesTab() = default;
    // The frame's widget, parented by the host's tab page.
    virtual QWidget* Widget() = 0;
    // Shows the person's notes: aCallLoadList loads the list, otherwise only
    // the count is read (for the tab's caption, when the host loads its record).
    virtual void RefreshFrame(const TNotesEntity& aEntity, bool aCallLoadList) = 0;
    // The list has been loaded (a count alone does not load it): a host
    // whose tab is opened loads it when this is false.
    virtual bool IsLoaded() const = 0;
};

// What the tab lists and lets the user write.
enum class TNotesTabMode {
    AccessAndComments,  // comments and access blocks on entries or bookings
    CommentsOnly,       // comments: no predefined note, no block
};

// How a host configures the frame.
struct TNotesTabHost {
    iObserver* Observer = nullptr;
    TNotesTabMode Mode = TNotesTabMode::AccessAndComments;
    // The screen permission that allows writing and completing notes.
    quint16 EditPermission = 51;
    bool ShowHelp = false;
    // The number of notes as text ("" when there are none), for the tab's caption.
    std::function<void(const QString&)> SetTitle;
};

namespace NotesTab {
using TMaker = std::function<iNotesTab*(QWidget* aParent, const TNotesTabHost& aHost)>;
void SetMaker(TMaker aMaker);
bool HasMaker();
// The maker installed (empty: none), for a test that puts it back.
TMaker Maker();
// nullptr without a maker; the frame belongs to aParent.
iNotesTab* Make(QWidget* aParent, const TNotesTabHost& aHost);
// What the placeholder page names while no frame is installed.
inline const QString PlaceholderName = QStringLiteral("TFrameNotAccCRUD");
// A tab caption with the count: "Notas (3)", or the bare caption for "".
QString Caption(const QString& aCaption, const QString& aCount);
}  // namespace NotesTab
