// The file explorer: one configured folder of photos, read only.

#include "DB.Schema.Classes.h"
#include "Server.Methods.h"
#include "Server.Methods.Saft.h"
#include "Server.Service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The file explorer sees one configured folder only: paths are relative to
// it, and neither "..", an absolute path nor a link may lead out of it.
QString ConfinedPath(TCallContext& c, const QString& aPath, bool aMustBeFile) {
    // An empty setting turns the explorer off: each call that comes through here gets a 403.
    const QString root = c.Service.Options().FilesFolder;
    if (root.isEmpty()) throw EServerReply(403, QStringLiteral("O explorador de ficheiros não está disponível."));
    // Links in the root itself are resolved too, so that the prefix test below compares two
    // canonical paths. It is empty when the folder does not exist.
    const QString base = QFileInfo(root).canonicalFilePath();
    QString rel = aPath;
    // Done before the split, so that "a\..\b" also falls into parts and its ".." is seen.
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto refuse = [&] { return EServerReply(403, QStringLiteral("Caminho fora da pasta permitida.")); };
    if (rel.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(aPath) || rel.contains(QLatin1Char(':'))) throw refuse();
    // Refused at any depth, even where the path would end inside: "a/../b" is turned down although
    // it only means "b".
    for (const QString& part : rel.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part == QLatin1String("..") || part == ServerSaft::ArchiveFolderName) throw refuse();
    const QString joined = rel.isEmpty() ? base : QDir(base).filePath(rel);
    const QFileInfo info(joined);
    if (!info.exists()) throw EServerReply(404, QStringLiteral("O caminho não existe."));
    const QString real = info.canonicalFilePath();
    // The added slash matters: with base "/srv/fotos", "/srv/fotos2/x.jpg" starts with the base
    // but not with "/srv/fotos/". An empty base is refused first, as the prefix would then be just
    // "/", which fits every absolute path.
    if (base.isEmpty() || (real != base && !real.startsWith(base + QLatin1Char('/')))) throw refuse();
    if (aMustBeFile && !QFileInfo(real).isFile()) throw EServerReply(404, QStringLiteral("O ficheiro não existe."));
    return real;
}

// Gives the form ConfinedPath takes, so a client can send a listed path back as its next argument.
QString RelativeToFiles(TCallContext& c, const QString& aReal) {
    return QDir(QFileInfo(c.Service.Options().FilesFolder).canonicalFilePath()).relativeFilePath(aReal);
}

// Fills the view through its schema metadata, by field name. The arena owns the object, so it must
// live until the JSON is written.
TDBObject* FileView(TObjectArena& aArena, const QString& aName, const QString& aPath, bool aIsFile) {
    const TClassMeta* meta = nullptr;
    for (const TClassMeta* v : SchemaViewClasses())
        if (qstrcmp(v->Name, "TFileView") == 0) meta = v;
    if (!meta) throw EServerReply(500, QStringLiteral("Classe TFileView em falta."));
    TDBObject* o = aArena.Adopt(meta->Create());
    meta->FindField("FFileName")->Text(o) = aName;
    meta->FindField("FFilePath")->Text(o) = aPath;
    meta->FindField("FIsFile")->Bool(o) = aIsFile;
    return o;
}

QByteArray FilesList(TCallContext& c) {
    const QString dir = ConfinedPath(c, c.Arg(0).Text, false);
    TObjectArena arena;
    QList<TDBObject*> out;
    const QString base = QFileInfo(c.Service.Options().FilesFolder).canonicalFilePath();
    for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name)) {
        // Empty when a link's target is gone.
        const QString real = f.canonicalFilePath();
        // A link that leads out of the folder is not shown.
        if (real.isEmpty() || (real != base && !real.startsWith(base + QLatin1Char('/')))) continue;
        // The entry's own path is used, not its target's, so a link inside the folder keeps the
        // name and place it has there.
        out << FileView(arena, f.fileName(), RelativeToFiles(c, f.absoluteFilePath()), f.isFile());
    }
    return JsonOfList(out);
}

QByteArray FilesParent(TCallContext& c) {
    const QString real = ConfinedPath(c, c.Arg(0).Text, false);
    const QString base = QFileInfo(c.Service.Options().FilesFolder).canonicalFilePath();
    // The root is its own parent, so going up stops there. For "2024/maio" the parent is "2024",
    // for "2024" it is the root, answered with an empty path.
    const QString parent = real == base ? base : QFileInfo(real).absolutePath();
    TObjectArena arena;
    const QString rel = parent == base ? QString() : RelativeToFiles(c, parent);
    // The root's entry has no name of its own: the archive's title stays bare there.
    return JsonOf(FileView(arena, parent == base ? QString() : QFileInfo(parent).fileName(), rel, false));
}

QByteArray FilesPhoto(TCallContext& c) {
    // ConfinedPath throws for a folder or a missing file, so open only meets a regular file and
    // fails when it can't be read.
    QFile f(ConfinedPath(c, c.Arg(0).Text, true));
    if (!f.open(QIODevice::ReadOnly)) throw EServerReply(404, QStringLiteral("O ficheiro não existe."));
    TObjectArena arena;
    TDBObject* photo = arena.Adopt(Meta("TPhoto").Create());
    // The whole file is read into memory and travels inside the TPhoto object's JSON.
    Meta("TPhoto").FindField("FPhoto")->Blob(photo).SetData(f.readAll());
    return JsonOf(photo);
}

}  // namespace

VANTOR_SERVER_METHODS(Files) {
    using A = TAccessRule;
    // The folder is the screens' (a login denied every screen reads none of it).
    aMethods.Read("TSMFileExplorer.GetListOfFiles", A::Working(), &FilesList);
    aMethods.Read("TSMFileExplorer.GetParentPath", A::Working(), &FilesParent);
    aMethods.Read("TSMFileExplorer.GetPhoto", A::Working(), &FilesPhoto);
}
