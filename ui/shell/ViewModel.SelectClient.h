#pragma once
// What the main window's select-client layer decides, headless: a client
// search's outcome (the picker shown, or a notice when nothing was found)
// and the record a picked row opens as. The rows of a customer search are
// members and companies; a row that comes as a plain customer view opens by
// its entity kind, a member's as a member and a company's as a company.

#include <QObject>
#include <QString>

#include <memory>

class TCustomView;
class TDBObject;

class TViewModelSelectClient : public QObject {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("SELECIONE UM CLIENTE");
    // Said when a search finds nothing and the picker gave no text of its own.
    static inline const QString NothingFound = QStringLiteral("Não foi encontrado nenhum cliente ou empresa.");

    explicit TViewModelSelectClient(QObject* aParent = nullptr);

    // The picker's report after a search: an empty text asks for the picker
    // to be shown (several matches); any other text is a notice.
    void ShowFrame(const QString& aText);
    // A row picked (by the user, or the single match of a search).
    void Pick(std::shared_ptr<TCustomView> aRow);
    // The layer closed without a pick.
    void Cancel();
    bool IsShown() const { return FShown; }

    // The record a customer row opens as: a member view or a company view
    // with the row's id, code and name; nullptr for anything else.
    static std::shared_ptr<TDBObject> RecordToOpen(const std::shared_ptr<TCustomView>& aRow);

signals:
    void PickerShown();
    void PickerHidden();
    void InfoRequested(const QString& aText);
    // The record lives while the signal runs.
    void OpenRequested(TDBObject* aRecord);

private:
    void Hide();
    bool FShown = false;
};
