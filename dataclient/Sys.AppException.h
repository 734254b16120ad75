#pragma once
// Turns the technical text of an error into the Portuguese text a user sees,
// and signs the login session out on the errors that mean the session or the
// network is gone, so that the next server call signs in again. It is also the
// program's handler of errors nothing else caught; the message box it shows
// is supplied by the user interface.

#include <QString>
#include <exception>
#include <memory>

class QObject;

class ISysMessageBox {
public:
    virtual ~ISysMessageBox() = default;
    // A plain box with an OK button; returns when it is closed.
    virtual void ShowMessage(const QString& aText) = 0;
};

class TSysAppException {
public:
    static TSysAppException& GetInstance();

    // The user text of an error message; may sign the session out. A
    // refusal that carries the server's text reads as that text alone,
    // without the status line before it.
    QString GetError(const QString& aMessage);
    QString AppExceptionMessage(QObject* Sender, const std::exception& E);
    // The program's handler: shows the text unless it is blank.
    void AppException(QObject* Sender, const std::exception& E);
    // False for a refused request, with the server's reason ("Acesso
    // negado: ...") or "Acesso negado.".
    bool CheckAutorization(QObject* Sender, const std::exception& E, QString& aMessage);

    void SetMessageBox(std::shared_ptr<ISysMessageBox> aBox);

    // The message of any exception: ours carry it, others give what().
    static QString MessageOf(const std::exception& E);

private:
    TSysAppException() = default;
    std::shared_ptr<ISysMessageBox> MessageBox() const;

    std::shared_ptr<ISysMessageBox> FMessageBox;
};
