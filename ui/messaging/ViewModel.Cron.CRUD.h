#pragma once
// One automation and its actions, QtCore only. The first version adds an
// action that points at a stored template chosen from the club's (the
// server keeps it as a reference and never rewrites it); the second (the
// wizard) writes the content of a new SMS, app notification or task with
// its action. Both remove actions, and after every save show the
// automation as the server now has it.

#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"
#include "ViewModel.TeSMS.h"

#include <QString>

#include <memory>

class TCron;
class TCronAct;
class TEventTp;
class TTemplat;

namespace CronAct {
inline const QString InfoTitle = QStringLiteral("Informação");
inline const QString ErrorTitle = QStringLiteral("Erro");
inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
inline const QString RemoveTitle = QStringLiteral("Remover acão?");
inline const QString RemoveText = QStringLiteral("Quer mesmo remover a ação do automatismo?");
inline const QString RemoveYes = QStringLiteral("Sim, remover linha");
inline const QString RemoveNo = QStringLiteral("Não, voltar ao formulário");
inline const QString AddCaption = QStringLiteral("Adicionar Ação");
// "Este automatismo será executado<b> ... </b> e serão executadas as seguintes ações:"
QString DescriptionFormated(const QString& aDescription);
// "Inativo", "Gatilho de tempo", "Gatilho de dados", "Gatilho de tempo e dados".
QString EnabledDesc(int aEnabled);
// By the template's class: "Email", "Notificação", "Push", "SMS", "Tarefa", else "...".
QString TemplatTypeDesc(const TTemplat* aTemplat);
// The long text of the action kind.
QString CronActionIdDesc(int aKind);
// The recipient: 0 is "Cliente", for a task of the wizard "Sem staff atribuido".
QString TemplatTypeStaffDesc(int aKind, int aTypeStaff, bool aWizard);
// "(SMS) " and the title; a task's description (an untitled one reads as empty).
QString TemplateDescription(const TTemplat* aTemplat);
// The id of a grid anchor; false when it is not a number.
bool AnchorId(const QString& aHref, qint64* aId);
}  // namespace CronAct

// The actions of the automation shown.
class TCronActRowsModel : public TGridModel {
    Q_OBJECT
public:
    static inline const QString EditField = QStringLiteral("Edit");
    static inline const QString DeleteField = QStringLiteral("Delete");
    explicit TCronActRowsModel(bool aWizard, QObject* aParent = nullptr);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    void SetCron(const TCron* aCron);

private:
    bool FWizard;
    const TCron* FCron = nullptr;
};

class TViewModelCronCRUDBase : public TViewModelBase {
    Q_OBJECT
public:
    ~TViewModelCronCRUDBase() override;
    TCron* Cron() const { return FCron; }
    qint64 CronId() const;
    TCronActRowsModel* Rows() const { return FRows; }
    // The action at a position of the list; null outside it.
    TCronAct* ActionAt(int aIndex) const;
    int ActionCount() const;

    // Loads the automation (detailed) in a job: Loaded. A failed load leaves an empty automation.
    void Get(qint64 aId);
    // Deletes the action at that position (nothing outside the list).
    void RemoveCronAct(int aIndex);
    // Sends the automation as it is now and reloads it whatever the outcome: Saved.
    void SaveUpdateAndReload();

    enum class TSaveOutcome { Saved, Refused, Failed };

signals:
    void Loaded(bool aOk, const QString& aError);
    // aText: the server's refusal, or the failure's mapped text.
    void Saved(TViewModelCronCRUDBase::TSaveOutcome aOutcome, const QString& aText);
    void CronChanged();

protected:
    TViewModelCronCRUDBase(bool aWizard, QObject* aParent);
    void SetCron(TCron* aCron, std::shared_ptr<void> aOwner);

private:
    TCronActRowsModel* FRows;
    TCron* FCron = nullptr;
    std::shared_ptr<void> FOwner;
};

class TViewModelCronCRUD : public TViewModelCronCRUDBase {
    Q_OBJECT
public:
    static inline const QString MissingChoice = QStringLiteral("Preencha os campo para continuar.");
    static inline const QString PanelTitle = QStringLiteral("Nova Ação");

