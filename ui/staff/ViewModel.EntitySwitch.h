#pragma once
// The two switches of the staff editors, each one check box bound to one
// integer field of the person: "Ativo" (stored inverted in Disabled) and
// "Mostrar colaborador nas marcações da agenda" (CalendarAvailable). A
// change is written into the record at once and reported to the editor;
// the switches make no server call.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

class TEntity;

class TViewModelEntitySwitch : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // How the box reads and writes the field: ticked when the field is not
    // aOffValue; written back as aOnValue (ticked) or aOffValue.
    struct TMapping {
        QString Caption;
        qint32 OnValue = 1;
        qint32 OffValue = 0;
        qint32 (*Read)(const TEntity&) = nullptr;
        void (*Write)(TEntity&, qint32) = nullptr;
    };
    TViewModelEntitySwitch(TMapping aMapping, QObject* aParent = nullptr);

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    iObserver* Observer() const { return FiObserver; }
    // Binds the record (not owned).
    void SetEntity(TEntity* aEntity);
    TEntity* Entity() const { return FEntity; }
    const TMapping& Mapping() const { return FMapping; }

    // What the box shows for the bound record (false without one).
    bool Checked() const;
    // The user ticked or unticked the box: the field is written and the
    // editor told Modified.
    void SetChecked(bool aChecked);
    // The mapping alone, for a field value.
    static bool CheckedFor(const TMapping& aMapping, qint32 aValue) { return aValue != aMapping.OffValue; }

    // iObserver: passed on to the editor.
    void Update(TStateObj aStateObj) override;

private:
    TMapping FMapping;
    TEntity* FEntity = nullptr;
    iObserver* FiObserver = nullptr;
};

// "Ativo": ticked unless Disabled is 1; ticked writes 0, not ticked 1.
class TViewModelEntityDisabled : public TViewModelEntitySwitch {
    Q_OBJECT
public:
    static TMapping DisabledMapping();
    explicit TViewModelEntityDisabled(QObject* aParent = nullptr);
};

// The agenda switch: ticked unless CalendarAvailable is 0; ticked writes 1.
class TViewModelCalendarAvailable : public TViewModelEntitySwitch {
    Q_OBJECT
public:
    static TMapping CalendarAvailableMapping();
    explicit TViewModelCalendarAvailable(QObject* aParent = nullptr);
};
