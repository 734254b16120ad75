#pragma once
// The SMS list of the message history: the answer of the last load, the
// rows the recipient filter keeps (in the answer's order), their cells and
// the detail of one SMS.

#include "ViewModel.Mailing.List.h"

#include <QStringList>

#include <memory>

class TDBClientSMS;
class TSms;
template <typename T>
class TDBList;

class TViewModelSMSSearch : public TViewModelMailingList {
    Q_OBJECT
public:
    static inline const QString CountSuffix = QStringLiteral(" SMS(s)");
    static constexpr int MessageLength = 800;

    explicit TViewModelSMSSearch(QObject* aParent = nullptr);
    ~TViewModelSMSSearch() override;

    struct TLoaded {
        std::shared_ptr<TDBClientSMS> Client;
        std::shared_ptr<TDBList<TSms>> List;
        QStringList Keys;  // the recipient filter's key of each row (CellPhone2)
    };
    // Worker: the answer of the server for the query.
    static TLoaded GetAllSms(const TMailingQuery& aQuery);
    // GUI thread: the answer becomes the rows, filtered by aFilterClient.
    void ShowSms(TLoaded&& aLoaded, const QString& aFilterClient);
    void ApplyFilterDescription(const QString& aFilter);
    void Clear();

    void Load(const TMailingQuery& aQuery) override;
    int GetCountSMS() const { return int(FSmsList.size()); }
    int ShownCount() const override { return GetCountSMS(); }
    QString CountText() const override;
    TGridModel* Model() const override;
    TMailingDetail Detail(int aRow) const override;
    const TSms* At(int aRow) const;
    // The text of a cell as the grid shows it.
    QString CellText(int aRow, const QString& aField) const;

private:
    TLoaded FSmsListTmp;
    QList<int> FSmsList;  // rows of FSmsListTmp shown
    TGridModel* FModel;
};
