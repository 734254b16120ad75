#pragma once
// The e-mail templates' view model: title, subject and an HTML body kept as
// UTF-16 little-endian bytes (the encoding its reading expects, so accents
// survive a save). Opening drops the old editor's font tag from the body.

#include "ViewModel.Templat.List.h"

class TTeEmail;

// A placeholder of the e-mail editor: its caption, its key, and whether the
// subject offers it (the body offers every one).
struct TEmailPlaceholder {
    QString Caption;
    QString Key;
    bool InSubject = false;
};

class TViewModelTeEmail : public TViewModelTemplat {
    Q_OBJECT
public:
    static inline const QString EditorTitle = QStringLiteral("Modelo Email");
    static inline const QString FontTag = QStringLiteral("<font face=\"consolas, verdana, arial\">");
    static inline const QString NewBody = QStringLiteral(
        "<!DOCTYPE html><html><body style='font-family:\"Consolas,Verdana,Arial\";font-style:normal;font-weight:normal;"
        "font-size:14pt'></body></html>");
    static constexpr int TitleLength = 60;
    static constexpr int SubjectLength = 100;

    explicit TViewModelTeEmail(QObject* aParent = nullptr);
    TTeEmail* TeEmail() const;
    void SetTitle(const QString& aValue);
    void SetSubject(const QString& aValue);
    // The body as text, and a new body from the editor's HTML.
    QString BodyHtml() const;
    void SetBodyHtml(const QString& aHtml);

    static const QList<TEmailPlaceholder>& Placeholders();
    static QString DecodeBody(const QByteArray& aBytes);
    static QByteArray EncodeBody(const QString& aHtml);
    static QString WithoutFontTag(const QString& aHtml);

protected:
    TDBObject* MakeNew() override;
    void Prepared() override;
};
