#pragma once
// Two small widgets the member frames need, kept behind a narrow seam until
// the framework's own arrive: a search button with a lookup popup (the
// button shows the current value; a click lists the records, a pick goes to
// the owner's iSearchObject; the list is the framework's anchored popup, so
// it closes on Escape, on a press outside and with its button, and stays in
// the window) and a round photo with change and remove buttons (a new
// picture or its removal goes to the owner's iPhotoUpdate).

#include "Ui.AnchoredPopup.h"
#include "iView.Refresh.h"

#include <QFrame>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QListWidget;
class QPushButton;
class TDBObject;
class TPhoto;
class TTaskRunner;

class TLookupButton : public QWidget {
    Q_OBJECT
public:
    struct TRow {
        qint64 Id = 0;
        QString Text;
        TDBObject* Object = nullptr;
    };
    // The rows a lookup lists, read on a worker, and whatever owns their records.
    struct TRows {
        std::shared_ptr<void> Owner;
        QList<TRow> Rows;
    };
    using TLoad = std::function<TRows()>;
    static constexpr int PopupHeight = 180;

    TLookupButton(const QString& aName, iSearchObject* aReceiver, QWidget* aParent);
    ~TLookupButton() override;

    QPushButton* btnObjctId() const { return FButton; }
    QListWidget* List() const { return FList; }
    TAnchoredPopup* Popup() const { return FPopup; }
    void SetLoad(TLoad aLoad) { FLoad = std::move(aLoad); }
    // A row placed first, of the listed class, made and kept by the owner.
    void SetExtraRow(qint64 aId, const QString& aText, TDBObject* aObject);
    // Opens the popup and lists the records, the row of aPreselectId chosen.
    void StartSearch(qint64 aPreselectId);
    void EndSearch();
    bool IsSearching() const;
    // The row as a click picks it.
    void Pick(int aRow);
    bool IsLoading() const;

private:
    void Fill(qint64 aPreselectId);
    iSearchObject* FReceiver;
    QPushButton* FButton;
    QPointer<TAnchoredPopup> FPopup;  // lives in the window
    QListWidget* FList;
    TTaskRunner* FTasks;
    TLoad FLoad;
    TRow FExtra;
    bool FHasExtra = false;
    TRows FRows;
};

class TPhotoBox : public QWidget {
    Q_OBJECT
public:
    TPhotoBox(iPhotoUpdate* aReceiver, QWidget* aParent);

    // Shows the photo (or the person placeholder) and the edit buttons.
    void RefreshFrame(bool aShowEditButton, const TPhoto* aPhoto);
    bool HasPicture() const { return !FPicture.isNull(); }
    QPushButton* btnChange() const { return FChange; }
    QPushButton* btnRemove() const { return FRemove; }
    // A picture chosen (its bytes) or removed, as the buttons do.
    void SetPicture(const QByteArray& aBytes);
    void RemovePicture();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Choose();
    iPhotoUpdate* FReceiver;
    QImage FPicture;
    QPushButton* FChange;
    QPushButton* FRemove;
};

// The load of a lookup over one data client's list: aRead(client) gives the
// list, aText a row's caption; aKeep (if any) drops rows by id.
template <typename TClient, typename TRead, typename TText>
TLookupButton::TLoad LookupLoad(TRead aRead, TText aText, std::function<bool(qint64)> aKeep = {}) {
    return [aRead, aText, aKeep] {
        auto client = std::make_shared<TClient>();
        auto list = std::shared_ptr(aRead(*client));
        TLookupButton::TRows rows;
        rows.Owner = std::make_shared<std::pair<std::shared_ptr<TClient>, decltype(list)>>(client, list);
        if (list)
            for (auto* r : *list)
                if (!aKeep || aKeep(r->Id())) rows.Rows << TLookupButton::TRow{r->Id(), aText(*r), r};
        return rows;
    };
}
