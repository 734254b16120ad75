#pragma once
// One customer series from the series list: its own copy of the record,
// the one tax-authority action its state allows (register a pending series,
// finish one with documents, cancel one without) and the run of that action
// through the outside series program, after which the program's series
// file goes to the server. The rules the editor shows are functions here.

#include "Enum.Helper.Client.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class TDocATSeriesView;

// What the editor offers for a state.
struct TATSeriesEditorState {
    int ActionTag = -1;          // the action button's pending action (TATSeriesActionType), -1 for none
    bool ActionEnabled = false;
    QString ActionCaption = QStringLiteral("Registar");
    bool LinkVisible = false;
    bool LinkEnabled = false;
    QString LinkText;
    bool operator==(const TATSeriesEditorState&) const = default;
};

// The outcome of an action.
struct TATSeriesSaveResult {
    bool Success = false;
    QString Message;
    QString Code;  // the validation code the program answered
};

class TViewModelDocumentATSeriesCRUD : public TViewModelBase {
    Q_OBJECT
public:
    using TFailed = std::function<void(const QString&)>;

    explicit TViewModelDocumentATSeriesCRUD(QObject* aParent = nullptr);
    // Ends a run of the program that is still going.
    ~TViewModelDocumentATSeriesCRUD() override;

    // Copies every property of the record into the editor's own (the list's stays as it was).
    void SetDocATSeriesView(const TDocATSeriesView* aRecord);
    TDocATSeriesView* Record() const { return FRecord.get(); }

    // ---- rules
    static TATSeriesEditorState StateOf(const TDocATSeriesView* aRecord);
    static QString StatusText(int aStatusId);
    static QString DateText(const TDateTime& aDate);
    // "Código de Validação: <code>", empty while the series has none ("0").
    static QString SubTitle(const QString& aCode);
    struct TQuestionTexts {
        QString Title, Message, Button1;
    };
    static TQuestionTexts CancelQuestion(const QString& aLinkText);
    // The refusal of a justification (blanks only count as none), else empty.
    static QString JustificationError(const QString& aText);
    // The confirmation of a done action and, for a registration, its subtitle.
    static QString DoneText(TATSeriesActionType aAction);
    static QString DoneSubTitle(const QString& aCode);
    static QString SaveFailedText(const QString& aMessage);
    static QString CertificateMissingText();
    static QString NotStartedText();
    static QString NoAnswerText();

    // ---- the action (a job); aJustification is kept, trimmed, for a finish
    void Save(TATSeriesActionType aAction, const QString& aJustification, std::function<void(const TATSeriesSaveResult&)> aDone,
              TFailed aFailed);

private:
    std::unique_ptr<TDocATSeriesView> FRecord;
    std::shared_ptr<std::atomic_bool> FCancel;
};
