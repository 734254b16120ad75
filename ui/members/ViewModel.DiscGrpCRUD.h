#pragma once
// The discount group editor's data: the group with its discount, the
// members of the club it lists (each with a tick for removal), and the save
// (a new group by itself; an existing one with its members and discount in
// one call, so the server never keeps half of it).

#include "ViewModel.Base.h"
#include "ViewModel.EntDocV2.h"
#include "iView.Refresh.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TBindSource;
class TDiscGrp;
class TDiscGrpDecor;
class TDiscoun;
class TEntDoc;

struct TDiscGrpMemberRow {
    qint64 Id = 0;
    QString Name;
    QString CustomCod;
    bool Checked = false;
};

// The group's members: "code - name" with a tick each.
class TDiscGrpMembersModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum TRole { IdRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& aIndex) const override;
    void SetRows(QList<TDiscGrpMemberRow> aRows);
    const QList<TDiscGrpMemberRow>& Rows() const { return FRows; }
    bool AnyChecked() const;

signals:
    void CheckedChanged();

private:
    QList<TDiscGrpMemberRow> FRows;
};

class TViewModelDiscGrpCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString AlreadyGrouped = QStringLiteral("O cliente selecionado já se encontra num Grupo de Desconto.");
    static inline const QString OtherClub = QStringLiteral("O cliente selecionado não é do mesmo clube.");

    explicit TViewModelDiscGrpCRUD(QObject* aParent = nullptr);
    ~TViewModelDiscGrpCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TDiscGrp* DiscGrp() const { return FDiscGrp; }
    TDiscGrpDecor* DiscGrpDecor() const { return FDecor.get(); }
    TBindSource* pbsDiscGrpDecor() const { return FBind; }
    TDiscGrpMembersModel* pbsDiscGrpMembers() const { return FMembers; }
    qint64 MemberId() const { return FMemberId; }
    qint64 MemberClubId() const { return FClubId; }
    bool IsLoaded() const { return FLoaded; }

    // The entity whose billing data opened the editor (none: the settings' club).
    void SetMember(const TEntDoc* aMember);
    void NewDiscGrp();
    // Reads the group and its members of the club; aDone(false, text) keeps
    // nothing of a failed read.
    void GetDiscGrp(qint64 aDiscGrpId, std::function<void(bool, const QString&)> aDone);
    void SetDiscoun(const TDiscoun* aDiscoun);
    // Why a member may not join (empty: it may).
    static QString AddRefusal(qint64 aMemberGroupId, qint64 aMemberClubId, qint64 aOwnClubId);
    // Reads the member and adds it to the list, or says why not.
    void AddDiscGrpMember(qint64 aMemberId, std::function<void(bool, const QString&)> aDone);
    // Removes the ticked rows (last to first); false without a list.
    bool DeleteCheckedMembers();
    int GetDiscGrpMembersCount() const;
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // aDone: success, the server's message, and the group as saved.
    void SaveDiscGrp(std::function<void(bool, const QString&, const TDiscGrpData&)> aDone);
    TDiscGrpData GroupData() const;

    void Update(TStateObj aStateObj) override;

private:
    void BindGroup();
    void Modified();
    TBindSource* FBind;
    TDiscGrpMembersModel* FMembers;
    TDiscGrp* FDiscGrp = nullptr;
    std::unique_ptr<TDiscGrpDecor> FDecor;
    iObserver* FiObserver = nullptr;
    qint64 FMemberId = 0;
    qint64 FClubId = 0;
    bool FLoaded = false;
};
