#pragma once
// The two check lists of a login user's panel: the screens and operations
// the user may use, and the clubs the user may open. Rows are grouped under
// bold headers; a search box narrows the list; every tick reports a change
// through the update callback.

#include "Frame.h"
#include "Sys.Validation.State.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class TViewModelDeniedClubUI;
class TViewModelDeniedRoleUI;

// What both lists share: the title, the search box and the grouped check list.
class TFrameDeniedList : public TfrFrame {
    Q_OBJECT
public:
    using TUpdate = std::function<void(TStateObj)>;
    TFrameDeniedList(QWidget* aParent, const QString& aTitle, const QString& aPrompt, TUpdate aUpdate);

    QLabel* lblTitle() const { return FTitle; }
    QLineEdit* edtSearch() const { return FSearch; }
    QListWidget* lbList() const { return FList; }
    // The check item of a row (by the row's index), nullptr when none.
    QListWidgetItem* ItemOfRow(int aRow) const;
    // The group headers shown, in order.
    QStringList GroupHeaders() const;

protected:
    struct TRow {
        QString Group;
        QString Description;
        bool Checked = true;
        bool Enabled = true;
    };
    void Fill(const QList<TRow>& aRows);
    void Report(bool aByUser);
    virtual void RowChecked(int aRow, bool aValue) = 0;

private:
    void ApplySearch(const QString& aText);
    QLabel* FTitle;
    QLineEdit* FSearch;
    QListWidget* FList;
    TUpdate FUpdate;
    bool FFilling = false;
};

class TFrameDeniedRoleUI : public TFrameDeniedList {
    Q_OBJECT
public:
    TFrameDeniedRoleUI(QWidget* aParent, const QString& aTitle, TUpdate aUpdate = {});
    // aImportRoles: the text comes from another user (a paste): a change to save.
    void RefreshFrame(const QString& aDeniedRolesUI, bool aImportRoles, const QString& aRole = QString());
    QString GetDeniedRoleUIString() const;
    TViewModelDeniedRoleUI* ViewModel() const { return FViewModel; }

protected:
    void RowChecked(int aRow, bool aValue) override;

private:
    TViewModelDeniedRoleUI* FViewModel;
};

class TFrameDeniedClubUI : public TFrameDeniedList {
    Q_OBJECT
public:
    TFrameDeniedClubUI(QWidget* aParent, const QString& aTitle, TUpdate aUpdate = {});
    void RefreshFrame(const QString& aDeniedClubsUI);
    QString GetDeniedClubUIString() const;
    TViewModelDeniedClubUI* ViewModel() const { return FViewModel; }

protected:
    void RowChecked(int aRow, bool aValue) override;

private:
    TViewModelDeniedClubUI* FViewModel;
};
