#pragma once
// The app-notification list of the message history: the answer of the
// last load in its order (the recipient filter, given a text, matches the
// message), their cells. The id is plain text: nothing opens from it.

#include "ViewModel.Mailing.List.h"

#include <QStringList>

#include <memory>

class TDBClientNotify;
class TNotify;
template <typename T>
class TDBList;

class TViewModelPushSearch : public TViewModelMailingList {
    Q_OBJECT
public:
    static inline const QString CountSuffix = QStringLiteral(" PUSH(s)");

    explicit TViewModelPushSearch(QObject* aParent = nullptr);
    ~TViewModelPushSearch() override;

    struct TLoaded {
        std::shared_ptr<TDBClientNotify> Client;
        std::shared_ptr<TDBList<TNotify>> List;
        QStringList Keys;  // the filter keys of the messages
    };
    static TLoaded GetAllPushNotify(const TMailingQuery& aQuery);
    void ShowPush(TLoaded&& aLoaded, const QString& aFilterClient);
    void ApplyFilterDescription(const QString& aFilter);
    void Clear();
    // The state's text; empty for a value outside TStNotif.
    static QString StateText(int aStNotifId);

    void Load(const TMailingQuery& aQuery) override;
    int GetCountNotify() const { return int(FShown.size()); }
    int ShownCount() const override { return GetCountNotify(); }
    QString CountText() const override;
    TGridModel* Model() const override;
    TMailingDetail Detail(int) const override { return {}; }
    const TNotify* At(int aRow) const;
    QString CellText(int aRow, const QString& aField) const;

private:
    TLoaded FNotifyList;
    QList<int> FShown;
    TGridModel* FModel;
};
