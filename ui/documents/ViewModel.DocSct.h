#pragma once
// The view models of a document series' two tabs: the fields ("Detalhe":
// TViewModelDocSct, with the picked club, warehouse and origin) and the
// document types it offers ("Documentos": TViewModelDocScSt, a list model
// over the series' entries, the type picked to add, the add and the switch).
// The series and its entry list belong to the editor's record.

#include "DocSctDecor.h"
#include "Enum.Translator.h"
#include "ViewModel.DocSett.h"

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <vector>

class TClub;
class TDocScSt;
class TDocSct;
class TDocSett;
class TWHouse;

class TViewModelDocSct : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDocSct(iObserver* aObserver, QObject* aParent = nullptr);
    TBindSource* pbsDocSctDecor() const { return FBinding.Bind(); }
    TDocSctDecor* DocSctDecor() const { return FBinding.Decor(); }
    TDocSct* DocSct() const { return FBinding.Entity(); }
    void SetDocSct(TDocSct* aDocSct);
    void SetClub(const TClub* aClub);
    void SetWHouse(const TWHouse* aWHouse);
    void SetSourceBilling(const TEnumForBinding& aSourceBilling);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

private:
    iObserver* FiObserver;
    TDocBlockBinding<TDocSct, TDocSctDecor> FBinding;
};

class TViewModelDocScSt : public QAbstractListModel {
    Q_OBJECT
public:
    static inline const QString AlreadyListed = QStringLiteral("O documento já se encontra na lista");
    enum TRole { StatusRole = Qt::UserRole + 1, EnabledRole, ToggleTextRole };

    explicit TViewModelDocScSt(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelDocScSt() override;

    // The entries of the series (its list, not owned), one wrapper each.
    void SetDocScStList(TDocSct* aDocSct);
    int Count() const { return int(FDocScStDecorList.size()); }
    TDocScStDecor* Entry(int aRow) const;

    // The type picked in the add panel: a new record of the picked one's
    // class (a type of none of the known classes stays a plain type) with
    // its id, code, name, description and current-account movement.
    void SetDocSett(const TDocSett* aDocSett);
    // Starts the add panel over: nothing picked.
    void ClearDocSett();
    const TDocSett* PickedDocSett() const { return FDocSett; }
    QString PickedName() const;
    bool CanConfirm() const { return !PickedName().isEmpty(); }
    // Adds the picked type as an active entry at the end; false with
    // aErrorInfo when the series lists it already (nothing added).
    bool AddNewDocSett(QString& aErrorInfo);
    // Active becomes inactive and back.
    void ChangeDocScStEnabled(int aRow);
    // "Desativar" for an active entry, "Ativar" for an inactive one.
    static QString ToggleText(bool aEnabled);

    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;

private:
    iObserver* FObserver;
    TDocSct* FDocSct = nullptr;
    std::vector<std::unique_ptr<TDocScStDecor>> FDocScStDecorList;
    TGarbageCollector FGarbageCollector;  // new entries and the picked types
    TDocSett* FDocSett = nullptr;
};
