/*
 * Plugs the e-mail templates into the shared template list and converts their body between stored
 * bytes and editor text. The constructor hands the base its grid columns and database calls; the
 * title, subject and body accessors then work on the base's current template, and do nothing or
 * give an empty text when there is none. EncodeBody and DecodeBody must stay exact counterparts,
 * since the editor, new templates and the clean-up in Prepared all rely on them.
 */
#include "ViewModel.TeEmail.h"

#include "DB.Client.TeEmail.h"
#include "ViewModel.Templat.Calls.h"

#include <QStringDecoder>
#include <QStringEncoder>

TViewModelTeEmail::TViewModelTeEmail(QObject* aParent)
    : TViewModelTemplat(QStringLiteral("EMA"),
                        {TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200),
                         TGridField(QStringLiteral("Subject"), QStringLiteral("Assunto"), 260)},
                        TemplatCallsOf<TTeEmail, TDBClientTeEmail>(
                            [](TDBClientTeEmail& c) { return c.GetAll(); }, [](TDBClientTeEmail& c, qint32 aId) { return c.Get(aId, true); },
                            [](const TTeEmail& t) { return QVariantList{t.Title(), t.Subject()}; }),
                        aParent) {}

// The cast is unchecked: it holds because the base is given calls for TTeEmail only and MakeNew
// builds the same type. Null stays null, which the callers test.
TTeEmail* TViewModelTeEmail::TeEmail() const { return static_cast<TTeEmail*>(Current()); }

void TViewModelTeEmail::SetTitle(const QString& aValue) {
    if (TeEmail()) TeEmail()->SetTitle(aValue);
}

void TViewModelTeEmail::SetSubject(const QString& aValue) {
    if (TeEmail()) TeEmail()->SetSubject(aValue);
}

QString TViewModelTeEmail::BodyHtml() const { return TeEmail() ? DecodeBody(TeEmail()->Body()) : QString(); }

void TViewModelTeEmail::SetBodyHtml(const QString& aHtml) {
    if (TeEmail()) TeEmail()->SetBody(EncodeBody(aHtml));
}

// Built on the first call and then kept, so the returned reference stays valid. The first four
// entries are the ones flagged for the subject.
const QList<TEmailPlaceholder>& TViewModelTeEmail::Placeholders() {
    static const QList<TEmailPlaceholder> k = {
        {QStringLiteral("Primeiro nome"), QStringLiteral("{{Entity.FirstName}}"), true},
        {QStringLiteral("Último nome"), QStringLiteral("{{Entity.LastName}}"), true},
        {QStringLiteral("Primeiro e último nome"), QStringLiteral("{{Entity.FirstLastName}}"), true},
        {QStringLiteral("Clube"), QStringLiteral("{{Club.Name}}"), true},
        {QStringLiteral("Email do clube "), QStringLiteral("{{Club.Email}}"), false},
        {QStringLiteral("Contacto do clube "), QStringLiteral("{{Club.Contact}}"), false},
        {QStringLiteral("ID Clube"), QStringLiteral("{{GymID}}"), false},
        {QStringLiteral("Email Utilizador"), QStringLiteral("{{UserX.Email}}"), false},
        {QStringLiteral("Senha Utilizador"), QStringLiteral("{{UserX.Password}}"), false},
        {QStringLiteral("PIN Recuperação"), QStringLiteral("{{UserX.RecoverPass}}"), false},
    };
    return k;
}

QString TViewModelTeEmail::DecodeBody(const QByteArray& aBytes) {
    QStringDecoder decoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
    QString out = decoder(aBytes);
    // A byte-order mark is no text.
    if (out.startsWith(QChar(0xFEFF))) out.remove(0, 1);
    return out;
}

// Writes no byte-order mark and puts the low byte first: "é" becomes E9 00, which DecodeBody reads
// back as "é".
QByteArray TViewModelTeEmail::EncodeBody(const QString& aHtml) {
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
    return encoder(aHtml);
}

QString TViewModelTeEmail::WithoutFontTag(const QString& aHtml) {
    QString out = aHtml;
    // Removes every occurrence, but only of the exact text: another case or attribute order stays.
    out.remove(FontTag);
    return out;
}

TDBObject* TViewModelTeEmail::MakeNew() {
    auto* t = NewTemplatWithDefaults<TTeEmail>(GarbageCollector());
    t->SetSendIn(TemplatToday(9, 0, 0, 0));
    t->SetBody(EncodeBody(NewBody));
    return t;
}

void TViewModelTeEmail::Prepared() {
    // The tag is text while the body is bytes, so the body is decoded, stripped and encoded again
    // before the editor reads it.
    if (TeEmail()) TeEmail()->SetBody(EncodeBody(WithoutFontTag(DecodeBody(TeEmail()->Body()))));
}