    explicit TViewModelCronCRUD(QObject* aParent = nullptr);
    const TEnumForBinding& CronActionChoice() const { return FCronActionEnum; }
    const TEnumForBinding& TemplatChoice() const { return FTemplatEnum; }
    // A new action for the automation; both choices cleared.
    void NewCronAct();
    // The kind chosen (null keeps it); the template choice is cleared.
    void SetCronAction(const TEnumForBinding* aCronAction);
    TCronAction GetCronAction() const;
    // The template chosen from the club's.
    void SetTemplat(const TTemplat* aTemplat);
    // The class of templates the chosen kind takes ("TTeSms", "TTeNotif", "TTeTaskX"); empty for none.
    QString TemplatClassName() const;
    // Appends the action with a reference to the chosen template; the refusal text, empty when added.
    QString ConfirmAddNewCronAct();

private:
    TEnumForBinding FCronActionEnum;
    TEnumForBinding FTemplatEnum;
    TCronAct* FCronAct = nullptr;
};

class TViewModelCronCRUDV2 : public TViewModelCronCRUDBase {
    Q_OBJECT
public:
    static inline const QString NoKind = QStringLiteral("Escolha o tipo de ação.");
    static inline const QString NoSmsText = QStringLiteral("Preencha o texto da SMS.");
    static inline const QString NoNotifyText = QStringLiteral("Preencha o texto da notificação.");
    static inline const QString NoCategory = QStringLiteral("Preencha a categoria.");
    static inline const QString AddPanelTitle = QStringLiteral("Adicionar ação");
    static inline const QString ReadOnlyNote =
        QStringLiteral("Este conteúdo não é editável.\r\nElimine esta ação e crie uma nova com o conteúdo pretendido, se necessário.");
    static constexpr int SmsLength = 1024;
    static constexpr int NotifyLength = 140;
    static constexpr int MaxDays = 10000;

    explicit TViewModelCronCRUDV2(QObject* aParent = nullptr);
    const TEnumForBinding& CronActionChoice() const { return FCronActionEnum; }
    const TEnumForBinding& TypeStaffChoice() const { return FTypeStaff; }
    qint64 EventTpId() const { return FEventTpId; }
    const QString& EventTpTitle() const { return FEventTpTitle; }

    void ClearData();
    void SetCronAction(const TEnumForBinding* aCronAction);
    void SetTypeStaff(const TEnumForBinding* aTypeStaff);
    void SetTypeStaff(int aTypeStaffId, const QString& aTypeStaffDesc);
    void SetEventTp(const TEventTp* aEventTp);
    TCronAction GetCronAction() const;

    // The panel's title and page for a kind ("Modelo SMS", ...); empty for another kind.
    static QString ModelTitle(TCronAction aKind);
    // What "Adicionar" refuses before any call (empty: nothing missing).
    QString CheckContent(const QString& aSmsText, const QString& aNotifyText) const;
    // The SMS box's text as it may be kept (the SMS character set).
    static QString FilterSms(const QString& aText);
    // Builds the action of the chosen kind and appends it to the automation.
    void NewCronAct(TCronAction aCronAction, const QString& aMessage, int aDeadLineDays);
    // Sends the automation with the new action; a refusal leaves the
    // screen's automation as the server has it (the unsaved action gone).
    void AddAndSave(const QString& aSmsText, const QString& aNotifyText, int aDeadLineDays);

    // What viewing an action shows.
    struct TActionView {
        int Kind = 0;
        QString Title;    // "Modelo SMS"
        QString Info;     // "Mensagem programada para o envio da SMS."
        QString Message;  // SMS or notification text
        int Days = 0;     // a task's deadline in days
        qint64 EventTpId = 0;
        QString EventTpTitle;
        int TypeStaffId = 0;
        QString TypeStaffDesc;
    };
    // False beyond the list.
    bool ViewOf(int aIndex, TActionView* aView) const;

    // The balance (code 1) and the cost check, in jobs.
    void FillCredits(qint32 aClubId);
    void CheckCost(const QString& aText);

signals:
    void CreditsReady(const QString& aText);
    void CreditsFinished();
    // Ok false: the counter failed.
    void CostReady(const TSmsCostInfo& aInfo);

private:
    TEnumForBinding FCronActionEnum;
    TEnumForBinding FTypeStaff;
    qint64 FEventTpId = 0;
    QString FEventTpTitle;
    QString FEventTpColor;
    int FEventCategoryId = 0;
};
