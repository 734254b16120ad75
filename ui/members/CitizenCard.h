#pragma once
// Reading a Portuguese citizen card through the outside reader program.
//
// The program is a setting of the installation (CitizenCardReader, an
// absolute path or one relative to the executable's folder; empty: none is
// configured). It is started with one argument, the folder it writes to (a
// private temporary folder, new and empty), and the address PIN on its
// standard input, never on the command line. It leaves the holder's data in
// "cc_info.txt" and the picture in "cc_picture.jpg"; only an exit code of 0
// within the time-out (CitizenCardReaderTimeout, seconds) counts. The folder
// and both files are removed when the read ends, however it ends.
//
// The read runs on a worker and yields plain data; applying it to a member
// happens on the GUI thread, all or nothing.

#include "Garbage.Collector.h"
#include "Sys.DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class TMember;

// The holder's data as the card gives it.
struct TCitizenCardData {
    QString Name;  // title case, at most 60 characters
    QString TaxPayerNumber;
    QString IdentityCard;
    TDateTime IdentityCardExpires;
    int GenderId = 2;  // 0 male, 1 female, 2 other
    TDateTime Birthday;
    bool HasAddress = false;
    QString AddressDetail;
    QString City;
    QString PostalCode;
    QByteArray PhotoPng;  // empty: no picture
};

struct TCitizenCardResult {
    bool Success = false;
    // The address warning after a success, or why the read failed.
    QString Info;
    TCitizenCardData Data;
};

class TCitizenCard {
public:
    static inline const QString DataFileName = QStringLiteral("cc_info.txt");
    static inline const QString PictureFileName = QStringLiteral("cc_picture.jpg");
    static inline const QString AddressWarning = QStringLiteral("Não foi possível ler os dados da morada");

    struct TReader {
        QString Program;  // empty: none configured
        int TimeoutMs = 60000;
    };
    // The reader program and its time-out from the settings.
    static TReader ConfiguredReader();

    // Runs the program with aOutputFolder as its one argument and the PIN on
    // its standard input; true only when it ended by itself within the
    // time-out with exit code 0. A program still running at the time-out is
    // ended. aError says why it failed.
    static bool ExecAndWait(const QString& aFileName, const QString& aOutputFolder, const QString& aAddressPIN, int aTimeoutMs,
                            QString& aError);

    // The lines of a data file: by its byte-order mark, else strict UTF-8,
    // else Windows-1252.
    static QStringList DecodeLines(const QByteArray& aBytes);
    // The data file: false (and aData as it was) when it is missing, has
    // fewer than six lines or a bad date; a file without the three address
    // lines is read with aInfo = AddressWarning.
    static bool ReadCC(const QString& aFilePath, TCitizenCardData& aData, QString& aInfo);
    // The picture as a square PNG of at most 192 pixels; false when there is
    // none or it cannot be decoded or encoded.
    static bool ReadPhotoCC(const QString& aFilePath, QByteArray& aPng);

    // The whole read: folder, program, files (worker thread).
    static TCitizenCardResult Read(const TReader& aReader, const QString& aAddressPIN);
    // The data into the member; new records (billing address, photo) are
    // kept by aRecords. A picture makes the photo a new one (Id 0) and drops
    // the old one from the photo cache.
    static void Apply(const TCitizenCardData& aData, TMember* aMember, TGarbageCollector& aRecords);

    // The photo cache's drop of a photo id (by default the framework's
    // cache, TSysVarPhotoControl); tests put their own.
    using TForgetPhoto = std::function<void(qint64 aPhotoId)>;
    static void SetForgetCachedPhoto(TForgetPhoto aForget);
};
