#pragma once
// One sign-in attempt as the log's grid shows it: read-only texts, "..." or
// "Desconhecido" for what the record lacks, and never its password.

#include "Decor.h"
#include "Sys.DateTime.h"

#include <QString>

class TULogin;

class TULoginDecor : public TDecor {
    Q_OBJECT
public:
    static inline const QString Missing = QStringLiteral("...");
    static inline const QString Unknown = QStringLiteral("Desconhecido");

    TULoginDecor(TULogin* aULogin, iObserver* aObserver);
    ~TULoginDecor() override;

    qint64 Id() const;
    QString UserEmail() const;
    QString UserPassWord() const { return Missing; }
    QString MessageKind() const;
    QString Module() const;
    QString Version() const;
    QString OSName() const;
    QString OSVersion() const;
    QString OSServicePack() const;
    QString OSArchitecture() const;
    TDateTime RecVersion() const;
    // The shown text of a column by its field name ("Recversion" too).
    QString Text(const QString& aField) const { return Text(*FULogin, aField); }
    // The same of an attempt without a wrapper (the list's sort keys).
    static QString Text(const TULogin& aULogin, const QString& aField);
    TULogin* ULogin() const { return FULogin; }

private:
    TULogin* FULogin;
    iObserver* FObserver;
};
