#pragma once
// The member editor's contracts tab: on the left the documents that can be
// sent to the member app or printed (membership form, direct-debit
// authorisation, the club's templates), on the right the contracts already
// sent with their acceptance and their actions (print, send, mail, delete).
// Sent documents open the sent panel with the e-mail alternative; produced
// PDFs open in the preview layer.

#include "Frame.h"
#include "iMember.SubFrame.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TContrac;
class TDataGrid;
class TFrameReportPreview;
class TMember;
class TPrintedFile;
class TViewModelContracSearchV2;

class TFrameContracSearchV2 : public TfrFrame, public iMemberSubFrame {
    Q_OBJECT
public:
    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    static inline const QString OtherCompany = QStringLiteral("O cliente selecionado está associado a um clube de outra empresa.");
    static inline const QString OldVersion =
        QStringLiteral("Este contrato foi gerado na versão anterior e por isso apenas pode ser impresso.");

    explicit TFrameContracSearchV2(QWidget* aParent = nullptr);
    ~TFrameContracSearchV2() override;

    // iMemberSubFrame
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;

    // Loads the tab for the member (a member without an id clears it).
    void RefreshFrame(TMember* aMember);
    // Run after a contract was sent or deleted (the editor reloads what it shows).
    void SetRefreshNotifyAfterSendContract(std::function<void()> aNotify) { FRefreshNotify = std::move(aNotify); }
    // The user may act on the member's club; ShowMember reads it from the
    // session, a host may set it.
    void SetPermissionOnClub(bool aValue) {
        FPermissionOnClub = aValue;
        FPermissionSet = true;
    }
    bool PermissionOnClub() const { return FPermissionOnClub; }
    bool IsLoaded() const { return FIsLoaded; }
    // The folder picker of template copies (tests replace it); empty: cancelled.
    void SetFolderPicker(std::function<QString()> aPicker) { FFolderPicker = std::move(aPicker); }
    void HideBrowser();
    void UnHideBrowser();

    // Actions (the controls run them; tests too).
    void SendDoc(int aListRow);
    void PrintDoc(int aListRow);
    void GridAction(int aRow, const QString& aHref);
    void SendByEmail();
    void ShowSentPanel();
    void HideSentPanel();

    TViewModelContracSearchV2* ViewModel() const { return FViewModel; }
    TDataGrid* grdData() const { return FGrid; }
    QListWidget* lstDocs() const { return FDocs; }
    QLineEdit* edSearch() const { return FSearch; }
    QWidget* gplSendContrac() const { return FSentPanel; }
    QLabel* lblAlt() const { return FAlt; }
    TFrameReportPreview* frmReportPreviewContract() const { return FPreview; }
    QWidget* gplPrintPreviewContract() const { return FPreviewLayer; }
    qint32 ContracToSendId() const { return FContracToSendId; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildDocList();
    void FilterDocs(const QString& aText);
    void Busy(bool aOn);
    void ShowFailure(const QString& aMessage);
    void SetAlternative();
    void ReportPreviewContract(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle);
    // aThen(true) when the member's club belongs to the company of the settings.
    void IfMemberFromCompany(std::function<void()> aThen);
    void PrintPersonalizedDoc(qint32 aAttachId);
    void AfterWrite(bool aSuccess, const QString& aMessage);
    void PlaceLayers();

    TViewModelContracSearchV2* FViewModel;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    TMember* FMember = nullptr;
    QWidget* FBackground;
    QListWidget* FDocs;
    QLineEdit* FSearch;
    TDataGrid* FGrid;
    QWidget* FSentPanel;
    QLabel* FAlt;
    QWidget* FPreviewLayer;
    TFrameReportPreview* FPreview = nullptr;
    std::function<void()> FRefreshNotify;
    std::function<QString()> FFolderPicker;
    bool FPermissionOnClub = true;
    bool FPermissionSet = false;
    bool FIsLoaded = false;
    qint32 FContracToSendId = 0;
    qint64 FLoadedMemberId = 0;
};
