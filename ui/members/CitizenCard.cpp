/*
 * Runs an outside program that writes card data to a temporary folder, turns its files into plain
 * values and copies those into a member. ConfiguredReader supplies the program and time-out, Read
 * chains ExecAndWait, ReadCC and ReadPhotoCC, and Apply takes the result afterwards. Read touches
 * no member record, so it can run away from the thread that owns them. A failed step ends the read
 * with a text in Info, except for the picture, which is optional. The photo-cache callback is
 * state shared between calls and is guarded by a mutex.
 */
#include "CitizenCard.h"

#include "DB.Schema.h"
#include "Image.Resize.h"
#include "Sys.VarPhoto.Control.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

QMutex gForgetMutex;
// The framework's photo cache reads the replaced picture again.
TCitizenCard::TForgetPhoto gForget = [](qint64 aPhotoId) { TSysVarPhotoControl::GetInstance().RemoveFromPhotoList(aPhotoId); };

// Windows-1252 beyond Latin-1: 0x80 to 0x9F (unassigned bytes stay as they are).
QString DecodeWindows1252(const QByteArray& aBytes) {
    static const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out;
    out.reserve(aBytes.size());
    for (const char c : aBytes) {
        const auto b = static_cast<unsigned char>(c);
        // Only 0x80 to 0x9F need the table; any other byte equals its Unicode code point, so 0xE7
        // becomes U+00E7 (ç).
        out += QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

// "day month year", single blanks.
bool ParseDate(const QString& aLine, TDateTime& aDate) {
    // Empty parts are kept, so a doubled or trailing blank gives more than three parts and the
    // date is refused. "5 11 2031" is read as 5 November 2031.
    const QStringList parts = aLine.split(QLatin1Char(' '));
    if (parts.size() != 3) return false;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    const int year = parts[2].toInt(&okYear);
    const QDate date(year, month, day);
    if (!okDay || !okMonth || !okYear || !date.isValid()) return false;
    aDate = TDateTime::FromDate(date);
    return true;
}

QString ResolvedProgram(const QString& aPath) {
    const QString path = aPath.trimmed();
    // An empty path stays empty, so that ExecAndWait reports the missing setting; resolving it
    // would give the executable's folder instead.
    if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path);
}

}  // namespace

TCitizenCard::TReader TCitizenCard::ConfiguredReader() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString section = settings.ModuleSection();
    TReader r;
    r.Program = ResolvedProgram(settings.GetValue(section, QStringLiteral("CitizenCardReader"), QString()));
    // The seconds are held between 5 and 600 before they become milliseconds: 2 gives 5000, 60
    // gives 60000 and 900 gives 600000.
    r.TimeoutMs = qBound(5, settings.GetValue(section, QStringLiteral("CitizenCardReaderTimeout"), 60), 600) * 1000;
    return r;
}

bool TCitizenCard::ExecAndWait(const QString& aFileName, const QString& aOutputFolder, const QString& aAddressPIN, int aTimeoutMs,
                               QString& aError) {
    if (aFileName.trimmed().isEmpty()) {
        aError = QStringLiteral("Não está configurado o programa de leitura do cartão de cidadão.");
        return false;
    }
    const QFileInfo program(aFileName);
    if (!program.isFile() || !program.isExecutable()) {
        aError = QStringLiteral("O programa de leitura do cartão de cidadão não existe: %1").arg(QDir::toNativeSeparators(aFileName));
        return false;
    }
    QProcess process;
    process.setProgram(program.absoluteFilePath());
    process.setArguments({QDir::toNativeSeparators(aOutputFolder)});
    process.setWorkingDirectory(program.absolutePath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadWrite);
    // Start-up gets at most 10 seconds of its own; the full time-out is counted again afterwards,
    // so a call can last longer than aTimeoutMs.
    if (!process.waitForStarted(qMin(aTimeoutMs, 10000))) {
        aError = QStringLiteral("Não foi possível iniciar o programa de leitura do cartão de cidadão.");
        return false;
    }
    // The line break ends the PIN and closing the channel gives the program end of input, so it
    // does not wait for more.
    process.write(aAddressPIN.toUtf8() + '\n');
    process.closeWriteChannel();
    if (!process.waitForFinished(aTimeoutMs)) {
        process.kill();
        // The wait after the kill gives the process time to end before the caller removes the
        // folder it writes to.
        process.waitForFinished(5000);
        aError = QStringLiteral("A leitura do cartão de cidadão excedeu o tempo limite.");
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        aError = process.exitStatus() != QProcess::NormalExit
                     ? QStringLiteral("O programa de leitura do cartão de cidadão terminou de forma anormal.")
                     : QStringLiteral("A leitura do cartão de cidadão falhou (código %1).").arg(process.exitCode());
        return false;
    }
    return true;
}

