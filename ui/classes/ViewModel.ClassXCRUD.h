#pragma once
// The modality editor's data: the modality (new or read with its detail),
// its wrapper, the intensity list in the order staff read it, the save that
// reads the stored modality again, and the links of the modality to every
// plan that controls bookings.

#include "ClassCatalogue.Records.h"
#include "ClassXDecor.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Client.ClassX.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TBindSource;
class TClassTp;

class TViewModelClassXCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // The id that stands for "no schedule type" in the picker.
    static constexpr int NoClassTpId = -9999997;
    struct TIntensityItem {
        int Id;
        QString Description;
    };
    // Baixa, Baixa/Média, Média, Média/Alta, Alta (stored 0, 3, 1, 4, 2).
    static QList<TIntensityItem> IntensityList();

    explicit TViewModelClassXCRUD(QObject* aParent = nullptr);
    ~TViewModelClassXCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TClassX* ClassX() const { return FRecord.Record(); }
    TClassXDecor* ClassXDecor() const { return FDecor.get(); }
    TBindSource* pbsClassXDecor() const { return FBind; }

    // A new modality: active, intensity 0, no colour, no schedule type.
    void NewClassX();
    // Reads the modality with its detail; aDone(ok, error text).
    void GetClassX(qint64 aId, std::function<void(bool, const QString&)> aDone);
    // Sends the modality and reads the stored one again; aDone(success, the
    // server's message), aFailed(text) when the call itself failed.
    void SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);

    // The schedule type chosen in the picker; nullptr removes the link.
    void SetClassTp(const TClassTp* aClassTp);
    int GetClassTpId() const;
    // The colour the picker chose, as its colour text: stored as the text
    // that fits the column.
    void SetDisplayColorText(const QString& aText);

    // Links the modality to (aAdd) or unlinks it from every plan that
    // controls bookings. aDone(success, the server's message).
    void ChangeAllProdCla(bool aAdd, std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);

    void Update(TStateObj aStateObj) override;

private:
    void Bind(TClassX* aClassX);
    TBindSource* FBind;
    iObserver* FiObserver = nullptr;
    std::unique_ptr<TClassXDecor> FDecor;
    ClassCatalogue::TCatalogueRecord<TClassX, TDBClientClassX> FRecord;
};
