#pragma once
// The exercise editor: "Detalhe" (name, short description, type, muscle
// group, basis, rest, muscle tags), "Fotos e Execução" (execution text,
// video link with its play button, photo strip) and "Disponibilidade" (the
// clubs the exercise is not offered in). A new exercise is a three-step
// wizard until it is saved. Without permission 710 the exercise can be
// read, not changed.

#include "Frame.RecordEditor.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTextEdit;
class TClubPicker;
class TFramePhotoPreview;
class TFrameTagNames;
class TViewModelWktCRUD;
class iPhotoArchivePanel;
class iScreenOpener;

class TFrameWktCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    static inline const QString ClubPanelQuestion = QStringLiteral("Qual o clube que pretende excluir?");
    // Where the photo archive (the files area's panel) is reached from.
    static inline const QString PhotoArchivePlace =
        QStringLiteral("Editor de exercício: separador Fotos e Execução, adicionar do arquivo de fotos");

    // aWkt: a TWkt or TWktView (id 0: a new exercise); anything else loads
    // nothing. aOpener: opens other screens (may be nullptr).
    TFrameWktCRUD(QWidget* aOwner, const TDBObject* aWkt, iDestroyFrame* aDestroyFrame,
                  std::function<void(const QString&)> aFrameSetTitle, iScreenOpener* aOpener);
    ~TFrameWktCRUD() override;

    TDBObject* Record() const override;
    qint64 WktId() const;
    TViewModelWktCRUD* ViewModel() const { return FVMWktCRUD; }

    // The actions, as the controls run them.
    void PlayClick();
    void AddClubClick();
    void ConfirmClubClick();
    void RemoveClubClick(int aIndex);
    void AddPhoto(const QByteArray& aPicture);
    void AddPhotoFromArchive();
    // The address the play button last opened (empty: none).
    QString LastOpenedLink() const { return FLastOpened; }
    // Tests replace the browser.
    std::function<void(const QUrl&)> OpenUrl;

    QWidget* lytDetail = nullptr;
    QWidget* lytPhotos = nullptr;
    QLineEdit* edtDescription = nullptr;
    QLineEdit* edtShortDesc = nullptr;
    QComboBox* cbWktType = nullptr;
    QComboBox* cbMuscGrp = nullptr;
    QComboBox* cbWorkoutBasedOn = nullptr;
    QSpinBox* sbRest = nullptr;
    TFrameTagNames* ffrmTagNames = nullptr;
    QTextEdit* mmComments = nullptr;
    QLineEdit* edtLinkVideo = nullptr;
    QPushButton* btnPlay = nullptr;
    TFramePhotoPreview* frmPhotoPreview = nullptr;
    // The photo archive's layer over the editor (made at its first opening).
    QWidget* lytPhotoArchive = nullptr;
    iPhotoArchivePanel* ffrmPhotoArchive = nullptr;
    QListWidget* lvClubs = nullptr;
    QPushButton* btnAddClub = nullptr;
    QWidget* lytClubPanel = nullptr;
    TClubPicker* ffrmClub = nullptr;
    QPushButton* btnConfirmClub = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;
    void RefreshFrame() override;

public:
    // The option "new": a new, empty exercise in the wizard.
    void NewOption() override;

private:
    // A new exercise is a wizard: the step bar in place of the header, no tab headers.
    void EnterWizard();
    void LeaveWizard();
    void ShowWkt();
    void ShowClubs();
    TViewModelWktCRUD* FVMWktCRUD;
    iScreenOpener* FOpener;
    std::function<void(const QString&)> FFrameSetTitle;
    bool FShowing = false;
    QString FLastOpened;
};
