#pragma once
// The frame half of every list of contacts that staff tick to send them a
// message (the message centre's lists, the absents, the wallets): the header
// ("Filtro", the title, "(n) Selecionados" with its short companion that
// open the send options, "Exportar"), the count line, the grid with its tick
// column and code link, an optional footer (a page bar), the filter drawer,
// the options popup and the sending panel laid over the list. A list derives
// from it, builds its view model, calls BuildList with its rows, adds its
// filters to the drawer and runs its own load between BeginLoad and EndLoad.

#include "Frame.h"
#include "SendMailing.Recipient.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;
class TGridModel;
class TListSending;
class iSendMailingPanel;

namespace ContactList {
constexpr quint16 kExportPermission = 810;
inline const QString TitleText = QStringLiteral("Selecione o(s) contacto(s) para envio");
inline QString SelectedText(int aTicked) { return QStringLiteral("(%1) Selecionados").arg(aTicked); }
// The refusal of an export (empty: allowed).
QString ExportRefusal();
// Whether the marketing channels send only to who consented (types 6 and 7).
bool ChecksConsent(int aMailingType);
// The contact a row hands over: the e-mail for e-mail marketing, the mobile
// number for the others.
TSendRecipient Recipient(qint64 aId, const QString& aCode, const QString& aName, const QString& aEmail, const QString& aCellPhone,
                         bool aConsent, int aMailingType);
// A link's anchor as a record id; false for an anchor that is no number.
bool AnchorId(const QString& aHref, qint64& aId);
}  // namespace ContactList

// The message centre's absents list, installed by the area that builds it
// (the centre shows a placeholder until then).
using TAbsentListMaker = std::function<TfrFrame*(QWidget* aOwner, std::function<void(TDBObject*)> aFrameMemberShortcut,
                                                 std::function<void(int)> aFrameShortcutCredits)>;
TAbsentListMaker& ProgramAbsentListMaker();

// The texts and choices of one list.
struct TContactListLook {
    QString ExportTitle;            // "Contactos - Clientes"
    QString StretchField;           // the column that takes the width left
    bool AppNotification = true;    // "Enviar Notificação (APP)" offered
};

class TFrameContactList : public TfrFrame {
    Q_OBJECT
public:
    TFrameContactList(QWidget* aOwner, TContactListLook aLook, std::function<void(int)> aCredits);
    ~TFrameContactList() override;

    const TContactListLook& Look() const { return FLook; }
    iSendMailingPanel* SendMailingPanel() const { return ffrmSendMailing; }
    void AutoHideDialog() override;

    // The widgets a user and a test reach.
    QPushButton* btnFilter = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnSelectedShort = nullptr;
    QPushButton* btnExport = nullptr;
    QLabel* lblCount = nullptr;
    QWidget* rcList = nullptr;
    TDataGrid* grdData = nullptr;
    QHBoxLayout* lytFooter = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    QFrame* pppOptions = nullptr;
    QPushButton* lbiSendSms = nullptr;
    QPushButton* lbiSendPush = nullptr;
    QPushButton* lbiEmailMarketing = nullptr;
    QPushButton* lbiWhatsAppMarketing = nullptr;
    QFrame* lytSendMailing = nullptr;

    // The list's load ("Ver resultados", the opening).
    virtual void LoadData() = 0;

protected:
    // The rows (after the view model exists): the grid, its set-up, the
    // count line empty.
    void BuildList(TGridModel* aRows);
    QVBoxLayout* Filters() const;
    QLabel* AddFilterLabel(const QString& aText);
    // "Clube" and its picker (the company's clubs, aCurrent preselected):
    // aPicked with the club chosen, or "Todos" (-9999999).
    TClubPicker* AddClubFilter(std::function<int()> aCurrent, std::function<void(int aId, const QString& aName)> aPicked);
    // The member status pictures the rows name: "active", "StandBy", "noActive".
    static void MarkMemberStatuses();

    // The common steps of a load: before the query, after its success, and
    // the last one, which always runs.
    void BeginLoad();
    void LoadSucceeded();
    void EndLoad();
    void ShowSelectedCount();
    // The sending panel hidden, the list usable again.
    void CloseSendMailing();

    // The list's own parts.
    virtual int CountSelected() const = 0;
    virtual QList<TSendRecipient> Recipients(int aMailingType) const = 0;
    virtual QString CountText() const = 0;
    // A link of a data row with a number as its anchor.
    virtual void OpenLink(int aSourceRow, const QString& aField, qint64 aId) {
        Q_UNUSED(aSourceRow);
        Q_UNUSED(aField);
        Q_UNUSED(aId);
    }
    // "Ver resultados", after the drawer closed.
    virtual void ShowResults() { LoadData(); }
    // After a sending that answered (the panel's after-send).
    virtual void AfterSend() { CloseSendMailing(); }
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void HandOver(int aMailingType);
    void ExportClick();

    TContactListLook FLook;
    std::function<void(int)> FCredits;
    std::unique_ptr<TListSending> FSending;
    iSendMailingPanel* ffrmSendMailing = nullptr;
};
