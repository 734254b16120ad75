#pragma once
// Stateless helpers shared by every program: validators of contact data and
// tax numbers, text transformations, random names, dates, numbers, file text
// and links. Every function is static and safe to call from any thread.
// Character positions are 1-based, as the callers count them.

#include "Sys.DateTime.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class TSysMisc {
public:
    TSysMisc() = delete;

    // --- Validators (never raise) -------------------------------------------
    // The e-mail pattern, for one address alone (IsSingleEmailAddress): what
    // an e-mail field of a record may hold, as the server checks it too.
    static bool IsValidEmail(const QString& Value);
    // One address and nothing else: no white space (CR and LF included), no
    // "," or ";" that would add a recipient, one "@" with text on both sides.
    static bool IsSingleEmailAddress(const QString& Value);
    static bool IsGSM(const QString& Value);
    static bool IsValidPassword(const QString& NewPassword);
    static bool PasswordHasInvalidChars(const QString& NewPassword);
    static bool IsValidPhone(const QString& Value);
    static bool IsValidCellPhone(const QString& aCellPhone);
    // Checks a copy of the list; only the verdict is returned.
    static bool SMSCellPhoneValidate(const QString& aCellPhone);
    // Normalises the list in place and lists the refused numbers in aCellPhoneError.
    static bool SMSCellPhoneValidate(QString& aCellPhone, QString& aCellPhoneError);
    // Portuguese tax number; blanks are removed from the argument.
    static bool IsValidTaxRegistratioNumber(QString& PTaxRegistrationNr, const QString& PCountryCode);
    // The number a document names the final consumer by.
    static QString FinalConsumerTaxNumber() { return QStringLiteral("999999990"); }
    // A document's customer as the lists show it, as its print and the tax
    // file name it: a sale to nobody (no code, no name) is the final
    // consumer's ("Consumidor final"), and a document without a NIF (a
    // walk-in sale, a customer who has none) carries the final consumer's
    // number.
    static QString DocumentCustomerName(const QString& aCode, const QString& aName);
    static QString DocumentCustomerTaxNumber(const QString& aNumber);
    // Where a tax number is kept: a person's or a company's record, where the
    // final consumer's number names nobody, or a document, where it names the
    // final consumer.
    enum class TTaxNumberHolder { Record, Document };
    // The one rule of a tax number about to be kept, for the screens and the
    // server alike: empty when it may be kept (nothing, a number of another
    // country than Portugal, none meaning Portugal, or one that passes
    // IsValidTaxRegistratioNumber as it stands), else "O NIF 123456780 não é
    // válido.". A Portuguese number with a blank in it is refused: the
    // screens remove blanks before they check, so what is kept is the nine
    // digits.
    static QString TaxNumberRefusal(const QString& aNumber, const QString& aCountryCode,
                                    TTaxNumberHolder aHolder = TTaxNumberHolder::Record);
    static bool IsValidCustomCod(const QString& aCustomCod, int aLength);
    static bool IsUpperCase(const QString& Value);

    // --- Text transformations -----------------------------------------------
    static QString RemoveAccent(const QString& aText);
    // A count with its noun: aOne for exactly one ("1 contacto"), aMany
    // otherwise ("0 contactos", "3 contactos").
    static QString CountOf(qint64 aCount, const QString& aOne, const QString& aMany);
    static QString SMSValidCharacter(const QString& aText);
    static QString RemoveInvisibleCharacters(const QString& Texto);
    static QString RemoveSAFTCharacters(const QString& Texto);
    static QString RemoveSpacesAndCharacters(const QString& Texto);
    static QString RemoveCharsExceptDigitsAndLetters(const QString& aInput);
    static QString RemoveQuotationMarks(const QString& XValue);
    static QString AddStxEtx(const QString& StxEtxString);
    static QString RemoveStxEtx(const QString& StxEtxString);
    static QString ShiftFirtsLetter(const QString& pField);
    static QString CamelCase(const QString& s);
    static QString Substr(const QString& TEXTO, int NINICIO, int NCONTADOR);
    static QString AddLeadingZeros(const QString& Avalue, int ACount);
    static QString AddLeadingZerosStr(const QString& Avalue, int ACount);
    static QString HTMLEncode(const QString& Data);
    static QString GetHref(const QString& HTML);
    static QString GetPostalCodeNumber(const QString& Texto);
    // The delimiters are literal text, never pattern text.
    static QString ExtractStringBetweenDelims(const QString& Input, const QString& Delim1, const QString& Delim2);
    static QString ExtractBetweenTags(const QString& Line, const QString& TagI, const QString& TagF);
    static bool MatchStringBetweenDelims(const QString& Input, const QString& Delim1, const QString& Delim2);
    static bool MatchStringWithDelims(const QString& Input, const QStringList& DelimList);

    // --- Names of persons ---------------------------------------------------
    static QString GetFirstName(const QString& MemberName);
    static QString GetLastName(const QString& MemberName);
    static QString GetFirstLastName(const QString& MemberName);
    static QString GetFirstLastNameInitials(const QString& MemberName);

    // --- Generators ---------------------------------------------------------
    static QString RandomComponentName();
    static QString RandomFileName(const QString& aExtention);
    static QString RandomPassword(int PLen);

    // --- Translation --------------------------------------------------------
    // Translates European Portuguese text into aLang through the web service
    // configured as "TranslateBaseUrl"; empty on any failure.
    static QString Translate(const QString& aLang, const QString& aText,
                             const std::function<void(const QString&)>& aUpdate = {});

    // --- Date and time texts ------------------------------------------------
    static QString DateToString(const TDateTime& aDate);
    static TDateTime StringToDate(const QString& aDate);
    static QString FormatDateToSAFT(const TDateTime& aDate);
    static QString FormatDateTimeToSAFT(const TDateTime& aDateTime);
    static QString FormatDateToQrCode(const TDateTime& aDate);
    static QString DateAndTimeFromIso8601SEPA(const TDateTime& aDate);
    static QString DateFromIso8601SEPA(const TDateTime& aDate);
    static TDateTime DateTimeFromIso8601(const QString& Value);
    static QString DateTimeFromIso8601(const TDateTime& aValue);
    static TDateTime StrToDateTimeFormat(const QString& aDateTime);
    static QString FormatedDatePeriod(const TDateTime& aBeginDate, const TDateTime& aEndDate);
    static QString GetNotifyDescription(const QString& AClassDescription, const TDateTime& AClassStart);
    static QString TimeAgoString(const TDateTime& PDate, const TDateTime& PReferenceDate);

    // --- Date arithmetic ----------------------------------------------------
    static int AgeOfAPerson(const TDateTime& aBirthday, const TDateTime& aCurrentDate);
    static bool CheckBirthday(const TDateTime& aBirthday, const TDateTime& aCurrentDate);
    static TDateTime ConcatDateTime(const TDateTime& aDate, const TDateTime& aTime);
    static TDateTime AddPaymentTolerance(const TDateTime& StartDate, int Days);
    static TDateTime RoundDateTimeTo(const TDateTime& aDt, int aRoundingValue);
    static TDateTime SecondsToTime(quint32 Seconds);
    static quint32 TimeToSeconds(const TDateTime& Time);
    static double MinToDecHours(int aMinutes);
    static void ConvertMinutesToHoursAndMinutes(int aValueInMinute, int& Hours, int& Minutes);
    static TDateTime EasterDate(int aYear);
    static TDateTime CarnivalDate(int aYear);

    // --- Numbers ------------------------------------------------------------
    static QString FormatCurrency(double aValue);
    static QString FormatDoubleToSAFT(double aValue, bool aRound);
    static QString FormatDoubleToSAFT6Dec(double aValue, bool aRound);
    static double Exponent(double NUMERO, int FATOR);
    static int DVal(const QString& TEXTO);
    static QString HexToDec(const QString& TEXTHEXA);
    static QString DecToBin(qint64 iDec);
    static QString IntToBin(qint64 Value);
    static qint64 BinToDec(const QString& Str);

    // --- Files and log ------------------------------------------------------
    // UTF-16 little-endian, no byte-order mark; EInOutError naming the file.
    static void StringToFile(const QString& s, const QString& FileName);
    static QString StringFromFile(const QString& FileName);
    static void Log(const QString& msg);
};

// Opens a link or a file with the desktop's default program.
class TUrlOpen {
public:
    TUrlOpen() = delete;
    static bool Open(const QString& URL);
};
