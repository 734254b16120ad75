#pragma once
// The template editor's view model: the one template edited (a standard
// workout plan, "Plano de treino base") as an object graph, its fields
// (title, description, club, offered in the member app), the structure
// operations (through its plan graph, kind Template), the checks before a
// save, the save and reload, and the copy of another template into it
// ("Importar plano base"). Server calls run on its task runner; a save sends
// a copy of the graph, never the graph the screen edits.

#include "ViewModel.Base.h"
#include "Workout.PlanGraph.h"
#include "Frame.WktPlan.Structure.h"

#include "Sys.Validation.State.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDBJsonSerializer;
class TWktPStd;
class iObserver;

class TViewModelWktPStdCRUD : public TViewModelBase, public iWktPlanStructureHost {
    Q_OBJECT
public:
    using TDone = std::function<void(bool aOk, const QString& aMessage)>;
    using TFailed = std::function<void(const QString& aText)>;

    static constexpr int AllClubs = -9999999;
    static inline const QString AllClubsText = QStringLiteral("Todos");

    explicit TViewModelWktPStdCRUD(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelWktPStdCRUD() override;

    TWktPStd* WktPStd() const { return FWktPStd; }
    qint64 WktPStdId() const;

    // A new template: Id 0, a new GUID in braces, no trainings, not in the
    // app, no club.
    void NewWktPStd();
    // Reads the template (trainings, exercises with their catalogue entries,
    // sets); aDone(false, text) when it is gone or the read failed.
    void LoadWktPStd(qint64 aId, TDone aDone);

    // --- Fields -----------------------------------------------------------
    void SetTitle(const QString& aTitle);
    void SetComment(const QString& aComment);
    // The check box: 1 when checked, 0 when not.
    void SetShowWorkoutOnApp(bool aChecked);
    // nullptr-safe; the id -9999999 is "Todos" (saved as no club).
    void SetClub(qint64 aId, const QString& aName);
    // The club's name, "Todos" without a club or for -9999999.
    QString ClubDesc() const;
    qint64 ClubId() const;

    // --- Checks and save ------------------------------------------------------
    // The lines of every failed check, each followed by "\r\n".
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // Validates, then saves a copy and reads the stored template back (it
    // becomes the edited one). aDone(success, validation lines or the
    // server's message); aFailed for an exception.
    void SaveUpdateAndReload(TDone aDone, TFailed aFailed);
    // The copy a save sends: back references set, club "Todos" dropped.
    static std::shared_ptr<TDBJsonSerializer> PrepareForSave(const TWktPStd* aWktPStd, TWktPStd*& aCopy);

    // --- Import ---------------------------------------------------------------
    // Reads the template and copies it in: title and description only when
    // the edited ones are empty, the app flag always, its club when it has
    // one; the trainings replace the edited ones (new objects).
    void CopyFromWktPStd(qint64 aId, TDone aDone, TFailed aFailed);
    // The same, with the source at hand (the read's result).
    void ApplyCopy(const TWktPStd* aSource);

    // --- iWktPlanStructureHost ------------------------------------------------
    TWktPlan* StructurePlan() const override;
    TWktPlanGraph& StructureGraph() override { return FGraph; }
    void StructureModified() override { Update(TStateObj::Modified); }
    void FetchExercisePhotos(qint64 aWktId, std::function<void(const TDBList<TWktPhot>*)> aDone) override;

    // Tells the editor (its iObserver).
    void Update(TStateObj aStateObj);

signals:
    // The edited template was replaced (load, save, new): the editor binds again.
    void TemplateChanged();

private:
    void Adopt(std::shared_ptr<TDBJsonSerializer> aOwner, TWktPStd* aWktPStd);
    iObserver* FiObserver;
    TWktPlanGraph FGraph;
    TWktPStd* FWktPStd = nullptr;
    // What keeps the objects of read templates (and copied catalogue entries) alive.
    QList<std::shared_ptr<void>> FKeep;
};
