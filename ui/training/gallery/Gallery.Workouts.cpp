// The exercise library, the exercise editor and the template editor in the
// gallery, built by the program's own screen factory at 10:15 of the seed's
// day: the library loaded, empty and refused, the picker, a new exercise (its
// wizard), an exercise on each tab, a new template and a template on its
// sets with the pinned-set layer open.

#include "DB.Client.Club.h"
#include "DB.Client.WktPStd.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Wkt.CRUD.h"
#include "Frame.Wkt.Search.h"
#include "Frame.WktPStd.CRUD.h"
#include "Frame.WktPlan.Structure.h"
#include "Gallery.h"
#include "Gallery.Screens.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.DateTime.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.Wkt.Search.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The screen is built in a fixed order: sign-in, the seed's clock, the first club, then the
// factory. Null comes back when the sign-in fails or when the built screen is not a TFrame, which
// the dynamic_cast finds out.
template <typename TFrame>
TFrame* GalleryWorkoutsScreen(TGalleryContext& c, const QString& aScreen, TDBObject* aRecord, const TScreenArgs& aArgs = {}) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::SeedClock();
    GalleryScreens::UseFirstClub();
    TScreenHost host;
    // Set but doing nothing, so choosing a record in a shot opens no other screen through it.
    host.FrameShortcut = [](TDBObject*) {};
    TScreenArgs args = aArgs;
    // The arguments get the record's address. The callers below pass static records, which outlive
    // both this call and the screen.
    if (aRecord) args.SetRecord(aRecord);
    auto* frame = dynamic_cast<TFrame*>(GalleryScreens::Make(c, aScreen, host, args));
    // The clock is the seed's only while the screen is built.
    TDateTime::SetClock({});
    return frame;
}

// The same screen serves both uses: false shows the library, true the picker.
TFrameWktSearch* GalleryWorkoutsLibrary(TGalleryContext& c, bool aForSelection = false) {
    TScreenArgs args;
    args.Set(QStringLiteral("ForSelection"), aForSelection);
    return GalleryWorkoutsScreen<TFrameWktSearch>(c, QStringLiteral("TFrameWktSearch"), nullptr, args);
}

// The name is turned into an id by the library's own search, and the editor opens on a row that
// carries only that id. An empty name, a failed sign-in or a search without rows leaves the id at
// 0.
TFrameWktCRUD* GalleryWorkoutsExercise(TGalleryContext& c, const QString& aName) {
    // Static because the screen is given its address. All calls share it, so the id is set back to
    // 0 first; otherwise the exercise of an earlier shot would carry over to the new-exercise one.
    static TWktView row;
    row.SetId(0);
    // The search runs before GalleryWorkoutsScreen does its own sign-in, so a named exercise needs
    // one here already.
    if (!aName.isEmpty() && c.SignIn()) {
        TWktSearchArgs a;
        a.Description = aName;
        const TWktSearchPage page = TViewModelWktSearch::Search(a);
        // The first row found is taken, so the name should be distinct enough to bring the wanted
        // exercise to the top.
        if (page.Rows && !page.Rows->IsEmpty()) row.SetId(page.Rows->At(0)->Id());
    }
    return GalleryWorkoutsScreen<TFrameWktCRUD>(c, QStringLiteral("TFrameWktCRUD"), &row);
}

// Goes through the templates the client returns and compares whole titles, case included. The
// result is 0 when the list can't be read or no title matches, so callers can't tell the two
// apart.
qint64 GalleryWorkoutsTemplateId(const QString& aTitle) {
    TDBClientWktPStd client;
    const auto all = client.GetAll(-9999999, 0, false);
    if (!all) return 0;
    for (const TWktPStd* t : *all)
        if (t->Title() == aTitle) return t->Id();
    return 0;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("training-exercises-loaded"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsLibrary(c); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-exercises-empty"), [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsLibrary(c); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktSearch*>(w);
        f->edtDescription->setText(QStringLiteral("Nenhum exercício assim"));
        // The text is set before the refresh, so that the reload happens with the description
        // already in the field.
        f->RefreshFrame();
    })

// A page size the server refuses: its error, the list left empty.
VANTOR_GALLERY_SHOT(
    QStringLiteral("training-exercises-error"), [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsLibrary(c); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktSearch*>(w);
        // Starting from the frame's own arguments leaves the page size as the only difference from
        // an ordinary search.
        TWktSearchArgs a = f->SearchArgs();
        a.NumberOfRecords = 0;
        f->LoadPage(a);
    })

VANTOR_GALLERY_SHOT(QStringLiteral("training-exercises-picker"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsLibrary(c, true); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-exercise-new"), [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsExercise(c, QString()); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktCRUD*>(w);
        f->edtDescription->setText(QStringLiteral("Subida ao banco"));
        // QLineEdit emits textEdited only for typing, not for setText, so the signal is raised by
        // hand to make the editor see an edit before the wizard moves on.
        emit f->edtDescription->textEdited(f->edtDescription->text());
        f->NextOption();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("training-exercise-loaded-detail"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsExercise(c, QStringLiteral("Passadeira")); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-exercise-loaded-photos"),
    [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsExercise(c, QStringLiteral("Passadeira")); }, {},
    [](QWidget* w) { static_cast<TFrameWktCRUD*>(w)->tcTabs->setCurrentIndex(1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-exercise-loaded-clubs"),
    [](TGalleryContext& c) -> QWidget* { return GalleryWorkoutsExercise(c, QStringLiteral("Remo ergómetro")); }, {},
    [](QWidget* w) { static_cast<TFrameWktCRUD*>(w)->tcTabs->setCurrentIndex(2); })

VANTOR_GALLERY_SHOT(QStringLiteral("training-template-new"), [](TGalleryContext& c) -> QWidget* {
    // Static because the editor gets its address; no id is set on it here, which makes this the
    // new-template shot.
    static TWktPStd fresh;
    return GalleryWorkoutsScreen<TFrameWktPStdCRUD>(c, QStringLiteral("TFrameWktPStdCRUD"), &fresh);
})

VANTOR_GALLERY_SHOT(QStringLiteral("training-template-loaded"), [](TGalleryContext& c) -> QWidget* {
    // The title lookup below asks through the client before GalleryWorkoutsScreen signs in, so the
    // sign-in has to come first here.
    if (!c.SignIn()) return nullptr;
    static TWktPStd given;
    given.SetId(GalleryWorkoutsTemplateId(QStringLiteral("Hipertrofia")));
    return GalleryWorkoutsScreen<TFrameWktPStdCRUD>(c, QStringLiteral("TFrameWktPStdCRUD"), &given);
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-template-loaded-pinned-set"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        static TWktPStd given;
        // The lookup needs the sign-in above. This static is the lambda's own, apart from the one
        // in the plain loaded shot.
        given.SetId(GalleryWorkoutsTemplateId(QStringLiteral("Hipertrofia")));
        return GalleryWorkoutsScreen<TFrameWktPStdCRUD>(c, QStringLiteral("TFrameWktPStdCRUD"), &given);
    },
    {}, [](QWidget* w) { static_cast<TFrameWktPStdCRUD*>(w)->Structure()->btnPin->click(); })
