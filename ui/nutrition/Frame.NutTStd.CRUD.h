#pragma once
// The editor of one standard recommendation: title, nutritionist (or
// "Sem nutricionista") and text, in the design of the nutrition models' editors.
// A save tells the open lists ("TNutTStd").

#include "Frame.NutModel.Editor.h"

#include "Frame.RecordPicker.h"

#include <functional>
#include <memory>

class QLineEdit;
class QTextEdit;
class TViewModelNutTStdCRUD;
namespace NutritionTips {
class TSearchSink;
}

class TFrameNutTStdCRUD final : public TFrameNutModelEditor {
    Q_OBJECT
public:
    TFrameNutTStdCRUD(QWidget* aOwner, const TDBObject* aNutTStd, iDestroyFrame* aDestroyFrame,
                      std::function<void(const QString&)> aFrameSetTitle = {});
    ~TFrameNutTStdCRUD() override;

    TDBObject* Record() const override;
    TViewModelNutTStdCRUD* ViewModel() const { return FVMNutTStdCRUD; }
    qint64 NutTStdId() const { return RecordId(); }

    QLineEdit* edTitle = nullptr;
    QTextEdit* mmDescription = nullptr;
    RecordPicker::TPicker ffrmSmallSearchNutrio;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;

private:
    void ShowNutTStd();
    void NutrioPicked(TDBObject* aObject);
    TViewModelNutTStdCRUD* FVMNutTStdCRUD;
    std::function<void(const QString&)> FFrameSetTitle;
    std::unique_ptr<NutritionTips::TSearchSink> FNutrioSink;
};
