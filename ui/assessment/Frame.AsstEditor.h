#pragma once
// What the physical and the nutrition assessment editors share, on top of
// the member-record editor (Frame.MemberRecords.h): one scrolling form of
// measure boxes (the wheel scrolls the form, never a value) with the body
// composition, the blood pressure and the perimeters sections, the fat-mass
// protocol picker and the level chips of the results, the staff line with
// print and e-mail, the block with the next date, the weight goal and the
// two notes, a new assessment (blank, or pre-filled from an earlier one
// through the earlier-assessment picker), and the outcomes of the view
// model's jobs told to the user and to the open lists. The kind adds its
// sections and says where it differs (TSetup); the rules are its view
// model's (ViewModel.AsstEditor.h).

#include "BodyComposition.h"
#include "Frame.AsstForm.h"
#include "Frame.MemberRecords.h"
#include "Ui.AnchoredPopup.h"

#include "Enum.Helper.Client.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDateEdit;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TDBObject;
class TFrameBodyComposition;
class TFrameEarlierAsstPicker;
class TLevelChip;
class TPrintedFile;
class TViewModelAsstEditor;

class TFrameAsstEditor : public TFrameMemberRecords {
    Q_OBJECT
public:
    // The host's preview of a printed file (the file goes when let go).
    using TReportPreview = std::function<void(std::shared_ptr<TPrintedFile>)>;

    static inline const QString& NoEmail = AsstForm::NoEmail;
    static inline const QString& NotInterested = AsstForm::NotInterested;

    ~TFrameAsstEditor() override;

    void AutoHideDialog() override;

    // For hosts and tests.
    TFrameEarlierAsstPicker* EarlierPicker() const { return FPicker; }
    TFrameBodyComposition* Composition() const { return FComposition; }

protected:
    // Where the kinds differ.
    struct TSetup {
        // The strip, the scrolling form and the sections' widget in it.
        RecordStrip::TStripNames Strip;
        QString Form, Detail;
        // The form's share of the width, and the right column's.
        int FormStretch = 1, SideStretch = 1;
        // The staff block, its title and line, its picker and the class it lists.
        QString StaffBlock, StaffTitle, StaffLine, StaffPicker, StaffClass;
        AsstForm::TExtraNames Extra;
        // The new-or-import popup and its two items.
        QString NewPopup, NewItem, ImportItem;
        // The names of the strip's popups (in the words of an assessment).
        TStripPopups Popups;
        TAnchoredPopup::TPlacement PrintPlacement = TAnchoredPopup::TPlacement::Below;
        // The body-composition block's fields, the field of the water box, and
        // whether the metabolic age comes before the basal metabolic rate.
        TBodyCompositionFields Composition;
        QString WaterField;
        bool MetabolicAgeFirst = false;
        // The two notes' boxes keep at most this many characters (0: as typed).
        int NotesBoxLimit = 0;
        // The open lists told of a save or a delete: the assessments and the
        // staff member's wallet.
        TSearchType AsstList = TSearchType::FAsst;
        QString AsstTable;
        TSearchType WalletList = TSearchType::FAsst;
        QString WalletTable;
        // The server's message after a save is shown; print and e-mail come
        // back after a cancel; a copied assessment's fat is computed from its
        // skinfolds; a new date shows the results again; the new-or-import
        // popup closes with the dialogs.
        bool SavedMessage = false;
        bool PrintAfterCancel = false;
        bool CopyComputesSkinfolds = false;
        bool NewDateShowsResults = false;
        bool HideClosesNewPopup = false;
    };

    // aViewModel becomes the frame's; the earlier-assessment picker covers
    // aParentForSearch (the host) when there is one. The kind then builds its
    // sections into Detail() and calls FinishLayout.
    TFrameAsstEditor(QWidget* aOwner, const QString& aName, TViewModelAsstEditor* aViewModel, TReportPreview aReportPreview,
                     QWidget* aParentForSearch, iObserver* aObserver, TSetup aSetup);
    TViewModelAsstEditor* Asst() const { return FVM; }
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

    QWidget* Detail() const { return FDetail; }
    // A measure's box; its field is "F" and the name after "nmb" unless given.
    QDoubleSpinBox* AddBox(QWidget* aParent, const char* aName, double aMin, double aMax, bool aWhole);
    QDoubleSpinBox* AddBox(QWidget* aParent, const char* aName, const QString& aField, double aMin, double aMax, bool aWhole);
    // The shared sections, in the form's order: the body composition and the
    // skinfolds; the blood pressure (the kind goes on in the grid returned,
    // from row 4); the perimeters and the bone diameters.
    void BuildComposition();
    QGridLayout* BuildBloodPressure(QWidget*& aBody);
    void BuildPerimeters();
    // The right column, the popups, the wiring.
    void FinishLayout();

    // Saves the current assessment (the host's save).
    void SaveAsst(bool aSendNotify);

    void ShowRecord() override;
    // The results of the current record: the shared chips, then the kind's.
    void ShowResults();
    virtual void ShowKindResults() = 0;
    // What only the kind shows of the record (its inputs).
    virtual void ShowKindRecord() {}
    void ShowComposition();
    void EnableCompositionBoxes();
    // The skinfold methods compute the fat from the skinfolds.
    void CalcSkinfoldComposition();

    void ChipChosen() override;
    void StartNew(const TMember& aMember) override;
    void DateChanged() override;
    void StaffChanged() override;

    TFrameSearchWithButtonAndPopup* FBMPicker() const { return FFBMPicker; }
    TLevelChip* WaistHipChip() const { return FWHRChip; }
    QDoubleSpinBox* WeightBox() const { return FWeight; }

private:
    struct TBox {
        QDoubleSpinBox* Box;
        QString Field;
    };
    void BoxEdited(const TBox& aBox);
    void WireJobs();
    void WireNotes(QPlainTextEdit* aBox, const std::function<void(const QString&)>& aSet);
    void NewAsst();
    void LoadLastAsstData();
    void EarlierChosen(TDBObject* aAsst);
    void AfterNew();
    void Print(bool aSendEmail);
    void EmailClick();
    void SetPrintEnabled(bool aEnabled);

    TViewModelAsstEditor* FVM;
    TReportPreview FReportPreview;
    TSetup FSetup;
    std::vector<TBox> FBoxes;

    QScrollArea* FForm = nullptr;
    QWidget* FDetail = nullptr;
    QHBoxLayout* FColumns = nullptr;
    QDoubleSpinBox* FWeight = nullptr;
    TLevelChip* FBMIChip = nullptr;
    TLevelChip* FSysChip = nullptr;
    TLevelChip* FDiaChip = nullptr;
    TLevelChip* FWHRChip = nullptr;
    TFrameSearchWithButtonAndPopup* FFBMPicker = nullptr;
    TFrameBodyComposition* FComposition = nullptr;
    QDateEdit* FNextDate = nullptr;
    QPlainTextEdit* FNotes = nullptr;
    QPlainTextEdit* FMemberNotes = nullptr;
    QPushButton* FPrint = nullptr;
    QPushButton* FEmail = nullptr;
    TAnchoredPopup* FNewPopup = nullptr;
    TAnchoredPopup* FPrintOptions = nullptr;
    QRadioButton* FA5 = nullptr;
    TFrameEarlierAsstPicker* FPicker = nullptr;
    QWidget* FParentForSearch = nullptr;
};
