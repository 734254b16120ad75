#pragma once
// The "Perfil" tab of the member's nutrition record and the shortcuts
// around it: the member's facts, the next appointments and open tasks, the
// 30-day shortcuts, the header's popups (last entry, add, nutrition
// options), the contracted plans, the evolution charts and the reference
// tables. It reads the record's view model and hands the member to other
// areas' frames; it writes nothing to the server.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "Screen.Unbuilt.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class TAnchoredPopup;
class TFrameMemberContractedPlans;
class TFrameMemberLastEntry;
class TFrameMemberProfile;
class TFrameNutritionCRUD;
class TNutritionRecordOverlay;
class iAgendaOverlay;
class iSendMailingPanel;

class TFrameNutritionProfile : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static constexpr int DropboxScreenId = 755;
    static constexpr int SmsScreenId = 801;

    // The frames of areas not built (or not installed) that a shortcut opens
    // as a placeholder.
    struct TLayerDescription {
        QString FrameClass;
        QString Action;
    };
    static QList<TLayerDescription> PlaceholderLayers();
    // Where the record's reporter lists a layer.
    static TUnbuiltPlace LayerPlace(const TLayerDescription& aLayer);

    TFrameNutritionProfile(QWidget* aParent, TFrameNutritionCRUD& aRecord);
    ~TFrameNutritionProfile() override;

    // Fills the tab (and the last-entry line) from the record's view model.
    void RefreshFrame();
    // Reload the appointments / the open tasks, each in a job.
    void RefreshEventList();
    void RefreshTaskXList();

    // The payment line's link: the plans in force, read once.
    void OpenContractedPlans();
    // The header's buttons.
    void OpenDropbox();
    void ToggleLastEntry();
    void ToggleAdd();
    void ToggleOptions();

    // The popups' entries.
    void NewSms();
    void NewAppNotification();
    void NewTaskOrEvent();
    // A shortcut of the block (0 entries, 1 group classes, 2 tasks, 3 appointments).
    void OpenShortcut(int aOpenType);

    TFrameMemberProfile* frmMemberProfile = nullptr;
    TAnchoredPopup* pppLastEntry = nullptr;
    TFrameMemberLastEntry* frmLastEntry = nullptr;
    TAnchoredPopup* pppAdd = nullptr;
    QPushButton* lbiNewSMS = nullptr;
    QPushButton* lbiNewNotification = nullptr;
    QPushButton* lbiNewTask = nullptr;
    QPushButton* lbiNewEvent = nullptr;
    TAnchoredPopup* pppOptions = nullptr;
    QPushButton* lbiEvolution = nullptr;
    QPushButton* lbiTables = nullptr;
    TNutritionRecordOverlay* gplEntPro = nullptr;
    TFrameMemberContractedPlans* frmEntPro = nullptr;
    TNutritionRecordOverlay* gplSendMailing = nullptr;
    TNutritionRecordOverlay* gplCalendar = nullptr;
    TNutritionRecordOverlay* gplPlaceholder = nullptr;
    // The member's "Nutricionista" cloud folder (the files area's panel).
    TNutritionRecordOverlay* gplDropbox = nullptr;
    class iDropboxPanel* FDropbox = nullptr;
    QWidget* pnlPlaceholder = nullptr;

    iSendMailingPanel* SendMailingPanel() const { return FSendMailing; }
    // The agenda in "gplCalendar", once made (null without the agenda's maker).
    iAgendaOverlay* Agenda() const { return FAgenda; }

signals:
    // The contracted plans' list was filled (or failed).
    void EntProListShown();

private:
    void OpenSendMailing(int aMailingType);
    void ShowPlaceholder(const TLayerDescription& aLayer, const QString& aTitle);
    iAgendaOverlay* EnsureAgenda();
    void OpenAgenda(const TFrameFilterParams& aParams);
    void AgendaSaved();

    TFrameNutritionCRUD& FRecord;
    iSendMailingPanel* FSendMailing = nullptr;
    iAgendaOverlay* FAgenda = nullptr;
};
