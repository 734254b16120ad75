#pragma once
// The task templates' view model: title, category (an agenda event type),
// recipient kind and the deadline, kept in hours and shown in days. A
// template without a title reads as empty.

#include "ViewModel.Templat.List.h"
#include "iView.Refresh.h"

class TEventTp;
class TTeTaskX;
class TTeTaskXDecor;

class TViewModelTeTaskX : public TViewModelTemplat, public iObserver {
    Q_OBJECT
public:
    static inline const QString EditorTitle = QStringLiteral("Modelo Tarefa");
    static inline const QString CategoryList = QStringLiteral("TEventTpForEdit");
    static inline const QString RecipientList = QStringLiteral("TTypeStaff");
    static constexpr int TitleLength = 255;
    static constexpr int MaxDays = 10000;

    explicit TViewModelTeTaskX(QObject* aParent = nullptr);
    TTeTaskX* TeTaskX() const;
    TTeTaskXDecor* Decor() const { return FDecor; }
    // The category chosen: its id, title, colour and kind copied into the
    // template's (made when missing); null only refreshes.
    void SetTaskType(const TEventTp* aEventTp);
    void SetTypeStaff(int aTypeStaff);

    void Update(TStateObj) override {}

protected:
    TDBObject* MakeNew() override;
    void Prepared() override;

private:
    TTeTaskXDecor* FDecor = nullptr;
};
