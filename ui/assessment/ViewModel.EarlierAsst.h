#pragma once
// The earlier assessments a new assessment can be pre-filled from: the
// member's last 12 physical and last 12 nutrition assessments, merged and
// sorted oldest first, shown as rows "Data" (a link) and "Inserido por"
// ("(P) " trainer, "(N) " nutritionist). Shared by the physical and the
// nutrition assessment editors.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QString>

#include <memory>
#include <vector>

class TDBObject;
class TFAsst;
class TNutAsst;

// The sources as loaded: both kinds with the clients that own them.
struct TEarlierAsstData;

class TEarlierAsstModel : public TGridModel {
    Q_OBJECT
public:
    explicit TEarlierAsstModel(QObject* aParent = nullptr);
    // Physical then nutrition rows, sorted by their date, oldest first.
    void SetSources(const std::vector<TFAsst*>& aPhysical, const std::vector<TNutAsst*>& aNutrition);
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    // The row's assessment (a TFAsst or a TNutAsst); nullptr outside the rows.
    TDBObject* AsstAt(int aRow) const;

    // The texts of one row (the link colour from GridLinkColor).
    static QString IdLink(qint64 aId, const TDateTime& aDate, const QString& aColor);
    static QString CreatedBy(const TDBObject* aAsst);

private:
    std::vector<TDBObject*> FRows;
};

class TViewModelEarlierAsst : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("earlier");
    static constexpr int LastCount = 12;

    explicit TViewModelEarlierAsst(QObject* aParent = nullptr);
    ~TViewModelEarlierAsst() override;

    TEarlierAsstModel* Data() const { return FData; }
    // Loads the member's sources in the background; Loaded follows (aOk
    // false: aError says why, the rows shown stay as they were).
    void Load(qint64 aMemberId);
    // The assessment of a row; nullptr when it cannot be read.
    TDBObject* AsstAt(int aRow) const { return FData->AsstAt(aRow); }

signals:
    void Loaded(bool aOk, const QString& aError);

private:
    TEarlierAsstModel* FData;
    std::shared_ptr<TEarlierAsstData> FSources;
};
