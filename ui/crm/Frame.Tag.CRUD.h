#pragma once
// The tag editor ("Etiqueta"): name, colour with a sample chip, and whether
// access control shows the tag. Saving reads the stored tag back and tells
// the host (which reloads the open tag lists).

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TColorButton;
class TFrameColor;
class TProspecOverlay;
class TTag;
class TTagChip;
class TViewModelTagCRUD;

class TFrameTagCRUD : public TfrFrame, public iObserver, public iColorUpdate {
    Q_OBJECT
public:
    // aTag: the tag to edit (id 0: a new one). aDestroyFrame: who closes the
    // editor; aTagSaved: run after every successful save.
    TFrameTagCRUD(QWidget* aOwner, const TTag* aTag, iDestroyFrame* aDestroyFrame, std::function<void()> aTagSaved = {});

    TViewModelTagCRUD* ViewModel() const { return FVMTagCRUD; }
    void Update(TStateObj aStateObj) override;
    void UpdateColor(const QString& aColor) override;
    void CloseColor() override;
    void SaveOption();
    void CloseFrame();
    void btnColorClick();

    QLabel* lblTitle = nullptr;
    QTabWidget* tcTag = nullptr;
    QLineEdit* edtTagName = nullptr;
    TColorButton* btnColor = nullptr;
    TTagChip* rcSample = nullptr;
    QCheckBox* chkShowOnAccess = nullptr;
    QPushButton* btnSave = nullptr;
    TProspecOverlay* pppColor = nullptr;
    TFrameColor* frmColor = nullptr;

private:
    void ShowTag();
    // The stored tag read and shown.
    void ReadTag(qint64 aId);
    // A refused save shown by aShow; a tag changed elsewhere meanwhile is read again.
    void AnswerRefusedSave(const QString& aText, const std::function<void(const QString&)>& aShow);
    void RestyleSample();
    TViewModelTagCRUD* FVMTagCRUD;
    iDestroyFrame* FDestroyFrame;
    std::function<void()> FTagSaved;
    bool FShowing = false;
    QWidget* FSampleHolder = nullptr;
};