QStringList TCitizenCard::DecodeLines(const QByteArray& aBytes) {
    QString text;
    if (aBytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(aBytes.mid(3));
    } else if (aBytes.startsWith("\xFF\xFE") || aBytes.startsWith("\xFE\xFF")) {
        QStringDecoder decode(aBytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = decode(aBytes.mid(2));
    } else {
        // Stateless makes a sequence cut off at the end count as an error too, and any error has
        // the whole file decoded again as Windows-1252.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(aBytes);
        if (utf8.hasError()) text = DecodeWindows1252(aBytes);
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // A final line break ends the last line; it starts no new one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool TCitizenCard::ReadCC(const QString& aFilePath, TCitizenCardData& aData, QString& aInfo) {
    aInfo.clear();
    QFile file(aFilePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
    const QStringList lines = DecodeLines(file.readAll());
    if (lines.size() < 6) return false;
    // Filled as a copy so that a bad date further down leaves aData alone; fields the file does
    // not set, such as PhotoPng, keep their values.
    TCitizenCardData d = aData;
    d.Name = TSysMisc::CamelCase(lines[0]).left(60);
    d.TaxPayerNumber = lines[1];
    d.IdentityCard = lines[2];
    if (!ParseDate(lines[3], d.IdentityCardExpires)) return false;
    d.GenderId = lines[4] == QLatin1String("M") ? 0 : lines[4] == QLatin1String("F") ? 1 : 2;
    if (!ParseDate(lines[5], d.Birthday)) return false;
    // All three address lines or none: with seven or eight lines the extra ones are ignored and
    // the warning is given.
    d.HasAddress = lines.size() >= 9;
    if (d.HasAddress) {
        d.AddressDetail = TSysMisc::CamelCase(lines[6]);
        d.City = TSysMisc::CamelCase(lines[7]);
        d.PostalCode = TSysMisc::CamelCase(lines[8]);
    } else {
        aInfo = AddressWarning;
    }
    aData = d;
    return true;
}

bool TCitizenCard::ReadPhotoCC(const QString& aFilePath, QByteArray& aPng) {
    QImage picture;
    if (!picture.load(aFilePath) || picture.isNull()) return false;
    QImage square;
    TImageResize::CreateSquareThumbnail(picture, square, 192);
    // The buffer writes straight into aPng, so a failed save has to clear what was already
    // written.
    QBuffer buffer(&aPng);
    if (square.isNull() || !buffer.open(QIODevice::WriteOnly) || !square.save(&buffer, "PNG")) {
        aPng.clear();
        return false;
    }
    return !aPng.isEmpty();
}

TCitizenCardResult TCitizenCard::Read(const TReader& aReader, const QString& aAddressPIN) {
    TCitizenCardResult r;
    // New, empty and the owner's only; removed with everything in it.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        r.Info = QStringLiteral("Não foi possível criar a pasta temporária da leitura do cartão.");
        return r;
    }
    if (!ExecAndWait(aReader.Program, folder.path(), aAddressPIN, aReader.TimeoutMs, r.Info)) return r;
    const QDir dir(folder.path());
    if (!ReadCC(dir.filePath(DataFileName), r.Data, r.Info)) {
        r.Info = QStringLiteral("Não foi possível ler os dados do cartão de cidadão.");
        return r;
    }
    // A picture that cannot be read leaves the photo as it is.
    if (QFileInfo::exists(dir.filePath(PictureFileName))) ReadPhotoCC(dir.filePath(PictureFileName), r.Data.PhotoPng);
    // Info may still hold the address warning here; Success alone tells the outcome.
    r.Success = true;
    return r;
}

void TCitizenCard::Apply(const TCitizenCardData& aData, TMember* aMember, TGarbageCollector& aRecords) {
    if (!aMember) return;
    aMember->SetName(aData.Name);
    aMember->SetTaxPayerNumber(aData.TaxPayerNumber);
    aMember->SetIdentityCard(aData.IdentityCard);
    aMember->SetIdentityCardExpires(aData.IdentityCardExpires);
    aMember->SetGenderId(qint64(aData.GenderId));
    aMember->SetBirthday(aData.Birthday);
    // Without an address from the card the member's present one is kept, not blanked.
    if (aData.HasAddress) {
        TAddress* address = aMember->AddressIdBi();
        if (!address) {
            // aRecords owns the new record and the member gets only the pointer, so the collector
            // has to outlive its use.
            address = aRecords.Add(std::make_unique<TAddress>());
            address->SetRecVersion(TDateTime::Now());
            aMember->SetAddressIdBi(address);
        }
        address->SetAddressDetail(aData.AddressDetail);
        address->SetCity(aData.City);
        address->SetPostalCode(aData.PostalCode);
    }
    if (!aData.PhotoPng.isEmpty()) {
        TPhoto* photo = aMember->PhotoId();
        if (!photo) {
            photo = aRecords.Add(std::make_unique<TPhoto>());
            aMember->SetPhotoId(photo);
        }
        photo->SetPhoto(aData.PhotoPng);
        // The cache is told while the photo still has its old id, before SetId(0) below; a photo
        // without an id is skipped.
        if (photo->Id() != 0) {
            TForgetPhoto forget;
            {
                QMutexLocker lock(&gForgetMutex);
                // Copied under the lock and called after it, so a callback that itself calls
                // SetForgetCachedPhoto does not deadlock.
                forget = gForget;
            }
            if (forget) forget(photo->Id());
        }
        // Stored as a new photo when the member is saved.
        photo->SetId(0);
    }
}

// An empty function is accepted; Apply then drops nothing from the cache.
void TCitizenCard::SetForgetCachedPhoto(TForgetPhoto aForget) {
    QMutexLocker lock(&gForgetMutex);
    gForget = std::move(aForget);
}
