#pragma once
// What the program sends to the support mailbox: a help-desk request and the
// reason of a low rating. Both are scheduled on the server, which sends them.
// What the user typed is escaped before it goes into the HTML of a request,
// and no line break reaches a subject.

#include "ViewModel.Base.h"

#include <QString>

#include <functional>

struct TSupportMail {
    QString Subject;
    QString Body;
};

// Every kind of line break (CR LF, CR, LF, vertical tab, form feed, next
// line, line and paragraph separators) replaced by aWith.
QString ReplaceLineBreaks(const QString& aText, const QString& aWith);
// Blank after trimming blanks and control characters.
bool IsBlankText(const QString& aText);

class TViewModelHelpDesk : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString MissingFieldsText = QStringLiteral("Existem campos não preenchidos.");

    explicit TViewModelHelpDesk(QObject* aParent = nullptr);

    static TSupportMail BuildHelpDeskMail(const QString& aGymId, const QString& aEntityName, const QString& aEmail,
                                          const QString& aPhone, const QString& aMessage);
    // The result: the server's message and whether it took the request; a
    // call that failed (no network, a server error) gives its mapped error
    // text with aCallFailed. Nothing is sent (and aDone not called) for a
    // message of blanks.
    using TDone = std::function<void(const QString& aMessage, bool aSuccess, bool aCallFailed)>;
    bool SendHelpDeskMessage(const QString& aGymId, const QString& aEntityName, const QString& aEmail, const QString& aPhone,
                             const QString& aMessage, TDone aDone);
};

class TViewModelReasonRating : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelReasonRating(QObject* aParent = nullptr);

    static TSupportMail BuildRatingMail(int aRatingValue, const QString& aReason);
    using TDone = TViewModelHelpDesk::TDone;
    bool SendRatingMessage(int aRatingValue, const QString& aReason, TDone aDone);
};
