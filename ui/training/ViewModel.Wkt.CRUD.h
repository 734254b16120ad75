#pragma once
// The exercise editor's view model: one exercise of the catalogue (name,
// short description, type, muscle group, basis, rest, muscle tags,
// execution text, video link, photos and the clubs it is not offered in),
// its checks, the save and reload, new photos and the club exclusions (one
// wrapper each). A save sends a copy; the edited exercise is never touched
// by a worker.

#include "ViewModel.Base.h"

#include "Enum.Translator.h"
#include "Sys.Validation.State.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class TDBJsonSerializer;
class TWkt;
class TWktClubDecor;
class iObserver;

class TViewModelWktCRUD : public TViewModelBase {
    Q_OBJECT
public:
    using TDone = std::function<void(bool aOk, const QString& aMessage)>;
    using TFailed = std::function<void(const QString& aText)>;

    static constexpr int EditPermission = 710;
    static constexpr int MaxRest = 1000;

    explicit TViewModelWktCRUD(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelWktCRUD() override;

    TWkt* Wkt() const { return FWkt; }
    qint64 WktId() const;
    static bool CanEdit();

    // A new exercise (Id 0, no photos, no exclusions); the club chosen for a
    // new exclusion stays.
    void NewWkt();
    void LoadWkt(qint64 aId, TDone aDone);

    // --- Fields (each reports Modified) -----------------------------------------
    void SetDescription(const QString& aText);
    void SetShortDesc(const QString& aText);
    void SetComments(const QString& aText);
    void SetRestBetweenSet(int aSeconds);
    void SetLinkVideo(const QString& aText);
    void SetTagNames(const QString& aText);
    // Nothing for nullptr.
    void SetWorkoutType(const TEnumForBinding* aValue);
    void SetMuscleGroup(const TEnumForBinding* aValue);
    void SetWorkoutBasedOn(const TEnumForBinding* aValue);
    QString WktTypeDesc() const;
    QString MuscGrpDesc() const;
    QString WorkoutBasedOnDesc() const;

    // The address the play button opens: the trimmed link when it is an http
    // or https address, else none.
    static QUrl VideoUrl(const QString& aLink);

    // --- Checks and save ------------------------------------------------------
    // Each failed line followed by "\r\n", in the order: name, execution, type.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    void SaveUpdateAndReload(TDone aDone, TFailed aFailed);

    // --- Photos -------------------------------------------------------------------
    // A new photo (Id 0) of the picture appended; its index, -1 for no bytes.
    int AddNewPhoto(const QByteArray& aPicture);
    void PhotoRemoved() { Update(TStateObj::Modified); }

    // --- Club exclusions -----------------------------------------------------------
    const TEnumForBinding& Club() const { return FClub; }
    // The club a new exclusion would name.
    void SetClub(qint64 aId, const QString& aName);
    // Excludes the chosen club; false when there is none or it is excluded already.
    bool AddClub();
    void RemoveWktClubByIndex(int aIndex);
    const QList<TWktClubDecor*>& WktClubDecorList() const { return FWktClubDecorList; }

    void Update(TStateObj aStateObj);

signals:
    // The edited exercise was replaced (new, load, save).
    void WktChanged();
    // The exclusions changed.
    void ClubsChanged();

private:
    void SetWkt(std::shared_ptr<void> aOwner, TWkt* aWkt);
    void RebuildDecors();
    iObserver* FiObserver;
    TWkt* FWkt = nullptr;
    QList<TWktClubDecor*> FWktClubDecorList;
    TEnumForBinding FClub;
    QList<std::shared_ptr<void>> FKeep;
};
