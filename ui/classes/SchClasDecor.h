/*
 * Declares the properties through which an editor binds its controls to one schedule. Values are
 * not held here: the accessors forward to the wrapped TSchClas or to the objects it links to, so
 * two wrappers of one schedule would see each other's changes. A link appears as a pair of
 * properties, id and text, which have to be written together to stay consistent.
 */
#pragma once
// The bindable wrapper of a weekly schedule's working copy: the booking
// rules, the costs by occupation, the flags, and each link's id and text
// (a link written where there is none gets a bare object of the wrapper's
// own). Its setters neither notify nor change the state: the editor marks
// itself modified from its controls and picks.

#include "Decor.h"
#include "Sys.DateTime.h"

#include <QColor>

// A forward declaration is enough here, since the header uses the type only through pointers and a
// member pointer.
class TSchClas;

// The properties have no NOTIFY signal, so a control that shows one must be refreshed by whoever
// changed the value.
class TSchClasDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int DayWkId READ DayWkId WRITE SetDayWkId)
    Q_PROPERTY(QString DayWkIdDescription READ DayWkIdDescription WRITE SetDayWkIdDescription)
    Q_PROPERTY(QTime ClassStart READ ClassStart WRITE SetClassStart)
    Q_PROPERTY(QTime ClassEnd READ ClassEnd WRITE SetClassEnd)
    Q_PROPERTY(int Availability READ Availability WRITE SetAvailability)
    Q_PROPERTY(int AvailabilityNeedConfirm READ AvailabilityNeedConfirm WRITE SetAvailabilityNeedConfirm)
    Q_PROPERTY(int ToleranceStart READ ToleranceStart WRITE SetToleranceStart)
    Q_PROPERTY(int Advance READ Advance WRITE SetAdvance)
    Q_PROPERTY(int AdvancePriority READ AdvancePriority WRITE SetAdvancePriority)
    Q_PROPERTY(int AdvanceNeedConfirm READ AdvanceNeedConfirm WRITE SetAdvanceNeedConfirm)
    Q_PROPERTY(int CancelBeforeStart READ CancelBeforeStart WRITE SetCancelBeforeStart)
    Q_PROPERTY(int FreeNotConfirmed READ FreeNotConfirmed WRITE SetFreeNotConfirmed)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(qint64 TrainerId READ TrainerId WRITE SetTrainerId)
    Q_PROPERTY(QString TrainerName READ TrainerName WRITE SetTrainerName)
    Q_PROPERTY(qint64 StudioId READ StudioId WRITE SetStudioId)
    Q_PROPERTY(QString StudioDescription READ StudioDescription WRITE SetStudioDescription)
    Q_PROPERTY(qint64 SeasonId READ SeasonId WRITE SetSeasonId)
    Q_PROPERTY(QString SeasonDescription READ SeasonDescription WRITE SetSeasonDescription)
    Q_PROPERTY(qint64 ClassXId READ ClassXId WRITE SetClassXId)
    Q_PROPERTY(QString ClassXDescription READ ClassXDescription WRITE SetClassXDescription)
    Q_PROPERTY(qint64 ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(QColor DisplayColor READ DisplayColor WRITE SetDisplayColor)
    Q_PROPERTY(qint64 ClassDtId READ ClassDtId WRITE SetClassDtId)
    Q_PROPERTY(QString ClassDtDescription READ ClassDtDescription WRITE SetClassDtDescription)
    Q_PROPERTY(double ValueForHighOccupation READ ValueForHighOccupation WRITE SetValueForHighOccupation)
    Q_PROPERTY(double ValueForVeryHighOccupation READ ValueForVeryHighOccupation WRITE SetValueForVeryHighOccupation)
    Q_PROPERTY(double ValueForModerateOccupation READ ValueForModerateOccupation WRITE SetValueForModerateOccupation)
    Q_PROPERTY(double ValueForLowOccupation READ ValueForLowOccupation WRITE SetValueForLowOccupation)
    Q_PROPERTY(double ValueForVeryLowOccupation READ ValueForVeryLowOccupation WRITE SetValueForVeryLowOccupation)
    Q_PROPERTY(double ValueForSubstitution READ ValueForSubstitution WRITE SetValueForSubstitution)
    Q_PROPERTY(QString Link READ Link WRITE SetLink)
    Q_PROPERTY(bool OnlineLink READ OnlineLink WRITE SetOnlineLink)
    Q_PROPERTY(qint64 StudioClubId READ StudioClubId WRITE SetStudioClubId)
public:
    // Needs a schedule that is not null and that stays alive as long as the wrapper is used.
    TSchClasDecor(TSchClas* aSchClas, iObserver* aiObserver);
    ~TSchClasDecor() override;

    // Gives the wrapped object itself and not a copy, so changes made through it show up in the
    // properties.
    TSchClas* SchClas() const { return FSchClas; }

    int DayWkId() const;
    // Accepts any number, but outside 0 to 7 DayWkIdDescription is empty.
    void SetDayWkId(int aValue);
    // The weekday's name ("segunda"); read only.
    QString DayWkIdDescription() const;
    // Does nothing on purpose of the property's WRITE entry: text written by a binding is
    // discarded, and the day changes only through SetDayWkId.
    void SetDayWkIdDescription(const QString&) {}
    QTime ClassStart() const;
    // Replaces the time of day and keeps the date already stored; SetClassEnd does the same for
    // the end.
    void SetClassStart(const QTime& aValue);
    QTime ClassEnd() const;
    void SetClassEnd(const QTime& aValue);
    // The integer rules down to FreeNotConfirmed are passed on unchanged in both directions.
    int Availability() const;
    void SetAvailability(int aValue);
    int AvailabilityNeedConfirm() const;
    void SetAvailabilityNeedConfirm(int aValue);
    int ToleranceStart() const;
    void SetToleranceStart(int aValue);
    int Advance() const;
    void SetAdvance(int aValue);
    int AdvancePriority() const;
    void SetAdvancePriority(int aValue);
    int AdvanceNeedConfirm() const;
    void SetAdvanceNeedConfirm(int aValue);
    int CancelBeforeStart() const;
    void SetCancelBeforeStart(int aValue);
    int FreeNotConfirmed() const;
    void SetFreeNotConfirmed(int aValue);
    // Stored as an int: any value but 0 reads as true, and writing normalises it to 1 or 0.
    bool Enabled() const;
    void SetEnabled(bool aValue);

    // Gives 0 when no trainer is linked. The ids of the studio, season, modality, club and class
    // group do likewise, and their texts are then empty.
    qint64 TrainerId() const;
    // Changes the id inside the linked object, creating that object if needed; the name is left
    // alone and must be written separately.
    void SetTrainerId(qint64 aValue);
    QString TrainerName() const;
    void SetTrainerName(const QString& aValue);
    qint64 StudioId() const;
    void SetStudioId(qint64 aValue);
    QString StudioDescription() const;
    void SetStudioDescription(const QString& aValue);
    qint64 SeasonId() const;
    void SetSeasonId(qint64 aValue);
    QString SeasonDescription() const;
    void SetSeasonDescription(const QString& aValue);
    qint64 ClassXId() const;
    void SetClassXId(qint64 aValue);
    QString ClassXDescription() const;
    void SetClassXDescription(const QString& aValue);
    // Independent of StudioClubId: writing one does not change the other.
    qint64 ClubId() const;
    void SetClubId(qint64 aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    // Grey without a modality; else the modality's colour or that of its initials.
    QColor DisplayColor() const;
    // Writes to the linked modality, creating one if there is none, so afterwards DisplayColor no
    // longer takes its grey branch.
    void SetDisplayColor(const QColor& aValue);
    qint64 ClassDtId() const;
    // An id of 0 or less removes the class group.
    void SetClassDtId(qint64 aValue);
    QString ClassDtDescription() const;
    // Empty text is ignored while no group is linked, but it is stored when there is one; other
    // text creates a missing group.
    void SetClassDtDescription(const QString& aValue);
    // Leaves the schedule without a class group, after which ClassDtId gives 0 and the description
    // is empty.
    void ClearClassDt();

    // The costs are plain doubles, passed on without rounding or checks.
    double ValueForHighOccupation() const;
    void SetValueForHighOccupation(double aValue);
    double ValueForVeryHighOccupation() const;
    void SetValueForVeryHighOccupation(double aValue);
    double ValueForModerateOccupation() const;
    void SetValueForModerateOccupation(double aValue);
    double ValueForLowOccupation() const;
    void SetValueForLowOccupation(double aValue);
    double ValueForVeryLowOccupation() const;
    void SetValueForVeryLowOccupation(double aValue);
    double ValueForSubstitution() const;
    void SetValueForSubstitution(double aValue);
    QString Link() const;
    void SetLink(const QString& aValue);
    bool OnlineLink() const;
    void SetOnlineLink(bool aValue);
    // The studio's club (written only while a studio is linked).
    qint64 StudioClubId() const;
    // Call it after the studio has been linked; a studio without a club gets a new club object to
    // hold the id.
    void SetStudioClubId(qint64 aValue);

private:
    // Returns aCurrent, or a new object linked through aSetter when aCurrent is null. Its body is
    // in the source file, so it can be instantiated only there.
    template <typename T>
    T* Bare(T* aCurrent, void (TSchClas::*aSetter)(T*));
    // Not owned: the destructor leaves the schedule in place.
    TSchClas* FSchClas;
    // Kept so that the destructor can remove exactly the observer that the constructor registered.
    iObserver* FiObserver;
};
